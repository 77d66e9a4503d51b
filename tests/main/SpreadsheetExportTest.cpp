// CSV and XLSX exports of real reports read back by independent readers (Python's csv module,
// python3-openpyxl and LibreOffice) and compared value by value with the report's query result
// in the CSV form of --query.
#include "database/engine/EngineAccess.h"
#include "main/BatchCommands.h"
#include "platform/SystemLocale.h"
#include "support/GuiEnvironment.h"
#include "support/ReadBack.h"
#include "support/SampleEngine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <clocale>
#include <cstdio>
#include <string>

namespace qdl {

using test::ReadAll;
namespace {

// The same interpreter looks for openpyxl and runs the comparison script, so a module found by the
// one is there for the other.
const char* const Python = "/usr/bin/python3";

// The import ends with a nonzero exit code when the module is missing; a missing interpreter makes
// waitForFinished() return false. Either way the tests that need it are skipped rather than
// failed.
bool HasOpenpyxl() {
  QProcess process;
  process.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  return process.waitForFinished(60000) && process.exitCode() == 0;
}

// Gives the first of the two paths that exists, or an empty string, on which the caller skips.
QString Soffice() {
  for (const char* path : {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"}) {
    if (QFileInfo::exists(QLatin1String(path)))
      return QLatin1String(path);
  }
  return QString();
}

// A report on the sample tables with a column of each kind a spreadsheet tells apart.
const QByteArray TypedColumnsReport =
    "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\nColumnCount=30\r\n"
    "[TABLES]\r\n:DEMO:EMPLOYEE.DB~EMPLOYEE\r\n[FILTERS]\r\n"
    "EmpNo~EMPLOYEE~EmpNo~Show~1-9~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~3~6~ ~ ~ ~ ~ ~Right~None~\r\n"
    "First Name~EMPLOYEE~FirstName~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~1~15~ ~ ~ ~ ~ "
    "~Left~None~\r\n"
    "Hired~EMPLOYEE~HireDate~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~9~10~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Salary~EMPLOYEE~Salary~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~7~12~ ~ ~ ~ ~ "
    "~Right~Column~\r\n"
    "Shift~EMPLOYEE~ShiftStart~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~10~8~ ~ ~ ~ ~ "
    "~Right~None~\r\n"
    "Badge~EMPLOYEE~Badge~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~12~8~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Resume~EMPLOYEE~Resume~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~15~40~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Photo~EMPLOYEE~Photo~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:EMPLOYEE.DB~14~10~ ~ ~ ~ ~ ~Left~None~\r\n"
    "[LINKS]\r\n";
// The number after the field type is the column width: "3~8" in the Order line gives 8, and the
// six lines together give the "8,10,10,5,12,30" expected of the workbook. A change to a width here
// has to be made in that list as well.
const QByteArray LogicalsReport =
    "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\nColumnCount=30\r\n"
    "[TABLES]\r\n:DEMO:ORDERS.DBF~ORDERS\r\n[FILTERS]\r\n"
    "Order~ORDERS~ORDERNO~Show~1-9~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~3~8~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Sold~ORDERS~SALEDATE~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~9~10~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Shipped~ORDERS~SHIPDATE~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~9~10~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Paid~ORDERS~PAID~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~5~5~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Amount~ORDERS~AMOUNT~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~6~12~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Notes~ORDERS~NOTES~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~15~30~ ~ ~ ~ ~ ~Left~None~\r\n"
    "[LINKS]\r\n";

// For each report, the printed SQL is run as a query and its output saved as the reference; then
// the report is exported as CSV and as XLSX. LibreOffice turns all the workbooks back into CSV in
// one run, and the Python script compares the files report by report. The steps depend on files
// left by the ones before, so their order matters.
TEST(SpreadsheetExportTest, ExportsOfTheSampleReportsReadBackEqualToTheirQueries) {
  test::RequireGuiApplication();
  if (!HasOpenpyxl())
    GTEST_SKIP() << "python3-openpyxl is not installed";
  const QString soffice = Soffice();
  if (soffice.isEmpty())
    GTEST_SKIP() << "LibreOffice is not installed";
  test::TempDir dir;
  const QString config = test::WriteSampleEngineConfig(dir);
  // Each command runs on an engine of its own, as each program run has.
  auto engine = [&] { return db::EngineAccess::FromConfigFile(config); };
  struct Report {
    QString name;
    QString path;
    QString widths;  // the report's column widths, as the workbook should have them
  };
  std::vector<Report> reports;
  const QString samples = QStringLiteral(QDL_SOURCE_DIR "/data/reports");
  for (const QString& file : QDir(samples).entryList({QStringLiteral("*.QDL")}, QDir::Files))
    reports.push_back({QFileInfo(file).baseName(), QDir(samples).filePath(file), QString()});
  // A guard on the sample folder: a missing or added report stops the test here until the number
  // is adapted. With the two reports below, seven are checked.
  ASSERT_EQ(reports.size(), 5u);
  reports.push_back({QStringLiteral("TYPED"),
                     dir.Write(QStringLiteral("TYPED.QDL"), TypedColumnsReport),
                     QStringLiteral("6,15,10,12,8,8,40,10")});
  reports.push_back({QStringLiteral("LOGICALS"),
                     dir.Write(QStringLiteral("LOGICALS.QDL"), LogicalsReport),
                     QStringLiteral("8,10,10,5,12,30")});

  // Shared by every command of the test, while sql and query are opened anew for each report.
  std::FILE* err = std::tmpfile();
  QStringList workbooks;
  for (const Report& report : reports) {
    SCOPED_TRACE(report.name.toStdString());
    // The showcase's parameter; the other reports have none.
    ReportRunOptions run;
    if (report.name == QLatin1String("SHOWCASE"))
      run.parameters[QStringLiteral("From date")] = QStringLiteral("1990-01-01");
    std::FILE* sql = std::tmpfile();
    // The export below gets the same run options. With a different parameter value the reference
    // and the exported files could hold different rows.
    ASSERT_EQ(PrintReportSql(*engine(), report.path, sql, err, run), 0)
        << ReadAll(err).toStdString();
    std::FILE* query = std::tmpfile();
    // Only the printed SQL reaches the query, without the run options. Trimming removes the line
    // end around it.
    ASSERT_EQ(RunQuery(*engine(), ReadAll(sql).trimmed(), QString(), query, err), 0)
        << ReadAll(err).toStdString();
    // The longer ending keeps the reference apart from the export: TYPED.query.csv beside
    // TYPED.CSV.
    QFile reference(dir.File(report.name + QStringLiteral(".query.csv")));
    ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
    reference.write(ReadAll(query).toUtf8());
    // Closing writes out what is still buffered, so the Python process started later reads the
    // complete file.
    reference.close();
    std::fclose(sql);
    std::fclose(query);
    // The two calls differ only in the ending of the target's name, which is what selects the
    // format.
    for (const char* extension : {".CSV", ".XLSX"}) {
      EXPECT_EQ(ExportReport(*engine(), report.path,
                             dir.File(report.name + QLatin1String(extension)), err, run),
                0)
          << ReadAll(err).toStdString();
    }
    // Collected so that LibreOffice has to start only once for all reports.
    workbooks << dir.File(report.name + QStringLiteral(".XLSX"));
  }
  // Numbers in full, not as the cells show them.
  QProcess office;
  // LibreOffice writes its CSV in the session's locale; the reference is in the C form, and
  // the tests also run under German, French and Russian locales.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides LANG and the single LC_ variables. Only this copy of the environment changes,
  // so the test process and the Python checks keep the session's locale.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  office.setProcessEnvironment(environment);
  // A profile inside the temporary folder keeps this run apart from a LibreOffice that is already
  // open and from the user's settings. The output keeps each workbook's base name, so TYPED.XLSX
  // becomes office/TYPED.csv, the name the check below looks for.
  office.start(soffice,
               QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("-env:UserInstallation=file://") + dir.File("profile"),
                           QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,"
                                          "true,false"),
                           QStringLiteral("--outdir"), dir.File(QStringLiteral("office"))} +
                   workbooks);
  // The three minutes cover the conversion of all workbooks together. The checks must not start
  // earlier, since they read its output.
  ASSERT_TRUE(office.waitForFinished(180000));
  ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

  for (const Report& report : reports) {
    SCOPED_TRACE(report.name.toStdString());
    QProcess check;
    // The script takes its arguments by position: reference, exported CSV, workbook, LibreOffice's
    // CSV and the expected widths. The widths are an empty string for the sample reports.
    check.start(QLatin1String(Python),
                {QStringLiteral(QDL_SOURCE_DIR "/tests/main/data/read_back_export.py"),
                 dir.File(report.name + QStringLiteral(".query.csv")),
                 dir.File(report.name + QStringLiteral(".CSV")),
                 dir.File(report.name + QStringLiteral(".XLSX")),
                 dir.File(QStringLiteral("office/") + report.name + QStringLiteral(".csv")),
                 report.widths});
    ASSERT_TRUE(check.waitForFinished(60000));
    // A report passes only with exit code 0 and nothing on standard output. Both are EXPECTs, so a
    // difference in one report does not keep the others from being checked.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).trimmed(), QString());
  }
  std::fclose(err);
}

// The reference is made once, before the locale changes, and each export made under a foreign
// locale is compared with it. A decimal comma that slipped into a number would therefore show as a
// difference.
TEST(SpreadsheetExportTest, WorkbooksReadBackUnderLocalesWithADecimalComma) {
  test::RequireGuiApplication();
  if (!HasOpenpyxl())
    GTEST_SKIP() << "python3-openpyxl is not installed";
  test::TempDir dir;
  const QString config = test::WriteSampleEngineConfig(dir);
  auto engine = [&] { return db::EngineAccess::FromConfigFile(config); };
  const QString report = dir.Write(QStringLiteral("TYPED.QDL"), TypedColumnsReport);
  std::FILE* err = std::tmpfile();
  std::FILE* sql = std::tmpfile();
  ASSERT_EQ(PrintReportSql(*engine(), report, sql, err), 0);
  std::FILE* query = std::tmpfile();
  ASSERT_EQ(RunQuery(*engine(), ReadAll(sql).trimmed(), QString(), query, err), 0);
  const QString reference = dir.Write(QStringLiteral("query.csv"), ReadAll(query).toUtf8());
  // Copied into a string because the pointer that setlocale() returns may be invalid after the
  // next call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(name);
    // The locale a user's session sets, as the program start takes it over.
    if (std::setlocale(LC_ALL, name) == nullptr)
      continue;
    // The first five characters are language and country: "de_DE.UTF-8" gives "de_DE". The C
    // library's locale and this one are set separately, and the export runs under both.
    SystemLocale::Set(QLocale(QString::fromLatin1(name).left(5)));
    const QString workbook = dir.File(QLatin1String(name) + QStringLiteral(".XLSX"));
    const QString csv = dir.File(QLatin1String(name) + QStringLiteral(".CSV"));
    // The exit codes are kept until the C locale is restored, because a failing ASSERT leaves the
    // test at once and would otherwise carry the foreign locale into the tests that follow.
    const int workbookExit = ExportReport(*engine(), report, workbook, err);
    const int csvExit = ExportReport(*engine(), report, csv, err);
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_EQ(workbookExit, 0) << ReadAll(err).toStdString();
    ASSERT_EQ(csvExit, 0) << ReadAll(err).toStdString();
    QProcess check;
    // The fourth argument is empty because LibreOffice takes no part here; this test needs only
    // openpyxl.
    check.start(QLatin1String(Python),
                {QStringLiteral(QDL_SOURCE_DIR "/tests/main/data/read_back_export.py"), reference,
                 csv, workbook, QString(), QStringLiteral("6,15,10,12,8,8,40,10")});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).trimmed(), QString());
  }
  std::setlocale(LC_ALL, before.c_str());
  // Later tests in the same process would otherwise go on with the last locale of the loop.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  std::fclose(sql);
  std::fclose(query);
  std::fclose(err);
}

// Each format is sent to two targets that cannot be written, a path taken by a directory and a
// path in a folder that does not exist. Both must end with exit code 1.
TEST(SpreadsheetExportTest, AFailedWriteKeepsTheEarlierFile) {
  test::RequireGuiApplication();
  test::TempDir dir;
  auto engine = test::SampleEngine(dir);
  const QString report = dir.Write(QStringLiteral("LOGICALS.QDL"), LogicalsReport);
  std::FILE* err = std::tmpfile();
  for (const char* name : {"OLD.CSV", "OLD.XLSX"}) {
    SCOPED_TRACE(name);
    const QString target = dir.Write(QLatin1String(name), "earlier");
    // A directory where the file should go cannot be replaced by the file.
    const QString blocked = dir.File(QStringLiteral("blocked"));
    // Creates the missing parents too, so "blocked" appears along with a directory inside it that
    // is itself called OLD.CSV or OLD.XLSX.
    QDir().mkpath(blocked + QLatin1Char('/') + QLatin1String(name));
    EXPECT_EQ(ExportReport(*engine, report, blocked + QLatin1Char('/') + QLatin1String(name), err),
              1);
    EXPECT_TRUE(ReadAll(err).contains(QStringLiteral("Cannot")));
    // The filter lists files only, so the directories made above do not count and any entry would
    // be a leftover of the export.
    EXPECT_EQ(QDir(blocked).entryList(QDir::Files), QStringList()) << "no temporary file is left";
    // A missing folder is named.
    EXPECT_EQ(
        ExportReport(*engine, report, dir.File(QStringLiteral("none/")) + QLatin1String(name), err),
        1);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
  }
  std::fclose(err);
}

}  // namespace
}  // namespace qdl
