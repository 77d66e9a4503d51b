// Tests of printing reports to PDF files.
#include "ReportFixture.h"
#include "output/BatchOutput.h"
#include "output/QtPrinterDevice.h"
#include "support/PrintValues.h"
#include "support/SmallFileSystem.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <iostream>

namespace qdl {
namespace {

using test::ReportFixture;

// The number of pages of a PDF file: its page objects.
int PdfPageCount(const QString& path) {
  QFile file(path);
  // -1 keeps a file that cannot be opened apart from one without pages.
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  // Latin-1 turns each byte into one character, so the binary parts of the file do no harm to the
  // search.
  const QString content = QString::fromLatin1(file.readAll());
  // The part after Page keeps out /Type /Pages, the nodes of the page tree. Page objects are found
  // only where they stand uncompressed in the file.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  return static_cast<int>(content.count(page));
}

// The text of one page, through pdftotext when it is installed.
std::optional<QString> PdfText(const QString& path, int page) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // No value means that the tool is not installed; callers then leave out their checks of the
  // text.
  if (tool.isEmpty())
    return std::nullopt;
  QProcess process;
  // The same number as first and last page selects a single page, and the final dash sends the
  // text to standard output.
  process.start(tool,
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                 QString::number(page), QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A report of n names printed through a Qt PDF printer on Letter paper.
struct PdfFixture : ReportFixture {
  test::TempDir dir;
  QString path = dir.File(QStringLiteral("report.pdf"));
  QPrinter qtPrinter{QPrinter::HighResolution};
  // Device and engine are made in the constructor body, after the printer has its format, file and
  // paper.
  std::optional<QtPrinterDevice> device;
  std::optional<ReportEngine> pdfEngine;
  QStringList statuses;

  explicit PdfFixture(int records, const QString& target = QString()) {
    OpenNames(records);
    qtPrinter.setOutputFormat(QPrinter::PdfFormat);
    qtPrinter.setOutputFileName(target.isEmpty() ? path : target);
    qtPrinter.setPageSize(QPageSize(QPageSize::Letter));
    device.emplace(qtPrinter);
    pdfEngine.emplace(session, ReportEnvironment{&*device, 96, [] { return QDate(2026, 12, 21); }});
    // Keeps the statuses in order, because the final status replaces the progress texts in the
    // session before a test can look at them.
    QObject::connect(&session, &ReportSession::StatusChanged,
                     [this] { statuses.append(session.Status()); });
  }

  RenderOutcome Print(PrintChoice choice) {
    prompter.AnswerPrint(choice);
    return pdfEngine->RenderReport(device->PrinterCanvas(), 0, 0, stop);
  }
  StopToken stop;
  // The page count the engine worked with: its last progress text.
  int PagesReported() const {
    // "Printing Page " has 14 characters, so "Printing Page 7" leaves "7". With no progress text
    // at all the count is 0.
    const QStringList progress = statuses.filter(QStringLiteral("Printing Page "));
    return progress.isEmpty() ? 0 : progress.last().mid(14).toInt();
  }
};

TEST(PdfPrintingTest, EveryPageOfTheReportBecomesAPdfPage) {
  PdfFixture f(300);
  EXPECT_EQ(f.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Drawn);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Report Printed"));
  EXPECT_GE(f.PagesReported(), 4);
  // Compares two independent counts: the page objects in the file and the engine's own progress.
  EXPECT_EQ(PdfPageCount(f.path), f.PagesReported());
  if (const auto first = PdfText(f.path, 1)) {
    EXPECT_TRUE(first->contains(QStringLiteral("Title"))) << first->toStdString();
    // The character after the 1 matters: "Row 1" alone would also be found in "Row 10".
    EXPECT_TRUE(first->contains(QStringLiteral("Row 1\n")) ||
                first->contains(QStringLiteral("Row 1 ")));
    EXPECT_TRUE(first->contains(QStringLiteral("Monday, December 21, 2026, Page 1")));
    // Used without a check of its own, since the tool was found a moment ago for the first page.
    const auto last = PdfText(f.path, f.PagesReported());
    EXPECT_TRUE(last->contains(QStringLiteral("Row 300")));
    EXPECT_TRUE(last->contains(QStringLiteral("Page %1").arg(f.PagesReported())));
  }
}

TEST(PdfPrintingTest, RangesAndTheSelectionPrintTheirPages) {
  int pages = 0;
  {
    // A full print first, to learn how many pages the report has on this machine.
    PdfFixture all(300);
    all.Print({PrintRangeKind::All, 1, 1});
    pages = PdfPageCount(all.path);
  }
  PdfFixture past(300);
  // The end of the range lies past the report and is cut to its last page. With 5 pages, 2 to 99
  // prints pages 2 to 5, which is pages - 1 = 4.
  past.Print({PrintRangeKind::Pages, 2, 99});
  EXPECT_EQ(PdfPageCount(past.path), pages - 1);
  if (const auto text = PdfText(past.path, 1)) {
    // The pages keep the numbers they have in the report, so the first page of this file says Page
    // 2.
    EXPECT_TRUE(text->contains(QStringLiteral("2026, Page 2")));
  }

  PdfFixture selection(300);
  // The selection is the page in the page box. The two numbers in the answer below say 1, and page
  // 3 is printed all the same.
  selection.session.SetPageBox(QStringLiteral("3"));
  selection.Print({PrintRangeKind::Selection, 1, 1});
  EXPECT_EQ(PdfPageCount(selection.path), 1);
  if (const auto text = PdfText(selection.path, 1)) {
    EXPECT_TRUE(text->contains(QStringLiteral("2026, Page 3")));
  }
}

TEST(PdfPrintingTest, AnEmptyRangeGivesAnEmptyJob) {
  PdfFixture f(300);
  // The range runs backwards and contains no page, which is not treated as an error.
  EXPECT_EQ(f.Print({PrintRangeKind::Pages, 5, 3}).result, RenderResult::Drawn);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Report Printed"));
  // Qt begins a page with every job: the file holds one blank page.
  EXPECT_EQ(PdfPageCount(f.path), 1);
  if (const auto text = PdfText(f.path, 1)) {
    EXPECT_TRUE(text->trimmed().isEmpty()) << text->toStdString();
  }
}

TEST(PdfPrintingTest, ACancelledJobLeavesNoFile) {
  PdfFixture f(2000);
  int handed = 0;
  f.prompter.OnProcessEvents([&] {
    // Requests the stop once, at the third round of event processing, when the job is already
    // under way.
    if (++handed == 3)
      f.stop.Request();
  });
  EXPECT_EQ(f.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Canceled);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Canceled"));
  EXPECT_EQ(f.session.PrintCaption(), QStringLiteral("&Print"));
  // Checks the target itself: the part printed before the stop must not remain as a file.
  EXPECT_FALSE(QFile::exists(f.path));
  EXPECT_FALSE(f.device->IsPrinting());
}

TEST(PdfPrintingTest, AFileThatCannotBeWrittenIsAPrintingError) {
  PdfFixture f(10, QStringLiteral("/nonexistent-quendel-dir/out.pdf"));
  EXPECT_EQ(f.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Failed);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Error"));
  EXPECT_EQ(
      f.prompter.Messages(),
      (QStringList{"The file /nonexistent-quendel-dir/out.pdf cannot be written: No such file "
                   "or directory."}));
  EXPECT_EQ(f.session.PrintCaption(), QStringLiteral("&Print"));
}

// Qt's PDF engine keeps quiet about failed writes; the file is checked for its end. A job that
// cannot finish its file leaves an earlier file of that name as it was, and no other file.
TEST(PdfPrintingTest, AFileCutShortIsAPrintingErrorAndKeepsTheEarlierFile) {
  struct Fault {
    const char* name;
    // The system error expected in the message. It also chooses how the fault is produced.
    int error;
  };
  for (const Fault fault : {Fault{"file size limit", EFBIG}, Fault{"full disk", ENOSPC}}) {
    SCOPED_TRACE(fault.name);
    test::TempDir dir;
    const QString folder = dir.File(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Declared before the fixture and outside the if, so the small file system lasts for the whole
    // round and goes after the printer that writes to it.
    std::optional<test::SmallFileSystem> small;
    if (fault.error == ENOSPC) {
      // Has to come before the earlier file is written: a file system mounted later would hide
      // what the folder held.
      small.emplace(folder, 64);
      if (!small->Mounted()) {
        std::cout << "skipped the full disk: mounting a tmpfs needs root\n";
        continue;
      }
    }
    const QString path = folder + QStringLiteral("/report.pdf");
    const QByteArray earlier("an earlier report");
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(earlier);
    }
    // Built before the fault is set up, so that it is the print job that meets the limit and not
    // the preparation.
    PdfFixture f(300, path);
    // The limit applies to the whole process, so the old one is kept and put back right after the
    // print, before the results are checked.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    if (small) {
      // Filled only now, when the earlier report is already in its place.
      small->Fill();
    } else {
      // By default this signal ends the process when a write passes the limit. With the signal
      // ignored, the write fails with EFBIG and the printer can report it.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit tight = previous;
      // Lowers the soft limit and leaves the hard one, so the old value can be restored without
      // special rights.
      tight.rlim_cur = 4096;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    const RenderResult result = f.Print({PrintRangeKind::All, 1, 1}).result;
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_EQ(result, RenderResult::Failed);
    EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Error"));
    // The system's own wording for the error is used, so the expected message fits the machine the
    // test runs on.
    EXPECT_EQ(f.prompter.Messages(),
              QStringList{QStringLiteral("The file %1 cannot be written: %2.")
                              .arg(path, qt_error_string(fault.error))});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // Hidden files are listed too, so a leftover whose name begins with a dot would be noticed. On
    // the full disk the filler is expected beside the report.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              small ? QStringList({QStringLiteral(".filler"), QStringLiteral("report.pdf")})
                    : QStringList(QStringLiteral("report.pdf")));
  }
}

TEST(PdfPrintingTest, AFinishedJobReplacesAnEarlierFileAndACanceledOneKeepsIt) {
  test::TempDir dir;
  const QString path = dir.File(QStringLiteral("report.pdf"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier report");
  }
  {
    // The cancelled job goes first, so the finished job after it still finds the earlier file to
    // replace.
    PdfFixture f(2000, path);
    int handed = 0;
    f.prompter.OnProcessEvents([&] {
      if (++handed == 3)
        f.stop.Request();
    });
    EXPECT_EQ(f.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Canceled);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("an earlier report"));
  }
  PdfFixture f(300, path);
  EXPECT_EQ(f.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Drawn);
  // The earlier file had no page objects, so a match with the engine's count shows that the new
  // report took its place.
  EXPECT_EQ(PdfPageCount(path), f.PagesReported());
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden),
            QStringList(QStringLiteral("report.pdf")));
}

TEST(PdfPrintingTest, BatchPrintingTakesARangeInPlaceOfTheDialog) {
  ReportFixture r;
  r.OpenNames(300);
  test::TempDir dir;
  const QString path = dir.File(QStringLiteral("batch.pdf"));
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  // 0 and 0 stand for the whole report, as the page count below shows.
  EXPECT_TRUE(PrintReportToPdf(r.session, path, 0, 0,
                               ReportEnvironment{nullptr, 96, [] { return QDate(2026, 12, 21); }}));
  const int pages = PdfPageCount(path);
  EXPECT_GE(pages, 4);
  // The prompter was not used at all: a batch print asks for no range.
  EXPECT_TRUE(r.prompter.Log().empty());
  EXPECT_TRUE(PrintReportToPdf(r.session, path, 2, 3));
  // Pages 2 and 3 replace the full print at the same path. The second page of the file is
  // therefore page 3 of the report.
  EXPECT_EQ(PdfPageCount(path), 2);
  if (const auto text = PdfText(path, 2)) {
    EXPECT_TRUE(text->contains(QStringLiteral(", Page 3")));
  }

  // Without records the print is refused with a message, and no file is made.
  ReportFixture empty;
  empty.OpenNames(0);
  const QString none = dir.File(QStringLiteral("none.pdf"));
  EXPECT_FALSE(PrintReportToPdf(empty.session, none, 0, 0));
  EXPECT_EQ(empty.prompter.Messages(),
            (QStringList{"ERROR: No records were found that match your search criteria."}));
  EXPECT_FALSE(QFile::exists(none));

  ReportFixture broken;
  broken.OpenNames(3);
  // The size in a font setting has to be a whole number; "ten" is reported by its text.
  broken.Set(SettingIndex::FontBody, QStringLiteral("ten\\Arial\\1"));
  EXPECT_FALSE(PrintReportToPdf(broken.session, dir.File(QStringLiteral("broken.pdf")), 0, 0));
  EXPECT_EQ(broken.prompter.Messages(), (QStringList{"'ten' is not a valid integer value"}));
}

// A font size from a hand-edited report file may be far above what a font can be made for: the
// report is refused for its layout, through the program's PDF writer and through Qt's printer.
TEST(PdfPrintingTest, HugeFontSizesAreALayoutErrorNotACrash) {
  test::TempDir dir;
  // 2147483647 is the largest 32-bit int, so scaling it to pixels in int arithmetic would
  // overflow. The negative size has to be refused as well.
  for (const char* size : {"5000", "100000", "2147483647", "-5000"}) {
    SCOPED_TRACE(size);
    const QString font = QString::fromLatin1(size) + QStringLiteral("\\Arial\\1");
    ReportFixture batch;
    batch.OpenNames(20);
    // The title font goes through the batch print here, and the body font through Qt's printer
    // below, so both settings are tried with each size.
    batch.Set(SettingIndex::FontTitle, font);
    EXPECT_FALSE(PrintReportToPdf(batch.session, dir.File(QStringLiteral("huge.pdf")), 0, 0));
    EXPECT_EQ(batch.prompter.Messages(),
              (QStringList{"ERROR: The margins and fonts leave no room for a body row."}));

    PdfFixture window(20);
    window.Set(SettingIndex::FontBody, font);
    EXPECT_EQ(window.Print({PrintRangeKind::All, 1, 1}).result, RenderResult::Refused);
  }
  // The largest size that still leaves room prints.
  ReportFixture large;
  large.OpenNames(20);
  large.Set(SettingIndex::FontTitle, QStringLiteral("300\\Arial\\1"));
  EXPECT_TRUE(PrintReportToPdf(large.session, dir.File(QStringLiteral("large.pdf")), 0, 0));
}

TEST(PdfPrintingTest, ARangePastTheLastPageIsRefused) {
  ReportFixture r;
  r.OpenNames(300);
  test::TempDir dir;
  const QString path = dir.File(QStringLiteral("past.pdf"));
  // A start past the end is refused, while an end past the last page is merely cut, as in the
  // range 2 to 99 above.
  EXPECT_FALSE(PrintReportToPdf(r.session, path, 500, 600));
  ASSERT_EQ(r.prompter.Messages().size(), 1);
  // Only the beginning is compared, because the number of pages that follows depends on the
  // layout.
  EXPECT_TRUE(r.prompter.Messages().first().startsWith(
      QStringLiteral("ERROR: Page 500 is past the end: the report has ")));
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace qdl
