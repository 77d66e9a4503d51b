// The local store: the in-memory SQLite database that table files are loaded into.
#include "database/engine/LocalStore.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/FixedSum.h"
#include "database/engine/SqliteSchema.h"
#include "database/engine/StoreCells.h"
#include "database/localsql/SqlDialect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <thread>

namespace qdl::db {

namespace {

using sql::EscapedSql;

// UPPER and LOWER for every alphabet: SQLite's own change ASCII letters only.
void ChangeCase(sqlite3_context* context, int, sqlite3_value** values, bool upper) {
  // NULL stays NULL. Without this test sqlite3_value_text would give a null pointer and the result
  // would be an empty string.
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  // The text is asked for before its length: sqlite3_value_bytes then counts the bytes of the
  // UTF-8 form just made.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  const QString value = QString::fromUtf8(text, sqlite3_value_bytes(values[0]));
  const QByteArray result = (upper ? value.toUpper() : value.toLower()).toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since result is gone when this function returns.
  // Its length is taken anew because a change of case can change it: "ß" becomes "SS".
  sqlite3_result_text(context, result.constData(), static_cast<int>(result.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

// Goes by words found in the declared type, and the first test that matches wins, so the order of
// the tests is part of the result. size is set only for a text type with a length and is 0
// otherwise: VARCHAR(20) gives String and 20, BIGINT gives Integer and 0.
TypeCode TypeFromDeclaredType(const QString& declared, int& size) {
  size = 0;
  const QString type = declared.trimmed().toUpper();
  static const QRegularExpression lengthPattern(QStringLiteral("\\(\\s*(\\d+)"));
  const auto length = lengthPattern.match(type);
  if (type.isEmpty())
    return TypeCode::Expression;
  if (type.contains(QLatin1String("BOOL")))
    return TypeCode::Boolean;
  // Tested before DATE and TIME, which would otherwise claim DATETIME and TIMESTAMP by their first
  // letters.
  if (type.contains(QLatin1String("DATETIME")) || type.contains(QLatin1String("TIMESTAMP")))
    return TypeCode::DateTime;
  if (type.startsWith(QLatin1String("DATE")))
    return TypeCode::Date;
  if (type.startsWith(QLatin1String("TIME")))
    return TypeCode::Time;
  // SMALLINT contains INT, so it has to be tested first.
  if (type.contains(QLatin1String("SMALLINT")))
    return TypeCode::SmallInt;
  if (type.contains(QLatin1String("INT")))
    return TypeCode::Integer;
  if (type.contains(QLatin1String("MEMO")) || type.contains(QLatin1String("CLOB")))
    return TypeCode::Memo;
  // A length makes either kind a String: TEXT(50) gives String and 50. Without one, CHAR is a
  // String of size 0 and TEXT a Memo.
  if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))) {
    if (length.hasMatch()) {
      size = length.captured(1).toInt();
      return TypeCode::String;
    }
    return type.contains(QLatin1String("CHAR")) ? TypeCode::String : TypeCode::Memo;
  }
  if (type.contains(QLatin1String("BLOB")))
    return TypeCode::Blob;
  if (type.contains(QLatin1String("MONEY")) || type.contains(QLatin1String("CURRENCY")))
    return TypeCode::Currency;
  if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
      type.contains(QLatin1String("DOUB"))) {
    return TypeCode::Float;
  }
  if (type.contains(QLatin1String("NUMERIC")) || type.contains(QLatin1String("DECIMAL")))
    return TypeCode::BCD;
  // A type with none of these words is treated like a column declared without a type.
  return TypeCode::Expression;
}

// SQLite keeps these settings and functions per connection, so each connection that is to run SQL
// using qdl_upper or qdl_lower has to pass through here first.
void PrepareStoreConnection(SqliteConnection& connection) {
  sqlite3* db = connection.Handle();
  // Text comparison is case-sensitive already; LIKE becomes so as well.
  connection.Execute("PRAGMA case_sensitive_like = ON");
  // With no journal, ROLLBACK has nothing to restore from. Fill therefore removes a half-filled
  // table by name.
  connection.Execute("PRAGMA journal_mode = OFF");
  connection.Execute("PRAGMA synchronous = OFF");
  // SQLITE_DETERMINISTIC lets SQLite work out a call with constant arguments once instead of for
  // each row.
  sqlite3_create_function_v2(
      db, "qdl_upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
      [](sqlite3_context* c, int n, sqlite3_value** v) { ChangeCase(c, n, v, true); }, nullptr,
      nullptr, nullptr);
  sqlite3_create_function_v2(
      db, "qdl_lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
      [](sqlite3_context* c, int n, sqlite3_value** v) { ChangeCase(c, n, v, false); }, nullptr,
      nullptr, nullptr);
  RegisterFixedSums(db);
  // Attached databases are opened by URI so they can be read-only.
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

std::unique_ptr<TableReader> LocalStore::OpenReader(const QString& hostPath) {
  return formats_->OpenReader(hostPath, codePageOf_ ? codePageOf_(hostPath) : std::optional<int>());
}

LocalStore::LocalStore(std::shared_ptr<TableFormats> formats, CodePageOf codePageOf)
    : formats_(std::move(formats)),
      codePageOf_(std::move(codePageOf)),
      connection_(QStringLiteral(":memory:"), false) {
  // The scan module and the keyed tables work on this connection, so it is prepared before they
  // are made.
  sqlite3* db = connection_.Handle();
  PrepareStoreConnection(connection_);
  // Big sorts (ORDER BY and GROUP BY over files scanned in place) merge in worker threads.
  connection_.Execute("PRAGMA threads = 4");
  // temp_store stays at its default: in-memory temporary b-trees made the join sorter far slower.
  scans_ = std::make_unique<FileScanModule>(db, formats_);
  keyed_ = std::make_unique<KeyedTables>(connection_);
}

// Removes the keyed copy and the table from SQLite but leaves their names in the entry, so the
// caller must reset or remove the entry afterwards. An empty name means there is nothing to drop,
// which lets a new entry pass through.
void LocalStore::DropLoaded(const LoadedFile& entry) {
  if (!entry.keyed.isEmpty())
    keyed_->Drop(entry.keyed);
  if (!entry.table.isEmpty())
    connection_.Execute("DROP TABLE IF EXISTS " +
                        sql::SqliteDialect().QuoteIdentifier(entry.table));
}

// Gives what is known of a file, reading its fields again only when its identity has changed; a
// change also discards the rows loaded from it. The reference holds only until files_ gains or
// loses an entry.
LocalStore::LoadedFile& LocalStore::Entry(const QString& hostPath) {
  const QFileInfo info(hostPath);
  const QString key = info.absoluteFilePath();
  LoadedFile& entry = files_[key];
  // A memo changed on its own changes what the rows hold as much as the table file would.
  // Device, inode and change time too: a file rewritten with its size and time put back, or
  // another renamed in, is not the one loaded.
  TableIdentity identity = TableFileIdentity(hostPath);
  // Empty fields mark an entry that was just made or whose file could not be opened the last time.
  if (entry.identity != identity || entry.fields.empty()) {
    DropLoaded(entry);
    entry = LoadedFile{};
    const std::unique_ptr<TableReader> reader = OpenReader(hostPath);
    entry.fields = reader->Fields();
    entry.canSeek = reader->RecordPlace().has_value();
    // Set after the reader has answered, so a failed opening leaves the entry to be read again.
    // The identity itself was taken before the reading, so a change made meanwhile shows at the
    // next call.
    entry.identity = std::move(identity);
    entry.loaded.assign(entry.fields.size(), false);
  }
  return entry;
}

FieldList LocalStore::FileFields(const QString& hostPath) {
  return Entry(hostPath).fields;
}

bool LocalStore::CanSeek(const QString& hostPath) {
  return Entry(hostPath).canSeek;
}

// The number must go up before Evict runs: tables marked with the current number are spared, and
// those of the statement before have to become removable.
void LocalStore::BeginStatement() {
  ++statement_;
  scans_->ForgetScanFailure();
  Evict(keptTables);
}

// Drops the least recently used tables until at most keep are left, sparing those of the current
// statement, so more than keep can remain. Example: keep is 2, A was last used at 5, B at 3, and C
// at 9 by this statement; B goes and the next round returns. Were all three in use by this
// statement, none would go.
void LocalStore::Evict(int keep) {
  while (true) {
    int loaded = 0;
    QString oldest;
    std::uint64_t oldestUse = UINT64_MAX;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
      // An entry with only its fields read holds no rows and does not count.
      if (it->table.isEmpty())
        continue;
      ++loaded;
      if (it->statement != statement_ && it->lastUse < oldestUse) {
        oldestUse = it->lastUse;
        oldest = it.key();
      }
    }
    if (loaded <= keep || oldest.isEmpty())
      return;
    // The entry holds the names of what is to be dropped, so it is removed last.
    DropLoaded(files_[oldest]);
    files_.remove(oldest);
  }
}

// Makes sure that the fields of the plan are in the store and returns the names to read them by. A
// field not yet loaded means loading the file again with the old and new fields together: with f0
// and f2 loaded and f1 wanted, the new table holds f0, f1 and f2.
sql::EmittedTable LocalStore::LoadFile(const QString& hostPath, const TablePlan& plan) {
  const std::vector<bool>& used = plan.fields;
  const std::vector<bool>& linked = plan.indexed;
  // Make room first (removing from the hash moves its entries), never for a table kept already.
  const QString key = QFileInfo(hostPath).absoluteFilePath();
  // A kept table is marked before anything else can evict it. For a new one, room is made down to
  // one less than keptTables, so that with it the limit is met.
  if (auto kept = files_.find(key); kept != files_.end() && !kept->table.isEmpty()) {
    kept->statement = statement_;
  } else {
    Evict(keptTables - 1);
  }
  LoadedFile& entry = Entry(hostPath);
  entry.lastUse = ++uses_;
  entry.statement = statement_;
  // A file without a table is loaded even if no field is wanted, as its rows may have to be
  // counted.
  bool missing = entry.table.isEmpty();
  std::vector<bool> wanted = entry.loaded;
  for (size_t i = 0; i < wanted.size() && i < used.size(); ++i) {
    if (used[i] && !wanted[i]) {
      wanted[i] = true;
      missing = true;
    }
  }
  if (missing) {
    const QString table = QStringLiteral("qdl_t%1").arg(nextTable_++);
    // The new table is filled before the old one is dropped. If reading fails or is canceled, the
    // entry still names a complete table.
    LoadInto(table, hostPath, entry, wanted);
    DropLoaded(entry);
    entry.table = table;
    entry.loaded = wanted;
    // The indexes and the keyed copy went with the old table, so what is noted of them starts
    // afresh and TryKey may try again.
    entry.indexed.assign(wanted.size(), false);
    entry.keyTried = false;
    entry.keyField = -1;
    entry.keyed.clear();
  }
  TryKey(entry, plan.keyField);
  // A copy made for another field by an earlier statement does not serve this one.
  if (plan.access == TableAccess::KeyedCopy && entry.keyField >= 0 &&
      entry.keyField == plan.keyField)
    return Names(QString(), entry.keyed, entry.fields, entry.loaded);
  // Each index holds every loaded field after the link field, so a probe needs no row.
  for (size_t i = 0; i < linked.size() && i < entry.indexed.size(); ++i) {
    // A field can be indexed only if it is loaded, and each index is made once for the life of the
    // table.
    if (!linked[i] || entry.indexed[i] || !entry.loaded[i])
      continue;
    const sql::SqlDialect& dialect = sql::SqliteDialect();
    // The link field comes first, as a search by it needs. With f0, f2 and f5 loaded and f2 the
    // link field, the index is on f2, f0, f5.
    EscapedSql columns = dialect.QuoteIdentifier(QStringLiteral("f%1").arg(i));
    for (size_t other = 0; other < entry.loaded.size(); ++other) {
      if (other != i && entry.loaded[other])
        columns += ", " + dialect.QuoteIdentifier(QStringLiteral("f%1").arg(other));
    }
    connection_.Execute("CREATE INDEX " +
                        dialect.QuoteIdentifier(QStringLiteral("%1_f%2").arg(entry.table).arg(i)) +
                        " ON " + dialect.QuoteIdentifier(entry.table) + " (" + columns + ")");
    entry.indexed[i] = true;
  }
  return Names(QString(), entry.table, entry.fields, entry.loaded);
}

// Makes a copy of the loaded table keyed by keyField, at most one try for each loaded table. If
// Create declines, keyed stays empty and LoadFile goes on with the plain table and its indexes.
void LocalStore::TryKey(LoadedFile& entry, int keyField) {
  // A negative keyField asks for no key and does not use up the one try.
  if (entry.keyTried || keyField < 0)
    return;
  Q_ASSERT(static_cast<size_t>(keyField) < entry.loaded.size() &&
           entry.loaded[static_cast<size_t>(keyField)]);
  // The table holds only the loaded fields, so the position in the file is turned into one in the
  // table: with f0, f2 and f5 loaded, keyField 5 is column 2.
  int column = 0;  // of the field in the loaded table
  for (int i = 0; i < keyField; ++i)
    column += entry.loaded[static_cast<size_t>(i)] ? 1 : 0;
  const QString keyed = QStringLiteral("qdl_t%1").arg(nextTable_++);
  if (keyed_->Create(keyed, entry.table, column)) {
    entry.keyField = keyField;
    entry.keyed = keyed;
  }
  // Only after the try: a copy that was canceled is tried again by a later statement.
  entry.keyTried = true;
}

// Gives the file a table name without loading its rows: the scan module reads them from the file.
// The name lasts until DropTransient.
sql::EmittedTable LocalStore::ScanFile(const QString& hostPath, const std::vector<bool>& used) {
  const FieldList fields = Entry(hostPath).fields;
  const QString table = QStringLiteral("qdl_t%1").arg(nextTable_++);
  std::vector<bool> loaded(fields.size(), false);
  for (size_t i = 0; i < loaded.size() && i < used.size(); ++i)
    loaded[i] = used[i];
  const std::unique_ptr<TableReader> reader = OpenReader(hostPath);
  const std::optional<std::int64_t> records = reader->RecordCountHint();
  // The record count is only an estimate; a format that cannot tell it is taken to have 1000000
  // records.
  scans_->Create(table, hostPath, fields, loaded, static_cast<double>(records.value_or(1000000)),
                 codePageOf_ ? codePageOf_(hostPath) : std::optional<int>());
  transientScans_.push_back(table);
  return Names(QString(), table, fields, loaded);
}

// Until this is called LoadInto reads each file itself. Afterwards files of at least minFileBytes
// go through the cache.
void LocalStore::EnableLoadCache(const QString& directory, qint64 maxBytes, qint64 minFileBytes) {
  cache_ = std::make_unique<LoadCache>(directory, maxBytes);
  cacheFrom_ = minFileBytes;
}

// Columns are named by the position of the field in the file, so leaving fields out leaves gaps:
// an Integer at 0 and a String at 2 give f0 INTEGER, f2 TEXT. Names relies on the same naming.
EscapedSql LocalStore::CreateStatement(const QString& table, const FieldList& fields,
                                       const std::vector<bool>& used) const {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  EscapedSql create = "CREATE TABLE " + dialect.QuoteIdentifier(table) + " (";
  bool first = true;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i >= used.size() || !used[i])
      continue;
    if (!first)
      create += ", ";
    first = false;
    create += dialect.QuoteIdentifier(QStringLiteral("f%1").arg(i)) + " " +
              EscapedSql::FromTrusted(QString::fromLatin1(SqliteStorageType(fields[i].type)));
  }
  // A statement may read no field of a table (COUNT(*)): its rows still count.
  if (first)
    create += "qdl_row";
  return create + ")";
}

// Fills a new table from the cache if it has the rows, otherwise from the file. The entry is only
// read; LoadFile records the table once this has returned.
void LocalStore::LoadInto(const QString& table, const QString& hostPath, const LoadedFile& entry,
                          const std::vector<bool>& used) {
  const bool cached = cache_ && entry.identity.table && entry.identity.table->size >= cacheFrom_;
  // The key is made from the fields and the code page as well as the file, since both change what
  // the loaded table holds.
  const QString key =
      cached ? LoadCache::Key(hostPath, entry.identity, used,
                              codePageOf_ ? codePageOf_(hostPath) : std::optional<int>())
             : QString();
  if (cached) {
    // Restore needs the table to exist, while Fill creates its own. After a miss the empty table
    // is therefore dropped again, or the second CREATE would fail.
    connection_.Execute(CreateStatement(table, entry.fields, used));
    if (cache_->Restore(connection_, key, table))
      return;
    connection_.Execute("DROP TABLE " + sql::SqliteDialect().QuoteIdentifier(table));
  }
  std::unique_ptr<TableReader> reader = OpenReader(hostPath);
  // The fields wanted are given by position, which means nothing if the file now has another
  // number of fields than when the entry was read.
  if (reader->Fields().size() != entry.fields.size()) {
    throw TableError(
        QCoreApplication::translate("qdl::Engine", "%1 changed while it was read").arg(hostPath));
  }
  Fill(table, *reader, used, QFileInfo(hostPath).fileName());
  // A file written while it was read gave rows of neither state.
  if (IdentityAgain(entry.identity, hostPath) != entry.identity) {
    connection_.Execute("DROP TABLE " + sql::SqliteDialect().QuoteIdentifier(table));
    throw TableError(
        QCoreApplication::translate("qdl::Engine", "%1 changed while it was read").arg(hostPath));
  }
  // Stored only after the identity was checked again, so rows of a file changed during reading do
  // not reach the cache.
  if (cached)
    cache_->Store(connection_, key, table, CreateStatement(table, entry.fields, used));
}

// hardware_concurrency may answer 0 when the number is unknown; the clamp makes that 1 and holds
// large machines to defaultConnections.
Parallelism LocalStore::DefaultParallelism() {
  Parallelism parallel;
  parallel.connections =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, defaultConnections);
  return parallel;
}

void LocalStore::SetProgressHandler(
    std::function<void(const QString& table, qint64 rows)> handler) {
  progress_ = std::move(handler);
  WatchStatements();
}

void LocalStore::SetStopToken(std::optional<StopToken> stop) {
  stop_ = std::move(stop);
  WatchStatements();
}

// Reports progress and answers whether to continue; without a stop token it is always yes. An
// empty table name with -1 rows means a running statement asks, not the reading of a file.
bool LocalStore::GoOn(const QString& table, qint64 rows) {
  if (progress_)
    progress_(table, rows);
  return !stop_ || !stop_->Requested();
}

// Sets or removes both questions, that of file scans and that of SQLite's own steps, to match the
// present handler and token. It also clears an earlier cancel, which would otherwise interrupt the
// next statement.
void LocalStore::WatchStatements() {
  canceled_ = false;
  if (!progress_ && !stop_) {
    scans_->SetProgress(nullptr);
    sqlite3_progress_handler(connection_.Handle(), 0, nullptr, nullptr);
    return;
  }
  // Both callbacks hold a plain pointer to this store, so it must stay where it is while they are
  // set.
  scans_->SetProgress([this](const QString& table, qint64 rows) { return GoOn(table, rows); });
  // SQLite asks every so many virtual machine steps; non-zero interrupts the statement.
  constexpr int StepsBetweenQuestions = 200000;
  sqlite3_progress_handler(
      connection_.Handle(), StepsBetweenQuestions,
      [](void* self) -> int {
        auto* store = static_cast<LocalStore*>(self);
        // Once set, canceled_ interrupts at every later question too, whatever the token then
        // says, until WatchStatements clears it.
        if (!store->GoOn(QString(), -1))
          store->canceled_ = true;
        return store->canceled_ ? 1 : 0;
      },
      this);
}

// Creates the table and copies the used fields of every record into it in one transaction. columns
// links each parameter of the INSERT to its field: with fields 0 and 2 used, the second parameter
// takes field 2. A stop request ends it with CanceledError.
void LocalStore::Fill(const QString& table, TableReader& reader, const std::vector<bool>& used,
                      const QString& shownName) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  const FieldList& fields = reader.Fields();
  std::vector<int> columns;
  EscapedSql insert = "INSERT INTO " + dialect.QuoteIdentifier(table) + " VALUES (";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i >= used.size() || !used[i])
      continue;
    if (!columns.empty())
      insert += ", ";
    columns.push_back(static_cast<int>(i));
    insert += "?";
  }
  // Matches the single column qdl_row of CreateStatement: each record becomes a row holding NULL.
  if (columns.empty())
    insert += "NULL";
  // The table has to exist before an INSERT into it can be prepared.
  connection_.Execute(CreateStatement(table, fields, used));
  SqliteStatement statement(connection_, insert + ")");
  connection_.Execute("BEGIN");
  try {
    // The question comes at rows 4096, 8192 and so on; a shorter file is read to its end without
    // one.
    constexpr qint64 RowsBetweenQuestions = 4096;
    qint64 rows = 0;
    std::string buffer;
    while (reader.Next()) {
      for (size_t c = 0; c < columns.size(); ++c)
        BindStoreValue(statement.Handle(), static_cast<int>(c) + 1, reader.Get(columns[c]), buffer);
      statement.Step();
      statement.Reset();
      if (++rows % RowsBetweenQuestions == 0 && !GoOn(shownName, rows))
        throw CanceledError();
    }
    connection_.Execute("COMMIT");
  } catch (...) {
    // The cleanup calls SQLite directly and ignores its answer, so that a failure here does not
    // replace the error being passed on.
    sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(
        connection_.Handle(),
        ("DROP TABLE IF EXISTS " + dialect.QuoteIdentifier(table).Text()).toUtf8().constData(),
        nullptr, nullptr, nullptr);
    throw;
  }
}

// columns gets one element for each field of the file, empty for one not loaded, so field numbers
// stay valid as positions: with fields 0 and 2 of three loaded, it is f0, empty, f2. loaded must
// be as long as fields.
sql::EmittedTable LocalStore::Names(const QString& schema, const QString& table,
                                    const FieldList& fields, const std::vector<bool>& loaded) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  sql::EmittedTable emitted;
  emitted.source = schema.isEmpty()
                       ? dialect.QuoteIdentifier(table)
                       : dialect.QuoteIdentifier(schema) + "." + dialect.QuoteIdentifier(table);
  if (schema.isEmpty())
    emitted.table = table;
  for (size_t i = 0; i < fields.size(); ++i) {
    emitted.columns.push_back(loaded[i] ? dialect.QuoteIdentifier(QStringLiteral("f%1").arg(i))
                                        : EscapedSql());
  }
  return emitted;
}

// Loads from a reader the caller has already opened, so there is no entry in files_, no cache and
// no reuse. The table lasts until DropTransient.
sql::EmittedTable LocalStore::LoadTransient(TableReader& reader, const std::vector<bool>& used) {
  const QString table = QStringLiteral("qdl_t%1").arg(nextTable_++);
  Fill(table, reader, used, QString());
  // Listed only once filled; after a failure Fill has removed the table itself.
  transient_.push_back(table);
  std::vector<bool> loaded(reader.Fields().size(), false);
  for (size_t i = 0; i < loaded.size() && i < used.size(); ++i)
    loaded[i] = used[i];
  return Names(QString(), table, reader.Fields(), loaded);
}

// Makes an empty table of untyped columns c0, c1 and so on, replacing one of the same name.
// columns must be at least 1, as SQLite has no table without columns. A name listed twice does no
// harm, since DropTransient drops with IF EXISTS.
void LocalStore::CreateTransient(const QString& table, int columns) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  connection_.Execute("DROP TABLE IF EXISTS " + dialect.QuoteIdentifier(table));
  EscapedSql create = "CREATE TABLE " + dialect.QuoteIdentifier(table) + " (";
  for (int c = 0; c < columns; ++c)
    create += (c > 0 ? EscapedSql(", ") : EscapedSql()) +
              dialect.QuoteIdentifier(QStringLiteral("c%1").arg(c));
  connection_.Execute(create + ")");
  transient_.push_back(table);
}

// Removes the tables made by LoadTransient, CreateTransient and ScanFile, while those of LoadFile
// stay for later statements. Statements reading them should be finished first, because SQLite does
// not drop a table that is being read.
void LocalStore::DropTransient() {
  for (const QString& table : transient_) {
    sqlite3_exec(connection_.Handle(),
                 ("DROP TABLE IF EXISTS " + sql::SqliteDialect().QuoteIdentifier(table).Text())
                     .toUtf8()
                     .constData(),
                 nullptr, nullptr, nullptr);
  }
  transient_.clear();
  for (const QString& table : transientScans_)
    scans_->Drop(table);
  transientScans_.clear();
}

// Attaches a database file once and returns the same schema name for as long as the path leads to
// the same file. Device and inode are enough here: SQLite itself notices changes to the contents
// of an attached file.
QString LocalStore::AttachedSchema(const QString& databaseFile) {
  const QString key = QFileInfo(databaseFile).absoluteFilePath();
  const std::optional<FileIdentity> now = IdentityOf(key);
  const auto sameFile = [&](const std::optional<FileIdentity>& was) {
    return now && was && now->device == was->device && now->inode == was->inode;
  };
  if (auto found = attached_.find(key); found != attached_.end()) {
    if (sameFile(found->identity))
      return found->schema;
    // Another file has taken the name (or none has): the one attached is not what it names.
    connection_.Execute("DETACH DATABASE " + sql::SqliteDialect().QuoteIdentifier(found->schema));
    attached_.erase(found);
  }
  // Numbers are not used again, so a name given out earlier cannot come to mean another file.
  const QString schema = QStringLiteral("qdl_a%1").arg(nextSchema_++);
  SqliteStatement attach(connection_,
                         "ATTACH DATABASE ? AS " + sql::SqliteDialect().QuoteIdentifier(schema));
  // Read-only by its URI: a name without a file stays without one.
  attach.BindText(1, SqliteReadOnlyUri(key));
  try {
    attach.Step();
  } catch (const DatabaseError& error) {
    // Whether the file was there was found out before attaching, which lets a missing file be told
    // apart from one SQLite refuses.
    if (!now) {
      throw DatabaseError(QCoreApplication::translate(
                              "qdl::Engine", "Cannot open the SQLite database %1: no such file")
                              .arg(databaseFile));
    }
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Cannot open the SQLite database %1: %2")
            .arg(databaseFile, error.Message()));
  }
  // Noted only after success, so a failed attempt is made anew at the next call.
  attached_.insert(key, Attached{schema, now});
  return schema;
}

FieldList LocalStore::SqliteFields(const QString& databaseFile, const QString& table) {
  const QString schema = AttachedSchema(databaseFile);
  return SqliteTableFields(connection_, schema,
                           SqliteTableName(connection_, schema, table, databaseFile));
}

// The table is read where it is, without a copy, so its columns keep their own names. Their order
// is that of SqliteFields, which lets a field number from there serve as a position in columns.
sql::EmittedTable LocalStore::AttachSqlite(const QString& databaseFile, const QString& table) {
  const QString schema = AttachedSchema(databaseFile);
  const QString name = SqliteTableName(connection_, schema, table, databaseFile);
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  sql::EmittedTable emitted;
  emitted.source = dialect.QuoteIdentifier(schema) + "." + dialect.QuoteIdentifier(name);
  for (const Field& field : SqliteTableFields(connection_, schema, name))
    emitted.columns.push_back(dialect.QuoteIdentifier(field.name));
  return emitted;
}

// The type words give a loaded column its SQLite affinity, which decides how stored values are
// converted and compared: REAL turns a whole number into a floating one, TEXT turns a number into
// text.
const char* SqliteStorageType(TypeCode type) {
  switch (type) {
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Word:
    case TypeCode::Boolean:
      return "INTEGER";
    case TypeCode::Float:
    case TypeCode::Currency:
    case TypeCode::BCD:
      return "REAL";
    case TypeCode::Byte:
    case TypeCode::VarByte:
    case TypeCode::Blob:
    case TypeCode::Graphic:
      return "BLOB";
    // Without a type word the column converts nothing and keeps each value as it was bound.
    case TypeCode::Expression:
      return "";
    // Dates, times and memos are among the types that end here and are held as text.
    default:
      return "TEXT";
  }
}

}  // namespace qdl::db
