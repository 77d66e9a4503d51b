// Selecting the fonts of a report on a canvas at its resolution.
#include "output/ReportFonts.h"

#include "definition/FontSetting.h"
#include "output/DeviceArithmetic.h"

#include <algorithm>
#include <cstdlib>

namespace qdl {

void ApplyFontSetting(Canvas& canvas, const QString& setting, int resolution) {
  const FontSpecification parsed = ParseFontSpecification(setting);
  CanvasFont font;
  font.face = parsed.face;
  // A size from a hand-edited file may be any integer: kept far from the int range here, and
  // the canvas font caps it at what a font can be made for.
  const double pixels = parsed.pointSize * static_cast<double>(resolution) / 72.0;
  font.height = -RoundHalfEven(std::clamp(pixels, -1.0e6, 1.0e6));
  font.pixelsPerInch = resolution;
  font.bold = parsed.Bold();
  font.italic = parsed.Italic();
  canvas.SetFont(font);
}

int DeviceResolution(Canvas& canvas, bool printMode) {
  const int resolution = canvas.Resolution();
  if (printMode) {
    CanvasFont font = canvas.Font();
    // Already sized for this device: a second call leaves it as it is.
    if ((font.pixelsPerInch != resolution || font.height < 0) && font.pixelsPerInch > 0) {
      font.height = RoundHalfEven(std::abs(font.height) * static_cast<double>(resolution) /
                                  font.pixelsPerInch);
      font.pixelsPerInch = resolution;
      canvas.SetFont(font);
    }
  }
  return resolution;
}

}  // namespace qdl

namespace qdl {

int SelectReportFont(Canvas& canvas, const QString& setting, bool printMode, int fontResolution) {
  ApplyFontSetting(canvas, setting, fontResolution);
  return DeviceResolution(canvas, printMode);
}

}  // namespace qdl
