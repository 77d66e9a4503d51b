// The field codes of titles and footers: what they expand to and where the page prints them.
#include "ReportFixture.h"
#include "output/FieldCodes.h"
#include "support/PrintValues.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportFixture;

// Checks the codes first as plain text, through ExpandFieldCodes and FiltersInWords, and then on
// rendered pages, where recording canvases give back each text and its rectangle. The values here
// are fixed so that the expected texts can be written out. One parameter name begins with the
// other, "From" and "From date", so a lookup that matched only the start of a name would show up.
FieldCodeValues SampleValues() {
  FieldCodeValues values;
  values.page = 3;
  values.pages = 18;
  values.date = QDate(2026, 12, 21);
  values.time = QTime(7, 5);
  values.title = QStringLiteral("Sales");
  values.filters = QStringLiteral("Region Equals 'North'");
  values.parameters = {{QStringLiteral("From date"), QStringLiteral("1999-01-01")},
                       {QStringLiteral("From"), QStringLiteral("short")}};
  return values;
}

TEST(FieldCodesTest, CodesExpandAndEverythingElsePrintsAsWritten) {
  // Has to come before the expansions, since the words and order of {date} and the AM of {time}
  // follow this locale.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"Page {page} of {pages}", "Page 3 of 18"},
      {"{PAGE}/{Pages}", "3/18"},
      {"{date}", "Monday, December 21, 2026"},
      {"{time}", "7:05 AM"},
      {"{title}: {filters}", "Sales: Region Equals 'North'"},
      {"From {param:From date} ({param: From })", "From 1999-01-01 (short)"},
      {"No codes at all", "No codes at all"},
      {"", ""},
      // unknown codes, unknown parameters and open braces stay as written
      {"{pagex} {param:Nobody} {page", "{pagex} {param:Nobody} {page"},
      {"{ {page}} {}", "{ 3} {}"},
      {"{{page}}", "{3}"},
      {"}{page}{", "}3{"},
  };
  for (const auto& c : cases) {
    // Codes match in any case, and spaces around a parameter's name are dropped. A brace that
    // starts no code is kept and the search goes on behind it: in "{ {page}} {}" only {page} is
    // replaced, which gives "{ 3} {}".
    EXPECT_EQ(ExpandFieldCodes(QString::fromUtf8(c.text), SampleValues()),
              QString::fromUtf8(c.expanded))
        << c.text;
  }
}

TEST(FieldCodesTest, TheFiltersInWordsJoinAColumnsConditionsAndShowParameterValues) {
  ReportFixture r;
  r.AddColumn({QStringLiteral("Region")});
  r.AddColumn({QStringLiteral("Qty"), 3});
  StringGrid& grid = r.session.FieldGrid();
  // Columns without conditions add nothing, not even their names.
  EXPECT_EQ(FiltersInWords(grid, {}), QString());
  // Each condition fills two rows: the summary holds its wording, the record its parts divided by
  // bars. Both are set to agree, with ?Area standing for a parameter.
  grid.SetCell(1, FieldRow::FilterSummary(1), QStringLiteral("Equals 'North' OR '?Area'"));
  grid.SetCell(1, FieldRow::FilterRecord(1), QStringLiteral("0|0|North|?Area||||"));
  grid.SetCell(2, FieldRow::FilterSummary(1), QStringLiteral(">=  ?Least"));
  grid.SetCell(2, FieldRow::FilterRecord(1), QStringLiteral("0|3|?Least|||||"));
  grid.SetCell(2, FieldRow::FilterSummary(2), QStringLiteral("< 3"));
  grid.SetCell(2, FieldRow::FilterRecord(2), QStringLiteral("0|4|3|||||"));
  // Conditions of one column are joined by "or" with the column's name repeated, and columns by
  // "and". The quotes around '?Area' stay around South, and the double space in ">=  ?Least"
  // shrinks to one.
  EXPECT_EQ(FiltersInWords(grid, {{QStringLiteral("Area"), QStringLiteral("South")},
                                  {QStringLiteral("Least"), QStringLiteral("5")}}),
            QStringLiteral("Region Equals 'North' OR 'South' and Qty >= 5 or Qty < 3"));
}

// The report of PageLayoutTest (fonts: title characters 11 pixels wide and lines 27 high,
// subtitle 7 and 16, footer 6 and 13), 120 names on 3 pages.
TEST(FieldCodesTest, TitlesAndFooterPrintTheirCodesWhereTheTextsStand) {
  ReportFixture r;
  r.OpenNames(120);
  r.session.Parameters()[QStringLiteral("From date")] = QStringLiteral("1999-01-01");
  r.Set(SettingIndex::Title, QStringLiteral("Names {page}/{pages}"));
  r.Set(SettingIndex::SubTitle, QStringLiteral("From {param:From date}"));
  r.Set(SettingIndex::Footer, QStringLiteral("Page {page} of {pages}"));
  r.Preview(2);
  // The width is that of the expanded text: "Names 2/3" has 9 characters, 9 * 11 = 99, so it runs
  // from 29 to 128. The subtitle's 15 characters at 7 pixels likewise end at 134.
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Names 2/3")).rect, (CanvasRect{29, 29, 128, 56}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("From 1999-01-01")).rect,
            (CanvasRect{29, 56, 134, 72}));
  // The footer text starts at the left margin, the date and page stay right-aligned.
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Page 2 of 3")).rect,
            (CanvasRect{29, 993, 95, 1006}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Monday, December 21, 2026, Page 2")).rect.right,
            739);
  // A brace left anywhere on the page would mean that a code was printed unexpanded.
  EXPECT_FALSE(r.preview.Texts().join(QLatin1Char(' ')).contains(QLatin1Char('{')));
}

// Printing a range numbers its pages in the whole report's count, as the preview does.
TEST(FieldCodesTest, APrintedRangeCountsTheWholeReport) {
  ReportFixture r;
  r.OpenNames(120);
  r.Set(SettingIndex::Footer, QStringLiteral("Page {page} of {pages}"));
  // The answer has to be waiting before RenderReport, which takes the range of pages from it.
  r.prompter.AnswerPrint(PrintChoice{PrintRangeKind::Pages, 2, 3});
  EXPECT_EQ(r.engine.RenderReport(r.printer.PrinterCanvas(), 0, 0).result, RenderResult::Drawn);
  // Two pages are printed, yet the count shown stays 3. Filtering on " of " picks the footers out
  // of the other texts.
  EXPECT_EQ(r.printer.Recorder().Texts().filter(QStringLiteral(" of ")),
            (QStringList{QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3")}));
}

TEST(FieldCodesTest, TheTimeIsTheRendersAndTextsWithoutBracesPrintAsBefore) {
  ReportFixture r;
  r.OpenNames(2);
  // An engine of its own, so that the test supplies the clock: 23:59 must come out as 11:59 PM,
  // whatever the real time is.
  ReportEngine engine{r.session,
                      ReportEnvironment{&r.printer, 96, [] { return QDate(2026, 12, 21); },
                                        [] { return QTime(23, 59); }}};
  r.Set(SettingIndex::Footer, QStringLiteral("Printed {date} at {time}"));
  r.Set(SettingIndex::Title, QStringLiteral("Names (all)"));
  engine.RenderReport(r.preview, 1, 1);
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Printed Monday, December 21, 2026 at 11:59 PM")));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Names (all)")));
}

}  // namespace
}  // namespace qdl
