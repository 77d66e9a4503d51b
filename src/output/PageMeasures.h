#pragma once

#include "output/PrinterDevice.h"

#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>

namespace qdl {

class Canvas;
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
  SheetInches sheet;     // the paper the page is printed on
};

// The paper of the locale: Letter where the system measures in inches, else A4.
QPageSize LocalePaper();

// The paper of the locale's printers: Letter where the system measures in inches, else A4,
// with the 10-point border Qt's printers keep as the printable page.
SheetInches LocaleSheet(bool portrait);

// The paper the report is printed on, in its orientation: the printer's (whose orientation is
// set from the settings) or, without a printer, the locale's.
SheetInches ReportSheet(const PageSettings& settings, PrinterDevice* printer);

// The paper of the preview at a resolution: its size and the top-left corner of the printable
// page in pixels, and the paint box, the paper plus half an inch each way. A4 portrait at 96
// pixels per inch: paper 793 x 1123, page at 13, 13, paint box 841 x 1171.
struct PreviewSheet {
  QSize paper;
  QPoint origin;
  QSize paintBox;
};
PreviewSheet PreviewSheetAt(int resolution, const SheetInches& sheet);

// Measures the page of a render; the layout height is 6 % taller than the page. Print mode
// (printMode, with the printer) sets the printer's orientation from the settings and takes its
// page in device pixels. The preview takes the same page, the printer's or the locale's
// (printer null), at the canvas's resolution, so that it shows what is printed.
PageMeasures MeasurePage(Canvas& canvas, const PageSettings& settings, PrinterDevice* printer,
                         bool printMode);

// A margin in device pixels: round(resolution x inches).
int MarginPixels(int resolution, double inches);

}  // namespace qdl
