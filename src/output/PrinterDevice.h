#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include "platform/UserError.h"

class QPageLayout;

namespace qdl {

class Canvas;

enum class PageOrientation { Portrait, Landscape };

// Where the printable page lies on the paper, in inches.
struct SheetInches {
  QSizeF paper;
  QRectF printable;  // the page the report is laid out on, from the paper's top-left corner
};

// The sheet of a Qt page layout, from its points (its inches are rounded to hundredths).
SheetInches SheetOfLayout(const QPageLayout& layout);

// A printer that cannot do what a print job asks; the message is shown to the user.
class PrinterError : public UserError {
 public:
  explicit PrinterError(const QString& message) : UserError(ErrorKind::Printer, message) {}
};

// The printer the report engine prints on: a CUPS printer, a PDF file or a test double. A job
// is StartJob, pages separated by NewPage, then EndJob or AbortJob. The report engine is in
// print mode exactly when it draws on this printer's Canvas().
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  // The canvas of the printer's pages; it draws only while a job runs, but measures at any time.
  virtual Canvas& PrinterCanvas() = 0;
  // Only between jobs.
  virtual void SetOrientation(PageOrientation orientation) = 0;
  // The name of the next job, shown by printer queues and as the title of a PDF file.
  virtual void SetDocumentName(const QString& name) = 0;
  // The printable page in device pixels, for the orientation set.
  virtual QSize PageSize() const = 0;
  // Horizontal device pixels per inch.
  virtual int Resolution() const = 0;
  // The paper and its printable page for the orientation set. Without a paper of its own the
  // printer's page is the whole sheet.
  virtual SheetInches Sheet() const;

  // Each throws PrinterError when the printer refuses.
  virtual void StartJob() = 0;
  virtual void NewPage() = 0;
  virtual void EndJob() = 0;
  // Withdraws the running job as far as the printer allows; never throws.
  virtual void AbortJob() = 0;
  virtual bool IsPrinting() const = 0;
};

}  // namespace qdl
