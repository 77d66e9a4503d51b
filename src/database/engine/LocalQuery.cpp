// Local statements: bound, planned, their tables brought into the store, run on SQLite.
#include "database/engine/LocalQuery.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/AccessPlan.h"
#include "database/engine/FixedSum.h"
#include "database/engine/GroupedSql.h"
#include "database/engine/Postgres.h"
#include "database/engine/RangeWorkers.h"
#include "database/engine/RecordPlacesResult.h"
#include "database/engine/RecordScan.h"
#include "database/engine/StatementRows.h"
#include "database/engine/StoreCells.h"
#include "database/engine/TableLocator.h"
#include "database/localsql/Binder.h"
#include "database/localsql/Parser.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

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
  // When the statement is grouped in parallel: the parts over ranges of the scanned file, and
  // the statement merging them.
  std::optional<RangeStatement> parts;
  int partColumns = 0;
  sql::EscapedSql mergeSql;
};

// The statement grouped in parts over ranges of its scanned file, when each of its other
// tables did become a keyed copy that other connections can probe; else nothing, and it runs
// on the store's connection.
std::optional<RangeStatement> RangesOf(LocalStore& store, const AccessPlan& plan,
                                       const std::vector<sql::EmittedTable>& emitted) {
  RangeStatement ranges;
  ranges.connections = plan.groupConnections;
  for (size_t t = 0; t < emitted.size(); ++t) {
    const QString& table = emitted[t].table;
    if (plan.tables.at(t).access == TableAccess::ScannedInPlace) {
      ranges.scanTable = table;
    } else if (!table.isEmpty() && store.Keyed().Find(table) != nullptr) {
      if (std::find(ranges.keyedTables.begin(), ranges.keyedTables.end(), table) ==
          ranges.keyedTables.end()) {
        ranges.keyedTables.push_back(table);
      }
    } else {
      return std::nullopt;
    }
  }
  if (ranges.scanTable.isEmpty())
    return std::nullopt;
  return ranges;
}

Prepared Prepare(const EngineConfig& config, LocalStore& store, const PgConnector& postgres,
                 const QString& database, const QString& text, ReadIntent intent) {
  const sql::ParsedSelect parsed = sql::ParseSelect(text);
  store.BeginStatement();
  EngineResolver resolver(config, store, postgres, database);
  Prepared prepared;
  prepared.bound = sql::Bind(parsed, text, resolver);
  prepared.plan = PlanAccess(prepared.bound, resolver.Facts(), intent, store.ParallelismOf());
  std::vector<sql::EmittedTable> emitted;
  for (size_t t = 0; t < prepared.bound.tables.size(); ++t)
    emitted.push_back(resolver.Prepare(prepared.bound.tables[t], prepared.plan.tables.at(t)));
  const bool fileOrderTies = prepared.plan.tiesInFileOrder;
  prepared.sql = sql::EmitSelect(prepared.bound, emitted, sql::SqliteDialect(), fileOrderTies,
                                 ExactSums(prepared.bound, emitted));
  {
    // How many rows there are does not hang on their order, and a count need not sort them.
    auto orderBy = std::move(prepared.bound.orderBy);
    prepared.unorderedSql = sql::EmitSelect(prepared.bound, emitted, sql::SqliteDialect(), false,
                                            ExactSums(prepared.bound, emitted));
    prepared.countSql = "SELECT COUNT(*) FROM (" + prepared.unorderedSql + ")";
    prepared.bound.orderBy = std::move(orderBy);
  }
  prepared.sourceFiles = resolver.SourceFiles();
  // Read in turn or in passes, a statement of plain fields over every record of one file
  // measures its rows from the file itself (RecordScan).
  if ((intent == ReadIntent::InPasses || intent == ReadIntent::InTurn) && fileOrderTies &&
      !prepared.bound.where)
    prepared.recordPlaces = resolver.Place(prepared.bound.tables.at(0).resolved.source);
  if (prepared.plan.groupConnections > 1) {
    prepared.parts = RangesOf(store, prepared.plan, emitted);
    if (prepared.parts) {
      GroupedParts parts = EmitGroupedParts(prepared.bound, emitted);
      prepared.parts->sql = std::move(parts.partSql);
      prepared.parts->columns = parts.columns;
      prepared.partColumns = parts.columns;
      prepared.mergeSql = std::move(parts.mergeSql);
    }
  }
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

// Groups the statement on several connections and puts the rows of their parts into the
// store's table of parts, which the merge statement reads.
void GroupInParts(LocalStore& store, const Prepared& prepared) {
  const QString table = QString::fromLatin1(partsTable);
  store.CreateTransient(table, prepared.partColumns);
  sql::EscapedSql insert =
      "INSERT INTO " + sql::SqliteDialect().QuoteIdentifier(table) + " VALUES (";
  for (int c = 0; c < prepared.partColumns; ++c)
    insert += c == 0 ? sql::EscapedSql("?") : sql::EscapedSql(", ?");
  SqliteStatement statement(store.Connection(), insert + ")");
  store.Connection().Execute("BEGIN");
  try {
    RunOverRanges(store, *prepared.parts, [&](sqlite3_stmt* row) {
      for (int c = 0; c < prepared.partColumns; ++c)
        sqlite3_bind_value(statement.Handle(), c + 1, sqlite3_column_value(row, c));
      statement.Step();
      statement.Reset();
    });
    store.Connection().Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(store.Connection().Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace

std::unique_ptr<ResultSet> RunLocalQuery(const EngineConfig& config, LocalStore& store,
                                         const PgConnector& postgres, const QString& database,
                                         const QString& text, QStringList* sourceFiles,
                                         ReadIntent intent, ResultAccess* access,
                                         int* groupConnections) {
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
  if (groupConnections != nullptr)
    *groupConnections = prepared.parts ? prepared.parts->connections : 1;
  std::vector<ResultColumn> columns;
  for (const auto& item : prepared.bound.items)
    columns.push_back({item.label, item.expr->type, item.size, ItemScale(prepared.bound, item)});
  if (prepared.plan.result == ResultAccess::RecordPlaces)
    return RunForRecordPlaces(config, store, prepared, std::move(columns));
  Q_ASSERT(prepared.plan.result == ResultAccess::Stored);
  auto result = std::make_unique<MaterializedResult>(columns);
  if (prepared.parts)
    GroupInParts(store, prepared);
  SqliteStatement statement(store.Connection(), prepared.parts ? prepared.mergeSql : prepared.sql);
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
