#pragma once

#include "definition/ColumnAdditions.h"
#include "output/Highlights.h"

#include <QString>

#include <vector>

namespace qdl {

class StringGrid;

// One shown report field, in field grid order. Result column j of the query belongs to
// displayed column j: the match is by position only.
struct DisplayedColumn {
  int FieldType = 0;   // type code of the result column, set when a page header is drawn
  int Width = 10;      // characters: the LENGTH cell, 10 when it is no integer, at least 1
  QChar Align = u'L';  // first character of the ALIGN cell, 'L' when blank
  QString Total;       // the TOTAL cell (at most 12 characters), "None" when blank
  TotalKind Kind = TotalKind::None;       // Sum for a TOTAL cell exactly "Column" (ColumnTotalKind)
  double Accumulator = 0;                 // the figure of the totals line (NaN: no value to show)
  CellFigure Figure = CellFigure::Value;  // what a numeric column's cells show (row 10)
  bool Group = false;  // a group starts at each new value (a sorted column marked "Group")
  std::vector<ColumnHighlight> Highlights;  // row 10's rules whose columns are shown

  // The column takes part in the totals line.
  bool IsTotalled() const { return Kind != TotalKind::None; }
};

// Whether a column of this kind and type shows a figure in the total lines: counts for every
// column, the other kinds for numeric ones.
bool ShowsTotal(TotalKind kind, int fieldType);
inline bool ShowsTotal(const DisplayedColumn& column) {
  return ShowsTotal(column.Kind, column.FieldType);
}

// Whether the cells of a column show a running total or a percent instead of the value: numeric
// columns that start no group.
bool ShowsFigure(const DisplayedColumn& column);

inline constexpr int MaxDisplayedColumns = 50;

// SmallInt, Integer, Word, Float, Currency and BCD columns are summed; Boolean is not numeric.
bool IsNumericType(int fieldType);

// The displayed columns of the field grid: every field column from 1 on whose SHOW cell is
// neither blank nor exactly "Hide" ("hide" shows). LENGTH "abc" gives width 10; a width below
// 1 counts as 1; widths keep the 16-bit range of the layout (70000 reads as 4464). A highlight's
// column operand names a shown column by its heading.
std::vector<DisplayedColumn> CollectDisplayedColumns(const StringGrid& fieldGrid);

// Date and DateTime columns: formatted dates, which may not be cut.
bool IsDateType(int fieldType);

// True when any column is totalled; the page count then reserves three rows for the totals.
bool HasTotals(const std::vector<DisplayedColumn>& columns);

}  // namespace qdl
