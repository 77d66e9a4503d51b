// Where the notebook and the view panel go in a main window of a given size.
#include "main/MainLayout.h"

namespace qdl {

namespace {
constexpr int NotebookLeft = 0;
constexpr int NotebookTop = 25;
constexpr int ViewPanelLeft = 8;
constexpr int ViewPanelTop = 56;
}  // namespace

// A window of 780 by 520 gives a notebook of 770 by 448 and a view panel of 754 by 409.
MainLayoutGeometry ComputeMainLayout(int windowWidth, int windowHeight) {
  const int notebookHeight = windowHeight - NotebookTop - 47;
  const int notebookWidth = windowWidth - NotebookLeft - 10;
  MainLayoutGeometry geometry;
  geometry.notebook = QRect(NotebookLeft, NotebookTop, notebookWidth, notebookHeight);
  geometry.viewPanel = QRect(ViewPanelLeft, ViewPanelTop, notebookWidth - 16, notebookHeight - 39);
  return geometry;
}

std::optional<int> AcceptedSplitterWidth(int pointerX, int viewPanelWidth) {
  if (pointerX > 10 && pointerX < viewPanelWidth - 200)
    return pointerX;
  return std::nullopt;
}

}  // namespace qdl
