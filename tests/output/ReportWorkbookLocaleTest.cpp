// A workbook as the report shows the page's date and currency in the session's locale, read back
// by python3-openpyxl.
#include "output/ReportWorkbook.h"

#include "ReportFixture.h"
#include "output/SpreadsheetExport.h"
#include "output/ValueFormat.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace qdl {
namespace {

// Prints the first cell's value, then the number format of the first number in column B.
const char* const FormatScript = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(sheet['A1'].value)
print(next(c.number_format for c in sheet['B'] if isinstance(c.value, (int, float))))
)";

QStringList ReadBack(const QString& path) {
  QProcess check;
  check.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QString::fromLatin1(FormatScript), path});
  if (!check.waitForFinished(60000) || check.exitCode() != 0) {
    ADD_FAILURE() << check.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(check.readAllStandardOutput()).trimmed().split(u'\n');
}

// An amount shown in a section of a spreadsheet number format: its quoted texts as they are,
// "#,##0.00" as the locale writes the digits.
QString Shown(QString section, double amount) {
  section.replace(QStringLiteral("#,##0.00"), FormatNumber(amount, 2));
  return section.remove(u'"');
}

TEST(ReportWorkbookLocaleTest, TheWorkbookShowsThePagesDateAndCurrency) {
  QProcess probe;
  probe.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
    GTEST_SKIP() << "python3-openpyxl is not installed";
  test::ReportFixture f;
  f.Set(SettingIndex::Title, QStringLiteral("Credit on {date}"));
  f.Set(SettingIndex::SubTitle, QString());
  f.AddColumn({QStringLiteral("Name")});
  f.AddColumn({QStringLiteral("Credit"), static_cast<int>(db::TypeCode::Currency),
               QStringLiteral("12"), QStringLiteral("Right")});
  f.Open({{QStringLiteral("North"), 1234.5}, {QStringLiteral("South"), -2.25}});
  test::TempDir dir;
  for (const auto& [language, country] : {std::pair{QLocale::English, QLocale::UnitedStates},
                                          std::pair{QLocale::German, QLocale::Germany},
                                          std::pair{QLocale::French, QLocale::France}}) {
    const QLocale locale(language, country);
    SCOPED_TRACE(locale.name().toStdString());
    SystemLocale::Set(locale);
    // The page as the preview draws it, on the fixture engine's 21 December 2026.
    test::RecordingCanvas page{96};
    ASSERT_EQ(f.engine.RenderReport(page, 1, 1).result, RenderResult::Drawn);
    const QString title = QStringLiteral("Credit on ") + FormatFooterDate(QDate(2026, 12, 21));
    EXPECT_TRUE(page.HasText(title)) << page.Texts().join(u'|').toStdString();
    ASSERT_TRUE(page.HasText(FormatCurrency(1234.5)));
    ASSERT_TRUE(page.HasText(FormatCurrency(-2.25)));

    const QString report = dir.File(locale.name() + QStringLiteral("-REPORT.XLSX"));
    WriteReportWorkbook(f.database, ReportWorkbookInputOf(f.session, f.engine.Environment()),
                        report);
    const QString data = dir.File(locale.name() + QStringLiteral("-DATA.XLSX"));
    ExportQueryXlsx(f.database, data, {});
    const QStringList asReport = ReadBack(report);
    const QStringList asData = ReadBack(data);
    ASSERT_EQ(asReport.size(), 2);
    ASSERT_EQ(asData.size(), 2);
    EXPECT_EQ(asReport[0], title);
    // One currency format for both workbooks, showing each amount as the page does.
    EXPECT_EQ(asReport[1], asData[1]);
    const QStringList sections = asReport[1].split(u';');
    ASSERT_EQ(sections.size(), 2) << asReport[1].toStdString();
    EXPECT_EQ(Shown(sections[0], 1234.5), FormatCurrency(1234.5));
    EXPECT_EQ(Shown(sections[1], 2.25), FormatCurrency(-2.25));
  }
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace qdl
