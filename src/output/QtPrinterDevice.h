#pragma once

#include "output/PainterCanvas.h"
#include "output/PrinterDevice.h"

#include <QPainter>

class QPrinter;

namespace qdl {

// A Qt printer as the report engine's printer: a CUPS printer or a PDF file, as the print
// dialog or the caller configured it. Qt's print engines cannot withdraw a job once begun: an
// aborted job to a PDF file removes the file; one to a CUPS printer is closed with the pages
// drawn so far.
class QtPrinterDevice final : public PrinterDevice {
 public:
  explicit QtPrinterDevice(QPrinter& printer);
  ~QtPrinterDevice() override;

  Canvas& PrinterCanvas() override { return canvas_; }
  void SetOrientation(PageOrientation orientation) override;
  void SetDocumentName(const QString& name) override;
  QSize PageSize() const override;
  int Resolution() const override;
  void StartJob() override;
  void NewPage() override;
  void EndJob() override;
  void AbortJob() override;
  bool IsPrinting() const override { return painter_.isActive(); }

 private:
  QString PrinterName() const;

  QPrinter& printer_;
  QPainter painter_;
  PainterCanvas canvas_;
};

}  // namespace qdl
