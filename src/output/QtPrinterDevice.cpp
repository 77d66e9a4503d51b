#include "output/QtPrinterDevice.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include "platform/WriteFailure.h"

namespace qdl {

QtPrinterDevice::QtPrinterDevice(QPrinter& printer)
    : printer_(printer), canvas_(printer, std::nullopt) {}

QtPrinterDevice::~QtPrinterDevice() {
  if (painter_.isActive())
    AbortJob();
}

QString QtPrinterDevice::PrinterName() const {
  if (printer_.outputFormat() == QPrinter::PdfFormat)
    return QDir::toNativeSeparators(printer_.outputFileName());
  return printer_.printerName();
}

void QtPrinterDevice::SetOrientation(PageOrientation orientation) {
  printer_.setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
}

void QtPrinterDevice::SetDocumentName(const QString& name) {
  printer_.setDocName(name);
  printer_.setCreator(QStringLiteral("Quendel"));
}

QSize QtPrinterDevice::PageSize() const {
  return QSize(printer_.width(), printer_.height());
}

int QtPrinterDevice::Resolution() const {
  return printer_.logicalDpiX();
}

void QtPrinterDevice::StartJob() {
  if (painter_.isActive())
    throw PrinterError(QStringLiteral("A print job is running already."));
  if (!painter_.begin(&printer_)) {
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
      if (printer_.outputFileName().isEmpty()) {
        throw PrinterError(
            QStringLiteral("No printer is installed, and no file to print to was chosen."));
      }
      const QFile file(printer_.outputFileName());
      throw PrinterError(QStringLiteral("The file %1 cannot be written: %2.")
                             .arg(PrinterName(), OpenFailureReason(file.fileName(), file)));
    }
    throw PrinterError(
        QStringLiteral("The printer %1 cannot start the print job.").arg(PrinterName()));
  }
  canvas_.Attach(&painter_);
}

void QtPrinterDevice::NewPage() {
  if (!printer_.newPage())
    throw PrinterError(
        QStringLiteral("The printer %1 cannot start a new page.").arg(PrinterName()));
}

void QtPrinterDevice::EndJob() {
  canvas_.Attach(nullptr);
  if (!painter_.end())
    throw PrinterError(
        QStringLiteral("The print job on %1 could not be finished.").arg(PrinterName()));
}

void QtPrinterDevice::AbortJob() {
  canvas_.Attach(nullptr);
  const bool aborted = printer_.abort();
  if (painter_.isActive())
    painter_.end();
  if (!aborted && printer_.outputFormat() == QPrinter::PdfFormat &&
      !printer_.outputFileName().isEmpty()) {
    QFile::remove(printer_.outputFileName());
  }
}

}  // namespace qdl
