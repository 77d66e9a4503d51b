// The program's PDF writer as the report engine's printer.
#include "output/pdf/PdfFileDevice.h"

#include <QCoreApplication>
#include <QPageLayout>

#include <utility>

namespace qdl::pdf {

namespace {

// Runs print jobs into a PDF file. The optional document exists exactly while a job runs, and the
// job methods test it to refuse calls out of order. StartJob creates the document and attaches it
// to the canvas, and EndJob and AbortJob detach the canvas before destroying it. Page size, sheet
// and geometry are computed afresh from the setup and the current orientation, so they agree with
// each other.
QPageLayout Layout(const PdfPageSetup& setup, PageOrientation orientation) {
  return QPageLayout(
      setup.paper,
      orientation == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
      setup.unprintable, QPageLayout::Point);
}

}  // namespace

PdfFileDevice::PdfFileDevice(QString path, PdfPageSetup setup)
    : path_(std::move(path)), setup_(std::move(setup)), canvas_(setup_.resolution) {}

PdfFileDevice::~PdfFileDevice() {
  if (document_)
    AbortJob();
}

// Refused during a job because StartJob has already handed the document its geometry.
void PdfFileDevice::SetOrientation(PageOrientation orientation) {
  if (document_)
    throw PrinterError(QCoreApplication::translate(
        "qdl::QtPrinterDevice", "The orientation cannot change while a job prints."));
  orientation_ = orientation;
}

QSize PdfFileDevice::PageSize() const {
  // The printable area in whole pixels, as Qt's printers measure theirs.
  return Layout(setup_, orientation_).paintRectPixels(setup_.resolution).size();
}

SheetInches PdfFileDevice::Sheet() const {
  const QPageLayout layout = Layout(setup_, orientation_);
  return SheetOfLayout(layout);
}

PageGeometry PdfFileDevice::Geometry() const {
  const QPageLayout layout = Layout(setup_, orientation_);
  const QRectF sheet = layout.fullRectPoints();
  const QRect printable = layout.paintRectPixels(setup_.resolution);
  PageGeometry geometry;
  geometry.sheetWidth = sheet.width();
  geometry.sheetHeight = sheet.height();
  // At 1200 pixels per inch one pixel is 72 / 1200 = 0.06 points. The origin below is scaled from
  // the whole-pixel rectangle, so it matches the pixel grid of PageSize.
  geometry.pointsPerPixel = 72.0 / setup_.resolution;
  geometry.originLeft = printable.left() * geometry.pointsPerPixel;
  geometry.originTop = printable.top() * geometry.pointsPerPixel;
  return geometry;
}

void PdfFileDevice::StartJob() {
  if (document_)
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "A print job is running already."));
  // When the constructor throws, the optional stays empty and the canvas is not attached, so
  // another job can be started.
  document_.emplace(path_, canvas_.Programs(), Geometry(), documentName_);
  canvas_.Attach(&*document_);
}

void PdfFileDevice::NewPage() {
  if (!document_)
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "No print job is running."));
  try {
    document_->NewPage();
  } catch (...) {
    // A failed page ends the whole job; the caller gets the original exception and IsPrinting is
    // false by then.
    AbortJob();
    throw;
  }
  canvas_.PageStarted();
}

void PdfFileDevice::EndJob() {
  if (!document_)
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "No print job is running."));
  // Detached first, since the document is destroyed below whether Finish succeeds or throws.
  canvas_.Attach(nullptr);
  try {
    document_->Finish();
  } catch (...) {
    document_.reset();
    throw;
  }
  document_.reset();
}

void PdfFileDevice::AbortJob() {
  canvas_.Attach(nullptr);
  document_.reset();
}

}  // namespace qdl::pdf
