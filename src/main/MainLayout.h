#pragma once

#include <QRect>

#include <optional>

namespace qdl {

// Where the notebook and the view panel go for a window of a given size: the notebook keeps
// 10 pixels to the right edge and 47 to the bottom, the view panel sits 8 pixels inside it below
// the tabs.
struct MainLayoutGeometry {
  QRect notebook;
  QRect viewPanel;
};

MainLayoutGeometry ComputeMainLayout(int windowWidth, int windowHeight);

// The outline width a splitter drag to a pointer position (in view panel coordinates) asks
// for, or nothing when it would leave the outline 10 pixels or less or the grid 200 or less.
std::optional<int> AcceptedSplitterWidth(int pointerX, int viewPanelWidth);

}  // namespace qdl
