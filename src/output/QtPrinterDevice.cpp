// A Qt printer as the report engine's printer.
#include "output/QtPrinterDevice.h"

#include "platform/WriteFailure.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstdio>

namespace qdl {

namespace {

// Whether a PDF file was written to its end: its last lines point at a cross-reference table
// that is there.
bool IsWholePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
    return false;
  const qint64 size = file.size();
  // Only the last 1024 bytes are searched; a shorter file is read from its start.
  file.seek(std::max<qint64>(0, size - 1024));
  static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
  // Latin-1 turns each byte into one character, so binary data before the trailer cannot upset the
  // match.
  const auto match = tail.match(QString::fromLatin1(file.readAll()));
  if (!match.hasMatch())
    return false;
  // A number too large for the type converts to 0, which the next check rejects. With "startxref
  // 5120 %%EOF" the file must be longer than 5120 bytes and have "xref" at that offset.
  const qint64 table = match.captured(1).toLongLong();
  if (table <= 0 || table >= size || !file.seek(table))
    return false;
  return file.read(4) == "xref";
}

// Why a file could not be written to its end, in the system's words: a byte more is tried.
QString CutShortReason(const QString& path) {
  QFile file(path);
  // Appending keeps what is there, and the extra byte does no harm: EndJob drops the file right
  // after asking for the reason.
  if (!file.open(QIODevice::Append))
    return OpenFailureReason(path, file);
  // Cleared so that an error left by an earlier call is not reported as this one's.
  errno = 0;
  // The write may only reach QFile's buffer; the flush makes the system take the byte, and a full
  // disk shows here.
  if (file.write("\n", 1) != 1 || !file.flush())
    return WriteFailureReason(file, errno);
  // The byte went through, for instance because space was freed meanwhile, so the system has no
  // reason to give.
  return QCoreApplication::translate("qdl::QtPrinterDevice", "it was cut short");
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter& printer)
    : printer_(printer), canvas_(printer, std::nullopt) {}

QtPrinterDevice::~QtPrinterDevice() {
  // A device destroyed in the middle of a job aborts it, so a half-written PDF does not replace
  // the target.
  if (painter_.isActive())
    AbortJob();
}

QString QtPrinterDevice::PrinterName() const {
  // While a job writes to the temporary file the printer holds that file's name, so messages take
  // the name from target_.
  if (printer_.outputFormat() == QPrinter::PdfFormat)
    return QDir::toNativeSeparators(pending_.isEmpty() ? printer_.outputFileName() : target_);
  return printer_.printerName();
}

bool QtPrinterDevice::ToFile() const {
  // PDF output without a file name does not count: StartJob then makes no temporary file and
  // reports the missing choice if the painter cannot begin.
  return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

void QtPrinterDevice::DropPending() {
  // An empty pending_ means that no temporary file is in use, so a repeated call or one after a
  // CUPS job changes nothing.
  if (pending_.isEmpty())
    return;
  output_.reset();
  printer_.setOutputFileName(target_);
  pending_.clear();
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

SheetInches QtPrinterDevice::Sheet() const {
  // Qt knows the paper, so the margins around the printable area are included, unlike in the base
  // class's Sheet.
  return SheetOfLayout(printer_.pageLayout());
}

int QtPrinterDevice::Resolution() const {
  return printer_.logicalDpiX();
}

void QtPrinterDevice::StartJob() {
  if (painter_.isActive())
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "A print job is running already."));
  if (ToFile()) {
    // Saved before the printer's file name is overwritten below; DropPending and EndJob restore it
    // from here.
    target_ = printer_.outputFileName();
    output_ = std::make_unique<OutputFile>(target_);
    if (const QString reason = output_->Create(); !reason.isEmpty()) {
      output_.reset();
      throw PrinterError(
          QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 cannot be written: %2.")
              .arg(QDir::toNativeSeparators(target_), reason));
    }
    // Qt's PDF writer opens the temporary file by name.
    output_->File().close();
    // Set only after Create has succeeded: when it fails, pending_ stays empty and the printer
    // still has its own file name.
    pending_ = output_->WritePath();
    printer_.setOutputFileName(pending_);
  }
  if (!painter_.begin(&printer_)) {
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
      if (printer_.outputFileName().isEmpty()) {
        throw PrinterError(QCoreApplication::translate(
            "qdl::QtPrinterDevice",
            "No printer is installed, and no file to print to was chosen."));
      }
      const QFile file(printer_.outputFileName());
      const QString reason = OpenFailureReason(file.fileName(), file);
      const QString name = PrinterName();
      DropPending();
      throw PrinterError(
          QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 cannot be written: %2.")
              .arg(name, reason));
    }
    throw PrinterError(QCoreApplication::translate("qdl::QtPrinterDevice",
                                                   "The printer %1 cannot start the print job.")
                           .arg(PrinterName()));
  }
  // The canvas gets the painter only once it is active, and loses it again before the painter
  // ends.
  canvas_.Attach(&painter_);
}

void QtPrinterDevice::NewPage() {
  if (!printer_.newPage())
    throw PrinterError(QCoreApplication::translate("qdl::QtPrinterDevice",
                                                   "The printer %1 cannot start a new page.")
                           .arg(PrinterName()));
}

void QtPrinterDevice::EndJob() {
  canvas_.Attach(nullptr);
  const QString name = PrinterName();
  // Ending the painter finishes the PDF, so the file can be checked for its end only after this.
  if (!painter_.end()) {
    DropPending();
    throw PrinterError(QCoreApplication::translate("qdl::QtPrinterDevice",
                                                   "The print job on %1 could not be finished.")
                           .arg(name));
  }
  // A job to a CUPS printer has no file to check or put in place.
  if (pending_.isEmpty())
    return;
  if (!IsWholePdf(pending_)) {
    // Asked before DropPending, which removes the file that the test byte is written to.
    const QString reason = CutShortReason(pending_);
    DropPending();
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 cannot be written: %2.")
            .arg(name, reason));
  }
  if (const QString reason = output_->Commit(); !reason.isEmpty()) {
    DropPending();
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 cannot be written: %2.")
            .arg(name, reason));
  }
  pending_.clear();
  output_.reset();
  // The next job reads its target from the printer, so the temporary name must not stay there.
  printer_.setOutputFileName(target_);
}

void QtPrinterDevice::AbortJob() {
  canvas_.Attach(nullptr);
  // The printer is told to abort while the painter is still active; the temporary file is dropped
  // last, after the painter has finished with it.
  printer_.abort();
  if (painter_.isActive())
    painter_.end();
  DropPending();
}

}  // namespace qdl
