// Tests of the preview's zoom.
#include "main/PreviewZoom.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Fit factors are plain ratios to this size: a viewport 1296 wide gives 1296 / 864 = 1.5, with no
// margin taken off.
const QSize Page(864, 1104);

TEST(PreviewZoomTest, StepsRunFromFiftyToFourHundred) {
  PreviewZoom zoom;
  const QSize viewport(800, 600);
  std::vector<int> up;
  // Ends only when ZoomIn returns false, so it must do so at the top step or the test hangs.
  while (zoom.ZoomIn(Page, viewport))
    up.push_back(qRound(zoom.Factor(Page, viewport) * 100));
  EXPECT_EQ(up, (std::vector<int>{125, 150, 200, 300, 400}));
  std::vector<int> down;
  while (zoom.ZoomOut(Page, viewport))
    down.push_back(qRound(zoom.Factor(Page, viewport) * 100));
  // Starts at 300 because the zoom still stands at 400; 100, where a new zoom begins, shows up
  // only on the way down.
  EXPECT_EQ(down, (std::vector<int>{300, 200, 150, 125, 100, 75, 50}));
}

TEST(PreviewZoomTest, FitsFollowTheViewportAndStepOnFromWhereTheyAre) {
  struct Case {
    PreviewZoom::Mode mode;
    QSize viewport;
    double factor;
    int nextUp;
  };
  // FitPage takes the smaller ratio: 1296 x 552 gives min(1.5, 0.5) = 0.5.
  const Case cases[] = {
      {PreviewZoom::Mode::FitWidth, QSize(1296, 400), 1.5, 200},
      {PreviewZoom::Mode::FitWidth, QSize(1000, 400), 1000.0 / 864, 125},
      {PreviewZoom::Mode::FitPage, QSize(1296, 552), 0.5, 75},
      {PreviewZoom::Mode::FitPage, QSize(100, 100), 0.2, 50},     // never below 20 %
      {PreviewZoom::Mode::FitWidth, QSize(9000, 100), 4.0, 400},  // nor above 400 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewport.width());
    PreviewZoom zoom;
    if (c.mode == PreviewZoom::Mode::FitWidth) {
      zoom.FitWidth();
    } else {
      zoom.FitPage();
    }
    EXPECT_DOUBLE_EQ(zoom.Factor(Page, c.viewport), c.factor);
    // Steps to the next fixed step above the fitted factor, so about 116 % goes to 125.
    const bool stepped = zoom.ZoomIn(Page, c.viewport);
    EXPECT_EQ(qRound(zoom.Factor(Page, c.viewport) * 100), c.nextUp);
    // At the top there is no step to go to: the fit stays.
    EXPECT_EQ(stepped, c.factor < 4.0);
    EXPECT_EQ(zoom.CurrentMode(), stepped ? PreviewZoom::Mode::Step : c.mode);
  }
}

}  // namespace
}  // namespace qdl
