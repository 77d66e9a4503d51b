// Tests of the column additions of row 10 and the total kinds they store.
#include "ReportFileFixture.h"
#include "database/engine/EngineAccess.h"
#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how a column's total kind and group mark are read from and written to two cells of the
// field grid, the TOTAL cell and row 10. ColumnTotalKind weighs both cells, StartsGroup finds the
// mark, and SetColumnTotalKind writes the kind: Sum goes into TOTAL as "Column", while kinds such
// as Average go into row 10 with TOTAL at "None". The last test takes such cells through
// ReportFileBytes and back, using the session and temporary directory of the fixture.
class ColumnAdditionsTest : public test::ReportFileFixture {};

// Row 10 and the TOTAL cell as a file may hold them, and the total kind they give.
TEST_F(ColumnAdditionsTest, TheTotalKindComesFromTheTotalCellAndRowTen) {
  StringGrid& grid = session.FieldGrid();
  // Row 10 is split at bars, and its first place belongs to the group mark, so a total without a
  // group starts with a bar. That is why "Total=Count" alone gives no total, whereas
  // "Groups|Total=Count" gives the count but no group. Upper and lower case matter.
  const struct {
    const char* total;
    const char* spare;
    TotalKind kind;
    bool group;
  } cases[] = {
      {"Column", "", TotalKind::Sum, false},
      {"None", "|Total=Average", TotalKind::Average, false},
      {"", "Group|Total=Count", TotalKind::Count, true},
      {"None", "Group|Total=Minimum|Later=1", TotalKind::Minimum, true},
      {"None", "|Later=1|Total=Maximum", TotalKind::Maximum, false},
      // The TOTAL cell of a reader that knows only "Column" wins over row 10.
      {"Column", "|Total=Average", TotalKind::Sum, false},
      {"column", "|Total=Average", TotalKind::None, false},
      // Kinds row 10 cannot hold, unknown words and damaged items total nothing.
      {"None", "|Total=Column", TotalKind::None, false},
      {"None", "|Total=Sum", TotalKind::None, false},
      {"None", "|Total=average", TotalKind::None, false},
      {"None", "|Total=", TotalKind::None, false},
      {"None", "|Total", TotalKind::None, false},
      {"None", "Total=Count", TotalKind::None, false},
      {"None", "Groups|Total=Count", TotalKind::Count, false},
      {"None", "||||", TotalKind::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " / " + c.spare);
    grid.SetCell(1, FieldRow::Total, QString::fromLatin1(c.total));
    grid.SetCell(1, FieldRow::Spare, QString::fromLatin1(c.spare));
    // Sort is the same in all the cases, so a different group result can come from the other two
    // cells alone.
    grid.SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
    EXPECT_EQ(ColumnTotalKind(grid, 1), c.kind);
    EXPECT_EQ(StartsGroup(grid, 1), c.group);
  }
}

TEST_F(ColumnAdditionsTest, SettingAKindWritesRowTenOnlyForTheKindsBeyondSum) {
  StringGrid& grid = session.FieldGrid();
  // Taking out the last item leaves one space, not an empty cell: "|Total=Count" set to None
  // becomes " ". With nothing to take out the text stays, so "" remains "" and " " remains " ".
  const struct {
    const char* spareBefore;
    TotalKind kind;
    const char* total;
    const char* spare;
  } cases[] = {
      {"", TotalKind::Sum, "Column", ""},
      {"", TotalKind::None, "None", ""},
      {" ", TotalKind::None, "None", " "},
      {"Group", TotalKind::Sum, "Column", "Group"},
      {"Group", TotalKind::Average, "None", "Group|Total=Average"},
      {"", TotalKind::Count, "None", "|Total=Count"},
      {"Group|Total=Count", TotalKind::Maximum, "None", "Group|Total=Maximum"},
      {"Group|Total=Count", TotalKind::Sum, "Column", "Group"},
      {"|Total=Count", TotalKind::None, "None", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.spareBefore) + " -> " + c.spare);
    grid.SetCell(1, FieldRow::Spare, QString::fromLatin1(c.spareBefore));
    SetColumnTotalKind(grid, 1, c.kind);
    EXPECT_EQ(grid.Cell(1, FieldRow::Total), QString::fromLatin1(c.total));
    EXPECT_EQ(grid.Cell(1, FieldRow::Spare), QString::fromLatin1(c.spare));
    EXPECT_EQ(ColumnTotalKind(grid, 1), c.kind);
  }
}

TEST_F(ColumnAdditionsTest, TotalKindsSurviveSaveAndOpenInRowTen) {
  Read(QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL"));
  StringGrid& grid = session.FieldGrid();
  grid.SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
  grid.SetCell(1, FieldRow::Spare, QString::fromLatin1(GroupMark));
  // The group mark is already in row 10, so setting the kind has to add to the cell and not
  // replace it.
  SetColumnTotalKind(grid, 1, TotalKind::Count);
  SetColumnTotalKind(grid, 2, TotalKind::Average);
  const QByteArray bytes = ReportFileBytes(session.Definition());
  // Row 10 is the eleventh cell of a column line; the TOTAL cell, the last, stays "None".
  EXPECT_TRUE(bytes.contains("~Group|Total=Count~")) << bytes.toStdString();
  // Column 2 has no group mark, hence the bar right behind the cell separator.
  EXPECT_TRUE(bytes.contains("~|Total=Average~")) << bytes.toStdString();
  const QString saved = dir.Write(QStringLiteral("SAVED.QDL"), bytes);
  // Read clears the session first, so the kinds found below come from the saved file.
  Read(saved);
  EXPECT_EQ(ColumnTotalKind(session.FieldGrid(), 1), TotalKind::Count);
  EXPECT_TRUE(StartsGroup(session.FieldGrid(), 1));
  EXPECT_EQ(ColumnTotalKind(session.FieldGrid(), 2), TotalKind::Average);
  EXPECT_EQ(session.FieldGrid().Cell(2, FieldRow::Total), QStringLiteral("None"));
  EXPECT_EQ(ReportFileBytes(session.Definition()), bytes);
}

}  // namespace
}  // namespace qdl
