#pragma once

#include "platform/StopToken.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>

class QWidget;

namespace qdl {

class PreviewPaintBox;
class ReportEngine;
class ReportSession;
class TfrmQdlMain;

// Connects the Preview Report view to the report engine: the paint box pntCanvas shows the
// current page; the main window's page, print, printer setup and export commands call the
// handlers below.
//
// Pages are drawn into an image that paint events copy to the screen, so a paint never moves
// the query result itself: a page is drawn again when it was asked for (a button, a repaint
// request of the session, a changed setting or field cell) and the paint box is painted next. While
// a print job runs, preview requests wait and are carried out once when the job ends.
class PreviewController final : public QObject {
  Q_OBJECT

 public:
  PreviewController(TfrmQdlMain& window, ReportEngine& engine);
  ~PreviewController() override;

  // The handlers, also for tests and other commands.
  void FirstPage();
  void PreviousPage();
  void NextPage();
  void LastPage();
  void PrintOrCancel();
  void PrinterSetup();
  void Export();

  // The page image last drawn (empty before the first) and how many were drawn.
  const QImage& PageImage() const { return page_; }
  int RenderCount() const { return renderCount_; }

 private:
  // Page: the user asked for a page. Repaint: the current page is drawn again. Redraw: the same
  // after a print job, keeping the job's last status ("Report Printed").
  enum class Request { Page, Repaint, Redraw };

  void Paint(QWidget& target);
  // The desk's grey around the page, with the page's edge and shadow: the page is a sheet.
  static void DrawDesk(QImage& image, QSize page);
  void Invalidate();
  void QueueRender();
  // Draws the page into the page image, or remembers the request while a job runs.
  void RenderPage(int page, Request request);
  void RunDeferred();

  TfrmQdlMain* window_;
  ReportSession& session_;
  ReportEngine& engine_;
  double zoom_ = 1.0;  // of the page image
  QPointer<PreviewPaintBox> box_;
  QImage page_;
  bool valid_ = false;
  bool queued_ = false;
  bool deferred_ = false;
  std::optional<int> deferredPage_;
  int renderCount_ = 0;
  StopToken printStop_;  // the running print job's; the print button requests it
};

}  // namespace qdl
