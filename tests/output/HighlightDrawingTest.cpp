// Tests that the highlight rules of row 10 mark the right cells and rows of drawn pages.
#include "ReportFixture.h"
#include "definition/ColumnAdditions.h"

#include <gtest/gtest.h>

#include <string>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportColumn;
using test::ReportFixture;
using Kind = CanvasCall::Kind;

// Colours are written as 0xRRGGBB. Each differs from CanvasWhite, which ColouredFills needs in
// order to pick out a band.
constexpr CanvasColor Red = 0xC00000;
constexpr CanvasColor Yellow = 0xFFFF00;
constexpr CanvasColor Blue = 0x0000FF;
constexpr CanvasColor Grey = 0xDDDDDD;

// How a drawn text looks.
struct Look {
  // The defaults describe text no rule has touched, so a default-constructed Look serves as the
  // expected plain one.
  bool bold = false;
  CanvasColor ink = CanvasBlack;
  CanvasColor paper = CanvasWhite;
  // Compares all three members, so a cell with the right ink but an unexpected bold or paper still
  // fails.
  friend bool operator==(const Look&, const Look&) = default;
  // GoogleTest finds this by argument-dependent lookup when an expectation fails. Colours print in
  // hex without leading zeros, so Blue shows as ff; std::dec then restores the stream for whatever
  // is printed next.
  friend void PrintTo(const Look& l, std::ostream* out) {
    *out << (l.bold ? "bold " : "") << std::hex << l.ink << " on " << l.paper << std::dec;
  }
};

Look LookOf(const CanvasCall& call) {
  return {call.font.bold, call.ink, call.paper};
}

// The second operand matters to Between, the one operator here given two bounds; other rules leave
// it default.
HighlightRule Rule(HighlightOperator op, HighlightOperand first, HighlightStyle style,
                   HighlightTarget target = HighlightTarget::Cell, HighlightOperand second = {}) {
  HighlightRule rule;
  rule.op = op;
  rule.first = std::move(first);
  rule.second = std::move(second);
  rule.style = style;
  rule.target = target;
  return rule;
}

// The false flag marks the text as a literal to compare with; true, as in MarkedReport's Limit
// operand, makes it the name of a column.
HighlightOperand Value(const char* text) {
  return {false, QString::fromLatin1(text)};
}

// Writes rules into a column's row 10 as the field editor does.
void SetRules(StringGrid& grid, int column, std::vector<HighlightRule> rules) {
  const QString& cell = grid.Cell(column, FieldRow::Spare);
  // Reads what the cell already holds and replaces the highlights alone, so a Group mark set
  // earlier in the same cell survives.
  ColumnAdditions additions = ReadColumnAdditions(cell);
  additions.highlights = std::move(rules);
  grid.SetCell(column, FieldRow::Spare, ColumnAdditionsCell(cell, additions));
}

// The look of every text drawn with this text, in drawing order.
std::vector<Look> LooksOf(const test::RecordingCanvas& canvas, const char* text) {
  std::vector<Look> looks;
  for (const CanvasCall& call : canvas.CallsOf(Kind::Text)) {
    // The whole text must match, so "1" does not pick up "Page 1 of 1". A text that was never
    // drawn gives an empty list.
    if (call.text == QLatin1String(text))
      looks.push_back(LookOf(call));
  }
  return looks;
}

std::vector<CanvasCall> ColouredFills(const test::RecordingCanvas& canvas) {
  std::vector<CanvasCall> fills;
  for (const CanvasCall& call : canvas.CallsOf(Kind::Fill)) {
    if (call.paper != CanvasWhite)
      fills.push_back(call);
  }
  return fills;
}

// Name, Qty (Integer) and Limit (Integer): Qty above Limit is bold red, a row whose Name is
// "b" has a yellow band.
struct MarkedReport : ReportFixture {
  MarkedReport() {
    AddColumn({QStringLiteral("Name"), 1, QStringLiteral("6")});
    AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right")});
    AddColumn({QStringLiteral("Limit"), 3, QStringLiteral("6"), QStringLiteral("Right")});
    StringGrid& grid = session.FieldGrid();
    // The operand is the Limit of the same record: 70 > 60 and 90 > 20 are marked, 1 > 50 is not.
    SetRules(grid, 2,
             {Rule(HighlightOperator::Greater, {true, QStringLiteral("Limit")},
                   {true, Red, std::nullopt})});
    SetRules(grid, 1,
             {Rule(HighlightOperator::Equal, Value("b"), {false, std::nullopt, Yellow},
                   HighlightTarget::Row)});
    // The texts checked later differ from one another, because LooksOf finds cells by text alone.
    // Record b meets both rules, and d has a NULL Qty.
    Open({{QStringLiteral("a"), 1, 50},
          {QStringLiteral("b"), 70, 60},
          {QStringLiteral("c"), 90, 20},
          {QStringLiteral("d"), QVariant(), 40}});
  }
};

TEST(HighlightDrawingTest, APlainReportMarksTheCellsAndRowsWhoseRulesAreMet) {
  MarkedReport r;
  ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
  const Look plain;
  const Look boldRed{true, Red, CanvasWhite};
  const Look onYellow{false, CanvasBlack, Yellow};
  // The 70 takes its bold red from its own cell's rule and its yellow paper from the row rule on
  // Name, so the two styles combine.
  const struct {
    const char* text;
    Look look;
  } cells[] = {
      {"a", plain},     {"1", plain}, {"50", plain},   {"b", onYellow}, {"70", {true, Red, Yellow}},
      {"60", onYellow}, {"c", plain}, {"90", boldRed}, {"20", plain},   {"d", plain},
      {"40", plain},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.text);
    // Comparing with a one-element list also checks that the text was drawn exactly once.
    EXPECT_EQ(LooksOf(r.preview, cell.text), std::vector<Look>{cell.look});
  }
  // The headings and the footer stay plain.
  EXPECT_EQ(LooksOf(r.preview, "Qty"), std::vector<Look>{plain});
  // One band, behind the whole of row 2: from the left edge to the end of the last column.
  const std::vector<CanvasCall> fills = ColouredFills(r.preview);
  ASSERT_EQ(fills.size(), 1U);
  const CanvasCall b = r.preview.TextCall(QStringLiteral("b"));
  const CanvasCall sixty = r.preview.TextCall(QStringLiteral("60"));
  EXPECT_EQ(fills[0].paper, Yellow);
  // The band takes its left edge from the first column and its right edge from the last, so it
  // also covers the gaps between columns.
  EXPECT_EQ(fills[0].rect, (CanvasRect{b.rect.left, b.rect.top, sixty.rect.right, b.rect.bottom}));
}

TEST(HighlightDrawingTest, ThePrintedPageIsMarkedAsThePreview) {
  MarkedReport r;
  // Fills r.preview with the looks that the printed page is compared with below.
  r.Preview(1);
  r.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 0, 0});
  r.engine.RenderReport(r.printer.PrinterCanvas(), 0, 0);
  // Two empty lists would compare equal, so this first makes sure that record b's row reached the
  // printer.
  ASSERT_TRUE(r.printer.Recorder().HasText(QStringLiteral("70")));
  for (const char* text : {"a", "b", "70", "60", "90"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LooksOf(r.printer.Recorder(), text), LooksOf(r.preview, text));
  }
  EXPECT_EQ(ColouredFills(r.printer.Recorder()).size(), 1U);
}

TEST(HighlightDrawingTest, AGroupedReportMarksItsRecordRowsNotItsHeadingsOrSubtotals) {
  ReportFixture r;
  r.AddColumn({QStringLiteral("Region"), 1, QStringLiteral("6")});
  r.AddColumn({QStringLiteral("Name")});
  r.AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  StringGrid& grid = r.session.FieldGrid();
  // The plain "Group" text must be written before SetRules, since writing it afterwards would
  // overwrite the rules kept in the same cell.
  grid.SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
  grid.SetCell(1, FieldRow::Spare, QStringLiteral("Group"));
  // The group column's own rule marks the rows of its records, though its cells stay empty.
  SetRules(grid, 1,
           {Rule(HighlightOperator::Equal, Value("West"), {false, Blue, std::nullopt},
                 HighlightTarget::Row)});
  // Both bounds count: 2 and 3 are marked, 1 and 40 are not.
  SetRules(grid, 3,
           {Rule(HighlightOperator::Between, Value("2"), {true, std::nullopt, Grey},
                 HighlightTarget::Cell, Value("3"))});
  // East's quantities add up to 3, a value inside the Between range, so its subtotal would turn
  // grey if rules were applied to subtotals.
  r.Open({{QStringLiteral("East"), QStringLiteral("e1"), 1},
          {QStringLiteral("East"), QStringLiteral("e2"), 2},
          {QStringLiteral("West"), QStringLiteral("w1"), 3},
          {QStringLiteral("West"), QStringLiteral("w2"), 40}});
  ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
  // The mark is still there after SetRules, with the rules stored behind it in the same cell.
  EXPECT_TRUE(r.session.FieldGrid().Cell(1, FieldRow::Spare).startsWith(QLatin1String("Group|")));
  const Look plain;
  // Each entry lists its looks in drawing order, because "3" is drawn twice with different looks.
  const struct {
    const char* text;
    std::vector<Look> looks;
  } cells[] = {
      {"e1", {plain}},
      {"1", {plain}},
      {"e2", {plain}},
      {"2", {{true, CanvasBlack, Grey}}},
      // East's subtotal 1 + 2, plain, then w1's cell: grey of its cell, blue of its row.
      {"3", {plain, {true, Blue, Grey}}},
      {"w1", {{false, Blue, CanvasWhite}}},
      {"w2", {{false, Blue, CanvasWhite}}},
      {"40", {{false, Blue, CanvasWhite}}},
      {"43", {plain}},  // West's subtotal
      {"Region: West", {{true, CanvasBlack, CanvasWhite}}},
      {"Total West", {plain}},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.text);
    EXPECT_EQ(LooksOf(r.preview, cell.text), cell.looks);
  }
  // The Grey of a cell rule is seen as the paper of its text call, not as a coloured fill, so no
  // fills are expected even though two cells are grey.
  EXPECT_TRUE(ColouredFills(r.preview).empty()) << "no rule gives a row a background";
}

}  // namespace
}  // namespace qdl
