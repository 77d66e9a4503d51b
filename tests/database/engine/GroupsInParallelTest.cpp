// Grouped statements over ranges of a file on several connections give the rows of one.
#include "database/DatabaseError.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/LocalQuery.h"
#include "database/engine/LocalStore.h"
#include "database/support/TestTables.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

// Runs grouped statements through a store on one connection and on four, and compares the rows as
// text. The suite writes its tables once into a shared temporary directory; each test then builds
// a store, and Run fills in the file names, executes the statement and renders every value
// exactly. OrderRows derives each record from its number alone, so expected sums and group counts
// can be worked out from the same formulas. The later tests wrap the table readers to interfere at
// a chosen record: to stop the scan, to fail it, or to rewrite the file under it.
constexpr int Orders = 1003;  // four ranges of 250 or 251 records
// OrderRows gives out customer numbers 0 to 36, so orders of customers 30 to 36 find no partner in
// the join.
constexpr int Customers = 30;

// Only a character field passes its length on to MakeField as the size; for the other letters the
// width stands in the native description alone.
db::Field DbaseField(const QString& name, TypeCode type, const char* letter, int length,
                     int decimals = 0) {
  db::Field field = MakeField(name, type, letter[0] == 'C' ? length : 0);
  field.native = {db::TableKind::DBase, QString::fromLatin1(letter), length, decimals};
  return field;
}

// The order of the fields is the order of the values in OrderRows, and a test replaces REGION by
// its index 4, so a new field belongs at the end.
db::FieldList OrderFields() {
  return {DbaseField(QStringLiteral("ID"), TypeCode::Integer, "N", 9),
          DbaseField(QStringLiteral("CUST"), TypeCode::Integer, "N", 9),
          DbaseField(QStringLiteral("QTY"), TypeCode::Integer, "N", 6),
          DbaseField(QStringLiteral("AMOUNT"), TypeCode::Float, "N", 12, 2),
          DbaseField(QStringLiteral("REGION"), TypeCode::String, "C", 4),
          DbaseField(QStringLiteral("BLOCK"), TypeCode::Integer, "N", 6),
          DbaseField(QStringLiteral("BIG"), TypeCode::Float, "N", 14),
          DbaseField(QStringLiteral("PAID"), TypeCode::Boolean, "L", 1)};
}

// Amounts in cents: the exact sum of the test's own is known.
std::int64_t Cents(int i) {
  // Gives -20000 to 79999, negative amounts included: record 1 has 7919 - 20000 = -12081 cents, an
  // AMOUNT of -120.81.
  return (static_cast<std::int64_t>(i) * 7919) % 100000 - 20000;
}

// NULLs fall at different steps (QTY every 11th record, AMOUNT every 13th, REGION every 5th), so
// groups mix them; record 0 has all three NULL. REGION takes R0, R1, R2 or NULL, which makes the
// four groups several tests count. BLOCK holds 77 consecutive records, so block 3, records 231 to
// 307, crosses the end of the first range. BIG is multiplied in 64 bits because the 60000-record
// table goes beyond 32.
std::vector<Row> OrderRows(int count) {
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({Value(std::int64_t{i}), Value(std::int64_t{i % 37}),
                    i % 11 == 0 ? Value() : Value(std::int64_t{(i * 7) % 50 - 10}),
                    i % 13 == 0 ? Value() : Value(static_cast<double>(Cents(i)) / 100),
                    i % 5 == 0 ? Value() : Value(QStringLiteral("R%1").arg(i % 3)),
                    Value(std::int64_t{i / 77}), Value(std::int64_t{i} * 1000003),
                    Value(i % 2 == 0)});
  }
  return rows;
}

// The built-in formats, with a fault put into the records of one file when asked: a record
// that cannot be read, or the file written anew while the scans read it.
class FaultyFormats : public db::TableFormats {
 public:
  FaultyFormats() : formats_(db::BuiltInTableFormats()) {}
  // Runs on whichever connection reads the record, so several threads may be in it at once: what
  // it shares must be atomic or otherwise guarded. Set it before the statement runs, since a
  // reader takes its copy when it is opened.
  std::function<void(std::int64_t place)> atRecord;  // called as each record is reached

  std::unique_ptr<db::TableReader> OpenReader(const QString& hostPath,
                                              std::optional<int> codePage) override {
    auto reader = formats_->OpenReader(hostPath, codePage);
    // Without a hook the plain reader is handed out, so clearing atRecord affects readers opened
    // afterwards and not those already wrapped.
    if (!atRecord)
      return reader;
    return std::make_unique<Faulty>(std::move(reader), atRecord);
  }
  std::unique_ptr<db::TableWriter> CreateWriter(db::ExportKind kind, const QString& hostPath,
                                                const db::FieldList& fields, int codePage,
                                                std::optional<std::int64_t> records) override {
    return formats_->CreateWriter(kind, hostPath, fields, codePage, records);
  }

 private:
  // Owns the real reader and passes every call through; only Next adds something.
  class Faulty : public db::TableReader {
   public:
    Faulty(std::unique_ptr<db::TableReader> reader, std::function<void(std::int64_t)> atRecord)
        : reader_(std::move(reader)), atRecord_(std::move(atRecord)) {}
    const db::FieldList& Fields() const override { return reader_->Fields(); }
    bool Next() override {
      // The hook runs after the record is reached and before Next returns, so an exception from it
      // looks to the scan like a failure to read that record. The place is dereferenced unchecked:
      // the wrapped reader must know its place whenever Next returned true.
      const bool live = reader_->Next();
      if (live)
        atRecord_(*reader_->RecordPlace());
      return live;
    }
    Value Get(int field) override { return reader_->Get(field); }
    std::optional<std::int64_t> RecordPlace() const override { return reader_->RecordPlace(); }
    bool Seek(std::int64_t place) override { return reader_->Seek(place); }
    std::optional<std::int64_t> RecordCountHint() const override {
      return reader_->RecordCountHint();
    }

   private:
    std::unique_ptr<db::TableReader> reader_;
    std::function<void(std::int64_t)> atRecord_;
  };
  std::shared_ptr<db::TableFormats> formats_;
};

class GroupsInParallel : public ::testing::Test {
 protected:
  // The tables are written once for all tests, which must leave them as they are; a test that
  // needs to alter a file writes one of its own.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    WriteTable(dir_->File(QStringLiteral("ORDERS.DBF")), OrderFields(), OrderRows(Orders));
    WriteTable(dir_->File(QStringLiteral("EMPTY.DBF")), OrderFields(), {});
    WriteTable(dir_->File(QStringLiteral("TINY.DBF")), OrderFields(), OrderRows(2));
    // Cut short: its header announces 1003 records, it holds 600 of them.
    const QString shortFile = dir_->File(QStringLiteral("SHORT.DBF"));
    QFile::copy(dir_->File(QStringLiteral("ORDERS.DBF")), shortFile);
    QFile cut(shortFile);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Bytes 8 and 9 of a dBase header hold the header's length, bytes 10 and 11 the length of a
    // record, both low byte first.
    const QByteArray header = cut.read(12);
    // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended and
    // spoiling the high bits.
    const auto word = [&](int at) {
      return static_cast<int>(static_cast<unsigned char>(header[at])) |
             static_cast<int>(static_cast<unsigned char>(header[at + 1])) << 8;
    };
    // Cuts exactly after record 600 and leaves the header untouched, so its count still says 1003.
    ASSERT_TRUE(cut.resize(word(8) + 600 * word(10)));
    std::vector<Row> customers;
    for (int c = 0; c < Customers; ++c) {
      // Customer 7 has no State, which gives the join a NULL group beside S0 to S3.
      customers.push_back(
          {Value(std::int64_t{c}), c == 7 ? Value() : Value(QStringLiteral("S%1").arg(c % 4))});
    }
    WriteTable(dir_->File(QStringLiteral("CUSTOMER.DB")),
               {MakeField(QStringLiteral("CustNo"), TypeCode::Integer),
                MakeField(QStringLiteral("State"), TypeCode::String, 2)},
               customers);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // A store grouping on one connection, or on four over ranges of any file.
  static std::unique_ptr<db::LocalStore> Store(int connections,
                                               std::shared_ptr<db::TableFormats> formats = {}) {
    // Without formats of its own a store takes the built-in ones. A test that passes some keeps
    // its own pointer to them and changes the hook between statements.
    auto store =
        std::make_unique<db::LocalStore>(formats ? std::move(formats) : db::BuiltInTableFormats());
    store->SetParallelism({connections, 1});
    return store;
  }

  // %O, %C, %E, %T and %S stand for ORDERS.DBF, CUSTOMER.DB, EMPTY.DBF, TINY.DBF and SHORT.DBF.
  static QString Statement(QString text) {
    // The quotes let a whole path stand as a table name. The marks are replaced wherever they
    // occur, inside string literals too, so a statement cannot use them for anything else.
    const auto file = [](const char* name) {
      return QLatin1Char('"') + dir_->File(QLatin1String(name)) + QLatin1Char('"');
    };
    return text.replace(QLatin1String("%O"), file("ORDERS.DBF"))
        .replace(QLatin1String("%C"), file("CUSTOMER.DB"))
        .replace(QLatin1String("%E"), file("EMPTY.DBF"))
        .replace(QLatin1String("%T"), file("TINY.DBF"))
        .replace(QLatin1String("%S"), file("SHORT.DBF"));
  }

  // Every row, each value with its kind and a number's every digit.
  static QStringList Run(db::LocalStore& store, const QString& text, int* connections = nullptr) {
    // No aliases are configured and asking for a server throws, so a statement can only succeed
    // from local files.
    const db::EngineConfig config =
        db::ParseEngineConfig(QStringLiteral("[Drives]\nC=/\n"), QStringLiteral("test"));
    const db::PgConnector noServer = [](const db::AliasConfig&) -> db::PgConnection& {
      throw db::DatabaseError(QStringLiteral("no server in this test"));
    };
    // The connections argument receives the number of connections the statement ran on; it is how
    // the tests know that the work was really divided.
    const auto result = db::RunLocalQuery(config, store, noServer, QString(), Statement(text),
                                          nullptr, db::ReadIntent::Pages, nullptr, connections);
    QStringList rows;
    for (int r = 0; r < result->RowCount(); ++r) {
      QStringList row;
      for (size_t c = 0; c < result->Columns().size(); ++c)
        row << Shown(result->Get(r, static_cast<int>(c)));
      rows << row.join(QLatin1String(" | "));
    }
    return rows;
  }

  // Seventeen significant digits tell any two different doubles apart, so equal text means equal
  // numbers. The r separates a real 5r from a whole 5, and the quotes separate the text 'NULL'
  // from a missing value. A kind without a branch here would show as NULL and hide differences.
  static QString Shown(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
      return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&value))
      return QStringLiteral("%1r").arg(QString::number(*number, 'g', 17));
    if (const auto* text = std::get_if<QString>(&value))
      return QLatin1Char('\'') + *text + QLatin1Char('\'');
    if (const auto* flag = std::get_if<bool>(&value))
      return *flag ? QStringLiteral("true") : QStringLiteral("false");
    return QStringLiteral("NULL");
  }

  // Lives from SetUpTestSuite to TearDownTestSuite; static because the suite's set-up and the
  // helpers Store, Statement and Run work without a test object.
  static TempDir* dir_;
};

TempDir* GroupsInParallel::dir_ = nullptr;

// The single connection's result is the reference, so this checks agreement and not the values
// themselves. Four connections are expected even for the empty table and the one of two records.
TEST_F(GroupsInParallel, GiveTheRowsOfOneConnection) {
  struct Case {
    const char* name;
    const char* sql;
  };
  // Rows are compared in order, so a statement that can give several needs an ORDER BY that leaves
  // no ties. HAVING must judge whole groups: one with two records in each of two ranges has
  // COUNT(*) 4 and passes > 3, though neither part does.
  const Case cases[] = {
      {"every aggregate, one group",
       "SELECT COUNT(*), COUNT(O.QTY), SUM(O.QTY), AVG(O.QTY), MIN(O.QTY), MAX(O.QTY), "
       "SUM(O.AMOUNT), AVG(O.AMOUNT), MIN(O.AMOUNT), MAX(O.AMOUNT), MIN(O.REGION), "
       "MAX(O.REGION), SUM(O.BIG), AVG(O.BIG) FROM %O O"},
      {"every aggregate under conditions",
       "SELECT COUNT(*), SUM(O.QTY), AVG(O.QTY), MIN(O.AMOUNT), SUM(O.AMOUNT), AVG(O.AMOUNT) "
       "FROM %O O WHERE O.AMOUNT > 100 AND O.PAID = 'T'"},
      {"grouped by a field with NULLs, summing NULLs",
       "SELECT O.REGION, COUNT(*), COUNT(O.AMOUNT), SUM(O.AMOUNT), AVG(O.QTY), MAX(O.QTY) "
       "FROM %O O GROUP BY O.REGION ORDER BY O.REGION"},
      {"groups spanning the range boundaries",
       "SELECT O.BLOCK, COUNT(*), SUM(O.QTY), AVG(O.AMOUNT), MIN(O.ID), MAX(O.ID) FROM %O O "
       "GROUP BY O.BLOCK ORDER BY O.BLOCK"},
      {"one group per row",
       "SELECT O.ID, SUM(O.AMOUNT), AVG(O.QTY), COUNT(O.REGION) FROM %O O GROUP BY O.ID "
       "ORDER BY 2 DESC, 1"},
      {"a join grouped by the joined table",
       "SELECT C.State, COUNT(*), SUM(O.AMOUNT), AVG(O.AMOUNT) FROM %C C, %O O "
       "WHERE C.CustNo = O.CUST AND O.AMOUNT > 100 AND O.PAID = 'T' GROUP BY C.State "
       "ORDER BY C.State"},
      {"HAVING and expressions of aggregates",
       "SELECT O.REGION, O.BLOCK, SUM(O.QTY) * 2 + COUNT(*), MAX(O.AMOUNT) - MIN(O.AMOUNT) "
       "FROM %O O GROUP BY O.REGION, O.BLOCK HAVING COUNT(*) > 3 AND AVG(O.AMOUNT) > 0 "
       "ORDER BY 3 DESC, O.REGION, O.BLOCK"},
      {"grouped without aggregates", "SELECT O.REGION FROM %O O GROUP BY O.REGION ORDER BY 1"},
      {"no record passes",
       "SELECT COUNT(*), SUM(O.AMOUNT), AVG(O.QTY), MIN(O.REGION) FROM %O O WHERE O.ID < 0"},
      {"an empty table, grouped",
       "SELECT O.REGION, COUNT(*), SUM(O.AMOUNT) FROM %E O GROUP BY O.REGION"},
      {"an empty table, one group",
       "SELECT COUNT(*), SUM(O.QTY), AVG(O.AMOUNT), MIN(O.REGION) FROM %E O"},
      {"a file holding fewer records than its header announces",
       "SELECT O.BLOCK, COUNT(*), SUM(O.AMOUNT) FROM %S O GROUP BY O.BLOCK ORDER BY 1"},
      {"fewer records than connections",
       "SELECT O.REGION, COUNT(*), SUM(O.AMOUNT), AVG(O.QTY) FROM %T O GROUP BY O.REGION "
       "ORDER BY 1"},
  };
  const auto single = Store(1);
  const auto parallel = Store(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int one = 0;
    int four = 0;
    const QStringList expected = Run(*single, QString::fromLatin1(c.sql), &one);
    const QStringList actual = Run(*parallel, QString::fromLatin1(c.sql), &four);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(four, 4);
    EXPECT_EQ(actual.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
  }
}

// Adding doubles rounds at each step, so the last digits could depend on how the records are
// divided. The expected value is added in whole cents and divided once, and both stores must match
// it to the last digit.
TEST_F(GroupsInParallel, SumOfAFixedDecimalFieldIsItsExactSum) {
  std::int64_t cents = 0;
  for (int i = 0; i < Orders; ++i) {
    // Skips the records whose AMOUNT OrderRows leaves NULL; the two conditions must stay the same.
    if (i % 13 != 0)
      cents += Cents(i);
  }
  // Written the way Shown writes a real, with 17 digits and the r.
  const QString exact = QString::number(static_cast<double>(cents) / 100, 'g', 17) + u'r';
  for (const int connections : {1, 4}) {
    const auto store = Store(connections);
    EXPECT_EQ(Run(*store, QStringLiteral("SELECT SUM(O.AMOUNT) FROM %O O")), QStringList{exact})
        << connections << " connections";
  }
}

TEST_F(GroupsInParallel, AStopEndsEveryConnection) {
  constexpr int Records = 60000;  // four ranges of 15000
  const QString big = dir_->File(QStringLiteral("BIG.DBF"));
  WriteTable(big, OrderFields(), OrderRows(Records));
  auto formats = std::make_shared<FaultyFormats>();
  const auto store = Store(4, formats);
  // Each connection waits early in its range until the stop is asked for; then it must end
  // long before the end of its range.
  std::atomic<bool> released{false};
  std::atomic<int> read{0};
  formats->atRecord = [&](std::int64_t place) {
    ++read;
    // Holds the scans at places 10, 15010, 30010 and 45010, one in each range. The limit of 10000
    // waits, at least ten seconds, lets the test fail instead of hanging if no progress is ever
    // reported.
    for (int wait = 0; place % 15000 == 10 && !released && wait < 10000; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  StopToken stop;
  std::vector<qint64> told;
  store->SetProgressHandler([&](const QString& table, qint64 rows) {
    EXPECT_EQ(table, QStringLiteral("BIG.DBF"));
    told.push_back(rows);
    // The stop is requested before the scans are released; the other way round a connection could
    // run on without finding it.
    stop.Request();
    released = true;
  });
  store->SetStopToken(stop);
  const QString text =
      QStringLiteral("SELECT O.REGION, SUM(O.QTY) FROM \"%1\" O GROUP BY O.REGION").arg(big);
  int connections = 0;
  EXPECT_THROW(Run(*store, text, &connections), CanceledError);
  EXPECT_EQ(told.size(), 1U);
  // Under 30000 records in all means that the connections read on average less than half of their
  // 15000.
  EXPECT_LT(read, Records / 2);
  // Without the stop the store groups the file again, on four connections.
  formats->atRecord = nullptr;
  // The old token stays requested, so it has to be taken away before the store can run another
  // statement.
  store->SetStopToken(std::nullopt);
  store->SetProgressHandler(nullptr);
  EXPECT_EQ(Run(*store, text, &connections).size(), 4);
  EXPECT_EQ(connections, 4);
}

TEST_F(GroupsInParallel, AFailureOnOneConnectionFailsTheStatementWithItsMessage) {
  auto formats = std::make_shared<FaultyFormats>();
  const auto store = Store(4, formats);
  const QString text = QStringLiteral("SELECT O.REGION, COUNT(*) FROM %O O GROUP BY O.REGION");
  // The four groups are R0, R1, R2 and NULL.
  EXPECT_EQ(Run(*store, text).size(), 4);  // fields read, the table known
  // Record 600 is in the third range only.
  formats->atRecord = [](std::int64_t place) {
    // Places count from 0 and the message counts from 1, hence record 601 for place 600.
    if (place == 600)
      throw db::TableError(QStringLiteral("ORDERS.DBF: record 601 is damaged"));
  };
  try {
    Run(*store, text);
    FAIL() << "the statement went through";
  } catch (const db::TableError& error) {
    // The error has to arrive with its type and text intact, although it was thrown on one
    // connection of four.
    EXPECT_EQ(error.Message(), QStringLiteral("ORDERS.DBF: record 601 is damaged"));
  }
  formats->atRecord = nullptr;
  // The failure must not stick to the store: the same statement succeeds once the hook is gone.
  EXPECT_EQ(Run(*store, text).size(), 4);
}

TEST_F(GroupsInParallel, AFileWrittenWhileItsRangesAreReadIsNoResult) {
  const QString file = dir_->File(QStringLiteral("CHANGING.DBF"));
  WriteTable(file, OrderFields(), OrderRows(Orders));
  auto formats = std::make_shared<FaultyFormats>();
  const auto store = Store(4, formats);
  const QString text =
      QStringLiteral("SELECT O.REGION, COUNT(*) FROM \"%1\" O GROUP BY O.REGION").arg(file);
  EXPECT_EQ(Run(*store, text).size(), 4);
  // The last range reached: the file is written anew, its records other than they were.
  std::atomic<bool> written{false};
  formats->atRecord = [&](std::int64_t place) {
    // The exchange lets only the first arrival at the last record, place 1002, rewrite the file,
    // however often that place is read.
    if (place == Orders - 1 && !written.exchange(true)) {
      std::vector<Row> rows = OrderRows(Orders);
      // Index 4 is REGION, NULL in record 0 until now. Record count and field widths stay the
      // same, so the file's size does not give the change away.
      rows.front()[4] = Value(QStringLiteral("R9"));
      EXPECT_EQ(RewriteKeepingTime(file, OrderFields(), rows, true), QString());
    }
  };
  try {
    Run(*store, text);
    FAIL() << "the statement went through";
  } catch (const db::TableError& error) {
    // Counts drawn partly from the old file and partly from the new would belong to neither, so
    // the statement must fail and name the file.
    EXPECT_EQ(error.Message(), file + QStringLiteral(" changed while it was read"));
  }
}

}  // namespace
}  // namespace qdl::test
