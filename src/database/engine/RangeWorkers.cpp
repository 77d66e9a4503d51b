// One statement over ranges of a scanned table file, on a connection and a thread per range.
#include "database/engine/RangeWorkers.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/io/FileIdentity.h"
#include "database/localsql/SqlDialect.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qdl::db {

namespace {

// What one range needs to run by itself: its connection, the scan module registered on it, and
// what it reports back. The rows counter is atomic because the range's thread writes it while the
// calling thread sums it; failure needs no such care, being read only after the threads have been
// joined.
struct Worker {
  std::unique_ptr<SqliteConnection> connection;
  std::unique_ptr<FileScanModule> scans;  // goes before the connection
  std::atomic<qint64> rows{0};            // records its scan has read
  std::exception_ptr failure;
};

TableError Changed(const QString& hostPath) {
  return TableError(
      QCoreApplication::translate("qdl::Engine", "%1 changed while it was read").arg(hostPath));
}

}  // namespace

void RunOverRanges(LocalStore& store, const RangeStatement& statement,
                   const std::function<void(sqlite3_stmt* row)>& row) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  const sql::EscapedSql part = dialect.QuoteIdentifier(QStringLiteral("qdl_part"));
  // Untyped columns: each value stays as the statement gave it.
  sql::EscapedSql create = "CREATE TABLE " + part + " (";
  // With two columns the table gets c0 and c1. The names carry no meaning, since the INSERT below
  // fills them by position.
  for (int c = 0; c < statement.columns; ++c) {
    create += (c > 0 ? sql::EscapedSql(", ") : sql::EscapedSql()) +
              dialect.QuoteIdentifier(QStringLiteral("c%1").arg(c));
  }
  create += ")";
  const FileScanModule::Source* source = store.Scans().Find(statement.scanTable);
  Q_ASSERT(source != nullptr);
  const QString& hostPath = source->hostPath;
  // The file as the ranges were cut: every range must come from this one state of it.
  const TableIdentity identity = TableFileIdentity(hostPath);
  std::atomic<bool> stop{false};
  std::vector<std::unique_ptr<Worker>> workers;
  // -1 until the first reader has told its count; each later reader must then agree with it.
  std::int64_t records = -1;
  // Readers are opened here: the table formats are not asked from other threads.
  std::vector<std::unique_ptr<TableReader>> readers;
  for (int i = 0; i < statement.connections; ++i) {
    std::unique_ptr<TableReader> reader = store.Formats().OpenReader(hostPath, source->codePage);
    const std::optional<std::int64_t> count = reader->RecordCountHint();
    if (!count || reader->Fields().size() != source->fields.size() ||
        (records >= 0 && *count != records)) {
      throw Changed(hostPath);
    }
    records = *count;
    readers.push_back(std::move(reader));
  }
  for (int i = 0; i < statement.connections; ++i) {
    auto worker = std::make_unique<Worker>();
    // Each in-memory database is private to its connection, so the same table name serves in all
    // of them.
    worker->connection = std::make_unique<SqliteConnection>(QStringLiteral(":memory:"), false);
    PrepareStoreConnection(*worker->connection);
    worker->connection->Execute(create);
    worker->scans =
        std::make_unique<FileScanModule>(worker->connection->Handle(), store.SharedFormats());
    FileScanModule::Source range;
    range.hostPath = hostPath;
    range.shownName = source->shownName;
    range.fields = source->fields;
    range.columns = source->columns;
    range.codePage = source->codePage;
    // Each range ends where the next begins, by the same formula, so no record is skipped or read
    // twice. Ten records over four connections are cut at 0, 2, 5, 7 and 10; with fewer records
    // than connections some ranges are empty.
    range.first = records * i / statement.connections;
    range.end = records * (i + 1) / statement.connections;
    range.rows = static_cast<double>(range.end - range.first);
    range.opened = std::move(readers[static_cast<size_t>(i)]);
    worker->scans->Create(statement.scanTable, std::move(range));
    for (const QString& keyed : statement.keyedTables)
      store.Keyed().ShareWith(*worker->connection, keyed);
    // The pointer stays valid when the worker moves into the vector: only its owner moves, not the
    // object.
    Worker* self = worker.get();
    worker->scans->SetProgress([self, &stop](const QString&, qint64 rows) {
      self->rows.store(rows, std::memory_order_relaxed);
      return !stop.load();
    });
    // Between the scan's questions SQLite asks too, every so many steps.
    constexpr int StepsBetweenQuestions = 100000;
    // A nonzero answer makes SQLite abandon the statement. The flag is declared before the
    // workers, so it outlives the connections holding its address.
    sqlite3_progress_handler(
        worker->connection->Handle(), StepsBetweenQuestions,
        [](void* flag) -> int { return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        &stop);
    workers.push_back(std::move(worker));
  }

  // Guards done and firstFailure, which the threads write.
  std::mutex mutex;
  std::condition_variable finished;
  size_t done = 0;
  int firstFailure = -1;  // the worker that failed first: the others' failures follow from it
  const auto run = [&](int index) {
    Worker& worker = *workers[static_cast<size_t>(index)];
    try {
      try {
        worker.connection->Execute("INSERT INTO " + part + " " + statement.sql);
      } catch (const DatabaseError&) {
        // A failure inside the scan reaches here as SQLite's error; the scan's own exception, if
        // there is one, goes on in its place.
        worker.scans->RethrowScanFailure();
        throw;
      }
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it is kept here for the
      // calling thread.
      worker.failure = std::current_exception();
      const std::lock_guard lock(mutex);
      if (firstFailure < 0)
        firstFailure = index;
      stop = true;
    }
    const std::lock_guard lock(mutex);
    // Counted after a failure too, or the waiting loop would never end.
    ++done;
    finished.notify_one();
  };
  bool stopped = false;  // by the store's stop
  {
    // The threads join at the end of this block, also when an exception leaves it, so the locals
    // they use by reference are still alive.
    std::vector<std::jthread> threads;
    threads.reserve(workers.size());
    for (int i = 0; i < statement.connections; ++i)
      threads.emplace_back(run, i);
    std::unique_lock lock(mutex);
    while (done < workers.size()) {
      finished.wait_for(lock, std::chrono::milliseconds(50));
      // The store's handler runs without the mutex, so a finishing thread need not wait for it.
      lock.unlock();
      qint64 rows = 0;
      for (const auto& worker : workers)
        rows += worker->rows.load(std::memory_order_relaxed);
      bool goOn = true;
      try {
        // Once a worker has failed the store is no longer asked, so stopped stays false and that
        // failure is thrown, not a cancel.
        goOn = stop || store.GoOn(source->shownName, rows);
      } catch (...) {
        stop = true;
        for (const auto& worker : workers)
          sqlite3_interrupt(worker->connection->Handle());
        throw;
      }
      if (!goOn) {
        stopped = true;
        stop = true;
        for (const auto& worker : workers)
          sqlite3_interrupt(worker->connection->Handle());
      }
      lock.lock();
    }
  }
  // Tested before the failures, because interrupted workers record failures of their own.
  if (stopped)
    throw CanceledError();
  if (firstFailure >= 0)
    std::rethrow_exception(workers[static_cast<size_t>(firstFailure)]->failure);
  // Checked after the last read and before the first row is handed on, so the caller gets no rows
  // at all from a changed file.
  if (IdentityAgain(identity, hostPath) != identity)
    throw Changed(hostPath);
  for (auto& worker : workers) {
    {
      SqliteStatement rows(*worker->connection, "SELECT * FROM " + part);
      while (rows.Step())
        row(rows.Handle());
    }
    // Its rows handed on, the connection goes with them.
    worker->scans.reset();
    worker->connection.reset();
  }
}

}  // namespace qdl::db
