// A statement over one dBase table keeps its rows as the places of their records and reads each
// row from the file when asked. The rows, counts and totals must be the ones the store gives;
// a select list with a constant in it makes the engine copy the rows into the store as before,
// which gives the comparison.
#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/RecordOrder.h"
#include "database/support/EngineFixture.h"
#include "database/support/OrderLimitsFor.h"
#include "platform/SystemLocale.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

// Every way a sorted result finds its rows: the ends known from the statement's pass, heaps
// further in, the whole sort in memory, and the whole sort through temporary files.
const std::vector<std::pair<const char*, db::OrderLimits>> everyWayOfOrdering = {
    {"as built", db::OrderLimits{}},
    {"heaps, then a sort in memory", db::OrderLimits{2, std::size_t{1} << 30}},
    {"heaps, then a sort through files", db::OrderLimits{2, 700}},
};

class RecordPlacesResult : public ::testing::Test {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }

  // The rows, and the sum of every column, of a statement "SELECT <columns> <rest>".
  struct Outcome {
    std::vector<QStringList> rows;
    std::vector<double> sums;
    QString error;
  };
  Outcome Run(const QString& columns, const QString& rest, bool throughTheStore) {
    Outcome outcome;
    const QString text =
        QStringLiteral("SELECT %1%2 %3")
            .arg(columns, throughTheStore ? QStringLiteral(", 0 AS QDLX") : QString(), rest);
    try {
      outcome.rows = fixture_.Rows(text, QStringLiteral("DEMO"));
      const int count = access_.ResultColumnCount() - (throughTheStore ? 1 : 0);
      for (QStringList& row : outcome.rows)
        row = row.mid(0, count);
      for (int c = 0; c < count; ++c)
        outcome.sums.push_back(access_.ColumnSum(c).value_or(0));
      EXPECT_EQ(access_.RecordCount(), static_cast<int>(outcome.rows.size()));
    } catch (const db::DatabaseError& error) {
      // Where the error is differs by the constant's length.
      static const QRegularExpression place(
          QStringLiteral(" at position \\d+ \\(line \\d+, column \\d+\\)"));
      outcome.error = QString(error.Message()).remove(place);
    }
    return outcome;
  }
  void ExpectSame(const QString& columns, const QString& rest) {
    SCOPED_TRACE((columns + QLatin1Char(' ') + rest).toStdString());
    const Outcome places = Run(columns, rest, false);
    const Outcome store = Run(columns, rest, true);
    EXPECT_EQ(places.error, store.error);
    EXPECT_EQ(places.rows, store.rows);
    ASSERT_EQ(places.sums.size(), store.sums.size());
    for (size_t c = 0; c < store.sums.size(); ++c)
      EXPECT_NEAR(places.sums[c], store.sums[c], 1e-9 * std::max(1.0, std::abs(store.sums[c])));
  }
  // Marks records (from 0) of a dBase file deleted.
  static void Delete(const QString& path, std::initializer_list<int> records) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(12);
    const int headerLength =
        static_cast<unsigned char>(header[8]) | (static_cast<unsigned char>(header[9]) << 8);
    const int recordLength =
        static_cast<unsigned char>(header[10]) | (static_cast<unsigned char>(header[11]) << 8);
    for (const int record : records) {
      file.seek(headerLength + static_cast<qint64>(record) * recordLength);
      file.write("*", 1);
    }
  }

  EngineFixture fixture_;
  db::EngineAccess& access_ = fixture_.Access();
};

TEST_F(RecordPlacesResult, RowsCountsAndTotalsAreTheStores) {
  const SampleTable& orders = fixture_.Tables().at(1);
  const QString path = fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF");
  WriteTable(path, orders.fields, orders.rows);
  Delete(path, {0, 3, 10, static_cast<int>(orders.rows.size()) - 1});
  const QString columns = QStringLiteral(
      "O.OrderNo, O.CustNo, O.SaleDate, O.ShipTime, O.Entered, O.Amount, O.Paid, O.Terms");
  const QStringList rests = {
      QStringLiteral("FROM ORDERSX O"),
      QStringLiteral("FROM ORDERSX O ORDER BY O.Amount DESC, O.OrderNo"),
      QStringLiteral("FROM ORDERSX O WHERE O.SaleDate > '1/1/00' ORDER BY 3, 1"),
      QStringLiteral("FROM ORDERSX O WHERE O.Amount > 100 AND O.Paid = 'T' ORDER BY O.CustNo DESC, "
                     "O.OrderNo"),
      QStringLiteral("FROM ORDERSX O WHERE O.Terms LIKE 'N%' ORDER BY O.Terms, O.ShipTime, 1"),
      QStringLiteral("FROM ORDERSX O WHERE O.Amount IS NULL"),
      QStringLiteral("FROM ORDERSX O WHERE O.OrderNo < 0"),
  };
  for (const auto& [way, limits] : everyWayOfOrdering) {
    SCOPED_TRACE(way);
    const OrderLimitsFor limitsFor(limits);
    for (const QString& rest : rests)
      ExpectSame(columns, rest);
  }
}

// A page further in, or the last, is asked for before the ones before it.
TEST_F(RecordPlacesResult, RowsAskedForOutOfTurnAreTheStores) {
  const SampleTable& orders = fixture_.Tables().at(1);
  WriteTable(fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF"), orders.fields, orders.rows);
  const QString columns = QStringLiteral("O.OrderNo, O.CustNo, O.Amount, O.Terms");
  const QString rest = QStringLiteral("FROM ORDERSX O ORDER BY O.Terms DESC, O.Amount");
  const std::vector<QStringList> store = Run(columns, rest, true).rows;
  const int count = static_cast<int>(store.size());
  ASSERT_GT(count, 200);
  for (const auto& [way, limits] : everyWayOfOrdering) {
    SCOPED_TRACE(way);
    const OrderLimitsFor limitsFor(limits);
    access_.CloseQuery();
    access_.SetQueryDatabase(QStringLiteral("DEMO"));
    access_.SetQueryText({QStringLiteral("SELECT ") + columns + QLatin1Char(' ') + rest});
    access_.OpenQuery();
    ASSERT_EQ(access_.RecordCount(), count);
    // The last row, the first, a few from each end past the ones kept, one in the middle.
    for (const int row : {count - 1, 0, 5, count - 4, count / 2, 1, count - 2}) {
      SCOPED_TRACE(row);
      access_.FirstRecord();
      access_.MoveBy(row);
      QStringList values;
      for (int c = 0; c < access_.ResultColumnCount(); ++c)
        values << access_.ColumnText(c);
      EXPECT_EQ(values, store[static_cast<size_t>(row)]);
    }
  }
}

// Every dBase table of the corpus, in file order and sorted: every type, memo, code page and
// damage.
TEST_F(RecordPlacesResult, EveryCorpusTableReadsAsTheStoreReadsIt) {
  const QString corpus = QStringLiteral(QDL_CORPUS_DIR);
  if (!QFileInfo::exists(corpus + QStringLiteral("/INVENTORY.md")))
    GTEST_SKIP() << "the table corpus is not at " << corpus.toStdString();
  int tables = 0;
  QDirIterator files(corpus, {QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    // A table of no fields has no select list to compare.
    size_t fieldCount = 1;
    try {
      fieldCount = db::ReadTableFields(path).size();
      if (fieldCount == 0)
        continue;
    } catch (const db::DatabaseError&) {
    }
    ++tables;
    ExpectSame(QStringLiteral("T.*"), QStringLiteral("FROM \"%1\" T").arg(path));
    // Sorted by the program, heaps and runs through files, on the first fields of every type.
    const OrderLimitsFor limitsFor(everyWayOfOrdering.back().second);
    ExpectSame(QStringLiteral("T.*"), QStringLiteral("FROM \"%1\" T ORDER BY %2")
                                          .arg(path, fieldCount > 1 ? QStringLiteral("2 DESC, 1")
                                                                    : QStringLiteral("1 DESC")));
  }
  EXPECT_GT(tables, 50);
}

// Ties of the ORDER BY come in file order whichever way the statement runs, so an export, which
// runs it again into the store, writes the records in the order the pages showed them.
TEST_F(RecordPlacesResult, AnExportWritesTheRecordsInTheOrderThePagesShow) {
  const SampleTable& orders = fixture_.Tables().at(1);
  WriteTable(fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF"), orders.fields, orders.rows);
  const QString sorted = QStringLiteral("FROM ORDERSX O ORDER BY O.CustNo DESC, O.Paid");
  const Outcome pages = Run(QStringLiteral("O.OrderNo, O.CustNo, O.Paid"), sorted, false);
  ASSERT_GT(pages.rows.size(), 100u);
  access_.CopyQueryToTable(db::ExportKind::DBase, fixture_.DataDir(), QStringLiteral("OUT"));
  EXPECT_EQ(fixture_.Rows(QStringLiteral("SELECT * FROM OUT"), QStringLiteral("DEMO")), pages.rows);
}

// A query opened for what its caller reads is run again only when it is then read another way
// than its result allows: record places before an export or a CSV, streamed rows before an
// export. The rows stay the ones the pages show.
TEST_F(RecordPlacesResult, AQueryRunsAgainOnlyWhenReadAnotherWay) {
  using db::ReadIntent;
  struct Case {
    ReadIntent opened;
    ReadIntent then;
    bool again;
  };
  const Case cases[] = {
      {ReadIntent::Pages, ReadIntent::EveryRecord, true},
      {ReadIntent::Pages, ReadIntent::InTurn, true},
      {ReadIntent::EveryRecord, ReadIntent::EveryRecord, false},
      {ReadIntent::EveryRecord, ReadIntent::InTurn, false},
      {ReadIntent::InTurn, ReadIntent::EveryRecord, true},
      {ReadIntent::InTurn, ReadIntent::InTurn, false},
  };
  const SampleTable& orders = fixture_.Tables().at(1);
  WriteTable(fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF"), orders.fields, orders.rows);
  const QString columns = QStringLiteral("O.OrderNo, O.CustNo, O.Paid");
  const QString sorted = QStringLiteral("FROM ORDERSX O ORDER BY O.CustNo DESC, O.Paid");
  const std::vector<QStringList> pages = Run(columns, sorted, false).rows;
  ASSERT_GT(pages.size(), 100u);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(test.opened) << " then " << static_cast<int>(test.then));
    access_.CloseQuery();
    access_.SetQueryDatabase(QStringLiteral("DEMO"));
    access_.SetQueryText({QStringLiteral("SELECT %1 %2").arg(columns, sorted)});
    access_.OpenQuery(test.opened);
    const int opened = fixture_.Formats().ReadersOpened();
    if (test.then == ReadIntent::EveryRecord)
      access_.PrepareToReadEveryRecord();
    else
      access_.PrepareToReadInTurn();
    EXPECT_EQ(fixture_.Formats().ReadersOpened() > opened, test.again);
    std::vector<QStringList> rows;
    for (access_.FirstRecord(); !access_.AtEnd(); access_.NextRecord()) {
      QStringList row;
      for (int c = 0; c < access_.ResultColumnCount(); ++c)
        row << access_.ColumnText(c);
      rows.push_back(row);
    }
    EXPECT_EQ(rows, pages);
  }
}

// A file written again after the statement ran is not read as if it were the one it read.
TEST_F(RecordPlacesResult, AChangedFileFailsTheNextRead) {
  const SampleTable& orders = fixture_.Tables().at(1);
  const QString path = fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF");
  WriteTable(path, orders.fields, orders.rows);
  access_.SetQueryDatabase(QStringLiteral("DEMO"));
  access_.SetQueryText({QStringLiteral("SELECT O.OrderNo, O.Amount FROM ORDERSX O ORDER BY 2")});
  access_.OpenQuery();
  access_.FirstRecord();
  EXPECT_FALSE(access_.ColumnText(0).isEmpty());

  QThread::msleep(150);
  std::vector<Row> fewer(orders.rows.begin(), orders.rows.begin() + 5);
  WriteTable(path, orders.fields, fewer);
  QString error;
  try {
    access_.MoveBy(7);
    access_.ColumnText(0);
    access_.ColumnSum(1);
  } catch (const db::DatabaseError& failure) {
    error = failure.Message();
  }
  EXPECT_EQ(error, path + QStringLiteral(" changed after the statement ran; run it again"));
}

// Whatever changed the file, and however soon after the last read, the next page does not mix
// the old places with the new records: the same size and time kept (rewritten, or another file
// renamed in), or the file cut short.
TEST_F(RecordPlacesResult, EveryChangeFailsTheNextPage) {
  const SampleTable& orders = fixture_.Tables().at(1);
  const QString path = fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF");
  std::vector<Row> reversed(orders.rows.rbegin(), orders.rows.rend());
  enum class Change { Rewritten, RenamedIn, CutShort };
  for (const Change change : {Change::Rewritten, Change::RenamedIn, Change::CutShort}) {
    SCOPED_TRACE(static_cast<int>(change));
    WriteTable(path, orders.fields, orders.rows);
    access_.SetQueryDatabase(QStringLiteral("DEMO"));
    access_.SetQueryText({QStringLiteral("SELECT O.OrderNo, O.Amount FROM ORDERSX O")});
    access_.OpenQuery();
    access_.FirstRecord();
    EXPECT_FALSE(access_.ColumnText(0).isEmpty());
    if (change == Change::CutShort)
      ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
    else
      ASSERT_EQ(RewriteKeepingTime(path, orders.fields, reversed, change == Change::RenamedIn),
                QString());
    QString error;
    try {
      access_.MoveBy(static_cast<int>(orders.rows.size()) - 2);
      access_.ColumnText(0);
    } catch (const db::DatabaseError& failure) {
      error = failure.Message();
    }
    EXPECT_EQ(error, path + QStringLiteral(" changed after the statement ran; run it again"));
    access_.CloseQuery();
  }
}

// A page between the ends of a sort reads the keys from the file again: that pass, too, fails
// on a file that is no longer the one the statement read, whatever way the order takes.
TEST_F(RecordPlacesResult, EveryChangeFailsAPageBetweenTheEndsOfTheSort) {
  const SampleTable& orders = fixture_.Tables().at(1);
  const QString path = fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF");
  std::vector<Row> reversed(orders.rows.rbegin(), orders.rows.rend());
  ASSERT_GT(orders.rows.size(), 20u);
  enum class Change { Rewritten, RenamedIn, CutShort };
  for (const auto& [way, limits] : everyWayOfOrdering) {
    const OrderLimitsFor limitsFor(limits);
    for (const Change change : {Change::Rewritten, Change::RenamedIn, Change::CutShort}) {
      SCOPED_TRACE(std::string(way) + " " + std::to_string(static_cast<int>(change)));
      WriteTable(path, orders.fields, orders.rows);
      access_.SetQueryDatabase(QStringLiteral("DEMO"));
      access_.SetQueryText(
          {QStringLiteral("SELECT O.OrderNo, O.Amount FROM ORDERSX O ORDER BY O.Amount DESC")});
      access_.OpenQuery();
      access_.FirstRecord();
      EXPECT_FALSE(access_.ColumnText(0).isEmpty());
      if (change == Change::CutShort)
        ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
      else
        ASSERT_EQ(RewriteKeepingTime(path, orders.fields, reversed, change == Change::RenamedIn),
                  QString());
      QString error;
      try {
        access_.MoveBy(static_cast<int>(orders.rows.size()) / 2);
        access_.ColumnText(0);
      } catch (const db::DatabaseError& failure) {
        error = failure.Message();
      }
      EXPECT_EQ(error, path + QStringLiteral(" changed after the statement ran; run it again"));
      access_.CloseQuery();
    }
  }
}

}  // namespace
}  // namespace qdl::test
