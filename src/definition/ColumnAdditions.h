#pragma once

#include "definition/HighlightRule.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qdl {

class StringGrid;

// What the totals line and the subtotal lines show for a column. Sum is the classic "Column".
enum class TotalKind : std::uint8_t { None, Sum, Count, Average, Minimum, Maximum };

// The English word of a kind as stored and as the field editor keeps it: "None", "Column",
// "Count", "Average", "Minimum", "Maximum".
QString TotalKindWord(TotalKind kind);
// The kind of such a word; None for any other text.
TotalKind TotalKindOfWord(const QString& word);

// What a numeric column's cells show: the value, the running total of the values from the
// report's first record, or the value's percent of the sum of its innermost group (of the whole
// report when it has no groups) or of the whole report.
enum class CellFigure : std::uint8_t { Value, Running, GroupPercent, Percent };

// The English word of a figure as stored and as the field editor keeps it: "Value",
// "Running", "GroupPercent", "Percent".
QString CellFigureWord(CellFigure figure);
// The figure of such a word; Value for any other text.
CellFigure CellFigureOfWord(const QString& word);

// The settings of a column beyond the classic ones, kept in its field grid row 10 behind the
// group mark: "Group", "Group|Total=Average" or "|Total=Count". The classic reader leaves row 10
// alone, so a column that uses none of them keeps row 10 exactly as it was. Items:
// "Total=<kind>", "Figure=<figure>" and "Mark1=" to "Mark3=" followed by a highlight rule
// (HighlightRuleText).
struct ColumnAdditions {
  bool group = false;  // the cell begins with "Group"
  // Count, Average, Minimum or Maximum: the total kind when the TOTAL cell is "None", so that
  // a reader that knows only "Column" totals nothing rather than a wrong sum.
  TotalKind total = TotalKind::None;
  CellFigure figure = CellFigure::Value;
  // At most MaxHighlightRules, in the order they are tried.
  std::vector<HighlightRule> highlights;

  bool operator==(const ColumnAdditions&) const = default;
};

// Reads row 10. Unknown items, unknown values, a kind of Sum or None and highlight rules that
// do not parse are ignored; a number given twice keeps its first rule.
ColumnAdditions ReadColumnAdditions(const QString& cell);

// Row 10 for the additions: the cell unchanged when it already says so (a blank " " stays),
// else the group mark followed by the items.
QString ColumnAdditionsCell(const QString& cell, const ColumnAdditions& additions);

// The total kind of a field column: "Column" in the TOTAL cell sums; a blank or "None" TOTAL
// cell takes the kind of row 10; any other TOTAL text totals nothing.
TotalKind ColumnTotalKind(const StringGrid& fieldGrid, int column);

// Writes a total kind into a column: the TOTAL cell and, for the kinds beyond Sum, row 10.
void SetColumnTotalKind(StringGrid& fieldGrid, int column, TotalKind kind);

}  // namespace qdl
