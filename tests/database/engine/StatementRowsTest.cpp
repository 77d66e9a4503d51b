// A query read in turn takes its rows straight from the statement. Read in order, and read again
// from anywhere afterwards, it gives the rows and the count the usual opening gives.
#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace qdl::test {
namespace {

class StatementRows : public ::testing::Test {
 protected:
  void SetUp() override {
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    const SampleTable& orders = fixture_.Tables().at(1);
    WriteTable(fixture_.DataDir() + QStringLiteral("/ORDERSX.DBF"), orders.fields, orders.rows);
  }
  QStringList Row() {
    QStringList row;
    for (int c = 0; c < access_.ResultColumnCount(); ++c)
      row << access_.ColumnText(c);
    return row;
  }
  void OpenInTurn(const QString& text) {
    access_.CloseQuery();
    access_.SetQueryDatabase(QStringLiteral("DEMO"));
    access_.SetQueryText({text});
    access_.OpenQuery(db::ReadIntent::InTurn);
  }

  EngineFixture fixture_;
  db::EngineAccess& access_ = fixture_.Access();
};

TEST_F(StatementRows, InOrderAndThenBackTheRowsAreTheUsualOnes) {
  const QStringList statements = {
      // kept as record places when opened the usual way
      QStringLiteral("SELECT O.OrderNo, O.Amount, O.Terms FROM ORDERSX O ORDER BY O.Terms, "
                     "O.Amount DESC"),
      QStringLiteral("SELECT O.OrderNo, O.SaleDate FROM ORDERSX O WHERE O.Amount > 100"),
      // copied into the store when opened the usual way
      QStringLiteral("SELECT C.Company, O.OrderNo FROM ORDERSX O, CUSTOMER C WHERE O.CustNo = "
                     "C.CustNo ORDER BY 1, 2"),
      QStringLiteral("SELECT O.CustNo, SUM(O.Amount) FROM ORDERSX O GROUP BY O.CustNo"),
      QStringLiteral("SELECT O.OrderNo FROM ORDERSX O WHERE O.OrderNo < 0"),
  };
  for (const QString& text : statements) {
    SCOPED_TRACE(text.toStdString());
    const std::vector<QStringList> usual = fixture_.Rows(text, QStringLiteral("DEMO"));
    const int count = static_cast<int>(usual.size());

    OpenInTurn(text);
    std::vector<QStringList> inTurn;
    for (access_.FirstRecord(); !access_.AtEnd(); access_.NextRecord())
      inTurn.push_back(Row());
    EXPECT_EQ(inTurn, usual);
    EXPECT_EQ(access_.RecordCount(), count);
    // Past the end the statement holds no row: the last one is read again.
    if (count > 0) {
      access_.MoveBy(-1);
      EXPECT_EQ(Row(), usual.back());
    }

    // Counted before a row is read; then the last row, and the first again.
    OpenInTurn(text);
    EXPECT_EQ(access_.RecordCount(), count);
    if (count == 0)
      continue;
    access_.FirstRecord();
    access_.MoveBy(count - 1);
    EXPECT_EQ(Row(), usual.back());
    access_.FirstRecord();
    EXPECT_EQ(Row(), usual.front());
    access_.MoveBy(count / 2);
    EXPECT_EQ(Row(), usual[static_cast<size_t>(count / 2)]);
  }
}

// Started again (a table export's passes), the statement gives its rows from the first once
// more, whether it was read half way or to its end; in any order, the same rows.
TEST_F(StatementRows, StartedAgainTheRowsComeFromTheFirst) {
  const QStringList statements = {
      QStringLiteral("SELECT O.OrderNo, O.Amount, O.Terms FROM ORDERSX O ORDER BY O.Terms, "
                     "O.Amount DESC"),
      QStringLiteral("SELECT C.Company, O.OrderNo FROM ORDERSX O, CUSTOMER C WHERE O.CustNo = "
                     "C.CustNo ORDER BY 1, 2"),
  };
  for (const QString& text : statements) {
    SCOPED_TRACE(text.toStdString());
    const std::vector<QStringList> usual = fixture_.Rows(text, QStringLiteral("DEMO"));
    ASSERT_GT(usual.size(), 10u);
    OpenInTurn(text);
    const db::ResultSet& result = access_.Result();
    const auto read = [&](int upTo) {
      std::vector<QStringList> rows;
      for (int row = 0; row < upTo && result.HasRow(row); ++row) {
        QStringList cells;
        for (int c = 0; c < static_cast<int>(result.Columns().size()); ++c)
          cells << db::ValueText(result.Get(row, c), result.Columns()[static_cast<size_t>(c)].type);
        rows.push_back(cells);
      }
      return rows;
    };
    const int all = std::numeric_limits<int>::max();
    ASSERT_EQ(read(static_cast<int>(usual.size() / 2)).size(), usual.size() / 2);
    result.Restart();
    EXPECT_EQ(read(all), usual);
    // A pass in any order (measuring) has the same rows, and the next one their order again.
    result.Restart(db::PassOrder::Any);
    std::vector<QStringList> anyOrder = read(all);
    std::vector<QStringList> sorted = usual;
    std::sort(anyOrder.begin(), anyOrder.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(anyOrder, sorted);
    result.Restart();
    EXPECT_EQ(read(all), usual);
    EXPECT_EQ(result.RowCount(), static_cast<int>(usual.size()));
  }
}

// A CSV stopped half way, then an export to a table of the same result.
TEST_F(StatementRows, AnExportAfterAReadHalfWayHasEveryRow) {
  const QString text = QStringLiteral(
      "SELECT C.City, O.OrderNo FROM ORDERSX O, CUSTOMER C WHERE O.CustNo = C.CustNo ORDER BY "
      "2 DESC");
  const std::vector<QStringList> usual = fixture_.Rows(text, QStringLiteral("DEMO"));
  OpenInTurn(text);
  access_.FirstRecord();
  for (int i = 0; i < 10; ++i)
    access_.NextRecord();
  access_.CopyQueryToTable(db::ExportKind::DBase, fixture_.DataDir(), QStringLiteral("OUT"));
  EXPECT_EQ(fixture_.Rows(QStringLiteral("SELECT * FROM OUT"), QStringLiteral("DEMO")), usual);
}

TEST_F(StatementRows, AFailedStatementLeavesTheStoreAsItWas) {
  EXPECT_THROW(OpenInTurn(QStringLiteral("SELECT O.Nothing FROM ORDERSX O")), db::DatabaseError);
  // The store is left as it was: the next statement runs.
  OpenInTurn(QStringLiteral("SELECT COUNT(*) FROM ORDERSX O"));
  access_.FirstRecord();
  EXPECT_EQ(Row(), QStringList{QString::number(fixture_.Tables().at(1).rows.size())});
}

}  // namespace
}  // namespace qdl::test
