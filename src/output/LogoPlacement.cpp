// The geometry of a logo in the page header.
#include "output/LogoPlacement.h"

#include "output/DeviceArithmetic.h"

#include <algorithm>

namespace qdl {

// Works out where a header's logo and titles go. PlaceHeaderLogo turns the page's inches into
// pixels and passes them to PlaceLogo, which does the geometry and starts from a placement without
// a logo, returned as it is whenever none fits.
LogoPlacement PlaceLogo(LogoSide side, QSize natural, int height, int left, int right, int top,
                        int gap) {
  LogoPlacement placement{{}, left, right, 0};
  if (natural.isEmpty() || height < 1 || right <= left)
    return placement;
  const double aspect = static_cast<double>(natural.width()) / natural.height();
  int width = RoundHalfEven(height * aspect);
  const int widest = (right - left) / 2;
  // A 600 x 100 logo at height 60 between 30 and 530 would be 360 wide; it is cut to 250 and its
  // height to 42.
  if (width > widest) {
    width = widest;
    height = RoundHalfEven(width / aspect);
  }
  // Rounding can leave nothing of a very narrow logo.
  if (width < 1 || height < 1)
    return placement;
  placement.height = height;
  if (side == LogoSide::Left) {
    placement.logo = {left, top, left + width, top + height};
    placement.titleLeft = std::min(left + width + gap, right);
  } else {
    placement.logo = {right - width, top, right, top + height};
    placement.titleRight = std::max(right - width - gap, left);
  }
  return placement;
}

LogoPlacement PlaceHeaderLogo(const HeaderLogo& logo, const PageMeasures& measures,
                              const PageSettings& page) {
  const int d = measures.resolution;
  const int left = MarginPixels(d, page.left);
  const int right = measures.width - MarginPixels(d, page.right);
  // No picture becomes an empty size, which PlaceLogo answers with full-width titles.
  const QSize natural = logo.picture == nullptr ? QSize() : logo.picture->NaturalSize();
  return PlaceLogo(logo.side, natural, MarginPixels(d, logo.height), left, right,
                   MarginPixels(d, page.top), RoundHalfEven(d / 10.0));
}

}  // namespace qdl
