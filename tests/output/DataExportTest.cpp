// Tests of exports into tables, CSV files and workbooks.
#include "ReportFixture.h"
#include "output/DataExport.h"
#include "output/SpreadsheetExport.h"
#include "support/FakeDatabase.h"
#include "support/PrintValues.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qdl {
namespace {

using db::ExportKind;
using test::Interaction;
using test::ReportFixture;

// Runs the exports with scripted answers and a fake database, then checks the copies asked for,
// the messages shown and the files left on disk. ExportTargetFor turns a path into a kind, a
// directory and a table name, or into nothing when no known extension is found. ExportQueryResult
// gets its path from the save dialog, while ExportQueryResultTo is handed one. Answers and
// failures have to be scripted before the export is called, since it consumes them as it runs. The
// workbook tests write real files and read them back.
TEST(DataExportTest, TheKindComesFromTheLastExtensionFoundInThePath) {
  const struct {
    const char* path;
    std::optional<ExportKind> kind;
    const char* directory;
    const char* table;
  } cases[] = {
      {"C:\\DATA\\OUT.DBF", ExportKind::DBase, "C:\\DATA\\", "OUT.DBF"},
      {"out.db", ExportKind::Paradox, "", "out.db"},
      {"C:\\DATA.DBX\\OUT", ExportKind::Paradox, "C:\\DATA.DBX\\",
       "OUT"},  // the folder's ".DB" counts
      {"/srv/exports/sales.txt", ExportKind::Text, "/srv/exports/", "sales.txt"},
      {":WORK:Orders.Db", ExportKind::Paradox, ":WORK:", "Orders.Db"},
      {"C:OUT.dbf", ExportKind::DBase, "C:", "OUT.dbf"},
      {"C:\\A.DBF\\B.TXT", ExportKind::Text, "C:\\A.DBF\\", "B.TXT"},
      {"C:\\REPORTS\\SALES.QDL", std::nullopt, "", ""},
      {"C:\\DATA\\OUT", std::nullopt, "", ""},
      {"OUT.D B", std::nullopt, "", ""},
      {"C:\\DATA\\out.csv", ExportKind::Csv, "C:\\DATA\\", "out.csv"},
      {"/srv/Sales.Xlsx", ExportKind::Xlsx, "/srv/", "Sales.Xlsx"},
      // The file's own extension wins over a folder's.
      {"C:\\A.DBF\\B.CSV", ExportKind::Csv, "C:\\A.DBF\\", "B.CSV"},
      {"C:\\DATA\\.CSV", std::nullopt, "", ""},
      {"C:\\DATA\\OUT.XLS", std::nullopt, "", ""},
      {"C:\\DATA.CSV\\OUT", std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    // The index is worked out from the element's address, so the loop has to bind by reference; a
    // copy would not lie inside the array.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    const std::optional<ExportTarget> target = ExportTargetFor(QString::fromLatin1(c.path));
    // Stops the test on a mismatch, so past this line both optionals are set or both are empty,
    // and the dereferences below are reached only when both are set.
    ASSERT_EQ(target.has_value(), c.kind.has_value()) << c.path;
    if (!target)
      continue;
    EXPECT_EQ(target->kind, *c.kind) << c.path;
    // The separator stays with the directory, so directory and table name joined give the path
    // again: "C:OUT.dbf" splits into "C:" and "OUT.dbf".
    EXPECT_EQ(target->directory, QString::fromLatin1(c.directory)) << c.path;
    EXPECT_EQ(target->tableName, QString::fromLatin1(c.table)) << c.path;
  }
}

// Opens a query of names before the test body runs, so an export has a result to read. A test of
// the closed state must close the query itself.
struct ExportFixture : ReportFixture {
  ExportFixture() { OpenNames(3); }
};

// Covers the three table kinds, which are handed to the database as a copy request; the fake
// records each request instead of writing a file.
TEST(DataExportTest, EachKindIsCopiedThroughTheEngine) {
  const struct {
    const char* path;
    ExportKind kind;
    const char* directory;
    const char* table;
  } cases[] = {
      {"C:\\DATA\\SALES.DB", ExportKind::Paradox, "C:\\DATA\\", "SALES.DB"},
      {"C:\\DATA\\SALES.DBF", ExportKind::DBase, "C:\\DATA\\", "SALES.DBF"},
      {"/home/ann/sales.txt", ExportKind::Text, "/home/ann/", "sales.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    // A new fixture for each case starts the copies, messages and busy counts at zero, which the
    // exact counts below rely on.
    ExportFixture f;
    // The 2 is the type picked in the dialog, counted from 0, so Text. An extension in the name
    // outranks it: SALES.DB is still copied as Paradox.
    f.prompter.AnswerFile(QString::fromLatin1(c.path), 2);
    ExportQueryResult(f.session);
    // Must hold before Copies()[0] is read, as indexing an empty list is undefined.
    ASSERT_EQ(f.database.Copies().size(), 1u);
    EXPECT_EQ(f.database.Copies()[0].kind, c.kind);
    EXPECT_EQ(f.database.Copies()[0].directory, QString::fromLatin1(c.directory));
    EXPECT_EQ(f.database.Copies()[0].tableName, QString::fromLatin1(c.table));
    EXPECT_EQ(f.prompter.Messages(),
              QStringList{QString::fromLatin1(c.table) + " has been successfully created."});
    EXPECT_EQ(f.prompter.BusyCount(), 1);
    // A depth of zero after one busy period means that the busy state was ended as well as begun.
    EXPECT_EQ(f.prompter.BusyDepth(), 0);
    const FileDialogRequest& request = f.prompter.LastFileRequest();
    // Names and patterns alternate, parted by bars. The two workbook entries share *.XLSX, so the
    // extension alone cannot tell which of them was picked.
    EXPECT_EQ(request.filter,
              QStringLiteral("Paradox Tables (*.DB)|*.DB|dBase Tables (*.DBF)|*.DBF|"
                             "Fixed ASCII files (*.TXT)|*.TXT|CSV Files (*.CSV)|*.CSV|"
                             "Excel Workbooks (*.XLSX)|*.XLSX|"
                             "Excel Workbooks (as the report) (*.XLSX)|*.XLSX"));
    EXPECT_EQ(request.selectedFilter, 0);
    EXPECT_EQ(request.title, QStringLiteral("Export"));
    // The first type supplies its extension to a name typed without one.
    EXPECT_EQ(request.defaultExtension, QStringLiteral("DB"));
    // The shared dialog keeps the chosen file for its next showing.
    EXPECT_EQ(f.session.SaveDialog().fileName, QString::fromLatin1(c.table));
    EXPECT_EQ(f.session.SaveDialog().directory, QString::fromLatin1(c.directory));
  }
}

TEST(DataExportTest, TheSaveDialogKeepsWhatTheExportDoesNotSet) {
  ExportFixture f;
  // A reference to the session's own dialog, so the values set here are the ones the export starts
  // from and the last check reads.
  FileDialogRequest& dialog = f.session.SaveDialog();
  dialog.overwritePrompt = true;
  dialog.pathMustExist = true;
  dialog.fileName = QStringLiteral("SALES.QDL");
  dialog.directory = QStringLiteral("C:\\REPORTS\\");
  // A name of another type is refused before anything is replaced.
  f.prompter.AnswerFile(QStringLiteral("C:\\REPORTS\\SALES.QDL"));
  ExportQueryResult(f.session);
  // This is the request as the prompter received it, apart from the session's dialog. That is why
  // overwritePrompt can be false here and still true in the session below.
  const FileDialogRequest& shown = f.prompter.LastFileRequest();
  EXPECT_TRUE(shown.pathMustExist);
  EXPECT_EQ(shown.directory, QStringLiteral("C:\\REPORTS\\"));
  EXPECT_EQ(
      f.prompter.Messages(),
      QStringList{"The exported file must contain a .DB, .DBF, .TXT, .CSV or .XLSX extension"});
  EXPECT_TRUE(f.database.Copies().empty());
  // The name is refused before the busy state begins, so there is nothing to end.
  EXPECT_EQ(f.prompter.BusyCount(), 0);
  // The replace question is the export's, after the check; the report save keeps the dialog's.
  EXPECT_FALSE(shown.overwritePrompt);
  EXPECT_TRUE(f.session.SaveDialog().overwritePrompt);
}

// The report's file name comes first, then the last exported name, and with neither the proposal
// is empty. Only the last extension is exchanged, so by.state.qdl becomes by.state.TXT, and a dot
// in a folder's name does not count, so NOEXT just gains .TXT. "Untitled" counts as a report
// without a name.
TEST(DataExportTest, TheReportsNameIsProposedWithTheTypesExtension) {
  const ExportType& paradox = ExportTypes()[0];
  const ExportType& text = ExportTypes()[2];
  struct Case {
    const char* report;
    const char* last;
    const ExportType& type;
    const char* proposed;
  } cases[] = {
      {"/home/ann/reports/SALES.QDL", "", paradox, "SALES.DB"},
      {"C:\\REPORTS\\by.state.qdl", "OLD.DBF", text, "by.state.TXT"},
      {"Untitled", "OLD.DBF", paradox, "OLD.DB"},
      {"Untitled", "", paradox, ""},
      {"C:\\REPORTS.D\\NOEXT", "", text, "NOEXT.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(
        ProposedExportName(QString::fromLatin1(c.report), QString::fromLatin1(c.last), c.type),
        QString::fromLatin1(c.proposed));
  }
  ExportFixture f;
  f.session.Settings().Set(SettingIndex::ReportFile, QStringLiteral("/home/ann/SALES.QDL"));
  // Cancelling is enough here, because only the name proposed in the request is checked.
  f.prompter.AnswerFile(std::nullopt);
  ExportQueryResult(f.session);
  EXPECT_EQ(f.prompter.LastFileRequest().fileName, QStringLiteral("SALES.DB"));
}

// A name typed without an extension takes the chosen type's; an existing file is replaced only
// after the question, and only when its name passed the extension check.
TEST(DataExportTest, TheChosenTypeSuppliesTheExtensionAndReplacingAsks) {
  // The process id keeps test runs going on at the same time out of each other's directory. It has
  // to be a real directory, as the replace question depends on a file being there.
  const QString directory = QDir::tempPath() + QStringLiteral("/qdl-export-") +
                            QString::number(QCoreApplication::applicationPid());
  ASSERT_TRUE(QDir().mkpath(directory));
  {
    ExportFixture f;
    // Type 1 is dBase, so the bare name ORDERS becomes ORDERS.DBF.
    f.prompter.AnswerFile(directory + QStringLiteral("/ORDERS"), 1);
    ExportQueryResult(f.session);
    ASSERT_EQ(f.database.Copies().size(), 1u);
    EXPECT_EQ(f.database.Copies()[0].kind, ExportKind::DBase);
    EXPECT_EQ(f.database.Copies()[0].tableName, QStringLiteral("ORDERS.DBF"));
  }
  QFile existing(directory + QStringLiteral("/ORDERS.TXT"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  // The file stays empty; its existence alone brings up the question.
  existing.close();
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    ExportFixture f;
    // Even with the dialog's own prompt switched on in the session, the question has to come from
    // the export.
    f.session.SaveDialog().overwritePrompt = true;
    f.prompter.AnswerFile(existing.fileName(), 2);
    f.prompter.AnswerYesNo(replace);
    ExportQueryResult(f.session);
    // Entry 0 of the log is the save dialog, so the question must be the very next thing the user
    // sees.
    EXPECT_EQ(f.prompter.Log().at(1),
              (Interaction{"yesno", "ORDERS.TXT already exists.\nDo you want to replace it?"}));
    EXPECT_EQ(f.database.Copies().size(), replace ? 1u : 0u);
    EXPECT_TRUE(f.prompter.ScriptDone());
  }
  QDir(directory).removeRecursively();
}

TEST(DataExportTest, CancelDoesNothingAndEngineErrorsAreShown) {
  ExportFixture cancelled;
  cancelled.prompter.AnswerFile(std::nullopt);
  ExportQueryResult(cancelled.session);
  EXPECT_TRUE(cancelled.database.Copies().empty());
  // Comparing the whole log also proves that no message or error followed the dialog.
  EXPECT_EQ(cancelled.prompter.Log(), (std::vector<Interaction>{{"save", "Export"}}));

  ExportFixture failing;
  failing.database.FailCopyWith(QStringLiteral("C:\\DATA\\ is not writable"));
  failing.prompter.AnswerFile(QStringLiteral("C:\\DATA\\OUT.DB"));
  ExportQueryResult(failing.session);
  EXPECT_EQ(failing.prompter.Log().back(), (Interaction{"error", "C:\\DATA\\ is not writable"}));
  EXPECT_EQ(failing.prompter.Messages().size(), 1);
  // The busy state has to end when the copy fails too, or the program would go on looking busy
  // after the error.
  EXPECT_EQ(failing.prompter.BusyDepth(), 0);

  // With a path given no dialog is shown, so the error is the only entry in the log.
  ExportFixture closed;
  closed.database.CloseQuery();
  EXPECT_FALSE(ExportQueryResultTo(closed.session, QStringLiteral("OUT.DB")));
  EXPECT_EQ(closed.prompter.Log(), (std::vector<Interaction>{{"error", "Query is not open"}}));
}

TEST(DataExportTest, BatchExportTakesTheFileName) {
  ExportFixture f;
  EXPECT_TRUE(ExportQueryResultTo(f.session, QStringLiteral("/tmp/out/ORDERS.TXT")));
  ASSERT_EQ(f.database.Copies().size(), 1u);
  EXPECT_EQ(f.database.Copies()[0].kind, ExportKind::Text);
  EXPECT_EQ(f.database.Copies()[0].directory, QStringLiteral("/tmp/out/"));
  // .XLS is no shorter form of .XLSX: the name is refused, the caller gets false, and the count of
  // copies below stays at 1.
  EXPECT_FALSE(ExportQueryResultTo(f.session, QStringLiteral("ORDERS.XLS")));
  EXPECT_EQ(
      f.prompter.Messages().last(),
      QStringLiteral("The exported file must contain a .DB, .DBF, .TXT, .CSV or .XLSX extension"));
  EXPECT_EQ(f.database.Copies().size(), 1u);
}

// The part of a workbook, through unzip; empty when it is missing.
QByteArray WorkbookPart(const QString& workbook, const QString& part) {
  QProcess unzip;
  // With -p the part's bytes go to standard output with nothing added, so an image comes through
  // unchanged.
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
  unzip.waitForFinished(30000);
  return unzip.readAllStandardOutput();
}

TEST(DataExportTest, AWorkbooksPageHeaderCarriesTheLogo) {
  // Without unzip WorkbookPart returns nothing, and the checks would fail for a reason unrelated
  // to the export.
  if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
    GTEST_SKIP() << "unzip is not installed";
  // Both workbooks, as data and as the report.
  const struct {
    LogoSide side;
    // The header code as it stands in the XML, with & escaped: &L or &R chooses the left or right
    // section and &G places the picture.
    const char* header;
    bool asReport;
  } cases[] = {{LogoSide::Left, "&amp;L&amp;G", false},
               {LogoSide::Right, "&amp;R&amp;G", false},
               {LogoSide::Left, "&amp;L&amp;G", true},
               {LogoSide::Right, "&amp;R&amp;G", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.header << (c.asReport ? " as the report" : ""));
    ExportFixture f;
    test::TempDir dir;
    QImage logo(100, 50, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.File(QStringLiteral("logo.png"))));
    // The logo's relative path is resolved against the folder of the report file, so both have to
    // lie in the same directory.
    f.Set(SettingIndex::ReportFile, dir.File(QStringLiteral("REPORT.QDL")));
    // The 0.5 is the height in inches. At 300 pixels per inch that is 150 pixels, and the 2:1
    // shape of the 100 by 50 logo makes the width 300.
    f.session.Definition().logo = {QStringLiteral("logo.png"), c.side, 0.5};
    const QString path = dir.File(QStringLiteral("OUT.XLSX"));
    ASSERT_TRUE(ExportQueryResultTo(f.session, path, c.asReport));
    EXPECT_TRUE(WorkbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml"))
                    .contains(QByteArray("<oddHeader>") + c.header + "</oddHeader>"));
    // Half an inch at 300 pixels per inch, the resolution in the file for the header's size.
    const QImage image =
        QImage::fromData(WorkbookPart(path, QStringLiteral("xl/media/image1.png")));
    EXPECT_EQ(image.size(), QSize(300, 150));
    // PNG stores its resolution per metre: 300 / 0.0254 is 11811 when rounded.
    EXPECT_EQ(image.dotsPerMeterY(), 11811);
    EXPECT_EQ(image.pixel(150, 75), QColor(Qt::red).rgb());
  }
  // A logo that is gone leaves the header empty and says so after the export.
  ExportFixture f;
  test::TempDir dir;
  f.Set(SettingIndex::ReportFile, dir.File(QStringLiteral("REPORT.QDL")));
  f.session.Definition().logo.path = QStringLiteral("gone.png");
  const QString path = dir.File(QStringLiteral("OUT.XLSX"));
  ASSERT_TRUE(ExportQueryResultTo(f.session, path));
  EXPECT_FALSE(
      WorkbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml")).contains("oddHeader"));
  EXPECT_TRUE(f.prompter.Messages().last().endsWith(
      QStringLiteral("The logo %1 is not shown: No such file or directory")
          .arg(dir.File(QStringLiteral("gone.png")))))
      << f.prompter.Messages().last().toStdString();
}

// A workbook is written in one pass over the records: the first record a worksheet cannot hold
// ends it, and the earlier file stays.
TEST(DataExportTest, AWorkbookRefusesMoreRecordsThanAWorksheetHolds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = dir.filePath(QStringLiteral("BIG.XLSX"));
  {
    // The inner scope closes the file, so its text is on disk before the export starts.
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  test::FakeDatabase database;
  // One record more than fits: the limit is 1048575, so 1048576 rows are made. They are moved into
  // the database below to avoid copying them all.
  std::vector<std::vector<QVariant>> rows(static_cast<size_t>(MaxSpreadsheetRecords) + 1,
                                          std::vector<QVariant>{QVariant(1)});
  database.SetResult({{QStringLiteral("N"), 3}}, std::move(rows));
  database.OpenQuery();
  // Stays empty if nothing is thrown, so the comparison below fails in that case as well.
  QString message;
  try {
    // Called without a session or prompter, so the refusal arrives as an exception instead of a
    // message.
    ExportQueryXlsx(database, target, {});
  } catch (const db::TableError& error) {
    message = error.Message();
  }
  EXPECT_EQ(
      message,
      QStringLiteral("BIG.XLSX cannot hold 1048576 records: a worksheet holds at most 1048575."));
  QFile kept(target);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
  // No partly written workbook may remain beside the earlier file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("BIG.XLSX")});
}

}  // namespace
}  // namespace qdl
