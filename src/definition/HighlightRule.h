#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace qdl {

// How a highlight compares a record's value of its column.
enum class HighlightOperator : std::uint8_t {
  Equal,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Between,  // from the first operand to the second, both included
  Blank,    // NULL or an empty text; takes no operand
};

inline constexpr int HighlightOperatorCount = 8;

// The code a rule stores for its operator: "EQ", "NE", "LT", "LE", "GT", "GE", "BETWEEN",
// "BLANK".
QString HighlightOperatorCode(HighlightOperator op);
std::optional<HighlightOperator> HighlightOperatorOfCode(const QString& code);
// How many operands the operator compares with: 0, 1 or 2.
int HighlightOperandCount(HighlightOperator op);

// What a value is compared with: a constant in the locale-free form filter values are stored
// in ("1234.5", "1999-12-31", texts as they are), or the value of another shown column of the
// same record, named by its heading.
struct HighlightOperand {
  bool column = false;
  QString text;
  bool operator==(const HighlightOperand&) const = default;
};

// A colour as 0xRRGGBB.
using HighlightColor = std::uint32_t;

struct HighlightStyle {
  bool bold = false;
  std::optional<HighlightColor> text;
  std::optional<HighlightColor> background;
  bool operator==(const HighlightStyle&) const = default;
  bool IsEmpty() const { return !bold && !text && !background; }
};

enum class HighlightTarget : std::uint8_t { Cell, Row };

// One highlight of a column: when the record's value of the column meets the comparison, its
// cell (or its whole row) is drawn in the style.
struct HighlightRule {
  HighlightOperator op = HighlightOperator::Equal;
  HighlightOperand first;
  HighlightOperand second;  // the upper bound of Between
  HighlightStyle style;
  HighlightTarget target = HighlightTarget::Cell;
  bool operator==(const HighlightRule&) const = default;
};

inline constexpr int MaxHighlightRules = 3;
// The longest constant or heading a rule keeps: a cell holds 255 characters in all.
inline constexpr int MaxHighlightOperandLength = 64;

// A rule as row 10 keeps it behind "MarkN=": fields separated by ";", the operator code first,
// then the operands ("'" and the constant, or "@" and the heading), then "Bold",
// "Text:RRGGBB", "Fill:RRGGBB" and "Row" for a rule of the whole row:
// "GE;'100;Bold;Fill:FFFF00;Row". "%", ";", "|", "~" and control characters of the operands
// are written as "%" and two hexadecimal digits.
QString HighlightRuleText(const HighlightRule& rule);

// The rule of such a text; nothing when it is not one: an unknown operator, the wrong number
// of operands, an operand too long, a colour that is not six hexadecimal digits, a broken
// escape or no style at all. Fields it does not know are ignored.
std::optional<HighlightRule> ParseHighlightRule(const QString& text);

// Whether a rule may be kept: its operand count fits the operator, its operands are within
// MaxHighlightOperandLength and it has a style.
bool IsValidHighlightRule(const HighlightRule& rule);

}  // namespace qdl
