// qdl-bench-engine: timings of the SQL engine on large tables.
// - sqlite DIR: copies ORDERS.DBF and CUSTOMER.DB of DIR into DIR/bench.sqlite.
// - query DIR [REPEATS [nocache|one|N]]: runs the join REPEATS times in this process (nocache:
//   with the cache of loaded tables off; one: grouped on one connection, not spread over
//   several; N: on at most N); the join, filtered and grouped, is the one engine-join.sh gives
//   the sqlite3 shell.
// - filter DIR [REPEATS]: a selective, grouped filter of ORDERS.DBF alone, read in place.
// - move DIR: the cost of moving in a 1,000,000-row result.
#include "Figures.h"
#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/EngineAccess.h"
#include "database/engine/LocalStore.h"
#include "database/engine/Sqlite.h"
#include "database/localsql/SqlDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

using namespace qdl::db;

// The statement of the benchmark over tables in a directory (the engine's form).
QString JoinStatement(const QString& dir) {
  // One call of arg() fills both %1 markers, so the two tables come from the same directory. The
  // line breaks matter to Query, which splits the text at them into the list of lines that
  // SetQueryText takes.
  return QStringLiteral(
             "SELECT C.State, COUNT(*) Orders, SUM(O.AMOUNT) Total, AVG(O.AMOUNT) Average\n"
             "  FROM \"%1/CUSTOMER.DB\" C, \"%1/ORDERS.DBF\" O\n"
             " WHERE C.CustNo = O.CUSTNO AND O.AMOUNT > 100 AND O.PAID = 'T'\n"
             " GROUP BY C.State\n"
             " ORDER BY C.State")
      .arg(dir);
}

// A statement over ORDERS.DBF alone whose conditions keep few of its records.
QString FilterStatement(const QString& dir) {
  return QStringLiteral(
             "SELECT O.SHIPVIA, COUNT(*) Orders, SUM(O.TOTAL) Total\n"
             "  FROM \"%1/ORDERS.DBF\" O\n"
             " WHERE O.SALEDATE BETWEEN '1/1/03' AND '1/31/03' AND O.PAID = 'T'\n"
             " GROUP BY O.SHIPVIA\n"
             " ORDER BY O.SHIPVIA")
      .arg(dir);
}

// Copies CUSTOMER.DB and ORDERS.DBF, every field, into bench.sqlite for the sqlite3 shell.
void WriteSqliteFile(const QString& dir) {
  const QString file = dir + QStringLiteral("/bench.sqlite");
  // The tables are created without IF NOT EXISTS, so a file left by an earlier run has to go first
  // or CREATE TABLE would fail.
  QFile::remove(file);
  SqliteConnection sqlite(file, false);
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  for (const char* name : {"CUSTOMER.DB", "ORDERS.DBF"}) {
    auto reader = OpenTableReader(dir + QLatin1Char('/') + QLatin1String(name));
    const FieldList& fields = reader->Fields();
    // The table is named by the part before the dot: CUSTOMER.DB becomes CUSTOMER.
    const QString table = QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0);
    // Both statements grow in the same pass over the fields, so there is one placeholder for each
    // column, in column order. Two fields give "VALUES (?, ?)".
    sql::EscapedSql create = "CREATE TABLE " + dialect.QuoteIdentifier(table) + " (";
    sql::EscapedSql insert = "INSERT INTO " + dialect.QuoteIdentifier(table) + " VALUES (";
    for (size_t f = 0; f < fields.size(); ++f) {
      if (f > 0) {
        create += ", ";
        insert += ", ";
      }
      create +=
          dialect.QuoteIdentifier(fields[f].name) + " " +
          sql::EscapedSql::FromTrusted(QString::fromLatin1(SqliteStorageType(fields[f].type)));
      insert += "?";
    }
    sqlite.Execute(create + ")");
    // The insert is built after the table exists, because SQLite resolves table names when it
    // prepares a statement. It is then reused for every row.
    SqliteStatement statement(sqlite, insert + ")");
    // One transaction holds all the inserts of a table. Without it SQLite would commit each row on
    // its own, which is very slow on large tables.
    sqlite.Execute("BEGIN");
    while (reader->Next()) {
      // SQLite numbers parameters from 1 and the reader its fields from 0, hence f + 1.
      for (int f = 0; f < static_cast<int>(fields.size()); ++f)
        statement.Bind(f + 1, reader->Get(f));
      statement.Step();
      // A statement that has been stepped must be reset before SQLite accepts new values for it.
      statement.Reset();
    }
    sqlite.Execute("COMMIT");
  }
  std::printf("wrote %s\n", qPrintable(file));
}

// connections 0: as many as the engine takes by default.
std::unique_ptr<EngineAccess> MakeEngine(bool cache = true, int connections = 0) {
  QString config = QStringLiteral("[Drives]\nC=/\n[Engine]\n");
  if (!cache)
    config += QStringLiteral("Cache=OFF\n");
  if (connections > 0)
    config += QStringLiteral("Connections=%1\n").arg(connections);
  return std::make_unique<EngineAccess>(ParseEngineConfig(config, QStringLiteral("bench")));
}

// Peak resident memory of this process in kB (VmHWM).
long PeakMemoryKb() {
  // This source exists on Linux only; where it cannot be read, or has no such line, the result is
  // -1.
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

void Query(const QString& dir, const QString& statement, int repeats, bool cache,
           int connections = 0) {
  auto engine = MakeEngine(cache, connections);
  engine->SetQueryText(statement.split(QLatin1Char('\n')));
  for (int run = 1; run <= repeats; ++run) {
    QElapsedTimer timer;
    timer.start();
    engine->CloseQuery();
    engine->OpenQuery();
    const qint64 ms = timer.elapsed();
    std::printf("run %d: %lld ms, %d groups\n", run, ms, engine->RecordCount());
  }
  const long long files = QFileInfo(dir + QStringLiteral("/CUSTOMER.DB")).size() +
                          QFileInfo(dir + QStringLiteral("/ORDERS.DBF")).size();
  std::printf("grouped on up to %d connections\n",
              connections > 0 ? connections : LocalStore::DefaultParallelism().connections);
  std::printf("peak memory %ld kB, tables %lld kB (%s times)\n", PeakMemoryKb(), files / 1024,
              qdl::bench::Fixed(PeakMemoryKb() * 1024.0 / static_cast<double>(files), 2).c_str());
}

void Move(const QString& dir) {
  auto engine = MakeEngine();
  engine->SetQueryText(
      {QStringLiteral("SELECT ORDERNO, AMOUNT, SALEDATE FROM \"%1/ORDERS.DBF\"").arg(dir)});
  QElapsedTimer timer;
  timer.start();
  engine->OpenQuery();
  std::printf("open: %lld ms, %d records\n", timer.elapsed(), engine->RecordCount());
  const int count = engine->RecordCount();
  // Gives the mean nanoseconds of one round: back to the first record, a jump, and the read of one
  // column. The target is a distance from the first record, so 1 reaches record 2 and count - 1
  // the last one.
  const auto cost = [&](int target) {
    constexpr int rounds = 100000;
    QString sink;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
      engine->FirstRecord();
      engine->MoveBy(target);
      sink = engine->ColumnText(1);
    }
    return static_cast<double>(timer.nsecsElapsed()) / rounds;
  };
  std::printf("move to record 2 and read: %s ns\n", qdl::bench::Fixed(cost(1), 0).c_str());
  std::printf("move to record %d and read: %s ns\n", count,
              qdl::bench::Fixed(cost(count - 1), 0).c_str());
  std::printf("peak memory %ld kB\n", PeakMemoryKb());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  try {
    if (args.size() >= 3 && args[1] == QLatin1String("sqlite")) {
      WriteSqliteFile(args[2]);
    } else if (args.size() >= 3 && args[1] == QLatin1String("query")) {
      const QString dir = QFileInfo(args[2]).absoluteFilePath();
      const QString how = args.value(4);
      Query(dir, JoinStatement(dir), args.value(3, QStringLiteral("1")).toInt(),
            how != QLatin1String("nocache"), how == QLatin1String("one") ? 1 : how.toInt());
    } else if (args.size() >= 3 && args[1] == QLatin1String("filter")) {
      const QString dir = QFileInfo(args[2]).absoluteFilePath();
      Query(dir, FilterStatement(dir), args.value(3, QStringLiteral("1")).toInt(), true);
    } else if (args.size() >= 3 && args[1] == QLatin1String("move")) {
      Move(QFileInfo(args[2]).absoluteFilePath());
    } else {
      std::fprintf(stderr, "usage: qdl-bench-engine sqlite|query|filter|move DIR [...]\n");
      return 2;
    }
  } catch (const DatabaseError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Message()));
    return 1;
  }
  return 0;
}
