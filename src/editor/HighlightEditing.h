#pragma once

#include "definition/FieldTypeTable.h"
#include "definition/HighlightRule.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qdl {

class StringGrid;

// One operand as the highlights dialog shows it: typed in the user's locale, or a column.
struct OperandDraft {
  std::optional<QString> column;  // the heading of the column compared with
  QString typed;                  // the constant as the user typed it
};

// One rule as the highlights dialog holds it; no operator means the rule is unused.
struct HighlightDraft {
  std::optional<HighlightOperator> op;
  OperandDraft first;
  OperandDraft second;
  HighlightStyle style;
  HighlightTarget target = HighlightTarget::Cell;
};

// The drafts of a column's rules, constants in the user's locale (ShownFilterValue).
std::vector<HighlightDraft> DraftsOfRules(const std::vector<HighlightRule>& rules,
                                          TypeClass typeClass);

// The rules of the drafts in use, constants in the stored form (StoredFilterValue). Throws
// ConversionError naming the rule when an operand is missing or too long or no style is chosen.
std::vector<HighlightRule> RulesOfDrafts(const std::vector<HighlightDraft>& drafts,
                                         TypeClass typeClass);

// Writes the rules into a column's row 10, keeping its other additions. Throws ConversionError
// when the cell would be longer than a cell holds.
void SetColumnHighlights(StringGrid& fieldGrid, int column,
                         const std::vector<HighlightRule>& rules);

// The headings of the shown columns other than this one, which a rule may compare with.
QStringList ComparableColumns(const StringGrid& fieldGrid, int column);

// The colours the dialog offers, with their English names.
struct NamedColor {
  const char* name;
  HighlightColor color;
};
const std::vector<NamedColor>& HighlightPalette();

}  // namespace qdl
