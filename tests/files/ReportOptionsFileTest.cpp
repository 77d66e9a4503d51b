// Tests of the report options a report file keeps.
#include "ReportFileFixture.h"
#include "database/engine/EngineAccess.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "platform/SystemLocale.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace qdl {
namespace {

// Checks that report options and group marks survive saving and opening, and that reports without
// them are written back byte for byte. Tests read a report into the session, change its definition
// or grid, and compare ReportFileBytes with expected lines or with the raw bytes this helper reads
// from disk. An unreadable file gives an empty array, which then fails the comparison with a
// written report. The date form of a new report also depends on the process-wide locale, so the
// locale test puts that back at its end.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportOptionsFileTest : public test::ReportFileFixture {};

TEST_F(ReportOptionsFileTest, SampleReportsWithoutTheNewOptionsSaveAsTheyWere) {
  const QDir reports(QStringLiteral(QDL_SOURCE_DIR "/data/reports"));
  const QStringList files = reports.entryList({QStringLiteral("*.QDL")}, QDir::Files);
  // Without this count a wrong or empty folder would let the loop pass with nothing checked.
  // Adding a sample report means raising it.
  ASSERT_EQ(files.size(), 5);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    Read(reports.filePath(file));
    // The showcase uses every addition; the classic samples none.
    if (file != QLatin1String("SHOWCASE.QDL")) {
      EXPECT_EQ(session.Definition().options, ReportOptions());
      EXPECT_EQ(session.Definition().logo, ReportLogo());
    } else {
      EXPECT_TRUE(session.Definition().options.keepGroupsTogether);
      EXPECT_TRUE(session.Definition().logo.IsSet());
    }
    // Reading and saving may neither add lines for defaults nor reorder or drop what the file had.
    EXPECT_EQ(ReportFileBytes(session.Definition()), Bytes(reports.filePath(file)));
  }
}

TEST_F(ReportOptionsFileTest, OptionsAndGroupMarksSurviveSaveAndOpen) {
  const QString sales = QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL");
  // Only values other than the defaults are written, in the order DatesAs, GroupPages, KeepGroups.
  // Classic dates with group pages, for example, give a GroupPages line alone. Cases with two
  // values leave keepGroupsTogether at its default.
  const struct {
    ReportOptions options;
    QByteArray lines;  // what the file holds after ColumnCount
  } cases[] = {
      {{DateForm::Iso, false}, "ColumnCount=30\r\nDatesAs=ISO\r\n[TABLES]"},
      {{DateForm::SystemShort, true},
       "ColumnCount=30\r\nDatesAs=System\r\nGroupPages=Y\r\n[TABLES]"},
      {{DateForm::Classic, true}, "ColumnCount=30\r\nGroupPages=Y\r\n[TABLES]"},
      {{DateForm::Classic, false, true}, "ColumnCount=30\r\nKeepGroups=Y\r\n[TABLES]"},
      {{DateForm::Iso, true, true},
       "ColumnCount=30\r\nDatesAs=ISO\r\nGroupPages=Y\r\nKeepGroups=Y\r\n[TABLES]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.toStdString());
    Read(sales);
    session.Definition().options = c.options;
    // The mark lives in the column's Spare cell, not in the options. StartsGroup also wants a
    // sorted column, so the check after reading relies on the sample sorting column 1.
    session.FieldGrid().SetCell(1, FieldRow::Spare, QString::fromLatin1(GroupMark));
    const QByteArray bytes = ReportFileBytes(session.Definition());
    EXPECT_TRUE(bytes.contains(c.lines));
    const QString saved = dir.Write(QStringLiteral("SAVED.QDL"), bytes);
    Read(saved);
    EXPECT_EQ(session.Definition().options, c.options);
    EXPECT_TRUE(StartsGroup(session.FieldGrid(), 1));
    // Column 2 was not marked, so the mark must not spread on reading.
    EXPECT_FALSE(StartsGroup(session.FieldGrid(), 2));
    EXPECT_EQ(ReportFileBytes(session.Definition()), bytes);
  }
  // A clear forgets them (a new report's dates follow the locale); unknown values read as the
  // default.
  ClearDefinition(session);
  // Compared with NewReportOptions and not with plain ReportOptions, since the two may differ in
  // the date form.
  EXPECT_EQ(session.Definition().options, NewReportOptions());
  ReportOptions options;
  // The key is known, so the result is true, but values are case-sensitive and "iso" leaves the
  // dates Classic.
  EXPECT_TRUE(ReadReportOption(QStringLiteral("DatesAs"), QStringLiteral("iso"), options));
  EXPECT_EQ(options.dates, DateForm::Classic);
  // False tells the caller that the key is not an option; "Dates" is not taken for "DatesAs".
  EXPECT_FALSE(ReadReportOption(QStringLiteral("Dates"), QStringLiteral("ISO"), options));
}

TEST_F(ReportOptionsFileTest, AGroupMarkCountsOnlyOnASortedColumn) {
  StringGrid& grid = session.FieldGrid();
  // Both conditions must hold: the exact text "Group" and a real sort. "9-1" counts like "A-Z",
  // while "None" and a blank do not, and "group" in lower case is no mark.
  const struct {
    const char* mark;
    const char* sort;
    bool starts;
  } cases[] = {{"Group", "A-Z", true}, {"Group", "9-1", true},  {"Group", "None", false},
               {"Group", " ", false},  {"group", "A-Z", false}, {" ", "A-Z", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + "/" + c.sort);
    // Both cells are overwritten on each turn, so no case depends on the one before.
    grid.SetCell(1, FieldRow::Spare, QString::fromLatin1(c.mark));
    grid.SetCell(1, FieldRow::Sort, QString::fromLatin1(c.sort));
    EXPECT_EQ(StartsGroup(grid, 1), c.starts);
  }
}

// A new report in a locale that writes the day first starts with the system's short date, so
// that its dates read right there; a file read keeps its own form whatever the locale.
TEST_F(ReportOptionsFileTest, ANewReportsDatesFollowTheLocale) {
  const QString sales = QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL");
  const struct {
    QLocale locale;
    DateForm newReport;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::Classic},
      {QLocale(QLocale::German, QLocale::Germany), DateForm::SystemShort},
      {QLocale(QLocale::French, QLocale::France), DateForm::SystemShort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    // The locale has to be set before the clear, because the clear is what picks the new report's
    // date form.
    SystemLocale::Set(c.locale);
    ClearDefinition(session);
    EXPECT_EQ(session.Definition().options.dates, c.newReport);
    // Comparing two booleans checks both directions: the line is there for Germany and France and
    // absent for the United States.
    EXPECT_EQ(ReportFileBytes(session.Definition()).contains("DatesAs=System\r\n"),
              c.newReport == DateForm::SystemShort)
        << "written since it is not the default";
    // The sample has no date line, so it must read as Classic even under the German locale, and
    // saving it there must not add one.
    Read(sales);
    EXPECT_EQ(session.Definition().options.dates, DateForm::Classic);
    EXPECT_EQ(ReportFileBytes(session.Definition()), Bytes(sales));
  }
  // The locale is shared by the whole process; without this, later tests would run with the last
  // case's French one.
  SystemLocale::Set(SystemLocale::FromEnvironment());
}

}  // namespace
}  // namespace qdl
