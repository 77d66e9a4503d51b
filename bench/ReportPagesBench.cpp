// Report output on large results, for report-benchmark.sh:
//   qdl-bench-report pages DATA_DIR   first and last preview page of a 1,000,000-row report
//   qdl-bench-report groups DATA_DIR  the same, grouped by SHIPVIA with subtotals
//   qdl-bench-report report DATA_DIR TABLE OUT.QDL [SORTED]   writes a report file of five
//     columns, the last totalled; with SORTED, ordered on that one (9-1)
//   qdl-bench-report server CONFIG ALIAS TABLE [SORTED]   first and last preview page of a
//     report over a server table, with the peak memory after each; with SORTED, ordered on
//     that column (9-1)
// DATA_DIR holds the tables of qdl-sample-gen.
#include "Figures.h"
#include "database/engine/EngineAccess.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "definition/TableOperations.h"
#include "files/ReportFile.h"
#include "output/PageMeasures.h"
#include "output/PainterCanvas.h"
#include "output/ReportEngine.h"
#include "platform/ConsolePrompter.h"
#include "reportsql/RegenerateSql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <QFile>

#include <cstdio>

namespace {

using namespace qdl;

// A report of five columns of a table; the last one totalled.
void BuildReport(ReportSession& session, const QString& directory, const QString& table,
                 const QStringList& fields) {
  // The definition is set up and emptied before the table is added, and the table is added before
  // a cell is written, because the alias, location and field types below are read back from the
  // session's table list.
  InitDefinition(session.Definition());
  ClearDefinition(session);
  if (!AddTable(session, directory, table, QString()))
    throw std::runtime_error("the table cannot be read");
  const QString alias = session.Tables().Text(1);
  StringGrid& grid = session.FieldGrid();
  for (int i = 0; i < fields.size(); ++i) {
    // 0 can mean "not found" because list lines count from 1. The comparison is exact, so a field
    // name in another case is not found and the build stops with an exception.
    int item = 0;
    for (int n = 2; n <= session.Tables().ItemCount(); ++n) {
      if (session.Tables().Text(n) == fields.at(i))
        item = n;
    }
    if (item == 0)
      throw std::runtime_error("no such field");
    const QString descriptor = session.Tables().HiddenLine(item - 1);
    // Grid columns count from 1 in the order of fields. Callers rely on this when they set the
    // sorting of a column afterwards.
    const int column = i + 1;
    grid.SetCell(column, FieldRow::Header, fields.at(i));
    grid.SetCell(column, FieldRow::Table, alias);
    grid.SetCell(column, FieldRow::Field, fields.at(i));
    grid.SetCell(column, FieldRow::Show, QStringLiteral("Show"));
    grid.SetCell(column, FieldRow::Sort, QStringLiteral("None"));
    grid.SetCell(column, FieldRow::Location, session.Tables().HiddenLine(0));
    // The type is the part of the descriptor before its first colon.
    grid.SetCell(column, FieldRow::Type, descriptor.section(QLatin1Char(':'), 0, 0));
    grid.SetCell(column, FieldRow::Length, QStringLiteral("12"));
    grid.SetCell(column, FieldRow::Align,
                 i == 0 ? QStringLiteral("Left") : QStringLiteral("Right"));
    grid.SetCell(column, FieldRow::Total,
                 i + 1 == fields.size() ? QStringLiteral("Column") : QStringLiteral("None"));
  }
}

// Milliseconds of one preview render of a page into a page image at 96 dpi.
double RenderMilliseconds(ReportSession& session, ReportEngine& engine, int page, int* shownPage) {
  // Image, painter and canvas are prepared before the timer starts, so allocating and filling the
  // page is not part of the figure. The fill is needed because a new QImage has undefined pixels.
  const QSize size = PreviewSheetAt(96, LocaleSheet(true)).paintBox;
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterCanvas canvas(image, 96);
  canvas.Attach(&painter);
  QElapsedTimer timer;
  timer.start();
  // First and last page are the same number, so one page is drawn. The page the session then
  // reports goes back through shownPage; callers ask for a page far past the end and learn the
  // last page from it.
  engine.RenderReport(canvas, page, page);
  // Dividing nanoseconds as a double keeps the fraction: 1,500,000 ns gives 1.5 ms.
  const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  *shownPage = session.CurrentPage();
  return elapsed;
}

// Times the query, then one render each of page 1 and the last page, then the mean of repeated
// renders of both. The first renders are reported apart because they include work done once, such
// as summing the totals.
int Pages(const QString& data, bool grouped) {
  auto engine = db::EngineAccess::FromConfigFile(QDir(data).filePath(QStringLiteral("bench.ini")));
  ConsolePrompter prompter;
  ReportSession session(*engine, prompter);
  BuildReport(session, QStringLiteral("BENCH"), QStringLiteral("ORDERS.DBF"),
              {QStringLiteral("ORDERNO"), QStringLiteral("CUSTNO"), QStringLiteral("SALEDATE"),
               QStringLiteral("SHIPVIA"), QStringLiteral("AMOUNT")});
  if (grouped) {
    // Column 4 is SHIPVIA, the fourth name passed to BuildReport; reordering that list would group
    // on another field.
    session.FieldGrid().SetCell(4, FieldRow::Sort, QStringLiteral("A-Z"));
    session.FieldGrid().SetCell(4, FieldRow::Spare, QStringLiteral("Group"));
  }
  QElapsedTimer timer;
  timer.start();
  RegenerateSql(session, true);
  std::printf("query of %d records: %lld ms\n", engine->RecordCount(),
              static_cast<long long>(timer.elapsed()));
  // One ReportEngine serves all the renders below, so what it keeps from the first ones benefits
  // the repeated ones.
  ReportEngine reports(session, ReportEnvironment{nullptr, 96});
  int shown = 0;
  const double firstTime = RenderMilliseconds(session, reports, 1, &shown);
  const double lastFirstTime = RenderMilliseconds(session, reports, 10000000, &shown);
  // Kept apart from shown, which each later render overwrites.
  const int last = shown;
  std::printf("page 1 once%s: %s ms; page %d once, summing the totals: %s ms\n",
              grouped ? " (laying the groups out)" : "", bench::Fixed(firstTime, 2).c_str(), last,
              bench::Fixed(lastFirstTime, 2).c_str());
  double first = 0;
  double lastPage = 0;
  constexpr int runs = 20;
  // The two pages alternate, so neither is ever rendered directly after itself.
  for (int i = 0; i < runs; ++i) {
    first += RenderMilliseconds(session, reports, 1, &shown);
    lastPage += RenderMilliseconds(session, reports, last, &shown);
  }
  // The sums become means here, before the ratio is printed: means of 2 ms and 3 ms print 1.50.
  first /= runs;
  lastPage /= runs;
  std::printf("page 1: %s ms, page %d: %s ms (mean of %d), ratio %s\n",
              bench::Fixed(first, 2).c_str(), last, bench::Fixed(lastPage, 2).c_str(), runs,
              bench::Fixed(lastPage / first, 2).c_str());
  return 0;
}

// The peak resident memory of the process so far, in MB.
double PeakMegabytes() {
  // This Linux file is the only source of the figure; where it cannot be opened the result is 0.
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // For "VmHWM:   204800 kB" the six characters of the label are cut, the rest is trimmed and
    // split at the blank, and 204800 / 1024 gives 200 MB.
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  }
  return 0;
}

// Times a report over a server table from building the definition to the first page, then the last
// page and some repeats. The peak is a high-water mark that never falls, so the difference between
// two printed peaks is what the steps between them added.
int ServerPages(const QString& config, const QString& alias, const QString& table,
                const QString& sorted) {
  auto engine = db::EngineAccess::FromConfigFile(config);
  ConsolePrompter prompter;
  ReportSession session(*engine, prompter);
  QElapsedTimer timer;
  timer.start();
  // The names are in lower case, and both BuildReport and the check of sorted below compare them
  // exactly.
  const QStringList fields = {QStringLiteral("orderno"), QStringLiteral("custno"),
                              QStringLiteral("saledate"), QStringLiteral("shipvia"),
                              QStringLiteral("amount")};
  BuildReport(session, alias, table, fields);
  // A missing or unknown sort field leaves the report unsorted without a message. For "amount",
  // index 4 becomes grid column 5.
  if (fields.contains(sorted))
    session.FieldGrid().SetCell(fields.indexOf(sorted) + 1, FieldRow::Sort, QStringLiteral("9-1"));
  RegenerateSql(session, true);
  ReportEngine reports(session, ReportEnvironment{nullptr, 96});
  int shown = 0;
  const double first = RenderMilliseconds(session, reports, 1, &shown);
  std::printf("first page: %lld ms from the start (page rendered in %s ms), peak %s MB\n",
              static_cast<long long>(timer.elapsed()), bench::Fixed(first, 0).c_str(),
              bench::Fixed(PeakMegabytes(), 0).c_str());
  const double last = RenderMilliseconds(session, reports, 10000000, &shown);
  std::printf("last page %d once, with the totals: %s ms, peak %s MB\n", shown,
              bench::Fixed(last, 0).c_str(), bench::Fixed(PeakMegabytes(), 0).c_str());
  // Copied because the next renders write their own page into shown. The middle page uses
  // whole-number division: of 27,001 pages it is 13,500.
  const int lastPage = shown;
  const double again = RenderMilliseconds(session, reports, lastPage, &shown);
  const double middle = RenderMilliseconds(session, reports, lastPage / 2, &shown);
  const double firstAgain = RenderMilliseconds(session, reports, 1, &shown);
  std::printf("again: page %d %s ms, page %d %s ms, page 1 %s ms; %d records, peak %s MB\n",
              lastPage, bench::Fixed(again, 1).c_str(), lastPage / 2,
              bench::Fixed(middle, 1).c_str(), bench::Fixed(firstAgain, 1).c_str(),
              engine->RecordCount(), bench::Fixed(PeakMegabytes(), 0).c_str());
  return 0;
}

// Writes the report of the five fields of table, sorted descending on the field sorted, or,
// when grouped, ascending and grouped on it.
int WriteReport(const QString& data, const QString& table, const QString& out,
                const QString& sorted, bool grouped = false) {
  auto engine = db::EngineAccess::FromConfigFile(QDir(data).filePath(QStringLiteral("bench.ini")));
  ConsolePrompter prompter;
  ReportSession session(*engine, prompter);
  const QStringList fields = {QStringLiteral("ORDERNO"), QStringLiteral("CUSTNO"),
                              QStringLiteral("SALEDATE"), QStringLiteral("SHIPVIA"),
                              QStringLiteral("AMOUNT")};
  BuildReport(session, QStringLiteral("BENCH"), table, fields);
  // A name outside the five fields is ignored: the file is still written, neither sorted nor
  // grouped.
  if (fields.contains(sorted)) {
    const int column = static_cast<int>(fields.indexOf(sorted)) + 1;
    session.FieldGrid().SetCell(column, FieldRow::Sort,
                                grouped ? QStringLiteral("A-Z") : QStringLiteral("9-1"));
    if (grouped)
      session.FieldGrid().SetCell(column, FieldRow::Spare, QStringLiteral("Group"));
  }
  session.Settings().Set(SettingIndex::Title, QStringLiteral("Orders"));
  session.Settings().Set(SettingIndex::SubTitle, QString());
  // Only the definition is written; the report's query is never run here.
  WriteReportFile(session.Definition(), out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QGuiApplication is constructed, which picks its platform plugin then. The
  // offscreen one lets the benchmark run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  try {
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("pages"))
      return Pages(arguments.at(2), false);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("groups"))
      return Pages(arguments.at(2), true);
    // The counts include the program name: "server" with its three operands makes 5, and SORTED
    // makes 6. value(5) gives an empty string when SORTED is left out, which matches no field.
    if ((arguments.size() == 5 || arguments.size() == 6) &&
        arguments.at(1) == QLatin1String("server")) {
      return ServerPages(arguments.at(2), arguments.at(3), arguments.at(4), arguments.value(5));
    }
    if ((arguments.size() == 5 || arguments.size() == 6) &&
        arguments.at(1) == QLatin1String("report")) {
      return WriteReport(arguments.at(2), arguments.at(3), arguments.at(4), arguments.value(5));
    }
    // The field is required here, unlike for "report", so exactly 6 arguments are accepted.
    if (arguments.size() == 6 && arguments.at(1) == QLatin1String("grouped-report"))
      return WriteReport(arguments.at(2), arguments.at(3), arguments.at(4), arguments.at(5), true);
  } catch (const std::exception& error) {
    // The exceptions thrown by BuildReport for an unreadable table or an unknown field end up
    // here.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  // Reached when no mode matched or the number of arguments was wrong; status 2 tells this from a
  // failed run, which returns 1.
  std::fprintf(
      stderr,
      "usage: qdl-bench-report pages|groups DATA_DIR | report DATA_DIR TABLE OUT.QDL [SORTED] | "
      "grouped-report DATA_DIR TABLE OUT.QDL FIELD | server CONFIG ALIAS TABLE [SORTED]\n");
  return 2;
}
