// Feeds arbitrary text to the SQL lexer, parser, binder and emitter over two small in-memory
// tables. Every input must end in a result or a DatabaseError, never a crash or a hang.
#include "database/DatabaseError.h"
#include "database/localsql/Binder.h"
#include "database/localsql/Emitter.h"
#include "database/localsql/Parser.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using namespace qdl::db;

// Sets only these three members and leaves the rest of Field at its defaults. The size is given
// just for the string columns.
Field MakeField(const char* name, TypeCode type, int size = 0) {
  Field field;
  field.name = QString::fromLatin1(name);
  field.type = type;
  field.size = size;
  return field;
}

// Knows two fixed tables whose columns cover numbers, text, dates, times, booleans and a memo, so
// statements can reach type-dependent code. Both have a CustNo column, which allows joins as well
// as ambiguous unqualified names.
class FuzzResolver : public sql::TableResolver {
 public:
  sql::ResolvedTable Resolve(const sql::ParsedTableRef& table) override {
    sql::ResolvedTable resolved;
    // The location keeps the name as the statement wrote it, while the name set below has one
    // fixed spelling.
    resolved.location = table.name;
    // Each call takes a new number, even for a table seen before, so a self-join of CUSTOMER gets
    // sources 0 and 1.
    resolved.source = count_++;
    // The suffix test also accepts a path, such as data/customer.db in any letter case.
    if (table.name.compare(QLatin1String("CUSTOMER"), Qt::CaseInsensitive) == 0 ||
        table.name.endsWith(QLatin1String("CUSTOMER.DB"), Qt::CaseInsensitive)) {
      resolved.name = QStringLiteral("CUSTOMER");
      resolved.fields = {
          MakeField("CustNo", TypeCode::Integer),  MakeField("Company", TypeCode::String, 30),
          MakeField("State", TypeCode::String, 2), MakeField("Since", TypeCode::Date),
          MakeField("Active", TypeCode::Boolean),  MakeField("Balance", TypeCode::Currency)};
      return resolved;
    }
    if (table.name.compare(QLatin1String("ORDERS"), Qt::CaseInsensitive) == 0) {
      resolved.name = QStringLiteral("ORDERS");
      resolved.fields = {
          MakeField("OrderNo", TypeCode::Integer), MakeField("CustNo", TypeCode::Integer),
          MakeField("Stamp", TypeCode::DateTime),  MakeField("At", TypeCode::Time),
          MakeField("Amount", TypeCode::Float),    MakeField("Notes", TypeCode::Memo)};
      return resolved;
    }
    // An unknown table is an ordinary outcome: the entry point catches this error.
    throw DatabaseError(QStringLiteral("Table not found: %1").arg(table.name));
  }

 private:
  int count_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Larger inputs are skipped to bound the work spent on one run.
  if (size > 65536)
    return 0;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const sql::ParsedSelect parsed = sql::ParseSelect(text);
    // A fresh resolver for each input restarts the source numbers at 0, so a result does not
    // depend on earlier inputs.
    FuzzResolver resolver;
    const sql::BoundSelect bound = sql::Bind(parsed, text, resolver);
    std::vector<sql::EmittedTable> tables;
    // Builds one entry for each bound table, in the same order, with its columns in field order.
    // Names are quoted by the same dialect that EmitSelect is given.
    for (const auto& table : bound.tables) {
      sql::EmittedTable emitted;
      emitted.source = sql::SqliteDialect().QuoteIdentifier(table.resolved.name);
      for (const auto& field : table.resolved.fields)
        emitted.columns.push_back(sql::SqliteDialect().QuoteIdentifier(field.name));
      tables.push_back(emitted);
    }
    const sql::EscapedSql emitted = sql::EmitSelect(bound, tables, sql::SqliteDialect());
    // A statement that parsed and bound must yield some SQL; an empty result is reported as a
    // crash.
    if (emitted.IsEmpty())
      __builtin_trap();
  } catch (const DatabaseError&) {
  }
  return 0;
}
