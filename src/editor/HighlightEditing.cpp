// The highlight rules of a column between the highlights dialog and field grid row 10.
#include "editor/HighlightEditing.h"

#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "definition/StringGrid.h"
#include "editor/FilterValueForms.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// For a column operand the text is a heading and goes across unchanged. Only a constant is
// converted, by the type class of the column that owns the rule.
OperandDraft DraftOf(const HighlightOperand& operand, TypeClass typeClass) {
  if (operand.column)
    return {operand.text, QString()};
  return {std::nullopt, ShownFilterValue(operand.text, typeClass)};
}

// Turns one side of a rule back into its stored form and checks it. The rule number serves only
// the messages.
HighlightOperand OperandOf(const OperandDraft& draft, TypeClass typeClass, int rule) {
  HighlightOperand operand;
  // A chosen column wins over typed text, so a constant left in the draft is ignored once a column
  // is set.
  if (draft.column) {
    operand = {true, *draft.column};
  } else {
    operand = {false, StoredFilterValue(draft.typed.trimmed(), typeClass)};
  }
  // Checked after trimming, so a constant of spaces alone is refused like an empty one. An empty
  // column heading is caught here too.
  if (operand.text.isEmpty()) {
    throw ConversionError(
        QCoreApplication::translate("qdl::Highlights",
                                    "Highlight %1 needs a value to compare with (use \"is "
                                    "blank\" for empty fields).")
            .arg(rule));
  }
  // The limit applies to the stored form, which can be shorter than the typed one: "1.234,5" in
  // German counts as the six characters of "1234.5".
  if (operand.text.size() > MaxHighlightOperandLength) {
    throw ConversionError(
        QCoreApplication::translate("qdl::Highlights",
                                    "The value of highlight %1 is longer than %2 characters.")
            .arg(rule)
            .arg(MaxHighlightOperandLength));
  }
  return operand;
}

}  // namespace

// Both operands are converted whatever the operator needs; an unused one has an empty text, which
// ShownFilterValue returns as it is.
std::vector<HighlightDraft> DraftsOfRules(const std::vector<HighlightRule>& rules,
                                          TypeClass typeClass) {
  std::vector<HighlightDraft> drafts;
  drafts.reserve(rules.size());
  for (const HighlightRule& rule : rules) {
    drafts.push_back({rule.op, DraftOf(rule.first, typeClass), DraftOf(rule.second, typeClass),
                      rule.style, rule.target});
  }
  return drafts;
}

// Builds the whole list before returning it, so a throw for one draft means the caller gets no
// rules at all and its old ones stay.
std::vector<HighlightRule> RulesOfDrafts(const std::vector<HighlightDraft>& drafts,
                                         TypeClass typeClass) {
  std::vector<HighlightRule> rules;
  int number = 0;
  for (const HighlightDraft& draft : drafts) {
    // Counted before unused drafts are skipped, so messages name the position in the dialog. If
    // draft 2 is unused and draft 3 has no style, the message speaks of highlight 3, although it
    // would be the second rule.
    ++number;
    if (!draft.op)
      continue;
    HighlightRule rule;
    rule.op = *draft.op;
    // Only the operands the operator takes are converted and checked. The others keep their
    // defaults, so text left from an earlier operator is neither refused nor stored.
    const int operands = HighlightOperandCount(rule.op);
    if (operands >= 1)
      rule.first = OperandOf(draft.first, typeClass, number);
    if (operands >= 2)
      rule.second = OperandOf(draft.second, typeClass, number);
    rule.style = draft.style;
    rule.target = draft.target;
    if (rule.style.IsEmpty()) {
      throw ConversionError(
          QCoreApplication::translate("qdl::Highlights",
                                      "Highlight %1 needs bold, a text colour or a background.")
              .arg(number));
    }
    rules.push_back(rule);
  }
  return rules;
}

// Reads all additions of the cell, replaces only the highlights and encodes the cell again. The
// grid is written after the length check, so a throw leaves the cell as it was.
void SetColumnHighlights(StringGrid& fieldGrid, int column,
                         const std::vector<HighlightRule>& rules) {
  const QString& cell = fieldGrid.Cell(column, FieldRow::Spare);
  ColumnAdditions additions = ReadColumnAdditions(cell);
  additions.highlights = rules;
  const QString written = ColumnAdditionsCell(cell, additions);
  if (written.size() > MaxTextLength) {
    throw ConversionError(QCoreApplication::translate(
                              "qdl::Highlights",
                              "The highlights of this column take %1 characters, more than the "
                              "%2 the report file keeps for them: shorten their values.")
                              .arg(written.size())
                              .arg(MaxTextLength));
  }
  fieldGrid.SetCell(column, FieldRow::Spare, written);
}

// Starts at column 1, as column 0 holds no field. A column counts as shown when its Show cell is
// filled and is not "Hide".
QStringList ComparableColumns(const StringGrid& fieldGrid, int column) {
  QStringList headings;
  for (int c = 1; c < fieldGrid.ColumnCount(); ++c) {
    const QString& show = fieldGrid.Cell(c, FieldRow::Show);
    const QString& heading = fieldGrid.Cell(c, FieldRow::Header);
    if (c == column || IsBlank(show) || show == QLatin1String("Hide") || IsBlank(heading))
      continue;
    // Rules name a column by its heading, so two columns with the same heading could not be told
    // apart and appear once.
    if (!headings.contains(heading))
      headings.append(heading);
  }
  return headings;
}

// The list is built on the first call and shared afterwards. Names stay English here and are only
// marked for the translation tools, so whoever shows them must translate them in the
// "qdl::Highlights" context.
const std::vector<NamedColor>& HighlightPalette() {
  static const std::vector<NamedColor> palette{
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Black"), 0x000000},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Dark red"), 0xC00000},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Red"), 0xFF0000},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Orange"), 0xFFC000},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Yellow"), 0xFFFF00},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Light yellow"), 0xFFFF99},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Green"), 0x00B050},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Light green"), 0xC6EFCE},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Blue"), 0x0070C0},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Light blue"), 0xDDEBF7},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Grey"), 0x808080},
      {QT_TRANSLATE_NOOP("qdl::Highlights", "Light grey"), 0xD9D9D9},
  };
  return palette;
}

}  // namespace qdl
