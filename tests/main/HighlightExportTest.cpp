// The highlights of a report in its XLSX export, read back by python3-openpyxl.
#include "main/BatchCommands.h"
#include "support/GuiEnvironment.h"
#include "support/ReadBack.h"
#include "support/SampleEngine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QProcess>

#include <cstdio>

namespace qdl {
namespace {

// Orders whose Amount is above 1000 have a bold dark red Amount; the rows of paid orders a
// yellow background; an order without a ship date a grey Shipped cell.
const QByteArray HighlightedReport =
    "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\nColumnCount=30\r\n"
    "[TABLES]\r\n:DEMO:ORDERS.DBF~ORDERS\r\n[FILTERS]\r\n"
    "Order~ORDERS~ORDERNO~Show~1-9~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~3~8~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Shipped~ORDERS~SHIPDATE~Show~None~ ~ ~ ~ ~ ~|Mark1=BLANK;Fill:DDDDDD~:DEMO:ORDERS.DBF~9~10~ "
    "~ ~ ~ ~ ~Right~None~\r\n"
    "Paid~ORDERS~PAID~Show~None~ ~ ~ ~ ~ ~|Mark1=EQ;'True;Fill:FFFF00;Row~:DEMO:ORDERS.DBF~5~5~ "
    "~ ~ ~ ~ ~Left~None~\r\n"
    "Amount~ORDERS~AMOUNT~Show~None~ ~ ~ ~ ~ ~|Mark1=GT;'1000;Bold;Text:C00000~:DEMO:ORDERS.DBF~6~"
    "12~ ~ ~ ~ ~ ~Right~None~\r\n"
    "[LINKS]\r\n";

// Checks every data row against the rules from the values the workbook holds; prints what is
// wrong, and the counts of rows each rule marked.
const char* const CheckScript = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
def fill(cell):
    return cell.fill.fgColor.rgb if cell.fill.patternType == 'solid' else None
def ink(cell):
    color = cell.font.color
    return color.rgb if color is not None and color.type == 'rgb' else None
marked = {'amount': 0, 'paid': 0, 'blank': 0, 'rows': 0}
for order, shipped, paid, amount in sheet.iter_rows(min_row=2):
    marked['rows'] += 1
    big = amount.value is not None and amount.value > 1000
    want_row = 'FFFFFF00' if paid.value is True else None
    for cell in (order, shipped, paid, amount):
        want = want_row
        if cell is shipped and shipped.value is None:
            want = 'FFDDDDDD'
        if fill(cell) != want:
            print(cell.coordinate, 'fill', fill(cell), 'not', want)
        if cell is not amount and (cell.font.b or ink(cell) not in (None, 'FF000000')):
            print(cell.coordinate, 'is styled')
    if bool(amount.font.b) != big or (ink(amount) == 'FFC00000') != big:
        print(amount.coordinate, amount.value, 'bold', amount.font.b, 'colour', ink(amount))
    marked['amount'] += big
    marked['paid'] += paid.value is True
    marked['blank'] += shipped.value is None
print('counts', marked['rows'] > marked['amount'] > 0, marked['rows'] > marked['paid'] > 0)
)";

TEST(HighlightExportTest, TheWorkbookMarksTheCellsAndRowsThePageMarks) {
  test::RequireGuiApplication();
  QProcess probe;
  probe.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
    GTEST_SKIP() << "python3-openpyxl is not installed";
  test::TempDir dir;
  auto engine = test::SampleEngine(dir);
  const QString report = dir.Write(QStringLiteral("MARKED.QDL"), HighlightedReport);
  const QString workbook = dir.File(QStringLiteral("MARKED.XLSX"));
  std::FILE* err = std::tmpfile();
  ASSERT_EQ(ExportReport(*engine, report, workbook, err), 0) << test::ReadAll(err).toStdString();
  std::fclose(err);
  QProcess check;
  check.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QString::fromLatin1(CheckScript), workbook});
  ASSERT_TRUE(check.waitForFinished(60000));
  ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).trimmed(),
            QStringLiteral("counts True True"));
}

}  // namespace
}  // namespace qdl
