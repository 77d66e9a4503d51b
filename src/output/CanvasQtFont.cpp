// The Qt font a canvas font becomes on a device.
#include "output/CanvasQtFont.h"

#include "output/DeviceArithmetic.h"

#include <QFontMetricsF>

#include <algorithm>

namespace qdl {

namespace {
// Above about 18,000 pixels to the em Qt's font metrics overflow (the ascent goes negative), and
// above 65,535 FreeType makes no face, so Qt hands out fonts without glyphs. This size is taller
// than a page already at the printer's 1200 dots per inch (960 points).
constexpr int MaxEmPixels = 16000;
}  // namespace

QFont CanvasQtFont(const CanvasFont& font, int resolution, const QPaintDevice& device) {
  QFont qt(font.face);
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  qt.setKerning(false);
  int emPixels = RoundHalfEven(resolution / 8.0);
  if (font.height < 0) {
    emPixels = -font.height;
  } else if (font.height > 0) {
    // A cell height: the em size whose ascent plus descent makes that height.
    QFont reference = qt;
    constexpr int ReferencePixels = 1000;
    reference.setPixelSize(ReferencePixels);
    const double lineHeight = QFontMetricsF(reference, &device).height();
    if (lineHeight > 0)
      emPixels = RoundHalfEven(
          std::min(font.height * double{ReferencePixels} / lineHeight, double{MaxEmPixels}));
  }
  qt.setPixelSize(std::clamp(emPixels, 1, MaxEmPixels));
  return qt;
}

}  // namespace qdl
