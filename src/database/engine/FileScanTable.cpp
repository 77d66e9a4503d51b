// The virtual tables that read a table file in place, testing the conditions pushed to them.
#include "database/engine/FileScanTable.h"

#include "database/DatabaseError.h"
#include "database/engine/LocalStore.h"
#include "database/engine/ScanConditions.h"
#include "database/engine/StoreCells.h"
#include "database/localsql/SqlDialect.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <string>

namespace qdl::db {

namespace {

constexpr const char* moduleName = "qdl_file";

struct ScanTable {
  sqlite3_vtab base{};  // first: SQLite sees a pointer to it
  FileScanModule* module = nullptr;
  const FileScanModule::Source* source = nullptr;
  std::vector<StoreAffinity> affinities;
  std::vector<ColumnAffinity> comparisons;  // how each column converts what it is compared with
};

struct ScanCursor {
  sqlite3_vtab_cursor base{};  // first: SQLite sees a pointer to it
  std::unique_ptr<TableReader> reader;
  bool atEnd = true;
  sqlite3_int64 row = 0;
  std::string buffer;
  // A statement may ask for a column more than once a record (in a condition, then in a sum):
  // each value is decoded once a record.
  std::vector<Value> values;
  std::vector<sqlite3_int64> valueRows;   // the record each value is of; -1 for none
  std::vector<ScanCondition> conditions;  // what a record must pass to reach SQLite
  std::string conditionBuffer;
};

ScanTable* TableOf(sqlite3_vtab* table) {
  return reinterpret_cast<ScanTable*>(table);
}

ScanCursor* CursorOf(sqlite3_vtab_cursor* cursor) {
  return reinterpret_cast<ScanCursor*>(cursor);
}

// Keeps an exception from crossing SQLite's C frames: the module keeps it for the caller and
// SQLite is told the scan failed.
template <typename Work>
int Guarded(ScanTable* table, Work&& work) {
  // SQLite frees zErrMsg with its own allocator, hence sqlite3_mprintf, and the former message is
  // freed before it is replaced. The "%s" keeps percent signs in an error text from being read as
  // a format.
  try {
    return work();
  } catch (const std::exception& error) {
    table->module->NoteFailure(std::current_exception());
    sqlite3_free(table->base.zErrMsg);
    table->base.zErrMsg = sqlite3_mprintf("%s", error.what());
    return SQLITE_ERROR;
  } catch (...) {
    table->module->NoteFailure(std::current_exception());
    return SQLITE_ERROR;
  }
}

int Connect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
            char** error) {
  auto* module = static_cast<FileScanModule*>(aux);
  const FileScanModule::Source* source =
      argc >= 3 ? module->Find(QString::fromUtf8(argv[2])) : nullptr;
  if (source == nullptr) {
    *error = sqlite3_mprintf("no table file for this virtual table");
    return SQLITE_ERROR;
  }
  QString schema = QStringLiteral("CREATE TABLE x(");
  for (size_t c = 0; c < source->columns.size(); ++c) {
    const int field = source->columns[c];
    schema += QStringLiteral("%1f%2 %3")
                  .arg(c == 0 ? QString() : QStringLiteral(", "))
                  .arg(field)
                  .arg(QString::fromLatin1(SqliteStorageType(source->fields[field].type)));
  }
  if (source->columns.empty())
    schema += QStringLiteral("qdl_row");
  schema += QLatin1Char(')');
  const int status = sqlite3_declare_vtab(db, schema.toUtf8().constData());
  if (status != SQLITE_OK)
    return status;
  auto table = std::make_unique<ScanTable>();
  table->module = module;
  table->source = source;
  for (const int field : source->columns) {
    table->affinities.push_back(AffinityOf(source->fields[field].type));
    table->comparisons.push_back(DeclaredAffinity(source->fields[field].type));
  }
  *out = &table.release()->base;
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* table) {
  delete TableOf(table);
  return SQLITE_OK;
}

// The plan a scan is filtered by (idxStr): for each argument of xFilter, "column test;".
std::string PlanEntry(int column, ScanTest test) {
  return std::to_string(column) + ' ' + std::to_string(static_cast<int>(test)) + ';';
}

// Whether the scan can test the constraint itself: a constant on the right (or an IN list,
// taken whole), compared as it is, texts by their bytes.
std::optional<ScanTest> PushableTest(const ScanTable& table, sqlite3_index_info* info, int i) {
  const sqlite3_index_info::sqlite3_index_constraint& constraint = info->aConstraint[i];
  if (!constraint.usable || constraint.iColumn < 0 ||
      static_cast<size_t>(constraint.iColumn) >= table.comparisons.size()) {
    return std::nullopt;
  }
  std::optional<ScanTest> test = TestOfOperator(constraint.op);
  if (!test)
    return std::nullopt;
  if (*test == ScanTest::IsNull || *test == ScanTest::IsNotNull)
    return test;
  const char* collation = sqlite3_vtab_collation(info, i);
  const bool binary = collation == nullptr || sqlite3_stricmp(collation, "BINARY") == 0;
  if (*test == ScanTest::Equal && sqlite3_vtab_in(info, i, -1)) {
    // The list's values are seen in xFilter; one not compared as it is drops the test there.
    if (!binary || !sqlite3_vtab_in(info, i, 1))
      return std::nullopt;
    return ScanTest::In;
  }
  // A value from another table changes from one scan to the next: each would read the file
  // again, so only constants are taken.
  sqlite3_value* constant = nullptr;
  if (sqlite3_vtab_rhs_value(info, i, &constant) != SQLITE_OK || constant == nullptr)
    return std::nullopt;
  const OwnedCell cell = OwnedCell::Of(constant);
  if (*test == ScanTest::LikePrefix) {
    if (table.comparisons[static_cast<size_t>(constraint.iColumn)] != ColumnAffinity::Text ||
        cell.storage != SQLITE_TEXT || !LikePrefix(cell.bytes)) {
      return std::nullopt;
    }
    return test;
  }
  if ((cell.storage == SQLITE_TEXT && !binary) ||
      !ComparesAsIs(table.comparisons[static_cast<size_t>(constraint.iColumn)], cell)) {
    return std::nullopt;
  }
  return test;
}

int BestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
  ScanTable* table = TableOf(vtab);
  // Always a full scan, whatever is pushed: the planner keeps the file the outer loop.
  const double rows = std::max(1.0, table->source->rows);
  info->estimatedCost = rows;
  info->estimatedRows = static_cast<sqlite3_int64>(rows);
  std::string plan;
  int arguments = 0;
  for (int i = 0; i < info->nConstraint; ++i) {
    const std::optional<ScanTest> test = PushableTest(*table, info, i);
    if (!test)
      continue;
    info->aConstraintUsage[i].argvIndex = ++arguments;
    info->aConstraintUsage[i].omit = TestIsExact(*test) ? 1 : 0;
    plan += PlanEntry(info->aConstraint[i].iColumn, *test);
  }
  if (arguments > 0) {
    info->idxStr = sqlite3_mprintf("%s", plan.c_str());
    if (info->idxStr == nullptr)
      return SQLITE_NOMEM;
    info->needToFreeIdxStr = 1;
  }
  return SQLITE_OK;
}

// The conditions of a plan with their constants; a test whose constants would be converted
// before comparing is left to SQLite (it is never one SQLite omitted).
std::vector<ScanCondition> ConditionsOf(const ScanTable& table, const char* plan, int argc,
                                        sqlite3_value** argv) {
  std::vector<ScanCondition> conditions;
  std::string_view rest = plan != nullptr ? plan : "";
  for (int argument = 0; argument < argc && !rest.empty(); ++argument) {
    int column = 0;
    int test = 0;
    const auto [afterColumn, columnError] =
        std::from_chars(rest.data(), rest.data() + rest.size(), column);
    const auto [afterTest, testError] =
        std::from_chars(afterColumn + 1, rest.data() + rest.size(), test);
    if (columnError != std::errc() || testError != std::errc() || column < 0 ||
        static_cast<size_t>(column) >= table.comparisons.size()) {
      throw DatabaseError(QStringLiteral("SQLite: the plan of a table scan is damaged"));
    }
    rest.remove_prefix(static_cast<size_t>(afterTest - rest.data()) + 1);
    ScanCondition condition;
    condition.column = column;
    condition.test = static_cast<ScanTest>(test);
    condition.affinity = table.comparisons[static_cast<size_t>(column)];
    sqlite3_value* value = argv[argument];
    bool asIs = true;
    if (condition.test == ScanTest::In) {
      sqlite3_value* item = nullptr;
      for (int status = sqlite3_vtab_in_first(value, &item); status == SQLITE_OK && item != nullptr;
           status = sqlite3_vtab_in_next(value, &item)) {
        condition.operands.push_back(OwnedCell::Of(item));
        asIs = asIs && ComparesAsIs(condition.affinity, condition.operands.back());
      }
    } else if (condition.test == ScanTest::LikePrefix) {
      const OwnedCell pattern = OwnedCell::Of(value);
      std::optional<std::string> prefix =
          pattern.storage == SQLITE_TEXT ? LikePrefix(pattern.bytes) : std::nullopt;
      asIs = prefix.has_value();
      if (prefix) {
        OwnedCell cell;
        cell.storage = SQLITE_TEXT;
        cell.bytes = std::move(*prefix);
        condition.operands.push_back(std::move(cell));
      }
    } else if (condition.test != ScanTest::IsNull && condition.test != ScanTest::IsNotNull) {
      condition.operands.push_back(OwnedCell::Of(value));
      asIs = ComparesAsIs(condition.affinity, condition.operands.back());
    }
    if (asIs)
      conditions.push_back(std::move(condition));
  }
  return conditions;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = &(new ScanCursor)->base;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cursor) {
  delete CursorOf(cursor);
  return SQLITE_OK;
}

// The value of a column of the current record, decoded once a record.
const Value& CurrentValue(ScanCursor& cursor, const ScanTable& table, size_t column) {
  if (cursor.valueRows[column] != cursor.row) {
    cursor.values[column] = cursor.reader->Get(table.source->columns[column]);
    cursor.valueRows[column] = cursor.row;
  }
  return cursor.values[column];
}

bool PassesConditions(ScanCursor& cursor, const ScanTable& table) {
  return std::all_of(
      cursor.conditions.begin(), cursor.conditions.end(), [&](const auto& condition) {
        const size_t column = static_cast<size_t>(condition.column);
        const StoredCell cell = StoreCellOf(CurrentValue(cursor, table, column),
                                            table.affinities[column], cursor.conditionBuffer);
        return MayPass(condition, cell);
      });
}

// Moves to the next live record of the scan's range.
void Advance(ScanCursor& cursor, const ScanTable& table) {
  cursor.atEnd = !cursor.reader->Next();
  if (!cursor.atEnd && table.source->end >= 0)
    cursor.atEnd = cursor.reader->RecordPlace().value_or(0) >= table.source->end;
}

// Reads the next record of the file, asking the progress every few thousand.
void ReadRecord(ScanCursor& cursor, const ScanTable& table) {
  constexpr sqlite3_int64 rowsBetweenQuestions = 4096;
  const auto& progress = table.module->Progress();
  if (++cursor.row % rowsBetweenQuestions == 0 && progress &&
      !progress(table.source->shownName, cursor.row)) {
    throw CanceledError();
  }
  Advance(cursor, table);
}

// Makes the first record of the scan's range current.
void StartRange(ScanCursor& cursor, const ScanTable& table) {
  const FileScanModule::Source& source = *table.source;
  if (source.first > 0) {
    // Next goes on after the place Seek went to, live or deleted. A file shorter than its
    // header says holds no records from there: the range is empty, as one scan would find.
    cursor.reader->Seek(source.first - 1);
    if (cursor.reader->RecordPlace() != source.first - 1) {
      cursor.atEnd = true;
      return;
    }
  }
  Advance(cursor, table);
}

// Passes over the records that fail a pushed condition, from the current one on.
void SkipFailing(ScanCursor& cursor, const ScanTable& table) {
  while (!cursor.atEnd && !PassesConditions(cursor, table))
    ReadRecord(cursor, table);
}

int Filter(sqlite3_vtab_cursor* base, int, const char* plan, int argc, sqlite3_value** argv) {
  ScanCursor* cursor = CursorOf(base);
  ScanTable* table = TableOf(base->pVtab);
  return Guarded(table, [&] {
    cursor->reader.reset();
    cursor->conditions = ConditionsOf(*table, plan, argc, argv);
    cursor->reader = table->source->opened ? std::move(table->source->opened)
                                           : table->module->Formats().OpenReader(
                                                 table->source->hostPath, table->source->codePage);
    if (cursor->reader->Fields().size() != table->source->fields.size()) {
      throw TableError(QCoreApplication::translate("qdl::Engine", "%1 changed while it was read")
                           .arg(table->source->hostPath));
    }
    cursor->row = 0;
    cursor->values.assign(table->source->columns.size(), Value());
    cursor->valueRows.assign(table->source->columns.size(), -1);
    StartRange(*cursor, *table);
    SkipFailing(*cursor, *table);
    return SQLITE_OK;
  });
}

int Next(sqlite3_vtab_cursor* base) {
  ScanCursor* cursor = CursorOf(base);
  ScanTable* table = TableOf(base->pVtab);
  return Guarded(table, [&] {
    ReadRecord(*cursor, *table);
    SkipFailing(*cursor, *table);
    return SQLITE_OK;
  });
}

int Eof(sqlite3_vtab_cursor* base) {
  return CursorOf(base)->atEnd ? 1 : 0;
}

int Column(sqlite3_vtab_cursor* base, sqlite3_context* context, int column) {
  ScanCursor* cursor = CursorOf(base);
  ScanTable* table = TableOf(base->pVtab);
  if (table->source->columns.empty()) {
    sqlite3_result_null(context);
    return SQLITE_OK;
  }
  return Guarded(table, [&] {
    const size_t c = static_cast<size_t>(column);
    ResultStoreValue(context, CurrentValue(*cursor, *table, c), table->affinities[c],
                     cursor->buffer);
    return SQLITE_OK;
  });
}

// The record's place in the file from 1 where the format can go back to it (a result of
// record places reads its rows again by it), else its number among the live records.
int Rowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
  const ScanCursor* cursor = CursorOf(base);
  const std::optional<std::int64_t> position = cursor->reader->RecordPlace();
  *rowid = (position ? *position : cursor->row) + 1;
  return SQLITE_OK;
}

// Creating and connecting share one function, as do disconnecting and destroying, because the
// table owns no stored data. With xUpdate left null, SQLite treats the tables as read-only.
const sqlite3_module scanModule = [] {
  sqlite3_module module{};
  module.iVersion = 1;
  module.xCreate = Connect;
  module.xConnect = Connect;
  module.xBestIndex = BestIndex;
  module.xDisconnect = Disconnect;
  module.xDestroy = Disconnect;
  module.xOpen = Open;
  module.xClose = Close;
  module.xFilter = Filter;
  module.xNext = Next;
  module.xEof = Eof;
  module.xColumn = Column;
  module.xRowid = Rowid;
  return module;
}();

}  // namespace

// SQLite keeps this pointer and hands it to Connect as aux, so the object must stay at its address
// while it is registered.
FileScanModule::FileScanModule(sqlite3* connection, std::shared_ptr<TableFormats> formats)
    : connection_(connection), formats_(std::move(formats)) {
  sqlite3_create_module_v2(connection_, moduleName, &scanModule, this, nullptr);
}

FileScanModule::~FileScanModule() {
  // Virtual tables left behind must not call a module that is gone.
  for (const auto& entry : sources_) {
    const QByteArray drop =
        ("DROP TABLE IF EXISTS " + sql::SqliteDialect().QuoteIdentifier(entry.first).Text())
            .toUtf8();
    sqlite3_exec(connection_, drop.constData(), nullptr, nullptr, nullptr);
  }
  // A null module pointer unregisters the name.
  sqlite3_create_module_v2(connection_, moduleName, nullptr, nullptr, nullptr);
}

void FileScanModule::Create(const QString& table, const QString& hostPath, const FieldList& fields,
                            const std::vector<bool>& used, double rows,
                            std::optional<int> codePage) {
  Source source;
  source.hostPath = hostPath;
  source.shownName = QFileInfo(hostPath).fileName();
  source.fields = fields;
  source.rows = rows;
  source.codePage = codePage;
  for (size_t i = 0; i < fields.size() && i < used.size(); ++i) {
    if (used[i])
      source.columns.push_back(static_cast<int>(i));
  }
  Create(table, std::move(source));
}

void FileScanModule::Create(const QString& table, Source source) {
  sources_.insert_or_assign(table, std::move(source));
  const QByteArray create =
      ("CREATE VIRTUAL TABLE " + sql::SqliteDialect().QuoteIdentifier(table).Text() +
       QStringLiteral(" USING ") + QLatin1String(moduleName))
          .toUtf8();
  char* message = nullptr;
  if (sqlite3_exec(connection_, create.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
    const QString why = message ? QString::fromUtf8(message)
                                : QCoreApplication::translate("qdl::Engine", "unknown error");
    sqlite3_free(message);
    sources_.erase(table);
    throw DatabaseError(QCoreApplication::translate("qdl::Engine", "SQLite: %1").arg(why));
  }
}

// Names this module did not create are ignored, so an ordinary table is not dropped by mistake.
// The source is erased last because the virtual table points at it.
void FileScanModule::Drop(const QString& table) {
  if (sources_.count(table) == 0)
    return;
  const QByteArray drop =
      ("DROP TABLE IF EXISTS " + sql::SqliteDialect().QuoteIdentifier(table).Text()).toUtf8();
  sqlite3_exec(connection_, drop.constData(), nullptr, nullptr, nullptr);
  sources_.erase(table);
}

// The stored failure is cleared before it is thrown, so it is reported once and cannot surface
// after a later statement.
void FileScanModule::RethrowScanFailure() {
  if (!failure_)
    return;
  std::exception_ptr failure = std::exchange(failure_, nullptr);
  std::rethrow_exception(failure);
}

const FileScanModule::Source* FileScanModule::Find(const QString& table) const {
  const auto found = sources_.find(table);
  return found == sources_.end() ? nullptr : &found->second;
}

}  // namespace qdl::db
