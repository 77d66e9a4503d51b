// A report workbook longer than a sheet holds goes on over further sheets, its totals adding up
// every piece.
#include "output/ReportWorkbook.h"

#include "ReportFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace qdl {
namespace {

// Prints each sheet's name and row count, the records' count and sum over every sheet, then
// the grand total's formula and its cached figure.
const char* const SheetsScript = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
cached = openpyxl.load_workbook(sys.argv[1], data_only=True)
records, total, last = 0, 0, None
for ws in book:
    print(ws.title, ws.max_row, ws.auto_filter.ref)
    for name, amount in ws.iter_rows(min_row=2):
        if isinstance(amount.value, str) and amount.value.startswith('='):
            last = (amount.value, cached[ws.title][amount.coordinate].value)
        elif amount.value is not None:
            records += 1
            total += amount.value
print(records, total)
print(*last)
)";

TEST(ReportWorkbookSheetsTest, AFullSheetGoesOnOnTheNextAndTheTotalsCoverEveryPiece) {
  QProcess probe;
  probe.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
    GTEST_SKIP() << "python3-openpyxl is not installed";
  test::ReportFixture f;
  f.session.Settings().Set(SettingIndex::Title, QString());
  f.session.Settings().Set(SettingIndex::SubTitle, QString());
  f.AddColumn({QStringLiteral("Name")});
  f.AddColumn({QStringLiteral("Amount"), 3, QStringLiteral("8"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  std::vector<std::vector<QVariant>> rows;
  for (int n = 1; n <= 20; ++n)
    rows.push_back({QStringLiteral("Row %1").arg(n), n});
  f.Open(std::move(rows));
  test::TempDir dir;
  const QString path = dir.File(QStringLiteral("LONG.XLSX"));
  // Eight rows a sheet: the heading and seven records, so 20 records and the totals take three.
  WriteReportWorkbook(f.database, ReportWorkbookInputOf(f.session, f.engine.Environment()), path,
                      StopToken(), 8);
  QProcess check;
  check.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QString::fromLatin1(SheetsScript), path});
  ASSERT_TRUE(check.waitForFinished(60000));
  ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).trimmed().split(u'\n'),
            (QStringList{QStringLiteral("Sheet1 8 A1:B8"), QStringLiteral("Sheet2 8 A1:B8"),
                         QStringLiteral("Sheet3 8 A1:B7"), QStringLiteral("20 210"),
                         QStringLiteral("=SUBTOTAL(9,'Sheet1'!B2:B8)+SUBTOTAL(9,'Sheet2'!B2:B8)+"
                                        "SUBTOTAL(9,B2:B7) 210")}));
}

}  // namespace
}  // namespace qdl
