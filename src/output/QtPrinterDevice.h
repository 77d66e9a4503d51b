#pragma once

#include "output/PainterCanvas.h"
#include "output/PrinterDevice.h"
#include "platform/OutputFile.h"

#include <QPainter>

#include <memory>

class QPrinter;

namespace qdl {

// A Qt printer as the report engine's printer: a CUPS printer or a PDF file, as the print
// dialog or the caller configured it. Qt's print engines cannot withdraw a job once begun: one
// to a CUPS printer is closed with the pages drawn so far. A PDF file is written under a
// temporary name (OutputFile) and put in place once it is whole, so an aborted job or a
// full disk leaves an earlier file of that name as it was. (Qt's PDF engine does not report
// write errors itself: the file is checked for its end.)
class QtPrinterDevice final : public PrinterDevice {
 public:
  explicit QtPrinterDevice(QPrinter& printer);
  ~QtPrinterDevice() override;

  Canvas& PrinterCanvas() override { return canvas_; }
  void SetOrientation(PageOrientation orientation) override;
  void SetDocumentName(const QString& name) override;
  QSize PageSize() const override;
  int Resolution() const override;
  SheetInches Sheet() const override;
  void StartJob() override;
  void NewPage() override;
  void EndJob() override;
  void AbortJob() override;
  bool IsPrinting() const override { return painter_.isActive(); }

 private:
  QString PrinterName() const;
  bool ToFile() const;
  // Gives the printer its own file name back and removes the temporary file.
  void DropPending();

  QPrinter& printer_;
  QString target_;  // the PDF file asked for, while a job writes the temporary one
  QString pending_;
  std::unique_ptr<OutputFile> output_;  // the temporary file's owner while a job writes it
  QPainter painter_;
  PainterCanvas canvas_;
};

}  // namespace qdl
