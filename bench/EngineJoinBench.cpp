// qdl-bench-engine: timings of the SQL engine on large tables.
//   qdl-bench-engine generate DIR [ORDERS CUSTOMERS]   writes ORDERS.DBF, CUSTOMER.DB and
//   bench.sqlite qdl-bench-engine query DIR [REPEATS]                 runs the join REPEATS times
//   in this process qdl-bench-engine move DIR                            the cost of moving in a
//   1,000,000-row result
// The join, filtered and grouped, is the one engine-join.sh gives the sqlite3 shell.
#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/EngineAccess.h"
#include "database/engine/Sqlite.h"
#include "database/sql/SqlDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

using namespace qdl::db;

Field MakeField(const char* name, TypeCode type, int size = 0) {
  Field field;
  field.name = QString::fromLatin1(name);
  field.type = type;
  field.size = size;
  return field;
}

class Random {
 public:
  int Below(int limit) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<unsigned long long>(limit));
  }

 private:
  unsigned long long state_ = 42;
};

const char* const states[] = {"AL", "AK", "AZ", "CA", "CO", "FL",
                              "HI", "NY", "OR", "TX", "WA", "WY"};

// The statement of the benchmark over tables in a directory (the engine's form).
QString JoinStatement(const QString& dir) {
  return QStringLiteral(
             "SELECT C.State, COUNT(*) Orders, SUM(O.Amount) Total, AVG(O.Amount) Average\n"
             "  FROM \"%1/CUSTOMER.DB\" C, \"%1/ORDERS.DBF\" O\n"
             " WHERE C.CustNo = O.CustNo AND O.Amount > 100 AND O.Paid = 'T'\n"
             " GROUP BY C.State\n"
             " ORDER BY C.State")
      .arg(dir);
}

void Generate(const QString& dir, int orders, int customers) {
  QDir().mkpath(dir);
  Random random;
  {
    auto writer = CreateTableWriter(
        TableKind::Paradox, dir + QStringLiteral("/CUSTOMER.DB"),
        {MakeField("CustNo", TypeCode::Integer), MakeField("Company", TypeCode::String, 30),
         MakeField("State", TypeCode::String, 2), MakeField("City", TypeCode::String, 20)});
    for (int i = 0; i < customers; ++i) {
      writer->Append({Value(std::int64_t{i + 1}), Value(QStringLiteral("Company %1").arg(i + 1)),
                      Value(QString::fromLatin1(states[random.Below(12)])),
                      Value(QStringLiteral("City %1").arg(random.Below(500)))});
    }
    writer->Commit();
  }
  {
    auto writer = CreateTableWriter(
        TableKind::DBase, dir + QStringLiteral("/ORDERS.DBF"),
        {MakeField("ORDERNO", TypeCode::Integer), MakeField("CUSTNO", TypeCode::Integer),
         MakeField("SALEDATE", TypeCode::Date), MakeField("AMOUNT", TypeCode::Float),
         MakeField("PAID", TypeCode::Boolean)});
    for (int i = 0; i < orders; ++i) {
      writer->Append({Value(std::int64_t{i + 1}), Value(std::int64_t{1 + random.Below(customers)}),
                      Value(QDate(2000, 1, 1).addDays(random.Below(9000))),
                      Value(random.Below(1000000) / 100.0), Value(random.Below(3) != 0)});
    }
    writer->Commit();
  }
  // The same rows in a SQLite file, for the sqlite3 shell.
  const QString file = dir + QStringLiteral("/bench.sqlite");
  QFile::remove(file);
  SqliteConnection sqlite(file, false);
  sqlite.Execute("CREATE TABLE CUSTOMER (CustNo INTEGER, Company TEXT, State TEXT, City TEXT)");
  sqlite.Execute(
      "CREATE TABLE ORDERS (OrderNo INTEGER, CustNo INTEGER, SaleDate TEXT, Amount REAL, Paid "
      "INTEGER)");
  const std::pair<const char*, sql::EscapedSql> tables[] = {
      {"CUSTOMER.DB", "INSERT INTO CUSTOMER VALUES (?, ?, ?, ?)"},
      {"ORDERS.DBF", "INSERT INTO ORDERS VALUES (?, ?, ?, ?, ?)"}};
  for (const auto& [name, insert] : tables) {
    auto reader = OpenTableReader(dir + QLatin1Char('/') + QLatin1String(name));
    SqliteStatement statement(sqlite, insert);
    sqlite.Execute("BEGIN");
    while (reader->Next()) {
      for (int f = 0; f < static_cast<int>(reader->Fields().size()); ++f)
        statement.Bind(f + 1, reader->Get(f));
      statement.Step();
      statement.Reset();
    }
    sqlite.Execute("COMMIT");
  }
  std::printf("wrote %s: CUSTOMER.DB %lld bytes, ORDERS.DBF %lld bytes, bench.sqlite\n",
              qPrintable(dir), QFileInfo(dir + QStringLiteral("/CUSTOMER.DB")).size(),
              QFileInfo(dir + QStringLiteral("/ORDERS.DBF")).size());
}

std::unique_ptr<EngineAccess> MakeEngine() {
  return std::make_unique<EngineAccess>(
      ParseEngineConfig(QStringLiteral("[Drives]\nC=/\n"), QStringLiteral("bench")));
}

// Peak resident memory of this process in kB (VmHWM).
long PeakMemoryKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

void Query(const QString& dir, int repeats) {
  auto engine = MakeEngine();
  engine->SetQueryText(JoinStatement(dir).split(QLatin1Char('\n')));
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
  std::printf("peak memory %ld kB, tables %lld kB (%.2f times)\n", PeakMemoryKb(), files / 1024,
              PeakMemoryKb() * 1024.0 / static_cast<double>(files));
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
  std::printf("move to record 2 and read: %.0f ns\n", cost(1));
  std::printf("move to record %d and read: %.0f ns\n", count, cost(count - 1));
  std::printf("peak memory %ld kB\n", PeakMemoryKb());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  try {
    if (args.size() >= 3 && args[1] == QLatin1String("generate")) {
      Generate(args[2], args.value(3, QStringLiteral("1000000")).toInt(),
               args.value(4, QStringLiteral("100000")).toInt());
    } else if (args.size() >= 3 && args[1] == QLatin1String("query")) {
      Query(QFileInfo(args[2]).absoluteFilePath(), args.value(3, QStringLiteral("1")).toInt());
    } else if (args.size() >= 3 && args[1] == QLatin1String("move")) {
      Move(QFileInfo(args[2]).absoluteFilePath());
    } else {
      std::fprintf(stderr, "usage: qdl-bench-engine generate|query|move DIR [...]\n");
      return 2;
    }
  } catch (const DatabaseError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Message()));
    return 1;
  }
  return 0;
}
