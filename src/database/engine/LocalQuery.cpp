// Local statements: bound, planned, their tables brought into the store, run on SQLite.
#include "database/engine/LocalQuery.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/AccessPlan.h"
#include "database/engine/Postgres.h"
#include "database/engine/RecordPlacesResult.h"
#include "database/engine/RecordScan.h"
#include "database/engine/StatementRows.h"
#include "database/engine/StoreCells.h"
#include "database/engine/TableLocator.h"
#include "database/localsql/Binder.h"
#include "database/localsql/Parser.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qdl::db {

namespace {

// Locates each table of a statement and reads its fields; keeps where each one lives, and
// brings each into the store as the plan says.
class EngineResolver : public sql::TableResolver {
 public:
  EngineResolver(const EngineConfig& config, LocalStore& store, const PgConnector& postgres,
                 const QString& database)
      : config_(config), store_(store), postgres_(postgres), database_(database) {}

  sql::ResolvedTable Resolve(const sql::ParsedTableRef& table) override {
    TablePlace place = LocateTable(config_, database_, table.name);
    sql::ResolvedTable resolved;
    resolved.location = place.location;
    resolved.name = place.name;
    resolved.fields = Fields(place);
    resolved.source = static_cast<int>(places_.size());
    places_.push_back(std::move(place));
    return resolved;
  }

  FieldList Fields(const TablePlace& place) {
    switch (place.driver) {
      case DriverKind::Standard:
        return store_.FileFields(place.hostPath);
      case DriverKind::Sqlite:
        return store_.SqliteFields(place.hostPath, place.table);
      case DriverKind::Postgres:
        return PgTableFields(postgres_(*place.alias), place.table);
      case DriverKind::Odbc:
        break;  // LocateTable refused it: its tables do not join locally
    }
    return {};
  }

  // What the planner is told of each source, by its number.
  std::vector<SourceFacts> Facts() {
    std::vector<SourceFacts> facts;
    for (const TablePlace& place : places_) {
      SourceFacts source;
      if (place.IsFile()) {
        const QFileInfo info(place.hostPath);
        source.kind = SourceKind::TableFile;
        source.file = info.absoluteFilePath();
        source.bytes = info.size();
        source.canSeek = store_.CanSeek(place.hostPath);
      } else {
        source.kind =
            place.driver == DriverKind::Sqlite ? SourceKind::SqliteTable : SourceKind::ServerTable;
      }
      facts.push_back(std::move(source));
    }
    return facts;
  }

  // Brings a bound table into the store as its plan says and names it for the emitter.
  sql::EmittedTable Prepare(const sql::BoundTable& table, const TablePlan& plan) {
    const TablePlace& place = places_.at(table.resolved.source);
    switch (plan.access) {
      case TableAccess::ScannedInPlace:
        return store_.ScanFile(place.hostPath, plan.fields);
      case TableAccess::Loaded:
      case TableAccess::KeyedCopy:
        return store_.LoadFile(place.hostPath, plan);
      case TableAccess::Attached:
        return store_.AttachSqlite(place.hostPath, place.table);
      case TableAccess::LoadedForStatement: {
        Q_ASSERT(place.driver == DriverKind::Postgres);
        const auto reader = PgReadTable(postgres_(*place.alias), place.table, plan.fields);
        return store_.LoadTransient(*reader, plan.fields);
      }
    }
    return {};
  }

  const TablePlace& Place(int source) const { return places_.at(static_cast<size_t>(source)); }

  // The host files the statement reads: tables of directories and SQLite databases.
  QStringList SourceFiles() const {
    QStringList files;
    for (const TablePlace& place : places_) {
      if (!FactsOf(place.driver).runsOnServer)
        files.append(place.hostPath);
    }
    return files;
  }

 private:
  const EngineConfig& config_;
  LocalStore& store_;
  const PgConnector& postgres_;
  QString database_;
  std::vector<TablePlace> places_;
};

// Appends one cell of the SQLite result; texts and dates the common way without going through
// QString and QDate's parser.
void AppendCell(MaterializedResult& result, sqlite3_stmt* statement, int column, TypeCode type) {
  const int storage = sqlite3_column_type(statement, column);
  if (storage == SQLITE_TEXT &&
      (type == TypeCode::String || type == TypeCode::Memo || type == TypeCode::Date)) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const std::string_view text(bytes,
                                static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    if (type != TypeCode::Date) {
      result.AppendUtf8(text);
      return;
    }
    if (const auto date = ParseIsoDate(text)) {
      result.Append(Value(*date));
      return;
    }
  }
  result.Append(StatementValue(statement, column, type));
}

// The digits after the point that every value of a field has: dBase N and F, Paradox BCD, a
// SQLite column declared NUMERIC(p,s) or DECIMAL(p,s); -1 for the others.
int FixedScale(const Field& field) {
  const NativeType& native = field.native;
  switch (native.kind) {
    case TableKind::DBase:
      if ((native.type == QLatin1String("N") || native.type == QLatin1String("F")) &&
          native.decimals > 0) {
        return native.decimals;
      }
      return -1;
    case TableKind::Paradox:
      return field.type == TypeCode::BCD ? native.decimals : -1;
    case TableKind::Sqlite: {
      const QString declared = native.type.toUpper().simplified().remove(QLatin1Char(' '));
      if (!declared.startsWith(QLatin1String("NUMERIC(")) &&
          !declared.startsWith(QLatin1String("DECIMAL("))) {
        return -1;
      }
      const qsizetype comma = declared.indexOf(QLatin1Char(','));
      const qsizetype close = declared.indexOf(QLatin1Char(')'));
      if (comma < 0 || close < comma)
        return -1;
      bool ok = false;
      const int scale = declared.mid(comma + 1, close - comma - 1).toInt(&ok);
      return ok && scale >= 0 && scale <= 30 ? scale : -1;
    }
    default:
      return -1;
  }
}

// The scale of a select item that is a plain field.
int ItemScale(const sql::BoundSelect& select, const sql::BoundSelectItem& item) {
  if (!item.expr || item.expr->kind != sql::BoundKind::Column)
    return -1;
  const auto& column = static_cast<const sql::BoundColumn&>(*item.expr);
  if (column.table < 0 || static_cast<size_t>(column.table) >= select.tables.size())
    return -1;
  const FieldList& fields = select.tables[static_cast<size_t>(column.table)].resolved.fields;
  if (column.field < 0 || static_cast<size_t>(column.field) >= fields.size())
    return -1;
  return FixedScale(fields[static_cast<size_t>(column.field)]);
}

struct Prepared {
  sql::BoundSelect bound;
  AccessPlan plan;
  sql::EscapedSql sql;
  sql::EscapedSql countSql;      // the number of its rows
  sql::EscapedSql unorderedSql;  // its rows in any order
  QStringList sourceFiles;
  // When the result is read as record places: the file, and the statement giving them.
  std::optional<TablePlace> recordPlaces;
  sql::EscapedSql placesSql;
  // With an ORDER BY: its keys and the record place of each row, in file order.
  sql::EscapedSql keysSql;
};

Prepared Prepare(const EngineConfig& config, LocalStore& store, const PgConnector& postgres,
                 const QString& database, const QString& text, ReadIntent intent) {
  const sql::ParsedSelect parsed = sql::ParseSelect(text);
  store.BeginStatement();
  EngineResolver resolver(config, store, postgres, database);
  Prepared prepared;
  prepared.bound = sql::Bind(parsed, text, resolver);
  prepared.plan = PlanAccess(prepared.bound, resolver.Facts(), intent);
  std::vector<sql::EmittedTable> emitted;
  for (size_t t = 0; t < prepared.bound.tables.size(); ++t)
    emitted.push_back(resolver.Prepare(prepared.bound.tables[t], prepared.plan.tables.at(t)));
  const bool fileOrderTies = prepared.plan.tiesInFileOrder;
  prepared.sql = sql::EmitSelect(prepared.bound, emitted, sql::SqliteDialect(), fileOrderTies);
  {
    // How many rows there are does not hang on their order, and a count need not sort them.
    auto orderBy = std::move(prepared.bound.orderBy);
    prepared.unorderedSql = sql::EmitSelect(prepared.bound, emitted, sql::SqliteDialect());
    prepared.countSql = "SELECT COUNT(*) FROM (" + prepared.unorderedSql + ")";
    prepared.bound.orderBy = std::move(orderBy);
  }
  prepared.sourceFiles = resolver.SourceFiles();
  // Read in turn or in passes, a statement of plain fields over every record of one file
  // measures its rows from the file itself (RecordScan).
  if ((intent == ReadIntent::InPasses || intent == ReadIntent::InTurn) && fileOrderTies &&
      !prepared.bound.where)
    prepared.recordPlaces = resolver.Place(prepared.bound.tables.at(0).resolved.source);
  if (prepared.plan.result == ResultAccess::RecordPlaces) {
    prepared.recordPlaces = resolver.Place(prepared.bound.tables.at(0).resolved.source);
    prepared.placesSql =
        sql::EmitRecordPlaces(prepared.bound, emitted, sql::SqliteDialect(), fileOrderTies);
    if (!prepared.bound.orderBy.empty())
      prepared.keysSql = sql::EmitSortKeys(prepared.bound, emitted, sql::SqliteDialect());
  }
  return prepared;
}

// A cell of the SQLite result as it is, its bytes valid until the next step.
StoredCell ColumnCell(sqlite3_stmt* statement, int column) {
  StoredCell cell;
  cell.storage = sqlite3_column_type(statement, column);
  switch (cell.storage) {
    case SQLITE_INTEGER:
      cell.whole = sqlite3_column_int64(statement, column);
      break;
    case SQLITE_FLOAT:
      cell.real = sqlite3_column_double(statement, column);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const auto* bytes =
          cell.storage == SQLITE_BLOB
              ? static_cast<const char*>(sqlite3_column_blob(statement, column))
              : reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      cell.bytes = std::string_view(bytes ? bytes : "",
                                    static_cast<size_t>(sqlite3_column_bytes(statement, column)));
      break;
    }
    default:
      break;
  }
  return cell;
}

// Runs the statement for the places of its records and keeps those. A sorted one gives its
// keys in file order and the order keeps the ends of the sort; SQLite's sorter never runs, and
// without a condition the keys are read from the file without the engine.
std::unique_ptr<ResultSet> RunForRecordPlaces(const EngineConfig& config, LocalStore& store,
                                              const Prepared& prepared,
                                              std::vector<ResultColumn> columns) {
  const QString hostPath = prepared.recordPlaces->hostPath;
  // The file as the statement reads it: a later change shows against these.
  const TableIdentity identity = TableFileIdentity(hostPath);
  TableFormats* formats = &store.Formats();
  const std::optional<int> codePage = UnmarkedCodePage(config, hostPath);
  const RecordOrder::Opener opener = [formats, hostPath, codePage] {
    return formats->OpenReader(hostPath, codePage);
  };
  const FieldList& tableFields = prepared.bound.tables.at(0).resolved.fields;
  std::vector<SortField> keys;
  for (const auto& item : prepared.bound.orderBy) {
    const sql::BoundExpr& expr =
        item.expr ? *item.expr
                  : *prepared.bound.items.at(static_cast<size_t>(item.position - 1)).expr;
    const int field = static_cast<const sql::BoundColumn&>(expr).field;
    keys.push_back(
        {field, AffinityOf(tableFields.at(static_cast<size_t>(field)).type), item.descending});
  }
  const size_t keyCount = keys.size();
  RecordOrder order(std::move(keys), opener);
  if (!prepared.bound.where) {
    // The keys come from the file itself, which must be the one the statement saw.
    order.SetBeforeRead([identity, hostPath] {
      if (IdentityAgain(identity, hostPath) != identity) {
        throw TableError(QCoreApplication::translate(
                             "qdl::Engine", "%1 changed after the statement ran; run it again")
                             .arg(hostPath));
      }
    });
    order.OfferEveryRecord();
  } else {
    SqliteStatement statement(store.Connection(),
                              keyCount > 0 ? prepared.keysSql : prepared.placesSql);
    sqlite3_stmt* handle = statement.Handle();
    std::vector<StoredCell> cells(keyCount);
    try {
      while (statement.Step()) {
        for (size_t k = 0; k < keyCount; ++k)
          cells[k] = ColumnCell(handle, static_cast<int>(k));
        order.Offer(sqlite3_column_int64(handle, static_cast<int>(keyCount)) - 1, cells);
      }
    } catch (const DatabaseError&) {
      store.RethrowScanFailure();
      throw;
    }
  }
  order.Finish();
  std::vector<int> fields;
  for (const auto& item : prepared.bound.items)
    fields.push_back(static_cast<const sql::BoundColumn&>(*item.expr).field);
  return std::make_unique<RecordPlacesResult>(std::move(columns), std::move(fields),
                                              std::move(order), hostPath, identity, opener);
}

}  // namespace

std::unique_ptr<ResultSet> RunLocalQuery(const EngineConfig& config, LocalStore& store,
                                         const PgConnector& postgres, const QString& database,
                                         const QString& text, QStringList* sourceFiles,
                                         ReadIntent intent, ResultAccess* access) {
  Q_ASSERT(intent != ReadIntent::InTurn &&
           intent != ReadIntent::InPasses);  // RunLocalQueryInTurn's
  struct DropAfter {
    LocalStore& store;
    ~DropAfter() { store.DropTransient(); }
  } dropAfter{store};
  const Prepared prepared = Prepare(config, store, postgres, database, text, intent);
  if (sourceFiles != nullptr)
    *sourceFiles = prepared.sourceFiles;
  if (access != nullptr)
    *access = prepared.plan.result;
  std::vector<ResultColumn> columns;
  for (const auto& item : prepared.bound.items)
    columns.push_back({item.label, item.expr->type, item.size, ItemScale(prepared.bound, item)});
  if (prepared.plan.result == ResultAccess::RecordPlaces)
    return RunForRecordPlaces(config, store, prepared, std::move(columns));
  Q_ASSERT(prepared.plan.result == ResultAccess::Stored);
  auto result = std::make_unique<MaterializedResult>(columns);
  SqliteStatement statement(store.Connection(), prepared.sql);
  sqlite3_stmt* handle = statement.Handle();
  const auto step = [&] {
    try {
      return statement.Step();
    } catch (const DatabaseError&) {
      store.RethrowScanFailure();
      throw;
    }
  };
  while (step()) {
    for (size_t c = 0; c < columns.size(); ++c)
      AppendCell(*result, handle, static_cast<int>(c), columns[c].type);
  }
  return result;
}

std::unique_ptr<ResultSet> RunLocalQueryInTurn(const EngineConfig& config, LocalStore& store,
                                               const PgConnector& postgres, const QString& database,
                                               const QString& text, QStringList* sourceFiles,
                                               std::function<std::unique_ptr<ResultSet>()> reopen,
                                               ReadIntent intent) {
  // Until the result holds them, the tables loaded for the statement go on a failure.
  struct DropOnFailure {
    LocalStore& store;
    bool held = false;
    ~DropOnFailure() {
      if (!held)
        store.DropTransient();
    }
  } dropOnFailure{store};
  Q_ASSERT(intent == ReadIntent::InTurn || intent == ReadIntent::InPasses);
  const Prepared prepared = Prepare(config, store, postgres, database, text, intent);
  Q_ASSERT(prepared.plan.result == ResultAccess::Streamed);
  if (sourceFiles != nullptr)
    *sourceFiles = prepared.sourceFiles;
  std::vector<ResultColumn> columns;
  for (const auto& item : prepared.bound.items)
    columns.push_back({item.label, item.expr->type, item.size, ItemScale(prepared.bound, item)});
  std::function<std::unique_ptr<RecordScan>()> scan;
  if (prepared.recordPlaces) {
    const QString hostPath = prepared.recordPlaces->hostPath;
    TableFormats* formats = &store.Formats();
    const std::optional<int> codePage = UnmarkedCodePage(config, hostPath);
    std::vector<int> fields;
    for (const auto& item : prepared.bound.items)
      fields.push_back(static_cast<const sql::BoundColumn&>(*item.expr).field);
    scan = [columns, fields, hostPath, formats, codePage, identity = TableFileIdentity(hostPath)] {
      return std::make_unique<RecordScan>(columns, fields, hostPath, identity,
                                          [&] { return formats->OpenReader(hostPath, codePage); });
    };
  }
  auto result =
      std::make_unique<StatementRows>(store, std::move(columns), prepared.sql, prepared.countSql,
                                      prepared.unorderedSql, std::move(reopen));
  if (scan)
    result->ScanUnorderedWith(std::move(scan));
  dropOnFailure.held = true;
  return result;
}

QString EmitLocalQuery(const EngineConfig& config, LocalStore& store, const PgConnector& postgres,
                       const QString& database, const QString& text) {
  struct DropAfter {
    LocalStore& store;
    ~DropAfter() { store.DropTransient(); }
  } dropAfter{store};
  return Prepare(config, store, postgres, database, text, ReadIntent::Pages).sql.Text();
}

}  // namespace qdl::db
