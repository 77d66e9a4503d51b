#include "output/CanvasQtFont.h"

#include "output/DeviceArithmetic.h"

#include <QFontMetricsF>

#include <algorithm>

namespace qdl {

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
      emPixels = RoundHalfEven(font.height * ReferencePixels / lineHeight);
  }
  qt.setPixelSize(std::max(emPixels, 1));
  return qt;
}

}  // namespace qdl
