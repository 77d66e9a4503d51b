// Which cells and rows of a record the highlight rules of its columns mark, and how.
#include "output/Highlights.h"

#include "database/TypeCode.h"
#include "output/GroupValues.h"

#include <QDateTime>
#include <QRegularExpression>

namespace qdl {

namespace {

// Turns a column's highlight rules into the styles of a record's cells and row. ResolveHighlights
// comes first and finds the shown columns that operands name; HighlightRecord then works on its
// result, record by record. For each rule it reads constants through HighlightValue as the
// column's type, asks HighlightMatches whether the value meets the rule, and uses OverStyle to lay
// the rule's style under what earlier rules set. The parsers give nothing for text they cannot
// read; HighlightValue then keeps the text, which has no order against a number or date, so the
// comparison fails.
std::optional<db::Value> NumberOf(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^[-+]?\\d+$"));
  static const QRegularExpression real(
      QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
  const QString trimmed = text.trimmed();
  bool ok = false;
  if (whole.match(trimmed).hasMatch()) {
    const qlonglong value = trimmed.toLongLong(&ok);
    if (ok)
      return db::Value(static_cast<std::int64_t>(value));
  }
  // Whole numbers beyond 64 bits come here too: 9223372036854775808 fails toLongLong, matches this
  // pattern and becomes a real.
  if (real.match(trimmed).hasMatch()) {
    const double value = trimmed.toDouble(&ok);
    if (ok)
      return db::Value(value);
  }
  return std::nullopt;
}

// A date alone is enough even with withTime: "1999-12-31" becomes that day at 00:00. Without
// withTime a text with a time part gives nothing, rather than being cut to its date.
std::optional<db::Value> DateOf(const QString& text, bool withTime) {
  const QString trimmed = text.trimmed();
  const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
  if (date.isValid())
    return withTime ? db::Value(db::Timestamp{date, QTime(0, 0)}) : db::Value(date);
  if (!withTime)
    return std::nullopt;
  for (const char* form : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss"}) {
    const QDateTime moment = QDateTime::fromString(trimmed, QLatin1String(form));
    if (moment.isValid())
      return db::Value(db::Timestamp{moment.date(), moment.time()});
  }
  return std::nullopt;
}

std::optional<db::Value> TimeOf(const QString& text) {
  for (const char* form : {"HH:mm:ss", "HH:mm"}) {
    const QTime time = QTime::fromString(text.trimmed(), QLatin1String(form));
    if (time.isValid())
      return db::Value(time);
  }
  return std::nullopt;
}

// The result may hold false, so a caller has to test whether there is a value, not what it is.
std::optional<db::Value> LogicalOf(const QString& text) {
  const QString word = text.trimmed();
  if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return db::Value(true);
  if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return db::Value(false);
  return std::nullopt;
}

// The text is not trimmed here, so one made of spaces is not blank.
bool IsBlankValue(const db::Value& value) {
  if (db::IsNull(value))
    return true;
  const auto* text = std::get_if<QString>(&value);
  return text != nullptr && text->isEmpty();
}

// Blank and Between never get this far from HighlightMatches, which answers them itself; the
// default only has to say no.
bool Meets(HighlightOperator op, std::strong_ordering order) {
  switch (op) {
    case HighlightOperator::Equal:
      return std::is_eq(order);
    case HighlightOperator::NotEqual:
      return std::is_neq(order);
    case HighlightOperator::Less:
      return std::is_lt(order);
    case HighlightOperator::LessOrEqual:
      return std::is_lteq(order);
    case HighlightOperator::Greater:
      return std::is_gt(order);
    case HighlightOperator::GreaterOrEqual:
      return std::is_gteq(order);
    default:
      return false;
  }
}

// The type a computed column's value has, for reading a constant compared with it.
int TypeOfValue(const db::Value& value) {
  if (std::holds_alternative<std::int64_t>(value))
    return db::ToInt(db::TypeCode::Integer);
  if (std::holds_alternative<double>(value))
    return db::ToInt(db::TypeCode::Float);
  if (std::holds_alternative<bool>(value))
    return db::ToInt(db::TypeCode::Boolean);
  if (std::holds_alternative<QDate>(value))
    return db::ToInt(db::TypeCode::Date);
  if (std::holds_alternative<db::Timestamp>(value))
    return db::ToInt(db::TypeCode::DateTime);
  if (std::holds_alternative<QTime>(value))
    return db::ToInt(db::TypeCode::Time);
  // NULL and bytes end here along with texts. For NULL the choice does not matter, since
  // OrderOfValues gives it no order with any constant.
  return db::ToInt(db::TypeCode::String);
}

// A constant is read as a value of the rule's own column (a computed column's by the value it
// holds); another column's value is its own.
db::Value OperandValue(const HighlightOperand& operand, std::optional<int> column, int type,
                       const db::Value& value, const std::function<db::Value(int)>& valueOf) {
  if (column)
    return valueOf(*column);
  if (type == db::ToInt(db::TypeCode::Expression))
    type = TypeOfValue(value);
  return HighlightValue(db::Value(operand.text), type);
}

}  // namespace

std::vector<ColumnHighlight> ResolveHighlights(const std::vector<HighlightRule>& rules,
                                               const QStringList& headings) {
  std::vector<ColumnHighlight> resolved;
  // Returns false only when a named column is not shown. A constant succeeds and leaves `into`
  // empty, which is how OperandValue later tells it from a column.
  auto find = [&](const HighlightOperand& operand, std::optional<int>& into) {
    if (!operand.column)
      return true;
    // The heading must match exactly, and where two columns share one the first is taken.
    const qsizetype at = headings.indexOf(operand.text);
    if (at < 0)
      return false;
    into = static_cast<int>(at);
    return true;
  };
  for (const HighlightRule& rule : rules) {
    if (!IsValidHighlightRule(rule))
      continue;
    ColumnHighlight highlight{rule, std::nullopt, std::nullopt};
    const int operands = HighlightOperandCount(rule.op);
    // Only operands the operator uses are looked up, so a column name left in an unused operand
    // does not drop the rule.
    if (operands >= 1 && !find(rule.first, highlight.firstColumn))
      continue;
    if (operands >= 2 && !find(rule.second, highlight.secondColumn))
      continue;
    resolved.push_back(highlight);
  }
  return resolved;
}

db::Value HighlightValue(db::Value value, int fieldType) {
  const auto* text = std::get_if<QString>(&value);
  // The range is checked before the cast to TypeCode below, so a code outside the enumeration
  // leaves the value as it is.
  if (text == nullptr || fieldType < 0 || fieldType >= db::TypeCodeCount)
    return value;
  std::optional<db::Value> typed;
  const auto type = static_cast<db::TypeCode>(fieldType);
  if (db::IsNumeric(type))
    typed = NumberOf(*text);
  else if (type == db::TypeCode::Date)
    typed = DateOf(*text, false);
  else if (type == db::TypeCode::DateTime)
    typed = DateOf(*text, true);
  else if (type == db::TypeCode::Time)
    typed = TimeOf(*text);
  else if (type == db::TypeCode::Boolean)
    typed = LogicalOf(*text);
  return typed ? *typed : value;
}

bool HighlightMatches(HighlightOperator op, const db::Value& value, const db::Value& first,
                      const db::Value& second) {
  if (op == HighlightOperator::Blank)
    return IsBlankValue(value);
  // Both bounds belong to the range and are not swapped: 5 is between 1 and 10, but not between 10
  // and 1. If either bound has no order with the value, the rule fails.
  if (op == HighlightOperator::Between) {
    const std::optional<std::strong_ordering> low = OrderOfValues(value, first);
    const std::optional<std::strong_ordering> high = OrderOfValues(value, second);
    return low && high && std::is_gteq(*low) && std::is_lteq(*high);
  }
  // Without an order even NotEqual fails, so a NULL is not marked by a rule that asks for values
  // other than 5.
  const std::optional<std::strong_ordering> order = OrderOfValues(value, first);
  return order && Meets(op, *order);
}

HighlightStyle OverStyle(const HighlightStyle& over, const HighlightStyle& under) {
  HighlightStyle style = over;
  // Bold is joined rather than replaced: once one style sets it, no other can take it away. The
  // colours are filled in only where `over` has none.
  style.bold = over.bold || under.bold;
  if (!style.text)
    style.text = under.text;
  if (!style.background)
    style.background = under.background;
  return style;
}

bool RecordHighlights::IsEmpty() const {
  if (!row.IsEmpty())
    return false;
  for (const HighlightStyle& cell : cells) {
    if (!cell.IsEmpty())
      return false;
  }
  return true;
}

RecordHighlights HighlightRecord(const std::vector<std::vector<ColumnHighlight>>& rules,
                                 const std::vector<int>& types,
                                 const std::function<db::Value(int)>& valueOf) {
  RecordHighlights record;
  record.cells.resize(rules.size());
  for (size_t j = 0; j < rules.size(); ++j) {
    if (rules[j].empty())
      continue;
    const int type = j < types.size() ? types[j] : 0;
    // The value is fetched once for all rules of the column, and not at all for a column without
    // rules.
    const db::Value value = valueOf(static_cast<int>(j));
    for (const ColumnHighlight& highlight : rules[j]) {
      const HighlightRule& rule = highlight.rule;
      const int operands = HighlightOperandCount(rule.op);
      const db::Value first =
          operands >= 1 ? OperandValue(rule.first, highlight.firstColumn, type, value, valueOf)
                        : db::Value();
      const db::Value second =
          operands >= 2 ? OperandValue(rule.second, highlight.secondColumn, type, value, valueOf)
                        : db::Value();
      if (!HighlightMatches(rule.op, value, first, second))
        continue;
      // Row rules of all columns gather in one style, so for a row colour set by columns 0 and 2
      // the one from column 0 stays.
      HighlightStyle& into = rule.target == HighlightTarget::Row ? record.row : record.cells[j];
      // What is already there goes on top; swapping the arguments would let the last matching rule
      // win.
      into = OverStyle(into, rule.style);
    }
  }
  // This has to wait until all columns are done, since a rule in the last column can style the row
  // and so the first cell. A cell with its own red background keeps it under a yellow row, but
  // takes the row's bold.
  for (HighlightStyle& cell : record.cells)
    cell = OverStyle(cell, record.row);
  return record;
}

}  // namespace qdl
