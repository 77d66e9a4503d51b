#pragma once

#include "output/PrinterDevice.h"
#include "output/pdf/PdfCanvas.h"
#include "output/pdf/PdfDocument.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <optional>

namespace qdl::pdf {

// The sheet of a PDF printer and its printable area.
struct PdfPageSetup {
  QPageSize paper = QPageSize(QPageSize::A4);
  int resolution = 1200;  // device pixels per inch
  // The border outside the printable area, in points. The report's own margins are measured
  // from the printable area, as on a printer; 10 points each side is what Qt's PDF printer
  // keeps, so pages come out as they do from the window's print command to a PDF file.
  QMarginsF unprintable = QMarginsF(10, 10, 10, 10);
};

// Written here rather than through Qt's PDF printer for speed: --pdf of 984 report pages (59,000
// rows of five columns) took 6.7 s through a QPrinter in PDF mode and takes 0.89 s this way.
// A printer that writes a PDF file itself: every job writes the whole file, which takes its
// name only when the job ends; an aborted or failed job leaves no file (and an earlier file of
// that name as it was). A job begins its first page at once, so a job without drawing gives a
// file of one empty page.
class PdfFileDevice final : public PrinterDevice {
 public:
  PdfFileDevice(QString path, PdfPageSetup setup);
  ~PdfFileDevice() override;

  Canvas& PrinterCanvas() override { return canvas_; }
  // The concrete canvas, for its Qt fonts.
  PdfCanvas& Pdf() { return canvas_; }
  void SetOrientation(PageOrientation orientation) override;
  void SetDocumentName(const QString& name) override { documentName_ = name; }
  QSize PageSize() const override;
  int Resolution() const override { return setup_.resolution; }
  SheetInches Sheet() const override;
  // Throws PrinterError ("The file /x/out.pdf cannot be written.") when the file cannot be made.
  void StartJob() override;
  void NewPage() override;
  void EndJob() override;
  void AbortJob() override;
  bool IsPrinting() const override { return document_.has_value(); }

  // Where device pixels lie on the sheet, for the orientation set.
  PageGeometry Geometry() const;

 private:
  QString path_;
  PdfPageSetup setup_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  QString documentName_;
  PdfCanvas canvas_;
  std::optional<PdfDocument> document_;
};

}  // namespace qdl::pdf
