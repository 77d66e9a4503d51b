#pragma once

#include "database/Field.h"
#include "database/TableReader.h"
#include "database/engine/AccessPlan.h"
#include "database/engine/FileScanTable.h"
#include "database/engine/KeyedTable.h"
#include "database/engine/LoadCache.h"
#include "database/engine/Sqlite.h"
#include "database/engine/TableFormats.h"
#include "database/io/FileIdentity.h"
#include "database/localsql/Emitter.h"
#include "platform/StopToken.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qdl::db {

// Sets up a connection that runs the store's statements: its pragmas and functions.
void PrepareStoreConnection(SqliteConnection& connection);

// The SQLite column type a field of a type code is stored as: INTEGER, REAL, BLOB or TEXT
// (nothing for an expression, whose values decide).
const char* SqliteStorageType(TypeCode type);

// The in-memory SQLite database local statements run in, and the tables loaded into it. A table
// file is loaded once and kept while its size and modification time stay the same (the 16 used
// last are kept); a later statement that reads more of its fields loads it again with them. Its
// link fields are indexed once, when a statement first joins on them; the first one the plan
// names a key field gets a keyed copy instead when it holds distinct whole numbers, which
// statements joining the table on that field alone probe. A table file the plan scans in place
// is read through a virtual table instead (ScanFile). How each table is read is the plan's
// (PlanAccess); the store does what it says.
class LocalStore {
 public:
  // codePageOf gives the page of a table file's unmarked texts (UnmarkedCodePage), if any.
  using CodePageOf = std::function<std::optional<int>(const QString& hostPath)>;
  explicit LocalStore(std::shared_ptr<TableFormats> formats, CodePageOf codePageOf = {});

  SqliteConnection& Connection() { return connection_; }
  // Told every few thousand rows loaded and every so many steps of a statement.
  void SetProgressHandler(std::function<void(const QString& table, qint64 rows)> handler);
  // Asked right after each of those: once requested it stops the work (CanceledError from a
  // load, SQLite's interrupt in a statement). Nothing means nothing stops it.
  void SetStopToken(std::optional<StopToken> stop);
  // Whether the stop ended a statement since the last call, and forgets it.
  bool TakeCanceled() { return std::exchange(canceled_, false); }
  // The progress of work on other connections: tells the handler, and says whether the work
  // goes on (its stop not requested). Called on the store's own thread.
  bool GoOn(const QString& table, qint64 rows);
  // How far grouped statements are spread over connections (PlanAccess); by default on as many
  // as the machine has cores, up to defaultConnections.
  void SetParallelism(const Parallelism& parallel) { parallel_ = parallel; }
  const Parallelism& ParallelismOf() const { return parallel_; }
  static Parallelism DefaultParallelism();
  // Keeps loaded tables of files from minFileBytes up in a cache folder, for later processes too.
  void EnableLoadCache(const QString& directory, qint64 maxBytes,
                       qint64 minFileBytes = cachedFileBytes);
  // Starts a statement: lets go of the tables beyond the kept ones; those it loads stay until
  // it has run.
  void BeginStatement();
  TableFormats& Formats() { return *formats_; }

  // The fields of a table file, read from its header (and kept with the loaded table).
  FieldList FileFields(const QString& hostPath);
  // Whether the reader of a table file goes back to a record by its place
  // (TableReader::RecordPlace), learnt with its fields.
  bool CanSeek(const QString& hostPath);
  // Loads the fields a plan reads of a table file (if not loaded already) and names them for
  // the emitter; its indexed fields get an index that stays with the loaded table, and its key
  // field a keyed copy, which a plan of a keyed copy reads when it was made.
  sql::EmittedTable LoadFile(const QString& hostPath, const TablePlan& plan);
  // Names a virtual table that reads the used fields of a table file in place, each time the
  // statement scans it; it lives until DropTransient.
  sql::EmittedTable ScanFile(const QString& hostPath, const std::vector<bool>& used);
  // After a statement failed: rethrows the table error a scan of ScanFile met, if any.
  void RethrowScanFailure() { scans_->RethrowScanFailure(); }
  // The virtual tables of ScanFile and the keyed copies, for other connections that read them.
  const FileScanModule& Scans() const { return *scans_; }
  KeyedTables& Keyed() { return *keyed_; }
  std::shared_ptr<TableFormats> SharedFormats() const { return formats_; }
  // Creates a table of untyped columns c0, c1, ... that lives until DropTransient.
  void CreateTransient(const QString& table, int columns);

  // The fields of a table in a SQLite database file, matched without letter case.
  FieldList SqliteFields(const QString& databaseFile, const QString& table);
  // Attaches a SQLite database file (read-only, once while the same file holds its name) and
  // names one of its tables.
  sql::EmittedTable AttachSqlite(const QString& databaseFile, const QString& table);

  // Loads the rows of any reader into a table that lives until DropTransient.
  sql::EmittedTable LoadTransient(TableReader& reader, const std::vector<bool>& used);
  void DropTransient();

 private:
  struct LoadedFile {
    TableIdentity identity;  // of the file and its companions as they were read
    FieldList fields;
    QString table;              // empty until loaded
    std::vector<bool> loaded;   // per field
    std::vector<bool> indexed;  // per field, of the loaded table
    bool canSeek = false;       // whether its reader goes back to a record by its place
    bool keyTried = false;      // whether a link field was tried as a key
    int keyField = -1;          // the field of the keyed copy, if any
    QString keyed;              // the keyed copy's virtual table
    std::uint64_t lastUse = 0;
    std::uint64_t statement = 0;  // the last statement that read it
  };
  struct Attached {
    QString schema;
    std::optional<FileIdentity> identity;  // of the file attached
  };

  LoadedFile& Entry(const QString& hostPath);
  // Lets go of the loaded table and its keyed copy.
  void DropLoaded(const LoadedFile& entry);
  // Makes the keyed copy of the plan's key field, once per load.
  void TryKey(LoadedFile& entry, int keyField);
  // Drops the loaded tables used longest ago while more than keep are loaded, never one the
  // current statement reads.
  void Evict(int keep);
  // The statement creating a table of the used fields.
  sql::EscapedSql CreateStatement(const QString& table, const FieldList& fields,
                                  const std::vector<bool>& used) const;
  // Creates the table and copies every record of the reader; fields not used stay out.
  // shownName: what the progress handler is told is being read.
  void Fill(const QString& table, TableReader& reader, const std::vector<bool>& used,
            const QString& shownName);
  // Loads a table file into a new table, from the cache when it holds it.
  void LoadInto(const QString& table, const QString& hostPath, const LoadedFile& entry,
                const std::vector<bool>& used);
  sql::EmittedTable Names(const QString& schema, const QString& table, const FieldList& fields,
                          const std::vector<bool>& loaded);
  // The schema the file is attached as; attached again once another file has taken its name.
  QString AttachedSchema(const QString& databaseFile);

  std::unique_ptr<TableReader> OpenReader(const QString& hostPath);
  // Lets the scans and SQLite's progress handler ask GoOn while a progress or a stop is set.
  void WatchStatements();

  std::shared_ptr<TableFormats> formats_;
  CodePageOf codePageOf_;
  SqliteConnection connection_;
  std::unique_ptr<FileScanModule> scans_;  // goes before the connection
  std::unique_ptr<KeyedTables> keyed_;     // so does this
  std::unique_ptr<LoadCache> cache_;       // null when off
  qint64 cacheFrom_ = 0;
  QHash<QString, LoadedFile> files_;
  QHash<QString, Attached> attached_;
  std::vector<QString> transient_;
  std::vector<QString> transientScans_;
  int nextTable_ = 1;
  int nextSchema_ = 1;
  std::uint64_t uses_ = 0;
  std::uint64_t statement_ = 0;
  std::function<void(const QString&, qint64)> progress_;
  std::optional<StopToken> stop_;
  bool canceled_ = false;
  Parallelism parallel_ = DefaultParallelism();
};

// The most connections a grouped statement is spread over by default.
inline constexpr int defaultConnections = 8;

// How many loaded table files the store keeps for later statements.
inline constexpr int keptTables = 16;

// The program type code of a SQLite declared column type: INTEGER 3, VARCHAR(20) 1 (size 20),
// DATE 9, REAL 6, BOOLEAN 5, BLOB 14; nothing declared gives 0.
TypeCode TypeFromDeclaredType(const QString& declared, int& size);

}  // namespace qdl::db
