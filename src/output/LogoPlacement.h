#pragma once

#include "definition/ReportLogo.h"
#include "output/Canvas.h"
#include "output/LogoPicture.h"
#include "output/PageMeasures.h"

#include <QSize>

namespace qdl {

// Where the logo and the titles go in a page header, in device pixels.
struct LogoPlacement {
  CanvasRect logo;     // empty without a logo
  int titleLeft = 0;   // the titles start here
  int titleRight = 0;  // and are cut here, clear of the logo
  int height = 0;      // the least height of the title block: the logo's
};

// Places a logo of natural size `natural` at `height` pixels in the top corner of a header whose
// text runs from `left` to `right` and starts at `top`. The logo keeps its proportions and takes
// at most half the width (shrinking its height to fit); the titles move beside it with `gap`
// between. An empty natural size or a height below 1 places no logo: the titles get the whole
// width. A logo 100 x 50 at height 40 on the left of 30 to 730, top 20, gap 10: logo
// (30, 20, 110, 60), titles from 120 to 730.
LogoPlacement PlaceLogo(LogoSide side, QSize natural, int height, int left, int right, int top,
                        int gap);

// The logo a render draws in its page headers: no picture, no logo.
struct HeaderLogo {
  const LogoPicture* picture = nullptr;
  LogoSide side = LogoSide::Left;
  double height = ReportLogo::DefaultHeight;  // inches
};

// PlaceLogo for a page: the text between the left and right margins, from the top margin down,
// the height in pixels of the page's resolution, a tenth of an inch between logo and titles.
LogoPlacement PlaceHeaderLogo(const HeaderLogo& logo, const PageMeasures& measures,
                              const PageSettings& page);

}  // namespace qdl
