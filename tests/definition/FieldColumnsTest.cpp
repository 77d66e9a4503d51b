// Tests of the field grid's column operations.
#include "definition/FieldColumns.h"
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "definition/TableOperations.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Drives dropping, inserting and deleting field columns through a session over a fake database,
// then reads the grid cells back. SetUp puts CUSTOMER in the outline and sets the changed flag
// back to N, because adding a table sets it to Y. Drop selects an outline item first, since
// DropField gets just a point and takes the field from the selection. The grid starts with 30
// columns, column 0 holding the row labels, and the flag shows whether an operation counted as an
// edit.
class FieldColumnsTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override {
    DeclareSampleTables();
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
    session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
  }
  void Drop(const char* field, int column, int row) {
    session.Tables().Select(FieldItem(QStringLiteral("CUSTOMER"), QString::fromLatin1(field)));
    const QPoint point = FieldCellPoint(column, row);
    DropField(session, point.x(), point.y());
  }
  QStringList ColumnCells(int column) {
    QStringList cells;
    // The grid has 21 rows, of which 11 to 20 are hidden on screen, so the hidden values are
    // compared as well.
    for (int row = 0; row < 21; ++row)
      cells.append(Fields().Cell(column, row));
    return cells;
  }
};

TEST_F(FieldColumnsTest, DroppingOnABlankColumnFillsIt) {
  Drop("Name", 3, 0);  // the heading row counts too
  // The list runs from row 0 to row 20. Row 11 holds the table's location, and rows 12 and 13 hold
  // the type number and width from the field's outline descriptor, "1:30" for Name. Cells without
  // a value hold one space, not an empty string.
  EXPECT_EQ(ColumnCells(3),
            (QStringList{"Name", "CUSTOMER", "Name", "Show", "None", " ",
                         " ",    " ",        " ",    " ",    " ",    "C:\\DATA\\CUSTOMER.DB",
                         "1",    "30",       " ",    " ",    " ",    " ",
                         " ",    "Left",     "None"}));
  // Filling a blank column adds none, unlike a drop on an occupied one.
  EXPECT_EQ(Fields().ColumnCount(), 30);
  EXPECT_EQ(Fields().CurrentColumn(), 3);
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
}

TEST_F(FieldColumnsTest, AlignmentAndWidthComeFromTheType) {
  struct Case {
    const char* field;
    const char* length;
    const char* align;
  };
  // A width narrower than the heading is widened to show it: "FirstContact" (a date, 8
  // characters) gets 12 + 2 x 0.4 capitals, rounded up.
  const Case cases[] = {{"Notes", "50", "Left"},
                        {"CustNo", "10", "Right"},
                        {"Logo", "10", "Center"},
                        {"FirstContact", "13", "Right"}};
  int column = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    // Each case goes to a fresh blank column, so no drop inserts a column and moves the cells
    // checked next.
    Drop(c.field, column, 2);
    EXPECT_EQ(Fields().Cell(column, FieldRow::Length), QString::fromLatin1(c.length)) << c.field;
    EXPECT_EQ(Fields().Cell(column, FieldRow::Align), QString::fromLatin1(c.align)) << c.field;
    ++column;
  }
}

TEST_F(FieldColumnsTest, DroppingOnAnOccupiedColumnInsertsOne) {
  Drop("Name", 2, 1);
  // The target counts as occupied whichever row is hit: Name was dropped on row 1 and State lands
  // on row 5 of the same column.
  Drop("State", 2, 5);
  EXPECT_EQ(Fields().ColumnCount(), 31);
  EXPECT_EQ(Fields().Cell(2, FieldRow::Field), QStringLiteral("State"));
  EXPECT_EQ(Fields().Cell(3, FieldRow::Field), QStringLiteral("Name"));
  // The inserted column takes over nothing from the old column 2; its filter cells start as a
  // space.
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterSummary(1)), QStringLiteral(" "));
}

TEST_F(FieldColumnsTest, DropsOutsideTheFieldColumnsChangeNothing) {
  session.Tables().Select(FieldItem(QStringLiteral("CUSTOMER"), QStringLiteral("Name")));
  // In order: the label column, 3 pixels past the right edge at 60 + 29 x 90 = 2670, 3 pixels
  // below the last shown row at 11 x 18 = 198, and left of the grid.
  const QPoint points[] = {QPoint(10, 30), QPoint(60 + 29 * 90 + 3, 30), QPoint(100, 18 * 11 + 3),
                           QPoint(-3, 4)};
  for (const QPoint& point : points)
    DropField(session, point.x(), point.y());
  for (int column = 1; column < 30; ++column)
    EXPECT_EQ(Fields().Cell(column, FieldRow::Field), QStringLiteral(" "));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
  // A table item is never dragged.
  session.Tables().Select(1);
  // The point (65, 23) lies in a valid field cell, so it is the selected item's level alone that
  // makes this drop do nothing.
  DropField(session, FieldCellPoint(1, 1).x(), FieldCellPoint(1, 1).y());
  EXPECT_EQ(Fields().Cell(1, FieldRow::Field), QStringLiteral(" "));
}

TEST_F(FieldColumnsTest, InsertShiftsRightAndBlanksTheCurrentColumn) {
  // Each header holds its own column number, so a shifted cell tells where it came from: after the
  // insert at 5, column 6 reads "5" and the new column 30 reads "29".
  for (int column = 5; column <= 29; ++column)
    Fields().SetCell(column, FieldRow::Header, QString::number(column));
  Fields().SetCurrent(5, 3);
  InsertColumn(session);
  EXPECT_EQ(Fields().ColumnCount(), 31);
  EXPECT_EQ(ColumnCells(5), QStringList(21, QStringLiteral(" ")));
  EXPECT_EQ(Fields().Cell(6, FieldRow::Header), QStringLiteral("5"));
  EXPECT_EQ(Fields().Cell(30, FieldRow::Header), QStringLiteral("29"));
  // The insert enters the busy state once, and a depth of 0 shows that it also left it.
  EXPECT_EQ(prompter.BusyCount(), 1);
  EXPECT_EQ(prompter.BusyDepth(), 0);
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
}

TEST_F(FieldColumnsTest, DeleteAsksAndShiftsLeft) {
  Fields().SetCell(5, FieldRow::Header, QStringLiteral("five"));
  Fields().SetCell(6, FieldRow::Header, QStringLiteral("six"));
  Fields().SetCurrent(5, 1);
  prompter.AnswerYesNo(false);
  // The second argument asks for the confirmation. Answering no must leave the columns and the
  // changed flag alone.
  DeleteColumn(session, true);
  EXPECT_EQ(Fields().ColumnCount(), 30);
  EXPECT_EQ(Fields().Cell(5, FieldRow::Header), QStringLiteral("five"));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
  prompter.AnswerYesNo(true);
  DeleteColumn(session, true);
  EXPECT_EQ(Fields().ColumnCount(), 29);
  EXPECT_EQ(Fields().Cell(5, FieldRow::Header), QStringLiteral("six"));
  EXPECT_EQ(prompter.Log().front().text, QStringLiteral("Delete current field?"));
}

TEST_F(FieldColumnsTest, TheLabelColumnAsCurrentMeansColumnOne) {
  Fields().SetCell(1, FieldRow::Header, QStringLiteral("one"));
  // Column 0 holds the labels and must not be moved or removed, so both operations act on column 1
  // when it is current.
  Fields().SetCurrent(0, 1);
  InsertColumn(session);
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral(" "));
  EXPECT_EQ(Fields().Cell(2, FieldRow::Header), QStringLiteral("one"));
  Fields().SetCurrent(0, 1);
  DeleteColumn(session, false);
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral("one"));
  // Deleting every field column leaves the label column.
  for (int i = 0; i < 40; ++i)
    DeleteColumn(session, false);
  // One insert and one delete leave 29 field columns before the loop, so the last 11 of the 40
  // calls find only the label column and must keep it.
  EXPECT_EQ(Fields().ColumnCount(), 1);
  EXPECT_EQ(Fields().Cell(0, 0), QStringLiteral(" HEADER"));
}

}  // namespace
}  // namespace qdl
