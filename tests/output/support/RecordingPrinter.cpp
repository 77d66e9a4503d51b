// A printer that records its pages on recording canvases.
#include "support/RecordingPrinter.h"

namespace qdl::test {

// Keeps the state of a print job: StartJob opens it at page 1, NewPage counts on, and EndJob or
// AbortJob closes it. Event writes each job call both to events_ and into the canvas record, so
// drawing and job calls share one order.
RecordingPrinter::RecordingPrinter(int resolution, QSize portraitPage)
    : canvas_(resolution), portraitPage_(portraitPage) {}

void RecordingPrinter::Event(const QString& name) {
  events_.append(name);
  canvas_.Mark(name);
}

void RecordingPrinter::SetOrientation(PageOrientation orientation) {
  if (printing_)
    throw PrinterError(QStringLiteral("orientation changed while printing"));
  orientation_ = orientation;
}

QSize RecordingPrinter::PageSize() const {
  return orientation_ == PageOrientation::Portrait ? portraitPage_ : portraitPage_.transposed();
}

void RecordingPrinter::StartJob() {
  Event(QStringLiteral("StartJob"));
  if (!startFailure_.isEmpty())
    throw PrinterError(startFailure_);
  printing_ = true;
  pages_ = 1;
}

void RecordingPrinter::NewPage() {
  if (!printing_)
    throw PrinterError(QStringLiteral("NewPage outside a job"));
  Event(QStringLiteral("NewPage"));
  // With pages_ at 1 this call begins page 2, so failPage_ = 2 throws here, after the event is
  // logged and before the count rises.
  if (failPage_ == pages_ + 1)
    throw PrinterError(pageFailure_);
  ++pages_;
}

void RecordingPrinter::EndJob() {
  if (!printing_)
    throw PrinterError(QStringLiteral("EndJob outside a job"));
  Event(QStringLiteral("EndJob"));
  printing_ = false;
}

void RecordingPrinter::AbortJob() {
  Event(QStringLiteral("AbortJob"));
  printing_ = false;
}

}  // namespace qdl::test
