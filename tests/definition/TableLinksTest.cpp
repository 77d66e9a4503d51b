// Tests of the link grid's operations.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "definition/TableLinks.h"
#include "definition/TableOperations.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Drives dropping fields on the link grid and inserting or deleting links, with CUSTOMER and
// ORDERS loaded. A link row holds the left field, the link word and the right field in columns 1
// to 3, and the two fields' type numbers in hidden columns 4 and 5. Each drop selects its outline
// item first, because DropLink takes the field from the selection, and is then compared with the
// opposite side by type.
class TableLinksTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override {
    DeclareSampleTables();
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("ORDERS.DB"), QString()));
    session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
  }
  void Drop(const char* table, const char* field, int column, int row) {
    session.Tables().Select(FieldItem(QString::fromLatin1(table), QString::fromLatin1(field)));
    const QPoint point = LinkCellPoint(column, row);
    DropLink(session, point.x(), point.y());
  }
  QStringList Row(int row) {
    QStringList cells;
    for (int column = 1; column <= 5; ++column)
      cells.append(Links().Cell(column, row));
    return cells;
  }
  const QString incompatible =
      QStringLiteral("The selected fields do not have compatible data types.");
};

TEST_F(TableLinksTest, SidesAndTheTypeClassCheck) {
  Drop("CUSTOMER", "Name", 0, 1);  // columns 0 to 2 are the left side
  EXPECT_EQ(Row(1), (QStringList{"CUSTOMER.Name", "Equals", " ", "1", " "}));
  Drop("ORDERS", "OrderNo", 3, 1);  // String against Integer
  EXPECT_EQ(prompter.Messages(), QStringList{incompatible});
  // A refused drop leaves the row as it was, including the type numbers.
  EXPECT_EQ(Row(1), (QStringList{"CUSTOMER.Name", "Equals", " ", "1", " "}));
  // Two fields of the same table may be linked; only their types are compared.
  Drop("CUSTOMER", "Company", 3, 1);
  EXPECT_EQ(Row(1), (QStringList{"CUSTOMER.Name", "Equals", "CUSTOMER.Company", "1", "1"}));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
}

TEST_F(TableLinksTest, DateMatchesDateTimeButNotTime) {
  Drop("CUSTOMER", "FirstContact", 1, 2);
  Drop("ORDERS", "Stamp", 3, 2);
  EXPECT_TRUE(prompter.Messages().isEmpty());
  Drop("ORDERS", "ShipTime", 3, 2);
  EXPECT_EQ(prompter.Messages(), QStringList{incompatible});
  // The refused ShipTime does not clear the right side that was already there.
  EXPECT_EQ(Links().Cell(3, 2), QStringLiteral("ORDERS.Stamp"));
}

TEST_F(TableLinksTest, TheRightSideAloneHasNoLinkWordAndReplacing) {
  Drop("ORDERS", "CustNo", 3, 4);
  // The link word appears only once both sides are filled; until then its cell holds a space.
  EXPECT_EQ(Row(4), (QStringList{" ", " ", "ORDERS.CustNo", " ", "3"}));
  Drop("CUSTOMER", "CustNo", 2, 4);
  Drop("ORDERS", "OrderNo", 1, 4);  // replaces the left side after comparing with the right
  EXPECT_EQ(Row(4), (QStringList{"ORDERS.OrderNo", "Equals", "ORDERS.CustNo", "3", "3"}));
  // The heading row takes no drops.
  Drop("ORDERS", "OrderNo", 1, 0);
  EXPECT_EQ(Links().Cell(1, 0), QStringLiteral(" LINKING FIELD"));
}

TEST_F(TableLinksTest, InsertIsRefusedAtTheLimits) {
  // Row 20 is the last link row, so there is no row below it to take a shifted link.
  Links().SetCurrent(1, 20);
  InsertLink(session);
  EXPECT_EQ(prompter.Messages().last(),
            QStringLiteral("Select Links 1 through 19 to insert a new link."));
  // A right side alone is enough to count as in use. Inserting above would push this link off the
  // grid.
  Links().SetCell(3, 20, QStringLiteral("ORDERS.CustNo"));
  Links().SetCurrent(1, 2);
  InsertLink(session);
  EXPECT_EQ(prompter.Messages().last(),
            QStringLiteral("Cannot insert additional Links while Link 20 is in use."));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
}

TEST_F(TableLinksTest, InsertAndDeleteMoveTheRowsButNotTheNumbers) {
  // Row 20 stays free, otherwise the insert would be refused.
  for (int row = 1; row <= 19; ++row)
    Links().SetCell(1, row, QStringLiteral("T.F%1").arg(row));
  Links().SetCurrent(2, 3);
  InsertLink(session);
  // An inserted row holds empty strings, while untouched rows hold spaces, so code testing for a
  // blank link has to accept both.
  EXPECT_EQ(Row(3), QStringList(5, QString()));
  EXPECT_EQ(Links().Cell(1, 4), QStringLiteral("T.F3"));
  EXPECT_EQ(Links().Cell(1, 20), QStringLiteral("T.F19"));
  // Column 0 keeps its row numbers: the text of link 3 moves to row 4, but the label there still
  // reads 4.
  EXPECT_EQ(Links().Cell(0, 4), QStringLiteral("   4"));

  prompter.AnswerYesNo(true);
  // The delete removes the empty row 3, moves the later rows up and leaves row 20 empty.
  DeleteLink(session, true);
  EXPECT_EQ(Links().Cell(1, 3), QStringLiteral("T.F3"));
  EXPECT_EQ(Row(20), QStringList(5, QString()));
  EXPECT_EQ(prompter.Log().back().text, QStringLiteral("Delete current Link?"));
  prompter.AnswerYesNo(false);
  DeleteLink(session, true);
  // After a no, row 3 still holds the link that moved into it.
  EXPECT_EQ(Links().Cell(1, 3), QStringLiteral("T.F3"));
}

}  // namespace
}  // namespace qdl
