// Tests of the definition as a new report starts it.
#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Google Test builds a new object for each test, so the constructor of SessionFixture runs every
// time and no test sees another's grids.
class DefinitionStartTest : public ::testing::Test, public test::SessionFixture {};

TEST_F(DefinitionStartTest, FieldGridHas29BlankColumnsWithTheirLabels) {
  // Column 0 carries the row labels, which leaves columns 1 to 29 for fields. ASSERT ends the test
  // here if the size is wrong, before the loops read cells by fixed numbers.
  ASSERT_EQ(Fields().ColumnCount(), 30);
  ASSERT_EQ(Fields().RowCount(), 21);
  // A blank field cell holds one space, not an empty string, and the exact comparison tells the
  // two apart.
  for (int column = 1; column < 30; ++column) {
    for (int row = 0; row < 21; ++row)
      ASSERT_EQ(Fields().Cell(column, row), QStringLiteral(" "));
  }
  // Row 10 has an empty label. TABLE and the FILTER labels occur twice, once in the visible rows
  // and once in the hidden ones, so a row has to be found by its number and not by its label.
  const QStringList labels = {
      " HEADER",   " TABLE",    " FIELD",    " SHOW",     " SORT",     " FILTER 1", " FILTER 2",
      " FILTER 3", " FILTER 4", " FILTER 5", "",          " TABLE",    " TYPE",     " LENGTH",
      " FILTER 1", " FILTER 2", " FILTER 3", " FILTER 4", " FILTER 5", " ALIGN",    " TOTAL"};
  for (int row = 0; row < 21; ++row)
    EXPECT_EQ(Fields().Cell(0, row), labels.at(row)) << row;
  EXPECT_EQ(Fields().ColumnWidth(0), 60);
  EXPECT_EQ(Fields().ColumnWidth(1), 90);
  for (int row = 0; row <= 10; ++row)
    EXPECT_EQ(Fields().RowHeight(row), 18);
  // A height of -1 hides the row: rows 11 to 20 keep data of the column, such as its type and
  // length, but take no room on screen.
  for (int row = 11; row <= 20; ++row)
    EXPECT_EQ(Fields().RowHeight(row), -1);
}

TEST_F(DefinitionStartTest, LinkGridHas20EmptyRowsWithNumberLabels) {
  ASSERT_EQ(Links().RowCount(), 21);
  ASSERT_EQ(Links().ColumnCount(), 6);
  // One-digit numbers get three leading spaces and two-digit ones a single space.
  EXPECT_EQ(Links().Cell(0, 1), QStringLiteral("   1"));
  EXPECT_EQ(Links().Cell(0, 9), QStringLiteral("   9"));
  EXPECT_EQ(Links().Cell(0, 10), QStringLiteral(" 10"));
  EXPECT_EQ(Links().Cell(0, 20), QStringLiteral(" 20"));
  EXPECT_EQ(Links().Cell(1, 0), QStringLiteral(" LINKING FIELD"));
  EXPECT_EQ(Links().Cell(5, 0), QStringLiteral(" TYPE2"));
  for (int row = 1; row <= 20; ++row) {
    for (int column = 1; column <= 5; ++column)
      ASSERT_TRUE(IsBlank(Links().Cell(column, row)));
  }
  // Columns 4 and 5 have width -1 and are hidden; they store the types of the two linked fields.
  const int widths[] = {22, 160, 50, 160, -1, -1};
  for (int column = 0; column < 6; ++column)
    EXPECT_EQ(Links().ColumnWidth(column), widths[column]);
}

TEST_F(DefinitionStartTest, SettingsHoldTheirStartValues) {
  const SettingsList& settings = session.Settings();
  ASSERT_EQ(settings.Count(), 35);
  // Indexes left out of the list, such as 7 to 12, are not compared. The font entries pack size,
  // face and style code between backslashes, so the entry at 24 means 20 points, Arial Narrow,
  // style 4.
  const std::pair<int, const char*> expected[] = {{0, "1.00.08"},
                                                  {1, "Quendel"},
                                                  {2, "Untitled"},
                                                  {3, "QDL"},
                                                  {4, "N"},
                                                  {5, ""},
                                                  {6, "Y"},
                                                  {13, "Y"},
                                                  {14, "N"},
                                                  {15, "N"},
                                                  {16, "P"},
                                                  {17, "0.30"},
                                                  {20, "0.30"},
                                                  {21, "Title"},
                                                  {22, "Sub Title"},
                                                  {23, ""},
                                                  {24, "20\\Arial Narrow\\4"},
                                                  {25, "12\\Arial Narrow\\1"},
                                                  {26, "10\\System\\1"},
                                                  {28, "10\\Times New Roman\\1"},
                                                  {30, "10\\Arial Narrow\\1"},
                                                  {31, "Reserved"},
                                                  {34, "Reserved"}};
  for (const auto& [index, text] : expected)
    EXPECT_EQ(settings.Get(index), QString::fromLatin1(text)) << index;
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: Untitled"));
  EXPECT_TRUE(session.Tables().IsEmpty());
  EXPECT_TRUE(session.SqlLines().isEmpty());
}

TEST_F(DefinitionStartTest, ClearingKeepsAWidenedGridAndTheRunSettings) {
  // Columns added by widening start with empty strings, so finding spaces in column 39 afterwards
  // shows that clearing reaches past the first 30 columns.
  Fields().SetColumnCount(40);
  Fields().SetCell(39, 2, QStringLiteral("Name"));
  Links().SetCell(1, 3, QStringLiteral("CUSTOMER.CustNo"));
  session.Tables().AddTable(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  // Title belongs to the report and goes back to its start value, while StartDatabase and
  // ReportExtension outlive a clear. All three are changed here so that the difference shows.
  session.Settings().Set(SettingIndex::Title, QStringLiteral("Sales"));
  session.Settings().Set(SettingIndex::StartDatabase, QStringLiteral("DEMO"));
  session.Settings().Set(SettingIndex::ReportExtension, QStringLiteral("RPT"));
  session.Settings().MarkChanged();
  session.AddSqlLine(QStringLiteral("  SELECT X"));

  ClearDefinition(session);
  ClearDefinition(session);  // twice, as a failed add in the Add Tables dialog does

  // Clearing blanks the cells but keeps the 40 columns; it does not shrink the grid back to 30.
  EXPECT_EQ(Fields().ColumnCount(), 40);
  for (int row = 0; row < 21; ++row)
    EXPECT_EQ(Fields().Cell(39, row), QStringLiteral(" "));
  EXPECT_EQ(Links().Cell(1, 3), QStringLiteral(" "));
  // Number labels and row labels live in the same cells as the data, so a clear has to leave them
  // readable.
  EXPECT_EQ(Links().Cell(0, 3), QStringLiteral("   3"));
  EXPECT_EQ(Fields().Cell(0, 0), QStringLiteral(" HEADER"));
  EXPECT_TRUE(session.Tables().IsEmpty());
  EXPECT_TRUE(session.SqlLines().isEmpty());
  EXPECT_EQ(session.Setting(SettingIndex::Title), QStringLiteral("Title"));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
  EXPECT_EQ(session.Setting(SettingIndex::StartDatabase), QStringLiteral("DEMO"));
  EXPECT_EQ(session.Setting(SettingIndex::ReportExtension), QStringLiteral("RPT"));
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: Untitled"));
  EXPECT_EQ(session.NotebookPage(), 0);
}

// Grid cells, settings and outline entries each cut a text when it is stored, so 300 characters
// come back as 255 and no error is raised.
TEST_F(DefinitionStartTest, StoredTextsAreCutAt255) {
  const QString longText(300, QLatin1Char('a'));
  Fields().SetCell(1, 0, longText);
  session.Settings().Set(SettingIndex::Title, longText);
  session.Tables().AddTable(longText, longText);
  EXPECT_EQ(Fields().Cell(1, 0).size(), 255);
  EXPECT_EQ(session.Setting(SettingIndex::Title).size(), 255);
  EXPECT_EQ(session.Tables().Text(1).size(), 255);
  EXPECT_EQ(session.Tables().HiddenLine(0).size(), 255);
  // SQL lines are kept whole: a cut one would be another statement.
  session.AddSqlLine(QStringLiteral("SELECT ") + longText);
  session.AppendToLastLine(QStringLiteral(" FROM T"));
  // 7 + 300 + 7 characters make 314, well past the limit of the other stores.
  EXPECT_EQ(session.SqlLines().last(),
            QStringLiteral("SELECT ") + longText + QStringLiteral(" FROM T"));
}

TEST(FieldTypeTableTest, ClassesQuotesAndBlankTypeCells) {
  EXPECT_EQ(FieldTypeFor(0).Name(), QStringLiteral("Expression"));
  EXPECT_EQ(FieldTypeFor(0).typeClass, TypeClass::Numeric);
  // Types 9 and 11 share a class and 10 stands apart. The link grid accepts a pair of fields by
  // comparing classes, so a change here changes which links are possible.
  EXPECT_EQ(FieldTypeFor(9).typeClass, FieldTypeFor(11).typeClass);
  EXPECT_NE(FieldTypeFor(9).typeClass, FieldTypeFor(10).typeClass);
  EXPECT_EQ(FieldTypeFor(15).defaultWidth, 50);
  EXPECT_EQ(FieldTypeFor(1).Quote(), QStringLiteral("'"));
  EXPECT_EQ(FieldTypeFor(7).Quote(), QString());
  EXPECT_EQ(FieldTypeFor(14).alignment, 'C');
  // A number without an entry falls back to entry 0 instead of failing.
  EXPECT_EQ(FieldTypeFor(99).Name(), QStringLiteral("Expression"));
  // A blank type cell reads as code 0, which is Expression, while a text that is neither blank nor
  // a number throws.
  EXPECT_EQ(TypeCodeOfCell(QStringLiteral(" ")), 0);
  EXPECT_EQ(TypeCodeOfCell(QStringLiteral("15")), 15);
  EXPECT_THROW(TypeCodeOfCell(QStringLiteral("x")), ConversionError);
}

}  // namespace
}  // namespace qdl
