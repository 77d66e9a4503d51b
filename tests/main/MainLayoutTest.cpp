// Tests of the main window's layout.
#include "main/MainLayout.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(MainLayoutTest, NotebookKeepsItsMarginsAndThePanelSitsInside) {
  const MainLayoutGeometry geometry = ComputeMainLayout(800, 600);
  // The width is 800 - 10 = 790 and the height 600 - 25 - 47 = 528. The panel takes 16 off the
  // width and 39 off the height: 774 by 489.
  EXPECT_EQ(geometry.notebook, QRect(0, 25, 790, 528));
  EXPECT_EQ(geometry.notebook.right() + 1, 800 - 10);
  EXPECT_EQ(geometry.notebook.bottom() + 1, 600 - 47);
  EXPECT_EQ(geometry.viewPanel, QRect(8, 56, 774, 489));
}

TEST(MainLayoutTest, SplitterAcceptsOnlyWidthsLeavingRoomOnBothSides) {
  const int panel = 600;
  struct Case {
    int x;
    std::optional<int> width;
  };
  // Both limits are refused themselves: 10 on the left and 600 - 200 = 400 on the right.
  const Case cases[] = {
      {10, std::nullopt}, {11, 11}, {399, 399}, {400, std::nullopt}, {-5, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(AcceptedSplitterWidth(c.x, panel), c.width) << c.x;
}

}  // namespace
}  // namespace qdl
