// The report engine: rendering the open query into pages.
#include "output/ReportEngine.h"

#include "database/DatabaseAccess.h"
#include "definition/ReportSession.h"
#include "output/Canvas.h"
#include "output/ColumnFigures.h"
#include "output/DeviceArithmetic.h"
#include "output/DisplayedColumn.h"
#include "output/FieldCodes.h"
#include "output/LogoPlacement.h"
#include "output/PageDrawer.h"
#include "output/PageMeasures.h"
#include "output/PlainPages.h"
#include "output/PrinterDevice.h"
#include "output/ReportFonts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

namespace qdl {

namespace {

// Whether the titles or the footer show the count of pages: their text with one count and with
// another differ.
bool ShowsPageCount(const PageSettings& page, FieldCodeValues codes) {
  for (const QString* text : {&page.title, &page.subTitle, &page.footer}) {
    codes.pages = 1;
    const QString one = ExpandFieldCodes(*text, codes);
    codes.pages = 2;
    if (ExpandFieldCodes(*text, codes) != one)
      return true;
  }
  return false;
}

// Marks the engine busy for one render and, when a preview render had to wait, asks for the
// preview again once the render is over.
class RenderingScope {
 public:
  RenderingScope(bool& rendering, bool& repaintDeferred, ReportSession& session)
      : rendering_(rendering), repaintDeferred_(repaintDeferred), session_(session) {
    rendering_ = true;
  }
  ~RenderingScope() {
    // Cleared before the repaint is requested, so that a preview render started by the request is
    // not deferred again. The exchange resets the other flag, so one request answers however many
    // renders had to wait.
    rendering_ = false;
    if (std::exchange(repaintDeferred_, false))
      session_.RequestPreviewRepaint();
  }
  RenderingScope(const RenderingScope&) = delete;
  RenderingScope& operator=(const RenderingScope&) = delete;

 private:
  bool& rendering_;
  bool& repaintDeferred_;
  ReportSession& session_;
};

// cmdPrint cancels and File > Print Report is disabled while it lives, on every path.
class PrintingControls {
 public:
  explicit PrintingControls(ReportSession& session) : session_(session) {
    session_.SetPrinting(true);
  }
  ~PrintingControls() { session_.SetPrinting(false); }
  PrintingControls(const PrintingControls&) = delete;
  PrintingControls& operator=(const PrintingControls&) = delete;

 private:
  ReportSession& session_;
};

// Rows per page from the vertical budget of a page; below 1 when nothing fits.
int RowsPerPage(Canvas& canvas, const ReportSession& session, const PageSettings& page,
                const HeaderLogo& logo, const PageMeasures& measures, int fontResolution) {
  const QString t = QStringLiteral("T");
  auto select = [&](SettingIndex index) {
    SelectReportFont(canvas, session.Setting(index), true, fontResolution);
    return canvas.TextHeight(t);
  };
  const int d = measures.resolution;
  int available = measures.layoutHeight - MarginPixels(d, page.top) - MarginPixels(d, page.bottom);
  int titles = 0;
  if (!page.title.isEmpty())
    titles += select(SettingIndex::FontTitle);
  if (!page.subTitle.isEmpty())
    titles += select(SettingIndex::FontSubTitle);
  // The title block is as tall as the logo beside it (PageDrawer::DrawPageHeader).
  const int logoHeight = PlaceHeaderLogo(logo, measures, page).height;
  available -= std::max(titles, logoHeight);
  const int footerHeight = select(SettingIndex::FontFooter);
  available -= footerHeight + RoundHalfEven(footerHeight * 2.5);
  const int bodyHeight = select(SettingIndex::FontBody);
  const int rowHeight = bodyHeight + RoundHalfEven(bodyHeight / 6.0);
  if (rowHeight <= 0)
    return 0;
  available -= rowHeight;
  if (!page.title.isEmpty() || !page.subTitle.isEmpty() || logoHeight > 0)
    available -= rowHeight;
  available -= RoundHalfEven(rowHeight * 1.5);
  return Wrap16(RoundHalfEven(available / static_cast<double>(rowHeight)));
}

// ceil(count / rows), at least 1.
long long PagesFor(long long count, int rows) {
  // rows must be at least 1, which Render checks first. 120 records at 59 rows: (120 + 58) / 59 =
  // 3 pages. A count of 0 still gives one page.
  return rows > count ? 1 : (count + rows - 1) / rows;
}

int ClampToInt(long long value) {
  // Limits the value before narrowing, since a bare cast could turn a large count into a negative
  // one.
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

// Translated when asked, not once at start-up: the translation is installed after static
// initialisation.
QString CancelingStatus() {
  return QCoreApplication::translate("qdl::ReportEngine", "Canceling...");
}

ReportEngine::ReportEngine(ReportSession& session, ReportEnvironment environment)
    : session_(session), environment_(std::move(environment)) {}

RenderOutcome ReportEngine::RenderReport(Canvas& canvas, int fromPage, int toPage,
                                         const StopToken& stop) {
  return Render(canvas, fromPage, toPage, std::nullopt, stop);
}

RenderOutcome ReportEngine::PrintRange(const PrintChoice& range, const StopToken& stop) {
  if (environment_.printer == nullptr)
    throw PrinterError(QCoreApplication::translate("qdl::ReportEngine", "No printer is set up."));
  return Render(environment_.printer->PrinterCanvas(), 0, 0, range, stop);
}

RenderOutcome ReportEngine::Refuse(Canvas& canvas, bool printMode, const QString& status,
                                   const QString& text) {
  session_.SetStatus(status);
  if (printMode) {
    // The text belongs on the preview page, whose next paint meets the same refusal and
    // writes it there.
    session_.RequestPreviewRepaint();
  } else {
    // 20 screen pixels in from the page's corner, on a canvas of any resolution.
    const int at =
        RoundHalfEven(20.0 * canvas.Resolution() / std::max(environment_.screenResolution, 1));
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    canvas.TextRect({at, at, at + width, at + height}, {at, at}, text);
  }
  return {RenderResult::Refused, text, false};
}

void ReportEngine::ReportPage(int page, int pageCount, bool printMode, bool stopping) {
  if (printMode) {
    if (!stopping)  // "Canceling..." stays until the job ends
      session_.SetStatus(
          QCoreApplication::translate("qdl::ReportEngine", "Printing Page %1").arg(page));
  } else {
    session_.SetPageBox(QString::number(page));
    session_.SetStatus(
        QCoreApplication::translate("qdl::ReportEngine", "Page %1 of %2").arg(page).arg(pageCount));
  }
}

// What a render has laid out before it draws.
struct ReportEngine::RenderPlan {
  std::vector<DisplayedColumn> columns;
  int records = 0;
  PageSettings page;
  HeaderLogo logo;
  PageMeasures measures;
  int fontResolution = 96;
  int rows = 0;                           // R
  int pageCount = 0;                      // P
  const GroupedPages* grouped = nullptr;  // the layout of a report with group columns
  PlainPages plain;                       // the pages of a report without group columns
  int fromPage = 0;
  int toPage = 0;
  StopToken stop;
};

std::optional<ReportEngine::Refusal> ReportEngine::CheckResult(
    const std::vector<DisplayedColumn>& columns, int& records) {
  db::DatabaseAccess& database = session_.Database();
  const int columnCount = static_cast<int>(columns.size());
  if (database.ResultColumnCount() != columnCount) {
    return Refusal{QCoreApplication::translate("qdl::ReportEngine", "Column Error"),
                   QCoreApplication::translate("qdl::ReportEngine",
                                               "ERROR: The number of displayed columns from Define "
                                               "Search and View SQL do not match.")};
  }
  if (columnCount > MaxDisplayedColumns) {
    return Refusal{
        QCoreApplication::translate("qdl::ReportEngine", "Column Error"),
        QCoreApplication::translate(
            "qdl::ReportEngine", "ERROR: The maximum of 50 displayed columns has been exceeded.")};
  }
  records = database.RecordCount();
  if (records <= 0) {
    return Refusal{
        QCoreApplication::translate("qdl::ReportEngine", "0 Records"),
        QCoreApplication::translate(
            "qdl::ReportEngine", "ERROR: No records were found that match your search criteria.")};
  }
  return std::nullopt;
}

RenderOutcome ReportEngine::Render(Canvas& canvas, int fromPage, int toPage,
                                   const std::optional<PrintChoice>& presetRange,
                                   const StopToken& stop) {
  PrinterDevice* const printer = environment_.printer;
  const bool printMode = printer != nullptr && &canvas == &printer->PrinterCanvas();
  // The query's current record is shared by every render: a second one may not move it.
  if (rendering_) {
    if (!printMode)
      repaintDeferred_ = true;
    return {RenderResult::Deferred, {}, false};
  }
  if (!session_.Database().QueryIsOpen()) {
    totals_.Clear();
    wholeSums_.Clear();
    groups_.Clear();
    return {RenderResult::NotOpen, {}, false};
  }
  RenderingScope scope(rendering_, repaintDeferred_, session_);

  RenderPlan plan;
  plan.stop = stop;
  plan.columns = CollectDisplayedColumns(session_.FieldGrid());
  if (const std::optional<Refusal> refusal = CheckResult(plan.columns, plan.records))
    return Refuse(canvas, printMode, refusal->status, refusal->text);
  const bool totalsFlag = HasTotals(plan.columns);
  for (size_t j = 0; j < plan.columns.size(); ++j)
    plan.columns[j].FieldType = session_.Database().ColumnType(static_cast<int>(j));
  plan.page = ReadPageSettings(session_.Settings());
  plan.logo = logo_.Header(session_.Definition().logo, session_.Setting(SettingIndex::ReportFile),
                           session_.Ui());

  std::optional<PrintingControls> printingControls;
  bool refusePastEnd = false;
  if (printMode) {
    const std::optional<PrintChoice> choice =
        presetRange ? presetRange : session_.Ui().ChoosePrintRange(PrintDialogRequest{});
    if (!choice)
      return {RenderResult::DialogCancelled, {}, false};
    printingControls.emplace(session_);
    switch (choice->range) {
      case PrintRangeKind::All:
        fromPage = 0;
        toPage = 0;
        break;
      case PrintRangeKind::Selection:
        fromPage = toPage = std::max(session_.CurrentPage(), 1);
        break;
      case PrintRangeKind::Pages:
        fromPage = choice->fromPage;
        toPage = choice->toPage;
        refusePastEnd = choice->refusePastEnd;
        break;
    }
  }

  // The preview lays the page out as it is printed: the printer's paper, fonts sized for the
  // screen and scaled as on paper, and the printer's rows per page, so that its breaks are
  // the printed ones whatever the rounding at the screen's resolution.
  plan.fontResolution = environment_.screenResolution;
  plan.measures = MeasurePage(canvas, plan.page, printer, printMode);
  if (!printMode) {
    session_.SetPreviewSize(
        PreviewSheetAt(environment_.screenResolution, plan.measures.sheet).paintBox);
  }
  if (printMode || printer == nullptr) {
    plan.rows =
        RowsPerPage(canvas, session_, plan.page, plan.logo, plan.measures, plan.fontResolution);
  } else {
    Canvas& paper = printer->PrinterCanvas();
    plan.rows = RowsPerPage(paper, session_, plan.page, plan.logo,
                            MeasurePage(paper, plan.page, printer, true), plan.fontResolution);
  }
  if (plan.rows < 1) {
    const QString text = QCoreApplication::translate(
        "qdl::ReportEngine", "ERROR: The margins and fonts leave no room for a body row.");
    if (!printMode)
      return Refuse(canvas, false, QCoreApplication::translate("qdl::ReportEngine", "Layout Error"),
                    text);
    session_.SetStatus(QCoreApplication::translate("qdl::ReportEngine", "Layout Error"));
    session_.Ui().ShowMessage(text);
    return {RenderResult::Refused, text, true};
  }

  if (!GroupColumns(plan.columns).empty()) {
    // A print of some pages lays the groups out only up to its last page, unless the count of
    // pages is shown; the preview's status shows it.
    int throughPage = std::numeric_limits<int>::max();
    if (printMode && toPage != 0 &&
        !ShowsPageCount(plan.page, ReportFieldCodes(session_, plan.page.title, 0,
                                                    environment_.today(), environment_.now()))) {
      throughPage = std::max(fromPage, toPage);
    }
    plan.grouped = &groups_.Pages(session_.Database(), plan.columns, plan.records, plan.rows,
                                  session_.Definition().options.pagePerGroup, totalsFlag,
                                  session_.Definition().options.keepGroupsTogether, throughPage);
    plan.pageCount = plan.grouped->PageCount();
  } else {
    // The count reserves three rows for the totals line: when the last page of records lacks
    // them, the totals get the page after it, so that the pages agree with the count.
    plan.pageCount = ClampToInt(PagesFor(plan.records + (totalsFlag ? 3LL : 0LL), plan.rows));
    const int recordPages = ClampToInt(PagesFor(plan.records, plan.rows));
    plan.plain = {plan.records, plan.rows, 0};
    if (totalsFlag)
      plan.plain.totalsPage = plan.pageCount > recordPages ? recordPages + 1 : recordPages;
  }
  if (refusePastEnd && fromPage > plan.pageCount) {
    const QString text =
        QCoreApplication::translate("qdl::ReportEngine",
                                    "ERROR: Page %1 is past the end: the report has %2.")
            .arg(fromPage)
            .arg(plan.pageCount == 1 ? QCoreApplication::translate("qdl::ReportEngine", "1 page")
                                     : QCoreApplication::translate("qdl::ReportEngine", "%1 pages")
                                           .arg(plan.pageCount));
    session_.Ui().ShowMessage(text);
    return {RenderResult::Refused, text, true};
  }
  plan.fromPage = std::clamp(fromPage == 0 ? 1 : fromPage, 1, plan.pageCount);
  plan.toPage = std::min(toPage == 0 ? plan.pageCount : toPage, plan.pageCount);

  std::optional<BusyCursor> busy;
  if (printMode)
    busy.emplace(session_.Ui());
  const RenderOutcome outcome = DrawPages(canvas, plan, printMode, busy);
  busy.reset();
  printingControls.reset();
  if (printMode && outcome.result == RenderResult::Drawn)
    session_.SetStatus(QCoreApplication::translate("qdl::ReportEngine", "Report Printed"));
  return outcome;
}

RenderOutcome ReportEngine::DrawPages(Canvas& canvas, RenderPlan& plan, bool printMode,
                                      std::optional<BusyCursor>& busy) {
  db::DatabaseAccess& database = session_.Database();
  PrinterDevice* const printer = environment_.printer;
  try {
    if (printMode) {
      const QString title = session_.Settings().Get(SettingIndex::Title).trimmed();
      printer->SetDocumentName(
          title.isEmpty() ? QCoreApplication::translate("qdl::ReportEngine", "Quendel report")
                          : title);
      printer->StartJob();
    }
    canvas.MoveTo({0, 0});
    FieldCodeValues codes = ReportFieldCodes(session_, plan.page.title, plan.pageCount,
                                             environment_.today(), environment_.now());
    PageDrawer drawer({canvas, database, session_.Settings(), session_.Definition().options,
                       plan.columns, plan.page, plan.measures, printMode, plan.fontResolution,
                       codes.date, std::move(codes), plan.logo});
    const long long rows = plan.rows;
    database.FirstRecord();
    database.MoveBy(ClampToInt(std::min<long long>((plan.fromPage - 1) * rows, plan.records)));
    for (int pageNumber = plan.fromPage; pageNumber <= plan.toPage; ++pageNumber) {
      if (printMode && pageNumber > plan.fromPage) {
        printer->NewPage();
        // The page went to the spooler: pending input is handled, the Cancel button among it.
        session_.Ui().ProcessEvents();
      }
      ReportPage(pageNumber, plan.pageCount, printMode, plan.stop.Requested());
      // The columns are fitted to what the page shows: its records and its sum lines.
      const bool grouped = plan.grouped != nullptr;
      const int first =
          grouped ? plan.grouped->PageRecord(pageNumber) : plan.plain.PageRecord(pageNumber);
      const PageLines formed = grouped ? FormPage(database, plan.columns, *plan.grouped, pageNumber)
                                       : FormPlainPage(plan.plain, pageNumber);
      // Forming a grouped page, summing the totals and the figures walk the result; a plain
      // page goes on from where the page before it ended, unless one of them moved it.
      bool moved = grouped;
      std::vector<std::vector<double>> sums;
      int records = 0;
      for (const ReportLine& line : formed.lines) {
        if (line.kind == ReportLine::Kind::Record) {
          ++records;
        } else if (line.kind == ReportLine::Kind::Subtotal) {
          sums.push_back(formed.subtotals[static_cast<size_t>(line.index)]);
        } else if (line.kind == ReportLine::Kind::Totals) {
          SumTotals(plan);
          std::vector<double>& totals = sums.emplace_back();
          for (const DisplayedColumn& column : plan.columns)
            totals.push_back(column.Accumulator);
          moved = true;
        }
      }
      std::vector<std::vector<double>> figures;
      if (HasFigures(plan.columns)) {
        figures = PageFigures(plan, first, records);
        moved = true;
      }
      if (moved) {
        database.FirstRecord();
        database.MoveBy(first);
      }
      drawer.SetPageContent(records, std::move(sums));
      drawer.SetPageFigures(std::move(figures));
      drawer.DrawPageHeader(pageNumber);
      if (!DrawPageLines(drawer, formed, first, printMode, plan.stop))
        return {RenderResult::Canceled, {}, false};
      drawer.DrawPageFooter(pageNumber);
    }
    if (printMode && printer->IsPrinting())
      printer->EndJob();
    return {RenderResult::Drawn, {}, false};
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    session_.SetStatus(printMode
                           ? QCoreApplication::translate("qdl::ReportEngine", "Printing Error")
                           : QCoreApplication::translate("qdl::ReportEngine", "Preview Error"));
    busy.reset();
    session_.Ui().ShowError(message);
    if (printMode && printer->IsPrinting()) {
      BusyCursor aborting(session_.Ui());
      session_.SetStatus(CancelingStatus());
      printer->AbortJob();
      session_.SetStatus(QCoreApplication::translate("qdl::ReportEngine", "Printing Canceled"));
    }
    return {RenderResult::Failed, message, true};
  }
}

void ReportEngine::AbortCanceledJob() {
  PrinterDevice* const printer = environment_.printer;
  if (printer->IsPrinting())
    printer->AbortJob();
  session_.SetStatus(QCoreApplication::translate("qdl::ReportEngine", "Printing Canceled"));
}

bool ReportEngine::DrawPageLines(PageDrawer& drawer, const PageLines& page, int firstRecord,
                                 bool printMode, const StopToken& stop) {
  db::DatabaseAccess& database = session_.Database();
  // The result stands at the page's first record (DrawPages put it there).
  int current = firstRecord;
  for (const ReportLine& line : page.lines) {
    switch (line.kind) {
      case ReportLine::Kind::Heading:
        // A repeated heading shows the value of a record of its group before this page.
        if (line.index != current) {
          database.MoveBy(line.index - current);
          drawer.DrawGroupHeading(line.level, line.column, line.continued);
          database.MoveBy(current - line.index);
        } else {
          drawer.DrawGroupHeading(line.level, line.column, line.continued);
        }
        break;
      case ReportLine::Kind::Subtotal:
        drawer.DrawGroupSubtotals(line.level, line.column,
                                  page.subtotals[static_cast<size_t>(line.index)]);
        break;
      case ReportLine::Kind::Gap:
        drawer.SkipRow();
        break;
      case ReportLine::Kind::Totals:
        drawer.DrawColumnTotals();  // summed when the page was fitted
        break;
      case ReportLine::Kind::Record:
        drawer.DrawRecordRow();
        if (printMode && stop.Requested()) {
          AbortCanceledJob();
          return false;
        }
        database.NextRecord();
        ++current;
        break;
    }
  }
  return true;
}

std::vector<std::vector<double>> ReportEngine::PageFigures(const RenderPlan& plan, int first,
                                                           int count) {
  if (!HasFigures(plan.columns))
    return {};
  // A percent of the whole needs the sums over every record before the first page is drawn:
  // the engine's sums where it forms them (on the server for a server's result).
  std::vector<int> summed;
  for (size_t j = 0; j < plan.columns.size(); ++j) {
    const DisplayedColumn& column = plan.columns[j];
    if (ShowsFigure(column) && column.Figure != CellFigure::Running)
      summed.push_back(static_cast<int>(j));
  }
  std::vector<double> whole(plan.columns.size(), 0.0);
  if (!summed.empty()) {
    const std::vector<double> sums =
        wholeSums_.Figures(session_.Database(), summed,
                           std::vector<TotalKind>(summed.size(), TotalKind::Sum), plan.records);
    for (size_t i = 0; i < summed.size(); ++i)
      whole[static_cast<size_t>(summed[i])] = sums[i];
  }
  return FormPageFigures(session_.Database(), plan.columns, whole, first, count, plan.records);
}

void ReportEngine::SumTotals(RenderPlan& plan) {
  std::vector<int> summed;
  std::vector<TotalKind> kinds;
  for (size_t j = 0; j < plan.columns.size(); ++j) {
    // Only the totals line shows a figure: every other column would cost a walk for nothing.
    if (ShowsTotal(plan.columns[j])) {
      summed.push_back(static_cast<int>(j));
      kinds.push_back(plan.columns[j].Kind);
    }
  }
  const std::vector<double> figures =
      totals_.Figures(session_.Database(), summed, kinds, plan.records);
  for (size_t i = 0; i < summed.size(); ++i)
    plan.columns[static_cast<size_t>(summed[i])].Accumulator = figures[i];
}

}  // namespace qdl
