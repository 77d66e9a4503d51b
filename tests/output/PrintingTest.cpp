// Tests of printing on a test printer.
#include "ReportFixture.h"
#include "support/PrintValues.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportFixture;
using Kind = CanvasCall::Kind;

// On the 300 dpi test printer (2400 x 3150 pixels) fonts sized for the 96 dpi screen become
// cells of round(e x 300 / 96) pixels: the body 13 -> 41, so rows of 48 and 57 rows a page.
constexpr int RowsPerPrintedPage = 57;

// A printing report of n names that records the status texts as they are set.
struct PrintFixture : ReportFixture {
  QStringList statuses;
  int repaintRequests = 0;

  // The records are opened before the connections are made, so nothing set while opening lands in
  // statuses. The lambdas capture this, so a fixture must stay where it was built and not be
  // copied or moved.
  explicit PrintFixture(int records) {
    OpenNames(records);
    QObject::connect(&session, &ReportSession::StatusChanged,
                     [this] { statuses.append(session.Status()); });
    QObject::connect(&session, &ReportSession::PreviewRepaintRequested,
                     [this] { ++repaintRequests; });
  }

  // The prompter's answer has to be in place before rendering starts, because RenderReport asks
  // for the print range while it runs. An empty choice stands for a dismissed dialog. The page
  // arguments are 0 and 0, since the range comes from the choice; a preview passes its page number
  // twice.
  RenderOutcome Print(std::optional<PrintChoice> choice) {
    prompter.AnswerPrint(choice);
    return engine.RenderReport(printer.PrinterCanvas(), 0, 0, stop);
  }
  // What the print button does while a job runs.
  void ClickCancel() {
    // The request is what ends the job; the label set next just informs the user.
    // TheStopRequestAbortsTheJobWhateverTheLabelSays keeps the two apart.
    stop.Request();
    session.SetStatus(QStringLiteral("Canceling..."));
  }
  StopToken stop;
  RenderOutcome PrintPages(int from, int to) {
    return Print(PrintChoice{PrintRangeKind::Pages, from, to});
  }

  // The footers printed, one per page.
  QStringList Footers() const {
    // Picks the recorded texts that contain the footer's date and page prefix. The date is the
    // fixture engine's fixed today, so this prefix must change together with it and with FooterOf.
    return printer.Recorder().Texts().filter(QStringLiteral("Monday, December 21, 2026, Page "));
  }
  QStringList Events() const { return printer.Events(); }
  void ExpectIdleControls() const {
    EXPECT_EQ(session.PrintCaption(), QStringLiteral("&Print"));
    EXPECT_TRUE(session.PrintMenuEnabled());
    EXPECT_EQ(prompter.BusyDepth(), 0);
  }
};

QString FooterOf(int page) {
  return QStringLiteral("Monday, December 21, 2026, Page %1").arg(page);
}

TEST(PrintingTest, AllPagesArePrintedInOneJob) {
  PrintFixture f(2 * RowsPerPrintedPage + 6);
  int checks = 0;
  f.prompter.OnProcessEvents([&] {
    // While the job runs the button cancels and the menu item is disabled.
    EXPECT_EQ(f.session.PrintCaption(), QStringLiteral("&Cancel"));
    EXPECT_FALSE(f.session.PrintMenuEnabled());
    EXPECT_EQ(f.prompter.BusyDepth(), 1);
    ++checks;
  });
  const RenderOutcome outcome = f.Print(PrintChoice{PrintRangeKind::All, 1, 1});
  EXPECT_EQ(outcome.result, RenderResult::Drawn);
  // Three pages have two changes between them, and the handler runs at those. The end of the job
  // does not call it again.
  EXPECT_EQ(checks, 2) << "input is handled whenever a page goes to the spooler";
  // StartJob already begins the first page, so three pages need two NewPage events.
  EXPECT_EQ(f.Events(), (QStringList{"StartJob", "NewPage", "NewPage", "EndJob"}));
  EXPECT_EQ(f.Footers(), (QStringList{FooterOf(1), FooterOf(2), FooterOf(3)}));
  EXPECT_EQ(f.statuses, (QStringList{"Printing Page 1", "Printing Page 2", "Printing Page 3",
                                     "Report Printed"}));
  f.ExpectIdleControls();
  // The dialog starts at 1 to 1 and accepts up to 32767 rather than the report's page count of 3,
  // so a choice can lie beyond the last page; RangesAreClampedToTheReport covers that.
  EXPECT_EQ(f.prompter.LastPrintRequest().fromPage, 1);
  EXPECT_EQ(f.prompter.LastPrintRequest().toPage, 1);
  EXPECT_EQ(f.prompter.LastPrintRequest().minPage, 1);
  EXPECT_EQ(f.prompter.LastPrintRequest().maxPage, 32767);
  EXPECT_TRUE(f.prompter.LastPrintRequest().allowPageNumbers);
  EXPECT_TRUE(f.prompter.LastPrintRequest().allowSelection);
  // The printer canvas is not cleared: paper starts white.
  EXPECT_TRUE(f.printer.Recorder().CallsOf(Kind::Fill).empty());
  EXPECT_TRUE(f.preview.Calls().empty());
}

// Printer queues and PDF printers show the job by the report's title.
TEST(PrintingTest, TheJobIsNamedForTheReportTitle) {
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("Umsätze – März"), QStringLiteral("Umsätze – März")},
      {QStringLiteral("  "), QStringLiteral("Quendel report")},
  };
  for (const auto& [title, name] : cases) {
    SCOPED_TRACE(title.toStdString());
    PrintFixture f(3);
    f.session.Settings().Set(SettingIndex::Title, title);
    EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Drawn);
    EXPECT_EQ(f.printer.DocumentName(), name);
  }
}

TEST(PrintingTest, PrinterFontsAreScaledToThePrinter) {
  PrintFixture f(3);
  f.Print(PrintChoice{PrintRangeKind::All, 1, 1});
  EXPECT_EQ(f.printer.Recorder().TextCall(QStringLiteral("Row 1")).font,
            (CanvasFont{QStringLiteral("Times New Roman"), 41, 300, false, false}));
  EXPECT_EQ(f.printer.Recorder().TextCall(QStringLiteral("Title")).font.height,
            84);  // 27 x 300 / 96 = 84.4
  // The layout is the printer's: margins of 90 pixels, rows of 48.
  const CanvasCall row = f.printer.Recorder().TextCall(QStringLiteral("Row 2"));
  EXPECT_EQ(row.rect.left, 90);
  EXPECT_EQ(row.rect.bottom - row.rect.top, 48);
}

TEST(PrintingTest, RangesAreClampedToTheReport) {
  // A bound past the end is pulled back to the last page: 2 to 99 becomes 2 to 5, and 9 to 12
  // becomes 5 to 5, which prints page 5 and not an empty job. Selection ignores its 1 and 1 and
  // prints the current page.
  const struct {
    PrintChoice choice;
    int currentPage;
    QStringList footers;
  } cases[] = {
      {{PrintRangeKind::Pages, 2, 99}, 1, {FooterOf(2), FooterOf(3), FooterOf(4), FooterOf(5)}},
      {{PrintRangeKind::Pages, 9, 12}, 1, {FooterOf(5)}},
      {{PrintRangeKind::Selection, 1, 1}, 4, {FooterOf(4)}},
      {{PrintRangeKind::Pages, 3, 3}, 1, {FooterOf(3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    PrintFixture f(4 * RowsPerPrintedPage + 1);  // 5 pages
    // The page box supplies the current page, which decides the result in the Selection case
    // alone; the page ranges run with it at 1.
    f.session.SetPageBox(QString::number(c.currentPage));
    EXPECT_EQ(f.Print(c.choice).result, RenderResult::Drawn);
    EXPECT_EQ(f.Footers(), c.footers);
    EXPECT_EQ(f.printer.PagesStarted(), c.footers.size());
    EXPECT_EQ(f.session.Status(), QStringLiteral("Report Printed"));
  }
}

TEST(PrintingTest, ARangeFromFiveToThreeOpensAndClosesAnEmptyJob) {
  // Both 5 and 3 lie within the six pages, so clamping changes neither. The reversed range is not
  // swapped; it holds no page, and the job still opens, closes and reports success.
  PrintFixture f(6 * RowsPerPrintedPage);
  EXPECT_EQ(f.PrintPages(5, 3).result, RenderResult::Drawn);
  EXPECT_EQ(f.Events(), (QStringList{"StartJob", "EndJob"}));
  const std::vector<CanvasCall>& calls = f.printer.Recorder().Calls();
  const auto start = std::find_if(calls.begin(), calls.end(),
                                  [](const CanvasCall& c) { return c.kind == Kind::Mark; });
  ASSERT_NE(start, calls.end());
  for (auto it = start; it != calls.end(); ++it) {
    EXPECT_TRUE(it->kind == Kind::Mark || it->kind == Kind::MoveTo) << "nothing drawn in the job";
  }
  EXPECT_EQ(f.session.Status(), QStringLiteral("Report Printed"));
  f.ExpectIdleControls();
}

TEST(PrintingTest, TheReportsOrientationOverridesThePrinters) {
  PrintFixture f(3);
  // The printer starts the other way round, so Landscape can come from the report's setting alone.
  f.printer.SetOrientation(PageOrientation::Portrait);
  f.Set(SettingIndex::PageOrient, QStringLiteral("L"));
  f.Print(PrintChoice{PrintRangeKind::All, 1, 1});
  EXPECT_EQ(f.printer.Orientation(), PageOrientation::Landscape);
  // The footer rule spans the landscape page: 3150 - 2 x 90.
  const std::vector<CanvasCall> rules = f.printer.Recorder().CallsOf(Kind::Rectangle);
  ASSERT_FALSE(rules.empty());
  EXPECT_EQ(rules.back().rect.right - rules.back().rect.left, 3150 - 180);
  f.Set(SettingIndex::PageOrient, QStringLiteral("P"));
  f.Print(PrintChoice{PrintRangeKind::All, 1, 1});
  EXPECT_EQ(f.printer.Orientation(), PageOrientation::Portrait);
}

TEST(PrintingTest, CancellingTheDialogChangesNothing) {
  PrintFixture f(3);
  f.session.SetStatus(QStringLiteral("Page 1 of 1"));
  f.statuses.clear();
  EXPECT_EQ(f.Print(std::nullopt).result, RenderResult::DialogCancelled);
  EXPECT_TRUE(f.Events().isEmpty());
  EXPECT_TRUE(f.statuses.isEmpty());
  EXPECT_EQ(f.prompter.BusyCount(), 0);
  f.ExpectIdleControls();
}

TEST(PrintingTest, CancelDuringATwentyPageJobAbortsIt) {
  PrintFixture f(20 * RowsPerPrintedPage);
  // Counts page changes: the first call comes between pages 1 and 2, the second between 2 and 3,
  // where the cancel is placed.
  int handed = 0;
  f.prompter.OnProcessEvents([&] {
    // The user clicks Cancel while page 3 is handed over.
    if (++handed == 2)
      f.ClickCancel();
  });
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Canceled);
  EXPECT_EQ(f.Events(), (QStringList{"StartJob", "NewPage", "NewPage", "AbortJob"}));
  // Page 3 is begun with "Canceling..." left standing, and its first row is the last drawn.
  EXPECT_EQ(f.statuses, (QStringList{"Printing Page 1", "Printing Page 2", "Canceling...",
                                     "Printing Canceled"}));
  // Row 115, the first of page 3: 2 x 57 + 1. The stop takes effect once that row is drawn, so the
  // other 56 rows of the page are missing.
  EXPECT_EQ(f.printer.Recorder().Texts().filter(QStringLiteral("Row ")).last(),
            QStringLiteral("Row %1").arg(2 * RowsPerPrintedPage + 1));
  EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Canceled"));
  f.ExpectIdleControls();
}

// The print button's request stops the job whatever the label shows: in German the window's
// "Canceling..." is another text than the engine's own.
TEST(PrintingTest, TheStopRequestAbortsTheJobWhateverTheLabelSays) {
  PrintFixture f(20 * RowsPerPrintedPage);
  int handed = 0;
  f.prompter.OnProcessEvents([&] {
    if (++handed == 2) {
      f.stop.Request();
      f.session.SetStatus(QStringLiteral("Wird abgebrochen …"));
    }
  });
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Canceled);
  EXPECT_EQ(f.Events(), (QStringList{"StartJob", "NewPage", "NewPage", "AbortJob"}));
  // "Printing Page 3" is absent here too, although the standing label is not the engine's
  // "Canceling...": the request, not the text, holds the page status back.
  EXPECT_EQ(f.statuses, (QStringList{"Printing Page 1", "Printing Page 2", "Wird abgebrochen …",
                                     "Printing Canceled"}));
  f.ExpectIdleControls();
}

TEST(PrintingTest, APrinterThatFailsToStartIsAPrintingError) {
  PrintFixture f(3);
  f.printer.FailStartWith(QStringLiteral("The printer is out of paper."));
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Failed);
  // A failure in StartJob comes before the first page, so no "Printing Page 1" is set, and with no
  // job running there is nothing to abort: the event list stops at StartJob.
  EXPECT_EQ(f.statuses, (QStringList{"Printing Error"}));
  EXPECT_EQ(f.prompter.Messages(), (QStringList{"The printer is out of paper."}));
  EXPECT_EQ(f.Events(), (QStringList{"StartJob"}));
  f.ExpectIdleControls();
}

TEST(PrintingTest, AnErrorDuringTheJobAbortsIt) {
  PrintFixture f(3 * RowsPerPrintedPage);
  // Record 62 lies on page 2, which takes records 58 to 114, so one page change has happened when
  // the read fails.
  f.database.FailReadAt(RowsPerPrintedPage + 5, QStringLiteral("Lost the connection"));
  // -1 is no possible depth, so the check below fails if "Canceling..." does not appear.
  int busyWhileShowing = -1;
  f.prompter.OnProcessEvents([] {});
  QObject::connect(&f.session, &ReportSession::StatusChanged, [&] {
    if (f.session.Status() == QLatin1String("Canceling..."))
      busyWhileShowing = f.prompter.BusyDepth();
  });
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Failed);
  // The error status comes first; the abort then sets its own texts, so "Printing Canceled" is the
  // last one although the outcome is Failed.
  EXPECT_EQ(f.statuses, (QStringList{"Printing Page 1", "Printing Page 2", "Printing Error",
                                     "Canceling...", "Printing Canceled"}));
  EXPECT_EQ(f.prompter.Messages(), (QStringList{"Lost the connection"}));
  EXPECT_EQ(busyWhileShowing, 1) << "the busy cursor returns for the abort";
  EXPECT_EQ(f.Events(), (QStringList{"StartJob", "NewPage", "AbortJob"}));
  f.ExpectIdleControls();
}

TEST(PrintingTest, AFontErrorAfterTheDialogRestoresThePrintControls) {
  PrintFixture f(3);
  // The setting holds size, name and style between backslashes, and "huge" is no number. The
  // exception leaves Print instead of becoming an outcome, so caption, menu, busy cursor and the
  // engine's busy state must be restored on the way out.
  f.Set(SettingIndex::FontTitle, QStringLiteral("huge\\Arial\\1"));
  EXPECT_THROW(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}), ConversionError);
  EXPECT_TRUE(f.Events().isEmpty());
  f.ExpectIdleControls();
  EXPECT_FALSE(f.engine.Busy());
}

TEST(PrintingTest, RefusalsShowNoDialogAndAskThePreviewToShowThem) {
  // No answer is given to the prompter and no stop token passed, since the refusal comes before
  // the dialog.
  PrintFixture f(0);
  EXPECT_EQ(f.engine.RenderReport(f.printer.PrinterCanvas(), 0, 0).result, RenderResult::Refused);
  EXPECT_EQ(f.session.Status(), QStringLiteral("0 Records"));
  EXPECT_TRUE(f.prompter.Log().empty()) << "no print dialog";
  EXPECT_EQ(f.repaintRequests, 1);
  // The repainted preview meets the same check and writes its message.
  f.Preview(1);
  EXPECT_TRUE(f.preview.HasText(
      QStringLiteral("ERROR: No records were found that match your search criteria.")));
  EXPECT_TRUE(f.printer.Recorder().CallsOf(Kind::Text).empty());
}

TEST(PrintingTest, ALayoutWithoutRoomForARowIsRefusedWithAMessage) {
  PrintFixture f(3);
  // Margins of 6 and 6 inches ask for 12, while the page is 3150 / 300 = 10.5 inches high.
  f.Set(SettingIndex::PageTop, QStringLiteral("6"));
  f.Set(SettingIndex::PageBottom, QStringLiteral("6"));
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Refused);
  EXPECT_EQ(f.prompter.Messages(),
            (QStringList{"ERROR: The margins and fonts leave no room for a body row."}));
  EXPECT_EQ(f.session.Status(), QStringLiteral("Layout Error"));
  EXPECT_TRUE(f.Events().isEmpty());
  f.ExpectIdleControls();
}

TEST(PrintingTest, APreviewRepaintDuringTheJobWaitsForItsEnd) {
  PrintFixture f(3 * RowsPerPrintedPage);
  std::vector<RenderResult> during;
  // Rendering the preview from inside the job is what a paint event does when input is handled
  // between pages. Both share one query result, so drawing now would move the job's current
  // record.
  f.prompter.OnProcessEvents([&] { during.push_back(f.Preview(1).result); });
  EXPECT_EQ(f.Print(PrintChoice{PrintRangeKind::All, 1, 1}).result, RenderResult::Drawn);
  EXPECT_EQ(during, (std::vector<RenderResult>{RenderResult::Deferred, RenderResult::Deferred}));
  EXPECT_TRUE(f.preview.Calls().empty());
  EXPECT_EQ(f.repaintRequests, 1) << "one repaint once the job is over";
  EXPECT_EQ(f.Footers(), (QStringList{FooterOf(1), FooterOf(2), FooterOf(3)}));
  EXPECT_EQ(f.printer.Recorder().Texts().filter(QStringLiteral("Row ")).size(),
            3 * RowsPerPrintedPage)
      << "the deferred repaint moved no record of the job";
}

TEST(PrintingTest, APrintRangeReplacesTheDialog) {
  PrintFixture f(3 * RowsPerPrintedPage);
  // An end of 0 means up to the last page: 2 to 0 prints 2 and 3, whereas the range 5 to 3 prints
  // nothing.
  EXPECT_EQ(f.engine.PrintRange(PrintChoice{PrintRangeKind::Pages, 2, 0}).result,
            RenderResult::Drawn);
  EXPECT_EQ(f.Footers(), (QStringList{FooterOf(2), FooterOf(3)}));
  EXPECT_TRUE(f.prompter.Log().empty());
}

}  // namespace
}  // namespace qdl
