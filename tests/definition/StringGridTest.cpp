// Tests of the string grids.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how the field and link grids turn points into cells, and how they change their column
// count. Positions come from column widths, row heights and the scroll position, and a point
// outside the shown cells gives no cell.
class StringGridTest : public ::testing::Test, public test::SessionFixture {};

TEST_F(StringGridTest, PointsMapToCellsThroughWidthsHeightsAndScrolling) {
  struct Case {
    int x, y;
    std::optional<GridCell> cell;
  };
  // A cell owns its left and top edge: x 59 is still column 0 and x 60 starts column 1. For x =
  // 430, (430 - 60) / 90 is 4 and a bit, which is column 5.
  const Case cases[] = {
      {5, 5, GridCell{0, 0}},
      {59, 17, GridCell{0, 0}},
      {60, 18, GridCell{1, 1}},
      {60 + 4 * 90 + 10, 18 * 3 + 2, GridCell{5, 3}},  // column 5, row 3
      {60 + 29 * 90 - 1, 18 * 11 - 1, GridCell{29, 10}},
      {60 + 29 * 90, 5, std::nullopt},  // right of the last column
      {100, 18 * 11, std::nullopt},     // below the last shown row: rows 11 to 20 are hidden
      {-1, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    EXPECT_EQ(Fields().CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  // Column 4 and row 1 now come right after the fixed label column and heading row, so x 65 hits
  // column 4 while x 10 still hits the labels.
  Fields().SetScrollPosition(4, 1);
  EXPECT_EQ(Fields().CellAt(65, 20), (GridCell{4, 1}));
  EXPECT_EQ(Fields().CellAt(10, 20), (GridCell{0, 1}));
  EXPECT_EQ(Fields().ColumnLeft(4), 60);
  // A column scrolled out of sight has no left edge.
  EXPECT_FALSE(Fields().ColumnLeft(2));
}

TEST_F(StringGridTest, HiddenLinkColumnsTakeNoRoom) {
  EXPECT_EQ(Links().CellAt(22 + 160 + 50 + 10, 18), (GridCell{3, 1}));
  // Column 3 ends at 392 and x is 397; hidden columns 4 and 5 add no width.
  EXPECT_EQ(Links().CellAt(22 + 160 + 50 + 160 + 5, 18), std::nullopt);
}

TEST_F(StringGridTest, AddedColumnsAreEmptyAndDefaultWide) {
  Fields().SetColumnCount(32);
  // Columns added by raising the count hold empty strings, not the space that InsertColumn writes.
  EXPECT_EQ(Fields().Cell(31, 0), QString());
  EXPECT_EQ(Fields().ColumnWidth(31), 90);
  Fields().SetCurrent(31, 4);
  Fields().SetColumnCount(30);
  // Shrinking pulls a current column that no longer exists back to the last one, here from 31 to
  // 29.
  EXPECT_EQ(Fields().CurrentColumn(), 29);
}

}  // namespace
}  // namespace qdl
