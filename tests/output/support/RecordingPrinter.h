#pragma once

#include "output/PrinterDevice.h"
#include "support/RecordingCanvas.h"

#include <QStringList>

namespace qdl::test {

// A printer for tests: its canvas records the drawing, the job calls are marked in the canvas
// record ("StartJob", "NewPage", "EndJob", "AbortJob") and listed in Events(). It can be told to
// fail when a job starts or at a given page.
class RecordingPrinter final : public PrinterDevice {
 public:
  explicit RecordingPrinter(int resolution = 300, QSize portraitPage = QSize(2400, 3150));

  RecordingCanvas& Recorder() { return canvas_; }
  const RecordingCanvas& Recorder() const { return canvas_; }
  const QStringList& Events() const { return events_; }
  PageOrientation Orientation() const { return orientation_; }
  // The number of pages of the last job (NewPage calls plus one).
  int PagesStarted() const { return pages_; }

  void FailStartWith(const QString& message) { startFailure_ = message; }
  // NewPage throws with this message when it would begin page `page`.
  void FailNewPageAt(int page, const QString& message) {
    failPage_ = page;
    pageFailure_ = message;
  }

  Canvas& PrinterCanvas() override { return canvas_; }
  void SetOrientation(PageOrientation orientation) override;
  void SetDocumentName(const QString& name) override { documentName_ = name; }
  const QString& DocumentName() const { return documentName_; }
  QSize PageSize() const override;
  int Resolution() const override { return canvas_.Resolution(); }
  void StartJob() override;
  void NewPage() override;
  void EndJob() override;
  void AbortJob() override;
  bool IsPrinting() const override { return printing_; }

 private:
  void Event(const QString& name);

  RecordingCanvas canvas_;
  QString documentName_;
  QSize portraitPage_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  QStringList events_;
  bool printing_ = false;
  int pages_ = 0;
  QString startFailure_;
  int failPage_ = 0;
  QString pageFailure_;
};

}  // namespace qdl::test
