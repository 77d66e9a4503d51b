// Where the printable page lies on the paper.
#include "output/PrinterDevice.h"

#include <QPageLayout>

namespace qdl {

// Measures a sheet in inches, either from a Qt layout's points or, by default, from a device's
// pixel page and resolution.
SheetInches SheetOfLayout(const QPageLayout& layout) {
  constexpr double PointsPerInch = 72.0;
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  return {paper.size() / PointsPerInch,
          QRectF(printable.topLeft() / PointsPerInch, printable.size() / PointsPerInch)};
}

SheetInches PrinterDevice::Sheet() const {
  const int resolution = Resolution();
  if (resolution <= 0)
    return {};
  // A page of 2550 by 3300 pixels at 300 per inch gives 8.5 by 11 inches.
  const QSizeF page = QSizeF(PageSize()) / resolution;
  return {page, QRectF(QPointF(0, 0), page)};
}

}  // namespace qdl
