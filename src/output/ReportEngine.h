#pragma once

#include "output/DisplayedColumn.h"
#include "output/GroupLayout.h"
#include "output/LogoSource.h"
#include "output/TotalsCache.h"
#include "platform/Prompter.h"
#include "platform/StopToken.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

namespace qdl {

class Canvas;
class PrinterDevice;
class ReportSession;

// What the report engine needs besides the session.
struct ReportEnvironment {
  // The printer: drawing on its canvas is print mode. May be null (no printing).
  PrinterDevice* printer = nullptr;
  // The screen's (main window's) pixels per inch; printer fonts are sized for it and then
  // re-scaled to the printer.
  int screenResolution = 96;
  // Today, for the page footers.
  std::function<QDate()> today = [] { return QDate::currentDate(); };
  // Now, for the {time} field code.
  QTime (*now)() = &QTime::currentTime;
};

// How a render ended.
enum class RenderResult {
  NotOpen,          // no open query result: nothing happened
  Refused,          // a check or the layout refused; the message is in the status and on the page
  DialogCancelled,  // print dialog cancelled
  Deferred,         // another render was running; the preview is repainted after it
  Drawn,            // the pages were drawn (printed: "Report Printed")
  Canceled,         // the print job was cancelled ("Printing Canceled")
  Failed,           // an error was shown ("Preview Error", "Printing Error")
};

struct RenderOutcome {
  RenderResult result = RenderResult::NotOpen;
  QString message;            // the refusal or error text
  bool messageShown = false;  // the message went to a message box already
};

// The status a print job shows while it stops, in the language of the moment (the job stops
// through its StopToken, never by comparing the status).
QString CancelingStatus();

// The report engine: lays the open query result out as pages and draws a range of them on a
// canvas. Drawing on the printer's canvas prints (with the print dialog, the job, progress and
// cancel); any other canvas is the preview, which draws one page and reports it in the page box
// and the status label. Everything is read afresh from the session on every call; only the
// totals and the group layout of the open result are kept between calls.
class ReportEngine {
 public:
  ReportEngine(ReportSession& session, ReportEnvironment environment);

  // Draws pages fromPage to toPage (0: the first and the last page; beyond the last page: the
  // last). In print mode the print dialog replaces both. Errors of the settings (a margin or
  // font size that is no number) and of the engine before the drawing starts are thrown;
  // errors while drawing are shown and end the render ("Preview Error", "Printing Error").
  // Never runs inside another render: a preview render then waits for the running one. A
  // print job asks `stop` after each record and, once it is requested, aborts the job
  // ("Printing Canceled").
  RenderOutcome RenderReport(Canvas& canvas, int fromPage, int toPage,
                             const StopToken& stop = StopToken());
  // Prints like RenderReport on the printer's canvas, with this range instead of the dialog.
  RenderOutcome PrintRange(const PrintChoice& range, const StopToken& stop = StopToken());

  // A render (typically a print job) is running.
  bool Busy() const { return rendering_; }
  PrinterDevice* Printer() const { return environment_.printer; }
  const ReportEnvironment& Environment() const { return environment_; }

 private:
  struct RenderPlan;
  struct Refusal {
    QString status;
    QString text;
  };

  RenderOutcome Render(Canvas& canvas, int fromPage, int toPage,
                       const std::optional<PrintChoice>& presetRange, const StopToken& stop);
  // The checks of the result against the displayed columns; reads the record count.
  std::optional<Refusal> CheckResult(const std::vector<DisplayedColumn>& columns, int& records);
  // The page walk of a laid-out render, in print mode inside the print job. An error is shown
  // ("Preview Error", "Printing Error"; the job is aborted) and ends the walk.
  RenderOutcome DrawPages(Canvas& canvas, RenderPlan& plan, bool printMode,
                          std::optional<BusyCursor>& busy);
  // A page's lines as formed (FormPage, FormPlainPage): headings, record rows, subtotals, gaps
  // and the totals line, the result standing at firstRecord. Returns false when the print job
  // was cancelled.
  bool DrawPageLines(class PageDrawer& drawer, const PageLines& page, int firstRecord,
                     bool printMode, const StopToken& stop);
  // Fills the Accumulators of the columns that show a total with their figures over the whole
  // result.
  void SumTotals(RenderPlan& plan);
  // The running totals and percents of the page's records first to first + count - 1
  // (FormPageFigures); moves the current record.
  std::vector<std::vector<double>> PageFigures(const RenderPlan& plan, int first, int count);
  RenderOutcome Refuse(Canvas& canvas, bool printMode, const QString& status, const QString& text);
  void ReportPage(int page, int pageCount, bool printMode, bool stopping);
  // Ends a print job the user stopped.
  void AbortCanceledJob();

  ReportSession& session_;
  ReportEnvironment environment_;
  TotalsCache totals_;
  TotalsCache wholeSums_;  // the sums a percent of the whole divides by
  GroupLayoutCache groups_;
  LogoSource logo_;
  bool rendering_ = false;
  bool repaintDeferred_ = false;
};

}  // namespace qdl
