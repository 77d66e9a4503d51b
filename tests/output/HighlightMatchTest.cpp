// Tests of which values a highlight rule marks and which style a record's rules give.
#include "database/TypeCode.h"
#include "output/Highlights.h"

#include <gtest/gtest.h>

#include <string>

namespace qdl {
namespace {

using db::TypeCode;
using db::Value;
using Op = HighlightOperator;

// Checks highlighting at two levels: whether one operator holds between a value and its operands,
// and which styles a whole record ends up with. The comparison cases go straight to
// HighlightMatches, with constants first turned from stored text into typed values. The record
// cases first pass each column's rules through ResolveHighlights, which ties operands to column
// positions, and then let HighlightRecord fetch values through a callback. Rules, type codes and
// values share one column index, so the three must stay in the same order.
Value Whole(std::int64_t v) {
  return Value(v);
}
Value Real(double v) {
  return Value(v);
}
// Reads the bytes as UTF-8, which the escaped cases below rely on: "\xc3\xa4" has to become one
// character, not two.
Value Text(const char* v) {
  return Value(QString::fromUtf8(v));
}
Value Date(int y, int m, int d) {
  return Value(QDate(y, m, d));
}

// A constant as the report reads it for a column of the type.
Value Constant(const char* stored, TypeCode type) {
  // Goes through the same conversion as the record values further down, so both sides of a
  // comparison are of one kind. With the Integer code, "100.0" has to come out equal to the whole
  // number 100.
  return HighlightValue(Text(stored), db::ToInt(type));
}

// Each row is one call of HighlightMatches. Between includes both ends and does not swap them: 1
// and 5 match 1 to 5, 6 does not, and 3 does not match 5 to 1. The 2^53 row needs an exact
// comparison, because 9007199254740993 turned into a double rounds to 9007199254740992 and the two
// would look equal.
TEST(HighlightMatchTest, EachOperatorComparesNumbersDatesAndTextsAsTheirKind) {
  const struct {
    const char* name;
    Op op;
    // The left side of the comparison: Less with 9 here and 10 in first asks whether 9 < 10.
    Value value;
    // The right side, or the lower bound of Between. Blank looks at the value alone, so its rows
    // leave this null.
    Value first;
    // The upper bound, filled in only by the Between rows; the others pass a null Value.
    Value second;
    // NotEqual is not simply the opposite of Equal: where the sides cannot be compared, as with 3
    // against "abc" or with a null value, both are expected to be false.
    bool matches;
  } cases[] = {
      // Numbers by value whatever their storage, constants in the stored form.
      {"int = const", Op::Equal, Whole(100), Constant("100", TypeCode::Integer), {}, true},
      {"int = 100.0", Op::Equal, Whole(100), Constant("100.0", TypeCode::Integer), {}, true},
      {"real = const", Op::Equal, Real(0.1 + 0.2), Constant("0.3", TypeCode::Float), {}, false},
      {"9 < 10 not as text", Op::Less, Whole(9), Constant("10", TypeCode::Integer), {}, true},
      {"10 > 9", Op::Greater, Whole(10), Constant("9", TypeCode::Integer), {}, true},
      {"<= equal", Op::LessOrEqual, Real(2.5), Constant("2.5", TypeCode::Float), {}, true},
      {">= less", Op::GreaterOrEqual, Real(2.4), Constant("2.5", TypeCode::Float), {}, false},
      {"<> other", Op::NotEqual, Whole(3), Constant("4", TypeCode::Integer), {}, true},
      {"<> same", Op::NotEqual, Whole(4), Constant("4", TypeCode::Integer), {}, false},
      {"negative", Op::Less, Real(-1.5), Constant("-1", TypeCode::Float), {}, true},
      {"past 2^53", Op::Greater, Whole(9007199254740993), Real(9007199254740992.0), {}, true},
      {"currency text",
       Op::GreaterOrEqual,
       Constant("12.50", TypeCode::Currency),
       Constant("12.5", TypeCode::Currency),
       {},
       true},
      {"between in", Op::Between, Whole(5), Constant("1", TypeCode::Integer),
       Constant("5", TypeCode::Integer), true},
      {"between low edge", Op::Between, Whole(1), Constant("1", TypeCode::Integer),
       Constant("5", TypeCode::Integer), true},
      {"between out", Op::Between, Whole(6), Constant("1", TypeCode::Integer),
       Constant("5", TypeCode::Integer), false},
      {"between reversed", Op::Between, Whole(3), Constant("5", TypeCode::Integer),
       Constant("1", TypeCode::Integer), false},
      {"number vs word", Op::NotEqual, Whole(3), Constant("abc", TypeCode::Integer), {}, false},
      // Dates as dates, not as the text of their form.
      {"date <", Op::Less, Date(1999, 12, 31), Constant("2000-01-01", TypeCode::Date), {}, true},
      {"date =", Op::Equal, Date(2000, 1, 1), Constant("2000-01-01", TypeCode::Date), {}, true},
      {"date > month",
       Op::Greater,
       Date(2000, 10, 1),
       Constant("2000-09-30", TypeCode::Date),
       {},
       true},
      {"date between", Op::Between, Date(2024, 2, 29), Constant("2024-02-01", TypeCode::Date),
       Constant("2024-02-29", TypeCode::Date), true},
      {"stamp vs date",
       Op::GreaterOrEqual,
       Value(db::Timestamp{QDate(2024, 3, 1), QTime(8, 0)}),
       Constant("2024-03-01", TypeCode::DateTime),
       {},
       true},
      {"stamp = midnight",
       Op::Equal,
       Value(db::Timestamp{QDate(2024, 3, 1), QTime(8, 0)}),
       Constant("2024-03-01", TypeCode::DateTime),
       {},
       false},
      {"date vs bad",
       Op::NotEqual,
       Date(2000, 1, 1),
       Constant("31.12.1999", TypeCode::Date),
       {},
       false},
      // Texts byte for byte: case counts, "10" sorts before "9".
      {"text =", Op::Equal, Text("CA"), Constant("CA", TypeCode::String), {}, true},
      {"text case", Op::Equal, Text("ca"), Constant("CA", TypeCode::String), {}, false},
      {"text order", Op::Less, Text("10"), Constant("9", TypeCode::String), {}, true},
      {"text between", Op::Between, Text("Bob"), Constant("A", TypeCode::String),
       Constant("C", TypeCode::String), true},
      {"umlaut after z", Op::Greater, Text("\xc3\xa4"), Constant("z", TypeCode::String), {}, true},
      // By code point, as the engine's sort: U+1F600 after U+FF61, whose UTF-16 unit is higher.
      {"code points",
       Op::Greater,
       Text("\xf0\x9f\x98\x80"),
       Constant("\xef\xbd\xa1", TypeCode::String),
       {},
       true},
      // Logicals.
      {"true", Op::Equal, Value(true), Constant("True", TypeCode::Boolean), {}, true},
      {"false", Op::Equal, Value(true), Constant("False", TypeCode::Boolean), {}, false},
      // NULL meets no comparison, not even <>; Blank is NULL or an empty text.
      {"null =", Op::Equal, Value(), Constant("0", TypeCode::Integer), {}, false},
      {"null <>", Op::NotEqual, Value(), Constant("0", TypeCode::Integer), {}, false},
      {"null <", Op::Less, Value(), Constant("0", TypeCode::Integer), {}, false},
      {"null between", Op::Between, Value(), Constant("0", TypeCode::Integer),
       Constant("9", TypeCode::Integer), false},
      {"null blank", Op::Blank, Value(), {}, {}, true},
      {"empty blank", Op::Blank, Text(""), {}, {}, true},
      {"space not blank", Op::Blank, Text(" "), {}, {}, false},
      {"zero not blank", Op::Blank, Whole(0), {}, {}, false},
      // Column against column: the other value as its own column gives it.
      {"col int < real", Op::Less, Whole(3), Real(3.5), {}, true},
      {"col text = text", Op::Equal, Text("x"), Text("x"), {}, true},
      {"col date > date", Op::Greater, Date(2020, 5, 2), Date(2020, 5, 1), {}, true},
      {"col null", Op::Equal, Whole(1), Value(), {}, false},
      {"col text vs number", Op::Equal, Text("1"), Whole(1), {}, false},
      {"col between", Op::Between, Whole(5), Whole(5), Real(7.0), true},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since the expectation below is one line shared by the
    // whole table.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HighlightMatches(c.op, c.value, c.first, c.second), c.matches);
  }
}

// Sets one operand only, so it suits the operators that compare with a single value, not Between.
HighlightRule Rule(Op op, HighlightOperand first, HighlightStyle style,
                   HighlightTarget target = HighlightTarget::Cell) {
  HighlightRule rule;
  rule.op = op;
  rule.first = std::move(first);
  rule.style = style;
  rule.target = target;
  return rule;
}

// The false flag marks the text as a constant; the operands written with true hold a column
// heading instead. The text stays in its stored form here and gets its kind only when a record is
// evaluated.
HighlightOperand Const(const char* text) {
  return {false, QString::fromLatin1(text)};
}

// Styles merge property by property, not rule by rule: a property left unset by a stronger rule
// can still be filled by a weaker one.
TEST(HighlightMatchTest, CellRulesWinOverRowRulesAndEarlierRulesOverLaterOnes) {
  // Columns: 0 Name (text), 1 Qty (Integer), 2 Limit (Integer).
  const std::vector<int> types{1, 3, 3};
  const QStringList headings{QStringLiteral("Name"), QStringLiteral("Qty"),
                             QStringLiteral("Limit")};
  // One list for each column. The list of Limit stays empty, so that cell can be marked only by a
  // row rule from another column.
  std::vector<std::vector<ColumnHighlight>> rules(3);
  // The order in this list is the order of precedence. The heading "Limit" is looked up in
  // headings and becomes index 2.
  rules[1] = ResolveHighlights(
      {Rule(Op::Greater, {true, QStringLiteral("Limit")}, {true, 0xC00000, std::nullopt}),
       Rule(Op::Greater, Const("0"), {false, 0x0000FF, 0xEEEEEE}),
       Rule(Op::Equal, Const("7"), {false, std::nullopt, 0xFFFF00}, HighlightTarget::Row)},
      headings);
  rules[0] = ResolveHighlights(
      {Rule(Op::Equal, Const("b"), {false, 0x008000, 0xDDDDDD}, HighlightTarget::Row),
       // A column operand that names no shown column is left out.
       Rule(Op::Equal, {true, QStringLiteral("Gone")}, {true, std::nullopt, std::nullopt})},
      headings);
  // These sizes are asserted, not just expected, because the next check indexes into the list and
  // the later cases depend on the surviving rules.
  ASSERT_EQ(rules[0].size(), 1U);
  ASSERT_EQ(rules[1].size(), 3U);
  ASSERT_EQ(rules[1][0].firstColumn, 2);

  // Builds a record and hands its values over on request by column index, each converted by its
  // column's type. A rule of Qty can therefore ask for column 2 to compare with Limit.
  auto record = [&](const char* name, int qty, int limit) {
    const std::vector<Value> values{Text(name), Whole(qty), Whole(limit)};
    return HighlightRecord(rules, types, [&](int j) {
      return HighlightValue(values[static_cast<size_t>(j)], types[static_cast<size_t>(j)]);
    });
  };
  {
    SCOPED_TRACE("no rule met");
    // Quantity 0 is neither above the limit 5, nor above 0, nor equal to 7, and the name is not
    // "b".
    EXPECT_TRUE(record("a", 0, 5).IsEmpty());
  }
  {
    SCOPED_TRACE("both Qty cell rules: the first one's colour, the second's background");
    const RecordHighlights marks = record("a", 6, 5);
    EXPECT_TRUE(marks.row.IsEmpty());
    // 6 > 5 gives bold and 0xC00000 but no background; 6 > 0 also holds, so its 0xEEEEEE fills
    // that gap while its 0x0000FF loses.
    EXPECT_EQ(marks.cells[1], (HighlightStyle{true, 0xC00000, 0xEEEEEE}));
    EXPECT_TRUE(marks.cells[0].IsEmpty());
    EXPECT_TRUE(marks.cells[2].IsEmpty());
  }
  {
    SCOPED_TRACE("two row rules: Name's, the earlier column, wins; each cell's own wins");
    const RecordHighlights marks = record("b", 7, 9);
    // Both row rules hold, "b" for Name and 7 for Qty. Name's sets colour and background, so
    // nothing of Qty's 0xFFFF00 is left to show.
    EXPECT_EQ(marks.row, (HighlightStyle{false, 0x008000, 0xDDDDDD}));
    // A cell's style already includes the row's, so a cell without a matching rule of its own
    // equals the row style.
    EXPECT_EQ(marks.cells[0], marks.row);
    // 7 > 9 fails, which leaves the second cell rule; it sets both colours and so covers the row
    // style completely.
    EXPECT_EQ(marks.cells[1], (HighlightStyle{false, 0x0000FF, 0xEEEEEE}));
    EXPECT_EQ(marks.cells[2], marks.row);
  }
}

// A computed column has no type of its own: its constant is read as the kind of its value.
TEST(HighlightMatchTest, AComputedColumnReadsItsConstantAsItsValue) {
  // No headings are needed, as the only operand is a constant.
  const std::vector<std::vector<ColumnHighlight>> rules{
      ResolveHighlights({Rule(Op::Greater, Const("9"), {true, std::nullopt, std::nullopt})}, {})};
  const std::vector<int> types{db::ToInt(TypeCode::Expression)};
  const struct {
    const char* name;
    Value value;
    // Bold is the only property the rule sets, so it shows whether the rule was met. The same "9"
    // is a number beside 9.5 but a text beside "10", where '1' sorts before '9'.
    bool bold;
  } cases[] = {
      {"whole 10 > 9", Whole(10), true},   {"real 9.5 > 9", Real(9.5), true},
      {"whole 8", Whole(8), false},        {"text 10 sorts before 9", Text("10"), false},
      {"text A after 9", Text("A"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The callback ignores the index because there is just one column, and returns the value with
    // the kind it already has.
    const RecordHighlights marks = HighlightRecord(rules, types, [&](int) { return c.value; });
    EXPECT_EQ(marks.cells[0].bold, c.bold);
  }
}

}  // namespace
}  // namespace qdl
