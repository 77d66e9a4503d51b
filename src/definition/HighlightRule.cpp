// The highlight rules of a column and the text row 10 keeps them in.
#include "definition/HighlightRule.h"

#include <QStringList>

#include <array>
#include <utility>

namespace qdl {

namespace {

// Both HighlightOperatorCode and HighlightOperatorOfCode search this table, so a new operator
// needs a row here and a higher HighlightOperatorCount. The codes are stored in rules: changing
// one makes rules already kept with it unreadable.
constexpr std::array<std::pair<HighlightOperator, const char*>, HighlightOperatorCount> Codes{{
    {HighlightOperator::Equal, "EQ"},
    {HighlightOperator::NotEqual, "NE"},
    {HighlightOperator::Less, "LT"},
    {HighlightOperator::LessOrEqual, "LE"},
    {HighlightOperator::Greater, "GT"},
    {HighlightOperator::GreaterOrEqual, "GE"},
    {HighlightOperator::Between, "BETWEEN"},
    {HighlightOperator::Blank, "BLANK"},
}};

constexpr QChar FieldSeparator = u';';
constexpr QChar ConstantMark = u'\'';
constexpr QChar ColumnMark = u'@';
const QLatin1String BoldWord("Bold");
const QLatin1String RowWord("Row");
const QLatin1String TextKey("Text:");
const QLatin1String FillKey("Fill:");

// Characters that would end the field, the item or the cell, or the line of the file.
bool NeedsEscape(QChar c) {
  // "%" itself is in the set because Unescaped takes every "%" as the start of an escape.
  return c == u'%' || c == FieldSeparator || c == u'|' || c == u'~' || c.unicode() < 0x20 ||
         c.unicode() == 0x7F;
}

QString Escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // "A|B;" becomes "A%7CB%3B". The characters in the set all lie below 0x80, so two digits are
    // enough for each.
    if (NeedsEscape(c))
      out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      out += c;
  }
  return out;
}

int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9')
    return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F')
    return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f')
    return c.unicode() - u'a' + 10;
  return -1;
}

std::optional<QString> Unescaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: in "50%2" the "%" is at index 2 and index 4 is past the end, so the
    // text is refused.
    if (i + 2 >= text.size())
      return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0)
      return std::nullopt;
    out += QChar(static_cast<char16_t>(high * 16 + low));
    // Steps over the two digits; the loop's own increment passes the "%".
    i += 2;
  }
  return out;
}

QString ColorText(HighlightColor color) {
  // The mask drops bits above the 24 colour bits, which keeps the text at the six digits
  // ColorOfText insists on; 0xFF gives "0000FF".
  return QStringLiteral("%1").arg(color & 0xFFFFFFU, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<HighlightColor> ColorOfText(const QString& text) {
  if (text.size() != 6)
    return std::nullopt;
  HighlightColor color = 0;
  for (const QChar c : text) {
    const int digit = HexDigit(c);
    if (digit < 0)
      return std::nullopt;
    color = color * 16 + static_cast<HighlightColor>(digit);
  }
  return color;
}

QString OperandText(const HighlightOperand& operand) {
  // The mark stays outside the escaping, and the parser strips exactly one character, so a heading
  // "@x" is written "@@x" and comes back whole.
  return (operand.column ? ColumnMark : ConstantMark) + Escaped(operand.text);
}

bool ValidOperand(const HighlightOperand& operand) {
  // The length is that of the unescaped text; an escaped character takes three places in the
  // stored rule but counts as one here.
  return !operand.text.isEmpty() && operand.text.size() <= MaxHighlightOperandLength;
}

}  // namespace

QString HighlightOperatorCode(HighlightOperator op) {
  for (const auto& [o, code] : Codes) {
    if (o == op)
      return QString::fromLatin1(code);
  }
  return QStringLiteral("EQ");
}

std::optional<HighlightOperator> HighlightOperatorOfCode(const QString& code) {
  for (const auto& [op, text] : Codes) {
    // The comparison is case-sensitive, so "eq" names no operator.
    if (code == QLatin1String(text))
      return op;
  }
  return std::nullopt;
}

int HighlightOperandCount(HighlightOperator op) {
  switch (op) {
    case HighlightOperator::Between:
      return 2;
    case HighlightOperator::Blank:
      return 0;
    default:
      return 1;
  }
}

bool IsValidHighlightRule(const HighlightRule& rule) {
  const int operands = HighlightOperandCount(rule.op);
  // Operands beyond the operator's count are not checked, so a Blank rule may still carry text in
  // them; HighlightRuleText leaves them out as well.
  if (operands >= 1 && !ValidOperand(rule.first))
    return false;
  if (operands >= 2 && !ValidOperand(rule.second))
    return false;
  return !rule.style.IsEmpty();
}

QString HighlightRuleText(const HighlightRule& rule) {
  QStringList fields{HighlightOperatorCode(rule.op)};
  const int operands = HighlightOperandCount(rule.op);
  if (operands >= 1)
    fields << OperandText(rule.first);
  if (operands >= 2)
    fields << OperandText(rule.second);
  if (rule.style.bold)
    fields << BoldWord;
  if (rule.style.text)
    fields << TextKey + ColorText(*rule.style.text);
  if (rule.style.background)
    fields << FillKey + ColorText(*rule.style.background);
  if (rule.target == HighlightTarget::Row)
    fields << RowWord;
  return fields.join(FieldSeparator);
}

std::optional<HighlightRule> ParseHighlightRule(const QString& text) {
  // The split comes before any unescaping, so a ";" inside an operand, stored as "%3B", does not
  // break the field. Even an empty text yields one field, which makes first() valid here.
  const QStringList fields = text.split(FieldSeparator);
  HighlightRule rule;
  const std::optional<HighlightOperator> op = HighlightOperatorOfCode(fields.first());
  if (!op)
    return std::nullopt;
  rule.op = *op;
  int operands = 0;
  for (qsizetype i = 1; i < fields.size(); ++i) {
    const QString& field = fields[i];
    if (field.startsWith(ConstantMark) || field.startsWith(ColumnMark)) {
      const std::optional<QString> operand = Unescaped(field.mid(1));
      // A third operand is refused before it could overwrite the second.
      if (!operand || operands == 2)
        return std::nullopt;
      // Operands are told apart by their order alone; style fields may stand between them.
      HighlightOperand& into = operands == 0 ? rule.first : rule.second;
      into = HighlightOperand{field.startsWith(ColumnMark), *operand};
      ++operands;
    } else if (field == BoldWord) {
      rule.style.bold = true;
    } else if (field == RowWord) {
      rule.target = HighlightTarget::Row;
    } else if (field.startsWith(TextKey)) {
      rule.style.text = ColorOfText(field.mid(TextKey.size()));
      // A malformed colour refuses the whole rule, since an empty optional would otherwise read as
      // a rule without that colour.
      if (!rule.style.text)
        return std::nullopt;
    } else if (field.startsWith(FillKey)) {
      rule.style.background = ColorOfText(field.mid(FillKey.size()));
      if (!rule.style.background)
        return std::nullopt;
    }
  }
  // The count is checked here because IsValidHighlightRule sees no surplus operands. "EQ;'5;Bold"
  // passes, "EQ;'5" fails for lack of a style and "BLANK;'5;Bold" for one operand too many.
  if (operands != HighlightOperandCount(rule.op) || !IsValidHighlightRule(rule))
    return std::nullopt;
  return rule;
}

}  // namespace qdl
