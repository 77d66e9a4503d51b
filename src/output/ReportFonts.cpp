#include "output/ReportFonts.h"

#include "definition/FontSpecification.h"
#include "output/DeviceArithmetic.h"

#include <cstdlib>

namespace qdl {

void ApplyFontSetting(Canvas& canvas, const QString& specification, int resolution) {
  const FontSpecification spec = ParseFontSpecification(specification);
  CanvasFont font;
  font.face = spec.face;
  font.height = -RoundHalfEven(spec.pointSize * static_cast<double>(resolution) / 72.0);
  font.pixelsPerInch = resolution;
  font.bold = spec.Bold();
  font.italic = spec.Italic();
  canvas.SetFont(font);
}

int DeviceResolution(Canvas& canvas, bool printMode) {
  const int resolution = canvas.Resolution();
  if (printMode) {
    CanvasFont font = canvas.Font();
    // Already sized for this device: a second call leaves it as it is.
    if (font.pixelsPerInch != resolution && font.pixelsPerInch > 0) {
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

int SelectReportFont(Canvas& canvas, const QString& specification, bool printMode,
                     int fontResolution) {
  ApplyFontSetting(canvas, specification, fontResolution);
  return DeviceResolution(canvas, printMode);
}

}  // namespace qdl
