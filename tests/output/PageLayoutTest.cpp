// Tests of the page layout on a recording canvas.
#include "ReportFixture.h"
#include "support/PrintValues.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportColumn;
using test::ReportFixture;
using Kind = CanvasCall::Kind;

// Text calls as (text, clip, origin) for comparison.
struct DrawnText {
  // Equality covers the string, its clipping rectangle and its origin, so a comparison catches
  // text that is right but cut or placed wrongly. The font is left out and has a test of its own.
  QString text;
  CanvasRect clip;
  QPoint origin;
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
  // GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails; a type
  // without a printer would be shown as raw bytes.
  friend void PrintTo(const DrawnText& t, std::ostream* out) {
    *out << '"' << t.text.toStdString() << "\" ";
    PrintTo(t.clip, out);
    *out << " at " << t.origin.x() << ',' << t.origin.y();
  }
};

// Drops fills, rules and font calls but keeps the order in which CallsOf returns the texts. The
// tests compare whole vectors, so a change in drawing order fails them even when each text is in
// its right place.
std::vector<DrawnText> TextsOf(const test::RecordingCanvas& canvas) {
  std::vector<DrawnText> texts;
  for (const CanvasCall& call : canvas.CallsOf(Kind::Text))
    texts.push_back({call.text, call.rect, call.point});
  return texts;
}

// Rules reach the canvas as rectangles one pixel high, so the Rectangle calls are the heading,
// totals and footer lines.
std::vector<CanvasRect> RulesOf(const test::RecordingCanvas& canvas) {
  std::vector<CanvasRect> rules;
  for (const CanvasCall& call : canvas.CallsOf(Kind::Rectangle))
    rules.push_back(call.rect);
  return rules;
}

// The report of the layout tests at 96 pixels per inch, with the default settings (margins 0.3
// inch = 29 pixels, title and subtitle, no footer text), previewing the test printer's page of
// 8 x 10.5 inches: 768 x 1008, layout height 1008 + round(60.48) = 1068. Fonts are those of the
// printed page, sized for 96 pixels per inch and made cell heights. In the recording canvas's
// text model:
//   title 20 pt: line 27, characters 11; subtitle 12 pt: line 16, characters 7;
//   body and footer 10 pt: line hB = 13, characters 6, so U = round(5.1) = 5, G = 10,
//   row height hB2 = 13 + round(2.17) = 15.
// Rows per page are the printer's (300 pixels per inch, fonts 84, 50, 41 and 41 high, rows 48):
//   3339 - 180 - 84 - 50 - (41 + 102) - 48 - 48 - 72 = 2714, 2714 / 48 -> 57.
struct KnownReport : ReportFixture {
  // A column is given by heading, type number, width in characters, alignment and total. Widths
  // count in U = 5 pixels with a gap of G = 10: Name takes 10 x 5 = 50 pixels from 29 to 79, Qty
  // starts at 89 and ends at 119, Price runs from 129 to 169.
  KnownReport() {
    AddColumn({QStringLiteral("Name"), 1, QStringLiteral("10"), QStringLiteral("Left"),
               QStringLiteral("None")});
    AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
    AddColumn({QStringLiteral("Price"), 6, QStringLiteral("8"), QStringLiteral("Right"),
               QStringLiteral("Column")});
    // Each row holds one value per column in column order. The columns have to be added before
    // this call, as the rows are laid out to match them.
    Open({{QStringLiteral("Alpha"), 1200, 1.5}, {QStringLiteral("Beta"), 34, 2.25}});
  }
};

TEST(PageLayoutTest, AKnownReportIsDrawnToThePixel) {
  KnownReport r;
  const RenderOutcome outcome = r.Preview(1);
  EXPECT_EQ(outcome.result, RenderResult::Drawn);
  // The preview is the whole sheet, 8.5 x 11 inches at 96 pixels per inch, and so larger than the
  // 768 x 1008 pixels the layout can print on.
  EXPECT_EQ(r.session.PreviewSize(), QSize(816, 1056));
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 1"));
  EXPECT_EQ(r.session.PageBox(), QStringLiteral("1"));

  // One fill clears the page, and it covers the layout height of 1068 rather than the page's 1008.
  // The assertion on the size guards the index that follows.
  const std::vector<CanvasCall> fills = r.preview.CallsOf(Kind::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, (CanvasRect{0, 0, 768, 1068}));
  EXPECT_EQ(r.preview.Calls().front().kind, Kind::Font) << "the budget selects its fonts first";

  // The order is part of the expectation: titles, headings, rows, sums, the word Total, then the
  // footer. Right-aligned origins are the column's right edge less 6 pixels a character, so 1200
  // starts at 119 - 24 = 95, while the headings start at the left edge even in right-aligned
  // columns. The empty footer text still makes a call, with a cell one character (6 pixels) wide.
  const std::vector<DrawnText> expected = {
      {QStringLiteral("Title"), {29, 29, 84, 56}, {29, 29}},
      {QStringLiteral("Sub Title"), {29, 56, 92, 72}, {29, 56}},
      // headings one body line below the titles, reaching down two lines from y = 72
      {QStringLiteral("Name"), {29, 85, 79, 98}, {29, 85}},
      {QStringLiteral("Qty"), {89, 85, 119, 98}, {89, 85}},
      {QStringLiteral("Price"), {129, 85, 169, 98}, {129, 85}},
      // rows from 92 + 15; the database's text for integers, two decimals for floats
      {QStringLiteral("Alpha"), {29, 107, 79, 122}, {29, 107}},
      {QStringLiteral("1200"), {89, 107, 119, 122}, {95, 107}},
      {QStringLiteral("1.50"), {129, 107, 169, 122}, {145, 107}},
      {QStringLiteral("Beta"), {29, 122, 79, 137}, {29, 122}},
      {QStringLiteral("34"), {89, 122, 119, 137}, {107, 122}},
      {QStringLiteral("2.25"), {129, 122, 169, 137}, {145, 122}},
      // totals half a row below the totals rules
      {QStringLiteral("1,234"), {89, 152, 119, 167}, {89, 152}},
      {QStringLiteral("3.75"), {129, 152, 169, 167}, {145, 152}},
      // the word of the subtotal lines, left of the first sum
      {QStringLiteral("Total"), {29, 152, 79, 167}, {29, 152}},
      // footer: rule at 1068 - 29 - 4 x 13, text half a line below
      {QString(), {29, 993, 35, 1006}, {29, 993}},
      {QStringLiteral("Monday, December 21, 2026, Page 1"), {541, 993, 739, 1006}, {541, 993}},
  };
  EXPECT_EQ(TextsOf(r.preview), expected);
  // The heading rule lies one row height below the heading, 85 + 15 = 100. The totals rule lies 22
  // below the top of the last row, 122 + 22 = 144, and the sums 8 further down at 152. Name has no
  // total and so no rule, although the word Total stands in its column.
  const std::vector<CanvasRect> rules = {
      {29, 100, 79, 101},  {89, 100, 119, 101},  {129, 100, 169, 101},  // under every heading
      {89, 144, 119, 145}, {129, 144, 169, 145},                        // over the totals
      {29, 987, 739, 988},                                              // footer rule
  };
  EXPECT_EQ(RulesOf(r.preview), rules);
  // Drawing a good page must not open a dialog.
  EXPECT_TRUE(r.prompter.Log().empty());
}

// The fonts of the printed page: the character height at 96 pixels per inch made the cell height.
TEST(PageLayoutTest, TextsAreDrawnInTheirFonts) {
  // Heights are positive here, which means cell heights, and 96 is the resolution they were made
  // for. The two flags are bold and italic, both set for the title.
  KnownReport r;
  r.Preview(1);
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Title")).font,
            (CanvasFont{QStringLiteral("Arial Narrow"), 27, 96, true, true}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Sub Title")).font,
            (CanvasFont{QStringLiteral("Arial Narrow"), 16, 96, false, false}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Alpha")).font,
            (CanvasFont{QStringLiteral("Times New Roman"), 13, 96, false, false}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Monday, December 21, 2026, Page 1")).font,
            (CanvasFont{QStringLiteral("Arial Narrow"), 13, 96, false, false}));
}

TEST(PageLayoutTest, WithoutTitlesTheHeadingsStartAtTheTopMargin) {
  // The settings are changed between opening the report and the preview, so the preview has to
  // read them when it draws.
  KnownReport r;
  r.Set(SettingIndex::Title, QString());
  r.Set(SettingIndex::SubTitle, QString());
  r.Set(SettingIndex::Footer, QStringLiteral("Confidential"));
  r.Preview(1);
  const std::vector<DrawnText> texts = TextsOf(r.preview);
  ASSERT_GE(texts.size(), 2u);
  // The heading cell ends two body lines below the point where the titles end. With titles it
  // starts one line down, which leaves 13 pixels; without them it starts at the margin itself and
  // gets both lines, 29 + 26 = 55.
  EXPECT_EQ(texts[0], (DrawnText{QStringLiteral("Name"), {29, 29, 79, 55}, {29, 29}}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Alpha")).rect,
            (CanvasRect{29, 51, 79, 66}));  // 29 + 15 - 8 + 15
  // The same step as below the titles: one row height under the heading, 29 + 15 = 44.
  EXPECT_EQ(RulesOf(r.preview).front(), (CanvasRect{29, 44, 79, 45}));
  // The footer text sets the footer line's measures: 12 characters of 6 pixels.
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Confidential")).rect,
            (CanvasRect{29, 993, 101, 1006}));
}

TEST(PageLayoutTest, WideValuesAreAlignedAndCutAtTheColumnEdges) {
  ReportFixture r;
  // 14 characters (84 pixels) in columns of 10 (50 pixels) and a heading wider than its column.
  for (const char* align : {"Left", "Right", "Center"}) {
    // The alignment doubles as the heading. All three columns are 50 pixels wide and stand at 29,
    // 89 and 149, which puts the fourth at 209.
    r.AddColumn({QString::fromLatin1(align), 1, QStringLiteral("10"), QString::fromLatin1(align)});
  }
  r.AddColumn({QStringLiteral("Description"), 1, QStringLiteral("5"), QStringLiteral("Right")});
  r.Open({{QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("ABCDEFGHIJKLMN"),
           QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("OK")}});
  r.Preview(1);
  const std::vector<CanvasCall> texts = r.preview.CallsOf(Kind::Text);
  std::vector<DrawnText> cells;
  // Keeps the long values, OK and the one wide heading; titles, the short headings and the footer
  // are beside the point here.
  for (const CanvasCall& call : texts) {
    if (call.text == QLatin1String("ABCDEFGHIJKLMN") || call.text == QLatin1String("OK") ||
        call.text == QLatin1String("Description")) {
      cells.push_back({call.text, call.rect, call.point});
    }
  }
  // The clip stays the column's own edges while the origin follows the alignment, even to the left
  // of the clip. Right: 89 + 50 - 84 = 55. Center: 149 + (50 - 84) / 2 = 132. OK is 12 pixels wide
  // and fits, so it starts at 234 - 12 = 222.
  const std::vector<DrawnText> expected = {
      {QStringLiteral("Description"), {209, 85, 234, 98}, {209, 85}},      // cut at 25 pixels
      {QStringLiteral("ABCDEFGHIJKLMN"), {29, 107, 79, 122}, {29, 107}},   // loses its right part
      {QStringLiteral("ABCDEFGHIJKLMN"), {89, 107, 139, 122}, {55, 107}},  // 50 - 84: its left part
      {QStringLiteral("ABCDEFGHIJKLMN"), {149, 107, 199, 122}, {132, 107}},  // -34 / 2: both ends
      {QStringLiteral("OK"), {209, 107, 234, 122}, {222, 107}},
  };
  EXPECT_EQ(cells, expected);
}

// 7000 characters of 5 pixels are 35000 pixels: held at 32767 instead of wrapping round to a
// negative width that would hide the column and pull the next one over it.
TEST(PageLayoutTest, AColumnWiderThanSixteenBitsKeepsItsPlace) {
  ReportFixture r;
  // Right alignment makes the text's origin depend on the column's full width, so a wrapped width
  // would show in the origin as well as in the clip.
  r.AddColumn({QStringLiteral("Wide"), 1, QStringLiteral("7000"), QStringLiteral("Right")});
  r.AddColumn({QStringLiteral("Next"), 1, QStringLiteral("5"), QStringLiteral("Left")});
  r.Open({{QStringLiteral("wide value"), QStringLiteral("next")}});
  r.Preview(1);
  const CanvasCall wide = r.preview.TextCall(QStringLiteral("wide value"));
  const CanvasCall next = r.preview.TextCall(QStringLiteral("next"));
  EXPECT_EQ(wide.rect.left, 29);
  EXPECT_EQ(wide.rect.right, 29 + 32767);
  EXPECT_EQ(wide.point.x(), 29 + 32767 - 60);  // right-aligned: 10 characters of 6 pixels
  // The next column is placed from the held width plus the gap, at 32806. That is far beyond the
  // 768 pixels of the page, yet the cell is still sent to the canvas.
  EXPECT_EQ(next.rect.left, 29 + 32767 + 10);
}

TEST(PageLayoutTest, CellsAreFormattedByTheirType) {
  // The second field picks the format: 7 gives dollars, 8 two decimals with thousands separators,
  // 9 and 11 a short date without the time, 15 a memo, and 5 passes its text through.
  ReportFixture r;
  r.AddColumn({QStringLiteral("Money"), 7, QStringLiteral("12"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  r.AddColumn({QStringLiteral("Day"), 9, QStringLiteral("8"), QStringLiteral("Right")});
  r.AddColumn({QStringLiteral("Stamp"), 11, QStringLiteral("8"), QStringLiteral("Right")});
  r.AddColumn({QStringLiteral("Note"), 15, QStringLiteral("50")});
  r.AddColumn({QStringLiteral("Flag"), 5, QStringLiteral("5")});
  r.AddColumn({QStringLiteral("Big"), 8, QStringLiteral("12"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  // Longer than the 100 characters that a memo cell shows, so the cut is visible in the result.
  const QString longMemo = QString(120, QLatin1Char('m'));
  r.Open({
      {1234.5, QDate(2026, 12, 21), QDateTime(QDate(2001, 2, 3), QTime(14, 5)), longMemo,
       QStringLiteral("True"), 1234567.891},
      {QVariant(), QVariant(), QVariant(), QStringLiteral("short\u0000hidden"),
       QStringLiteral("False"), QVariant()},
  });
  r.Preview(1);
  const QStringList texts = r.preview.Texts();
  // Title, subtitle and six headings make the first 8 texts, so the first row is texts 8 to 13 and
  // the second starts at 14. This counting works because an empty cell still makes a text call.
  const QStringList firstRow = texts.mid(8, 6);
  EXPECT_EQ(firstRow, (QStringList{QStringLiteral("$1,234.50"), QStringLiteral("12/21/26"),
                                   QStringLiteral("02/03/01"), QString(100, QLatin1Char('m')),
                                   QStringLiteral("True"), QStringLiteral("1,234,567.89")}));
  // A NULL number or date is an empty cell, not a zero; a memo ends at a zero character.
  const QStringList secondRow = texts.mid(14, 6);
  EXPECT_EQ(secondRow, (QStringList{QString(), QString(), QString(), QStringLiteral("short"),
                                    QStringLiteral("False"), QString()}));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("$1,234.50")));
  // The NULL in the second row adds nothing to the sum, so the total reads the same as the one
  // filled cell.
  EXPECT_EQ(texts.count(QStringLiteral("$1,234.50")), 2) << "cell and total";
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("1,234,567.89")));
}

// The word Column is matched with its case, so Lower gets no sum, and a text column gets none even
// with the right word.
TEST(PageLayoutTest, OnlyNumericColumnsWithTotalColumnAreTotalled) {
  ReportFixture r;
  r.AddColumn({QStringLiteral("Lower"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("column")});
  r.AddColumn({QStringLiteral("Text"), 1, QStringLiteral("6"), QStringLiteral("Left"),
               QStringLiteral("Column")});
  r.AddColumn({QStringLiteral("Small"), 2, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  r.Open({{5, QStringLiteral("x"), 7}, {6, QStringLiteral("y"), 8}});
  r.Preview(1);
  // 11 would be 5 + 6 from Lower, 15 is 7 + 8 from Small. Neither number occurs as a cell, so
  // finding one can only mean a sum.
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("11")));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("15")));
  // Three heading rules, one totals rule (for Small), the footer rule.
  EXPECT_EQ(RulesOf(r.preview).size(), 5u);
}

// The page count is the records, plus 3 when a column asks for a total, divided by 57 and rounded
// up. 54 + 3 = 57 fits one page, 55 + 3 = 58 needs two, and 57 without totals still fits one.
TEST(PageLayoutTest, PageCountsReserveThreeRowsForTheTotals) {
  // 57 rows per page with the default settings.
  const struct {
    int records;
    const char* total;
    int pages;
  } cases[] = {
      {10, "Column", 1}, {54, "Column", 1}, {55, "Column", 2}, {57, "Column", 2}, {57, "None", 1},
      {58, "None", 2},   {114, "None", 2},  {115, "None", 3},  {55, "column", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    ReportFixture r;
    r.OpenNames(c.records, QString::fromLatin1(
                               c.total));  // a text column: no figure, but the rows are reserved
    r.Preview(1);
    EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of %1").arg(c.pages))
        << c.records << " " << c.total;
    // The reserved rows count toward the number of pages but take no room from the first: with 57
    // records and a total there are two pages, and Row 57 still stands on page 1.
    EXPECT_EQ(r.preview.Texts().count(QStringLiteral("Row 57")), c.records >= 57 ? 1 : 0);
  }
}

// A report of n records with a totalled Integer column "N" (1 to n) beside the names.
struct NumberedReport : ReportFixture {
  // The sum of N is n(n + 1) / 2, so the expected totals follow from the record count: 1,485 for
  // 54, 1,540 for 55 and 500,500 for 1000.
  explicit NumberedReport(int records) {
    AddColumn({QStringLiteral("Name")});
    AddColumn({QStringLiteral("N"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= records; ++i)
      rows.push_back({QStringLiteral("Row %1").arg(i), i});
    Open(std::move(rows));
  }
};

TEST(PageLayoutTest, TheTotalsLineSumsOnlyTheColumnsTotalled) {
  ReportFixture r;
  r.AddColumn({QStringLiteral("Name")});
  r.AddColumn({QStringLiteral("N"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  r.AddColumn({QStringLiteral("Kept"), 6, QStringLiteral("8"), QStringLiteral("Right")});
  std::vector<std::vector<QVariant>> rows;
  for (int i = 1; i <= 100; ++i)
    rows.push_back({QStringLiteral("Row %1").arg(i), i, 1000.0 + i});
  r.Open(std::move(rows));
  // 100 + 3 slots make two pages, so asking for page 3 shows page 2, with rows 58 to 100 and the
  // sums.
  r.Preview(3);  // the last page: some of the rows and the totals
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("5,050")));
  // The sum Kept would have, 100 x 1000 + 5050, had it been added up.
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("105,050.00")));
  // The anchored pattern counts the name cells alone, 43 on this page. The two assertions make
  // sure the page holds some rows but not the whole result, as the read limits below mean nothing
  // otherwise.
  const auto rowsShown =
      r.preview.Texts().filter(QRegularExpression(QStringLiteral("^Row \\d+$"))).size();
  ASSERT_GT(rowsShown, 0);
  ASSERT_LT(rowsShown, 100);
  EXPECT_GE(r.database.NumberReads(1), 100) << "the totalled column is summed";
  // Read to fit the page's widths and to draw it: twice a row of the page, never summed.
  EXPECT_LE(r.database.NumberReads(2), 2 * rowsShown) << "read for the rows of the page only";
}

TEST(PageLayoutTest, TotalsThatDoNotFitUnderTheLastRowGetThePageTheCountAdds) {
  NumberedReport r(55);  // 55 + 3 slots: two pages, the records all on the first
  r.Preview(1);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 2"));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Row 55")));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("1,540")));
  // The recording canvas keeps the calls of earlier previews, so without this Row 55 from page 1
  // would still be found.
  r.preview.Clear();
  r.Preview(2);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 2 of 2"));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Row 55")));
  // Header, then the totals where the first row would be followed by the rule.
  const test::CanvasCall total = r.preview.TextCall(QStringLiteral("1,540"));
  // Row i of a page has its top at 92 + 15i, and the totals rule and sums follow 22 and 8 below
  // the last one. A page without rows counts as i = 0, which leaves 92 itself as the base.
  EXPECT_EQ(total.rect.top, 92 + 22 + 8);
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Monday, December 21, 2026, Page 2")));

  // The largest count whose totals still fit: 54 + 3 = 57 slots. The last row lies at 92 + 54 x 15
  // = 902 and the sums at 932.
  NumberedReport fits(54);
  fits.Preview(1);
  EXPECT_EQ(fits.session.Status(), QStringLiteral("Page 1 of 1"));
  const int lastRowTop = 92 + 54 * 15;
  EXPECT_EQ(fits.preview.TextCall(QStringLiteral("1,485")).rect.top, lastRowTop + 22 + 8);
}

TEST(PageLayoutTest, TheFooterNamesThePageAndPagesBeyondTheLastShowTheLast) {
  ReportFixture r;
  // There is no total here, so no rows are reserved: the pages hold rows 1 to 57, 58 to 114 and
  // 115 to 120.
  r.OpenNames(120);  // 57 rows per page: 3 pages
  r.Preview(3);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 3 of 3"));
  const test::CanvasCall footer =
      r.preview.TextCall(QStringLiteral("Monday, December 21, 2026, Page 3"));
  EXPECT_EQ(footer.rect.right, 739) << "right-aligned to the right margin";
  EXPECT_EQ(footer.point.x(), 739 - 33 * 6);
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Row 115")));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Row 120")));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Row 114")));
  r.preview.Clear();
  // The page number is brought down to the last page, and both the status and the page box show
  // the corrected number rather than the one asked for.
  r.Preview(10000);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 3 of 3"));
  EXPECT_EQ(r.session.PageBox(), QStringLiteral("3"));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Row 120")));
  r.preview.Clear();
  r.Preview(2);
  EXPECT_EQ(r.preview.Texts().filter(QStringLiteral("Row ")).size(), 57);
  EXPECT_EQ(r.preview.Texts().filter(QStringLiteral("Row ")).front(), QStringLiteral("Row 58"));
}

// The checks run in a fixed order: differing column counts first, then more than 50 columns, then
// no records. The case of 52 against 51 with no records breaks all three rules and has to report
// the mismatch.
TEST(PageLayoutTest, ChecksWriteTheirMessageAtTwentyTwenty) {
  const QString mismatch = QStringLiteral(
      "ERROR: The number of displayed columns from Define Search and View SQL do not match.");
  const QString tooMany =
      QStringLiteral("ERROR: The maximum of 50 displayed columns has been exceeded.");
  const QString noRecords =
      QStringLiteral("ERROR: No records were found that match your search criteria.");
  const struct {
    int gridColumns;
    int resultColumns;
    int records;
    QString status;
    QString text;
  } cases[] = {
      {1, 2, 5, QStringLiteral("Column Error"), mismatch},
      {2, 1, 5, QStringLiteral("Column Error"), mismatch},
      {51, 51, 5, QStringLiteral("Column Error"), tooMany},
      {52, 51, 0, QStringLiteral("Column Error"), mismatch},
      {1, 1, 0, QStringLiteral("0 Records"), noRecords},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    ReportFixture r;
    for (int i = 0; i < c.gridColumns; ++i)
      r.AddColumn({QStringLiteral("C%1").arg(i), 1, QStringLiteral("1")});
    // Sets the number of result columns directly, so it can differ from the grid's. It has to come
    // after the columns are added and before the report is opened.
    r.resultColumns.resize(static_cast<size_t>(c.resultColumns),
                           test::FakeColumn{QStringLiteral("X"), 1});
    r.Open(std::vector<std::vector<QVariant>>(
        static_cast<size_t>(c.records),
        std::vector<QVariant>(static_cast<size_t>(c.resultColumns))));
    const RenderOutcome outcome = r.Preview(1);
    EXPECT_EQ(outcome.result, RenderResult::Refused);
    EXPECT_EQ(r.session.Status(), c.status);
    // Nothing but the message, in the canvas's current font (13 pixels: 7 per character).
    ASSERT_EQ(r.preview.Calls().size(), 1u) << c.text.toStdString();
    EXPECT_EQ(
        TextsOf(r.preview).front(),
        (DrawnText{c.text, {20, 20, 20 + 7 * static_cast<int>(c.text.size()), 36}, {20, 20}}));
    EXPECT_EQ(r.session.PageBox(), QStringLiteral("1"));
  }
}

// 50 is the largest number allowed; the checks above refuse 51.
TEST(PageLayoutTest, FiftyColumnsRender) {
  ReportFixture r;
  for (int i = 0; i < 50; ++i)
    r.AddColumn({QStringLiteral("C%1").arg(i), 1, QStringLiteral("1")});
  r.Open({std::vector<QVariant>(50, QStringLiteral("v"))});
  EXPECT_EQ(r.Preview(1).result, RenderResult::Drawn);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 1"));
  EXPECT_EQ(r.preview.Texts().count(QStringLiteral("v")), 50);
  // The last heading starts at 29 + 49 x 15 = 764, past the right margin at 739. Columns that run
  // off the page are drawn all the same.
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("C49")).rect.left, 29 + 49 * (5 + 10));
}

TEST(PageLayoutTest, HiddenColumnsHaveNoResultColumnAndNoPlace) {
  ReportFixture r;
  r.AddColumn({QStringLiteral("A")});
  r.AddColumn({QStringLiteral("Secret"), 1, QStringLiteral("10"), QStringLiteral("Left"),
               QStringLiteral("None"), QStringLiteral("Hide")});
  r.AddColumn({QStringLiteral("B")});
  // Two values for three grid columns: the second belongs to B. If the hidden column counted, the
  // column check would refuse the report.
  r.Open({{QStringLiteral("a"), QStringLiteral("b")}});
  r.Preview(1);
  // A has the default width of 10 characters, so B follows directly at 89; a place kept for Secret
  // would push it further right.
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("B")).rect.left, 29 + 50 + 10);
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Secret")));
}

TEST(PageLayoutTest, MarginsAndFontsThatLeaveNoRowRefuse) {
  ReportFixture r;
  r.OpenNames(5);
  // The two margins add up to 11 inches, more than the 10.5 inches of the page.
  r.Set(SettingIndex::PageTop, QStringLiteral("5.5"));
  r.Set(SettingIndex::PageBottom, QStringLiteral("5.5"));
  const RenderOutcome outcome = r.Preview(1);
  EXPECT_EQ(outcome.result, RenderResult::Refused);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Layout Error"));
  const QString text = QStringLiteral("ERROR: The margins and fonts leave no room for a body row.");
  EXPECT_EQ(r.preview.TextCall(text).point, QPoint(20, 20));
  EXPECT_TRUE(r.preview.CallsOf(Kind::Rectangle).empty());
  EXPECT_TRUE(r.prompter.Log().empty());
}

// A setting that cannot be read leaves Preview as an exception, unlike a refusal or a read error,
// which come back as an outcome. Font settings are size, face and a style number separated by
// backslashes, and the cases spoil the first and the last part.
TEST(PageLayoutTest, SettingsThatAreNoNumbersRaiseTheirConversionError) {
  const struct {
    SettingIndex index;
    const char* value;
    const char* message;
  } cases[] = {
      {SettingIndex::PageTop, "abc", "'abc' is not a valid floating point value"},
      {SettingIndex::FontBody, "x\\Times New Roman\\1", "'x' is not a valid integer value"},
      {SettingIndex::FontFooter, "10\\Arial\\bold", "'bold' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    ReportFixture r;
    r.OpenNames(5);
    r.Set(c.index, QString::fromLatin1(c.value));
    try {
      r.Preview(1);
      ADD_FAILURE() << "no error for " << c.value;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Message(), QString::fromLatin1(c.message));
    }
    EXPECT_TRUE(r.preview.CallsOf(Kind::Text).empty()) << "nothing drawn before the error";
    // The exception must not leave the engine marked as busy, or the preview at the end of this
    // loop could not run.
    EXPECT_FALSE(r.engine.Busy());
    // Puts back a valid value of the right form. The session returns the bad text unchanged, so
    // abc tells the margin case from the two font cases.
    r.Set(c.index, r.session.Setting(c.index) == QLatin1String("abc")
                       ? QStringLiteral("0.30")
                       : QStringLiteral("10\\Arial\\1"));
    EXPECT_EQ(r.Preview(1).result, RenderResult::Drawn) << "the engine works again";
  }
}

TEST(PageLayoutTest, AReadErrorWhileDrawingIsAPreviewError) {
  ReportFixture r;
  r.OpenNames(100);
  // The position counts from zero, so 60 is record 61. Page 1 reads records 1 to 57 and is drawn
  // without trouble; page 2 starts at 58 and meets the error.
  r.database.FailReadAt(60, QStringLiteral("Record 61 is damaged"));
  EXPECT_EQ(r.Preview(1).result, RenderResult::Drawn);
  const RenderOutcome outcome = r.Preview(2);
  EXPECT_EQ(outcome.result, RenderResult::Failed);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Preview Error"));
  EXPECT_EQ(r.prompter.Log(),
            (std::vector<test::Interaction>{
                {QStringLiteral("error"), QStringLiteral("Record 61 is damaged")}}));
  // The busy state has to be ended on the failing path too.
  EXPECT_EQ(r.prompter.BusyDepth(), 0);
}

TEST(PageLayoutTest, AClosedQueryDrawsNothing) {
  ReportFixture r;
  r.OpenNames(5);
  r.database.CloseQuery();
  // Stands for a status set earlier. The preview must leave it alone, so that the reason the query
  // is closed stays readable.
  r.session.SetStatus(QStringLiteral("Query Error"));
  EXPECT_EQ(r.Preview(1).result, RenderResult::NotOpen);
  EXPECT_TRUE(r.preview.Calls().empty());
  EXPECT_EQ(r.session.Status(), QStringLiteral("Query Error"));
}

TEST(PageLayoutTest, APageCostsTheSameWhereverItIsAndTotalsAreSummedOnce) {
  NumberedReport r(1000);  // 57 rows per page: 18 pages, the last with 31 rows and the totals
  const int start = r.database.MoveCount();
  r.Preview(2);
  const int second = r.database.MoveCount() - start;
  // Page 17 is the last full page, rows 913 to 969, with no totals on it, so its cost compares
  // directly with page 2. Reaching it by stepping through the records would cost hundreds of moves
  // more.
  r.Preview(17);
  const int seventeenth = r.database.MoveCount() - start - second;
  EXPECT_EQ(second, 1 + 57 + 57) << "one MoveBy, the rows read to fit the columns, then drawn";
  EXPECT_EQ(seventeenth, second);

  int before = r.database.MoveCount();
  r.Preview(18);
  EXPECT_EQ(r.database.MoveCount() - before, 1 + 1000 + 1 + 31 + 31)
      << "the totals walk the result once";
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("500,500")));
  // The same page again costs 1064 - 1000 = 64 moves, because the sum is kept from the first time.
  before = r.database.MoveCount();
  r.preview.Clear();
  r.Preview(18);
  EXPECT_EQ(r.database.MoveCount() - before, 1 + 1 + 31 + 31) << "and only once";
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("500,500")));

  // A new result (the query ran again) is summed afresh.
  std::vector<std::vector<QVariant>> rows;
  for (int i = 1; i <= 1000; ++i)
    rows.push_back({QStringLiteral("Row %1").arg(i), 2 * i});
  // The new result has as many records as the old, so the count alone would not show that the kept
  // sum is stale. Each value is doubled, and so is the total.
  r.Open(std::move(rows));
  before = r.database.MoveCount();
  r.preview.Clear();
  r.Preview(18);
  EXPECT_EQ(r.database.MoveCount() - before, 1 + 1000 + 1 + 31 + 31);
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("1,001,000")));
}

}  // namespace
}  // namespace qdl
