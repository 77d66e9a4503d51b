#pragma once

#include <QSize>
#include <QString>

namespace qdl {

class Canvas;
class PrinterDevice;
class SettingsList;

// The page settings every render reads afresh: orientation, margins in inches and the texts.
struct PageSettings {
  bool portrait = true;  // PageOrient "P"; anything else is landscape
  double top = 0.3;
  double bottom = 0.3;
  double left = 0.3;
  double right = 0.3;
  QString title;
  QString subTitle;
  QString footer;
};

// Reads orientation, margins and titles. Throws ConversionError for a margin that is not a
// decimal number ("'0,3' is not a valid floating point value").
PageSettings ReadPageSettings(const SettingsList& settings);

// The page in device pixels.
struct PageMeasures {
  int resolution = 96;   // D
  int width = 0;         // W
  int height = 0;        // H
  int layoutHeight = 0;  // H2: the footer and the cleared area are measured against it
  QSize paintBox;        // preview only: the page plus half an inch each way
};

// The preview page of a resolution: 8.5 x 11 inches (11 x 8.5 in landscape), the paint box half
// an inch larger each way and the layout height 9 % taller. At 96 pixels per inch in portrait:
// 816 x 1056, paint box 864 x 1104, layout height 1151.
PageMeasures PreviewPage(int resolution, bool portrait);

// Measures the page of a render. With a printer (print mode) the printer's orientation is set
// from the settings first, the page is the printer's page in device pixels and the layout
// height 6 % taller; without one it is the preview page at the canvas's resolution.
PageMeasures MeasurePage(Canvas& canvas, const PageSettings& settings, PrinterDevice* printer);

// A margin in device pixels: round(resolution x inches).
int MarginPixels(int resolution, double inches);

}  // namespace qdl
