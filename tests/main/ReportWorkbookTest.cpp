// Workbooks exported "as the report", read back by python3-openpyxl and recalculated by
// LibreOffice.
#include "main/BatchCommands.h"
#include "output/ReportWorkbook.h"
#include "support/GuiEnvironment.h"
#include "support/ReadBack.h"
#include "support/SampleEngine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace qdl {
namespace {

const char* const Python = "/usr/bin/python3";

QByteArray Report(const QByteArray& settings, const QByteArray& tables, const QByteArray& fields) {
  return "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n" + settings +
         "ColumnCount=30\r\n[TABLES]\r\n" + tables + "[FILTERS]\r\n" + fields + "[LINKS]\r\n";
}

const QByteArray Customers = ":DEMO:CUSTOMER.DB~CUSTOMER\r\n";
const QByteArray StateGroup =
    "State~CUSTOMER~State~Show~A-Z~ ~ ~ ~ ~ ~Group~:DEMO:CUSTOMER.DB~1~5~ ~ ~ ~ ~ ~Left~None~\r\n";
const QByteArray CityGroup =
    "City~CUSTOMER~City~Show~A-Z~ ~ ~ ~ ~ ~Group~:DEMO:CUSTOMER.DB~1~16~ ~ ~ ~ ~ ~Left~None~\r\n";
const QByteArray Company =
    "Company~CUSTOMER~Company~Show~A-Z~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~1~30~ ~ ~ ~ ~ ~Left~None~\r\n";

// A number column of the customers; total a kind's word ("Column" the sum), kept in row 10 but
// for the sum.
QByteArray Numeric(const QByteArray& heading, const QByteArray& field, const QByteArray& total) {
  const bool sum = total == "Column" || total == "None";
  return heading + "~CUSTOMER~" + field + "~Show~None~ ~ ~ ~ ~ ~" +
         (sum ? QByteArray(" ") : "|Total=" + total) + "~:DEMO:CUSTOMER.DB~7~13~ ~ ~ ~ ~ ~Right~" +
         (sum ? total : QByteArray("None")) + "~\r\n";
}

// Prints, per sheet: its name, autofilter range, print title rows and orientation; then the
// SUBTOTAL function numbers used, whether every total is bold, and each cell whose value as
// cached (the report's figure) differs from the value LibreOffice computed.
const char* const CheckScript = R"(
import sys, csv, glob, os, re, openpyxl
book, office = sys.argv[1], sys.argv[2]
formulas = openpyxl.load_workbook(book)
cached = openpyxl.load_workbook(book, data_only=True)
functions, bold = set(), True
base = os.path.splitext(os.path.basename(book))[0]
for ws in formulas:
    print('sheet', ws.title, ws.auto_filter.ref, ws.print_title_rows, ws.page_setup.orientation)
    path = os.path.join(office, base + '-' + ws.title + '.csv')
    rows = list(csv.reader(open(path, encoding='utf-8')))
    for row in ws.iter_rows():
        for cell in row:
            if not (isinstance(cell.value, str) and cell.value.startswith('=')):
                continue
            functions.update(re.findall(r'SUBTOTAL\((\d+),', cell.value))
            bold = bold and bool(cell.font.b)
            want = cached[ws.title][cell.coordinate].value
            got = rows[cell.row - 1][cell.column - 1]
            if want is None or abs(float(got) - want) > 1e-6 * max(1, abs(want)):
                print('differs', ws.title, cell.coordinate, cell.value, want, got)
print('functions', ' '.join(sorted(functions, key=int)), 'bold', bold)
)";

struct WorkbookCase {
  const char* name;
  QByteArray report;
  QStringList expected;  // lines of the script's output, in order
};

class ReportWorkbookTest : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(ReportWorkbookTest, TotalsAreFormulasThatGiveTheReportsFigures) {
  test::RequireGuiApplication();
  QProcess probe;
  probe.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
    GTEST_SKIP() << "python3-openpyxl is not installed";
  if (!QFileInfo::exists(QStringLiteral("/usr/bin/soffice")))
    GTEST_SKIP() << "LibreOffice is not installed";
  test::TempDir dir;
  auto engine = test::SampleEngine(dir);
  const QString report = dir.Write(QStringLiteral("CASE.QDL"), GetParam().report);
  const QString workbook = dir.File(QStringLiteral("CASE.XLSX"));
  std::FILE* err = std::tmpfile();
  ReportRunOptions run;
  run.asReport = true;
  ASSERT_EQ(ExportReport(*engine, report, workbook, err, run), 0)
      << test::ReadAll(err).toStdString();
  std::fclose(err);

  // LibreOffice keeps the cached results of a workbook unless told to recalculate on load.
  QDir().mkpath(dir.File(QStringLiteral("profile/user")));
  dir.Write(QStringLiteral("profile/user/registrymodifications.xcu"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
            "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
            "<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>\n"
            "</oor:items>\n");
  QProcess office;
  // The CSV's numbers with a point whatever the locale the suite runs in.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  office.setProcessEnvironment(environment);
  office.start(
      QStringLiteral("/usr/bin/soffice"),
      {QStringLiteral("-env:UserInstallation=file://") + dir.File(QStringLiteral("profile")),
       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
       QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,"
                      "false,false,-1"),
       QStringLiteral("--outdir"), dir.File(QStringLiteral("office")), workbook});
  ASSERT_TRUE(office.waitForFinished(180000));
  ASSERT_EQ(office.exitCode(), 0);

  QProcess check;
  check.start(QLatin1String(Python), {QStringLiteral("-c"), QString::fromLatin1(CheckScript),
                                      workbook, dir.File(QStringLiteral("office"))});
  ASSERT_TRUE(check.waitForFinished(60000));
  ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).trimmed().split(u'\n'),
            GetParam().expected);
}

const QByteArray Titles = "Title=Customers\r\nSubTitle=Credit limits\r\nPageOrient=L\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportWorkbookTest,
    ::testing::Values(
        WorkbookCase{"Plain",
                     Report("PageOrient=P\r\n", Customers,
                            Company + Numeric("Credit", "CreditLimit", "Column")),
                     {"sheet Sheet1 A4:B54 $4:$4 portrait", "functions 9 bold True"}},
        WorkbookCase{"Grouped",
                     Report(Titles, Customers,
                            StateGroup + Company + Numeric("Credit", "CreditLimit", "Column")),
                     {"sheet Sheet1 A4:C89 $4:$4 landscape", "functions 9 bold True"}},
        WorkbookCase{
            "Nested",
            Report(Titles, Customers,
                   StateGroup + CityGroup + Company + Numeric("Credit", "CreditLimit", "Column")),
            {"sheet Sheet1 A4:D129 $4:$4 landscape", "functions 9 bold True"}},
        WorkbookCase{"EveryKind",
                     Report(Titles, Customers,
                            StateGroup + Numeric("Count", "CustNo", "Count") +
                                Numeric("Sum", "CreditLimit", "Column") +
                                Numeric("Average", "Balance", "Average") +
                                Numeric("Least", "Discount", "Minimum") +
                                Numeric("Most", "Rating", "Maximum")),
                     {"sheet Sheet1 A4:F89 $4:$4 landscape", "functions 1 2 4 5 9 bold True"}},
        WorkbookCase{"PagePerOuterGroup",
                     Report(Titles + "GroupPages=Y\r\n", Customers,
                            StateGroup + Company + Numeric("Credit", "CreditLimit", "Column")),
                     {"sheet AZ A4:C11 $4:$4 landscape", "sheet CA A4:C17 $4:$4 landscape",
                      "sheet CO A4:C9 $4:$4 landscape", "sheet FL A4:C8 $4:$4 landscape",
                      "sheet GA A4:C7 $4:$4 landscape", "sheet HI A4:C12 $4:$4 landscape",
                      "sheet IL A4:C7 $4:$4 landscape", "sheet MA A4:C11 $4:$4 landscape",
                      "sheet NY A4:C12 $4:$4 landscape", "sheet OR A4:C11 $4:$4 landscape",
                      "sheet TX A4:C10 $4:$4 landscape", "sheet WA A4:C7 $4:$4 landscape",
                      "functions 9 bold True"}}),
    [](const ::testing::TestParamInfo<WorkbookCase>& param) { return param.param.name; });

struct SheetNameCase {
  QString value;
  std::vector<QString> taken;
  QString expected;
};

TEST(SheetNameTest, AGroupValueBecomesAValidUniqueSheetName) {
  const SheetNameCase cases[] = {
      {QStringLiteral("CA"), {}, QStringLiteral("CA")},
      {QStringLiteral("A/B:C*D?E[F]G\\H"), {}, QStringLiteral("A B C D E F G H")},
      {QStringLiteral("'quoted'"), {}, QStringLiteral("quoted")},
      {QStringLiteral("   "), {}, QStringLiteral("Sheet4")},
      {QString(40, u'x'), {}, QString(31, u'x')},
      {QStringLiteral("ca"), {QStringLiteral("CA")}, QStringLiteral("ca (2)")},
      {QStringLiteral("CA"),
       {QStringLiteral("ca"), QStringLiteral("CA (2)")},
       QStringLiteral("CA (3)")},
      {QString(31, u'y'), {QString(31, u'y')}, QString(27, u'y') + QStringLiteral(" (2)")},
  };
  for (const SheetNameCase& c : cases)
    EXPECT_EQ(SheetNameFor(c.value, 4, c.taken), c.expected) << c.value.toStdString();
}

}  // namespace
}  // namespace qdl
