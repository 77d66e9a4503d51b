#pragma once

#include "output/Canvas.h"

#include <QString>

namespace qdl {

// Selects on the canvas the font of a font specification ("20\Arial Narrow\4"), sized for a
// resolution: a font of S points gets the character height round(S x resolution / 72), so
// 10 points at 96 pixels per inch is 13 pixels. Style codes 2 to 4 give bold, italic, both;
// any other code regular. Throws ConversionError when the size or style is not an integer.
void ApplyFontSetting(Canvas& canvas, const QString& setting, int resolution);

// The pixels per inch of the canvas. On a canvas laid out as printed (printMode: the printer's,
// and the preview's, which shows the printed page) the font selected last
// is re-scaled from the resolution it was sized for to the printer's, as a positive cell height:
// 10 points sized for 96 pixels per inch (13 pixels) become a cell of round(13 x 600 / 96) = 81
// pixels on a 600 dpi printer, and to a cell of 13 pixels at 96. Elsewhere nothing changes.
int DeviceResolution(Canvas& canvas, bool printMode);

}  // namespace qdl

namespace qdl {

// A font choice of the report engine: ApplyFontSetting followed by DeviceResolution. Fonts are
// sized for fontResolution (the screen's in print mode, the canvas's otherwise). Returns the
// device resolution.
int SelectReportFont(Canvas& canvas, const QString& setting, bool printMode, int fontResolution);

}  // namespace qdl
