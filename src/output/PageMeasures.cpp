// The page settings and measures every render reads afresh.
#include "output/PageMeasures.h"

#include "definition/SettingsList.h"
#include "output/Canvas.h"
#include "output/DeviceArithmetic.h"
#include "output/PrinterDevice.h"
#include "output/ReportFonts.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"

#include <QPageLayout>
#include <QPageSize>

#include <utility>

namespace qdl {

// Turns the report's settings and its paper into the pixel measures that drawing works with.
// MeasurePage joins the steps: it takes the resolution from the canvas, the paper from
// ReportSheet, and the page size from the printer or from the paper's inches. ReportSheet asks the
// printer if there is one and falls back to the locale's paper. Lengths in inches become whole
// pixels one by one, through RoundHalfEven.
PageSettings ReadPageSettings(const SettingsList& settings) {
  PageSettings page;
  page.portrait = settings.Get(SettingIndex::PageOrient) == QLatin1String("P");
  page.top = StrToFloat(settings.Get(SettingIndex::PageTop));
  page.bottom = StrToFloat(settings.Get(SettingIndex::PageBottom));
  page.left = StrToFloat(settings.Get(SettingIndex::PageLeft));
  page.right = StrToFloat(settings.Get(SettingIndex::PageRight));
  page.title = settings.Get(SettingIndex::Title);
  page.subTitle = settings.Get(SettingIndex::SubTitle);
  page.footer = settings.Get(SettingIndex::Footer);
  return page;
}

// At 96 pixels per inch a margin of 0.3 is 28.8, so 29 pixels.
int MarginPixels(int resolution, double inches) {
  return RoundHalfEven(resolution * inches);
}

QPageSize LocalePaper() {
  return SystemLocale::Current().measurementSystem() == QLocale::ImperialUSSystem
             ? QPageSize(QPageSize::Letter)
             : QPageSize(QPageSize::A4);
}

SheetInches LocaleSheet(bool portrait) {
  const QPageLayout layout(LocalePaper(), portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Point);
  return SheetOfLayout(layout);
}

SheetInches ReportSheet(const PageSettings& settings, PrinterDevice* printer) {
  if (printer == nullptr)
    return LocaleSheet(settings.portrait);
  // The orientation is set before the sheet is read, so that the sheet is the turned one. This
  // changes the printer's state for a preview too.
  printer->SetOrientation(settings.portrait ? PageOrientation::Portrait
                                            : PageOrientation::Landscape);
  return printer->Sheet();
}

// Letter portrait at 96 pixels per inch gives paper of 816 x 1056 and, with 48 more each way, a
// paint box of 864 x 1104.
PreviewSheet PreviewSheetAt(int resolution, const SheetInches& sheet) {
  auto pixels = [resolution](double inches) { return RoundHalfEven(resolution * inches); };
  PreviewSheet preview;
  preview.paper = QSize(pixels(sheet.paper.width()), pixels(sheet.paper.height()));
  preview.origin = QPoint(pixels(sheet.printable.left()), pixels(sheet.printable.top()));
  const int half = pixels(0.5);
  preview.paintBox = preview.paper + QSize(half, half);
  return preview;
}

PageMeasures MeasurePage(Canvas& canvas, const PageSettings& settings, PrinterDevice* printer,
                         bool printMode) {
  PageMeasures page;
  page.resolution = DeviceResolution(canvas, true);
  // Must precede the reading of PageSize below, since it sets the printer's orientation.
  page.sheet = ReportSheet(settings, printer);
  // The printer's own pixel size is taken when printing, or when the canvas has the same
  // resolution, which avoids rounding from inches. Without a printer the inches are used even in
  // print mode.
  if (printer != nullptr && (printMode || page.resolution == printer->Resolution())) {
    const QSize size = printer->PageSize();
    page.width = size.width();
    page.height = size.height();
  } else {
    page.width = RoundHalfEven(page.resolution * page.sheet.printable.width());
    page.height = RoundHalfEven(page.resolution * page.sheet.printable.height());
  }
  // A page 1000 pixels high gets a layout height of 1060.
  page.layoutHeight = page.height + RoundHalfEven(page.height * 0.06);
  return page;
}

}  // namespace qdl
