// Binding column references to the fields of the statement's tables.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"

#include <QCoreApplication>

// Column references: T.Field, Field, "Field Name"; names match without letter case. An
// unqualified name must belong to exactly one table.
namespace qdl::db::sql {

namespace {

// Returns the index of the field in the table, or -1. The exact spelling is tried over the whole
// list first, so in a table with both "Name" and "NAME" each can still be reached; only then does
// the first match without letter case win.
int FindField(const FieldList& fields, const QString& name) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == name)
      return static_cast<int>(i);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

// Both successful column paths end here, so that a field is marked in the table's used flags
// whenever a BoundColumn for it is made. A BoundColumn built elsewhere would leave its flag unset.
BoundExprPtr Use(BoundTable& table, int tableIndex, int field) {
  table.used[field] = true;
  return std::make_unique<BoundColumn>(table.resolved.fields[field].type, tableIndex, field);
}

}  // namespace

BoundExprPtr BindColumn(BindContext& context, const ParsedColumn& column, Slot slot) {
  auto& tables = context.Tables();
  // While an ON condition is bound this is less than the number of tables: the condition of the
  // second FROM entry sees 2, so a name from a third table is reported as unknown.
  const int visible = context.VisibleTables();
  if (!column.qualifier.isEmpty()) {
    for (int t = 0; t < visible; ++t) {
      BoundTable& table = tables[t];
      if (table.correlation.compare(column.qualifier, Qt::CaseInsensitive) != 0)
        continue;
      // BindFromList refuses equal correlation names, so the first match is the only one and a
      // missing field can fail at once without looking at later tables.
      const int field = FindField(table.resolved.fields, column.name);
      if (field < 0) {
        context.Fail(
            column.begin,
            QCoreApplication::translate("qdl::LocalSql", "the table %1 (%2) has no field %3")
                .arg(table.correlation, table.resolved.location, column.name));
      }
      return Use(table, t, field);
    }
    QStringList known;
    for (int t = 0; t < visible; ++t)
      known << tables[t].correlation;
    context.Fail(column.begin,
                 QCoreApplication::translate(
                     "qdl::LocalSql", "unknown table %1 in %2.%3 (the statement's tables are %4)")
                     .arg(column.qualifier, column.qualifier, column.name,
                          known.join(QStringLiteral(", "))));
  }
  // The search goes on after a hit, since a second table with the same field makes the name
  // ambiguous and must raise an error instead of the first table winning silently.
  int foundTable = -1, foundField = -1;
  for (int t = 0; t < visible; ++t) {
    const int field = FindField(tables[t].resolved.fields, column.name);
    if (field < 0)
      continue;
    if (foundTable >= 0) {
      context.Fail(column.begin,
                   QCoreApplication::translate(
                       "qdl::LocalSql", "the field %1 is in both %2 and %3; write %2.%1 or %3.%1")
                       .arg(column.name, tables[foundTable].correlation, tables[t].correlation));
    }
    foundTable = t;
    foundField = field;
  }
  if (foundTable >= 0)
    return Use(tables[foundTable], foundTable, foundField);
  // Reached only when no visible table has the field, so a column takes precedence over a text of
  // the same spelling. A qualified name never gets this far.
  if (column.quoted && slot == Slot::Value) {
    auto literal = std::make_unique<BoundLiteral>(TypeCode::String, Value(column.name));
    // Marks the value as text that CoerceLiteral may still read as another type, as BindLiteral
    // does for single-quoted texts. The offset kept below lets a failed reading point at the text.
    literal->fromText = true;
    literal->begin = column.begin;
    return literal;
  }
  QStringList searched;
  for (int t = 0; t < visible; ++t)
    searched << tables[t].correlation;
  context.Fail(column.begin,
               QCoreApplication::translate("qdl::LocalSql", "unknown field %1 (not in %2)")
                   .arg(column.name, searched.join(QStringLiteral(", "))));
}

}  // namespace qdl::db::sql
