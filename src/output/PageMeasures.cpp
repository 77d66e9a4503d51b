/*
 * Turns the page settings and an output device into the pixel measures a render lays out and draws
 * with. ReadPageSettings parses the texts and margins; MeasurePage then sizes the page from the
 * printer, once its orientation is set, or through PreviewPage from a fixed sheet at the canvas's
 * resolution. Margins stay in inches until MarginPixels converts them.
 */
#include "output/PageMeasures.h"

#include "definition/SettingsList.h"
#include "output/Canvas.h"
#include "output/DeviceArithmetic.h"
#include "output/PrinterDevice.h"
#include "output/ReportFonts.h"
#include "platform/Conversion.h"

#include <utility>

namespace qdl {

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

int MarginPixels(int resolution, double inches) {
  return RoundHalfEven(resolution * inches);
}

PageMeasures PreviewPage(int resolution, bool portrait) {
  PageMeasures page;
  page.resolution = resolution;
  page.height = RoundHalfEven(resolution * 11.0);
  page.width = RoundHalfEven(resolution * 8.5);
  // Swapped before the paint box and layout height are derived, since both build on the final
  // sides: landscape at 96 pixels per inch is 816 high, so its layout height is 816 + 73 = 889.
  if (!portrait)
    std::swap(page.width, page.height);
  const int half = RoundHalfEven(resolution * 0.5);
  page.paintBox = QSize(page.width + half, page.height + half);
  page.layoutHeight = page.height + RoundHalfEven(page.height * 0.09);
  return page;
}

PageMeasures MeasurePage(Canvas& canvas, const PageSettings& settings, PrinterDevice* printer) {
  const int resolution = DeviceResolution(canvas, printer != nullptr);
  if (printer == nullptr)
    return PreviewPage(resolution, settings.portrait);
  // Must precede PageSize, whose result depends on the orientation set.
  printer->SetOrientation(settings.portrait ? PageOrientation::Portrait
                                            : PageOrientation::Landscape);
  PageMeasures page;
  page.resolution = resolution;
  const QSize size = printer->PageSize();
  page.width = size.width();
  page.height = size.height();
  page.layoutHeight = page.height + RoundHalfEven(page.height * 0.06);
  return page;
}

}  // namespace qdl
