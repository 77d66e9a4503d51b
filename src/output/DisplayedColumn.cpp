// The shown columns of a report, read from the field grid.
#include "output/DisplayedColumn.h"

#include "database/TypeCode.h"
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/StringGrid.h"
#include "output/DeviceArithmetic.h"
#include "platform/Text.h"

#include <algorithm>

namespace qdl {

namespace {

constexpr int MaxTotalLength = 12;

int WidthOfCell(const QString& cell) {
  bool ok = false;
  const int width = cell.trimmed().toInt(&ok);
  if (!ok)
    return 10;
  // A negative or zero width (typed in the field editor or read from a file) would give a
  // column of no or negative size that shifts the columns after it left; one character is
  // the narrowest column.
  return std::max(Wrap16(width), 1);
}

}  // namespace

bool IsDateType(int fieldType) {
  return fieldType == 9 || fieldType == 11;
}

bool IsNumericType(int fieldType) {
  return fieldType >= 0 && fieldType < db::TypeCodeCount &&
         db::IsNumeric(static_cast<db::TypeCode>(fieldType));
}

std::vector<DisplayedColumn> CollectDisplayedColumns(const StringGrid& fieldGrid) {
  std::vector<DisplayedColumn> columns;
  QStringList headings;
  std::vector<std::vector<HighlightRule>> rules;
  for (int column = 1; column < fieldGrid.ColumnCount(); ++column) {
    const QString& show = fieldGrid.Cell(column, FieldRow::Show);
    if (IsBlank(show) || show == QLatin1String("Hide"))
      continue;
    DisplayedColumn displayed;
    displayed.Width = WidthOfCell(fieldGrid.Cell(column, FieldRow::Length));
    const QString& align = fieldGrid.Cell(column, FieldRow::Align);
    displayed.Align = IsBlank(align) ? QChar(u'L') : align.at(0);
    const QString& total = fieldGrid.Cell(column, FieldRow::Total);
    displayed.Total = IsBlank(total) ? QStringLiteral("None") : total.left(MaxTotalLength);
    displayed.Kind = ColumnTotalKind(fieldGrid, column);
    ColumnAdditions additions = ReadColumnAdditions(fieldGrid.Cell(column, FieldRow::Spare));
    displayed.Figure = additions.figure;
    displayed.Group = StartsGroup(fieldGrid, column);
    columns.push_back(displayed);
    headings.append(fieldGrid.Cell(column, FieldRow::Header));
    rules.push_back(std::move(additions.highlights));
  }
  for (size_t j = 0; j < columns.size(); ++j)
    columns[j].Highlights = ResolveHighlights(rules[j], headings);
  return columns;
}

bool ShowsTotal(TotalKind kind, int fieldType) {
  return kind == TotalKind::Count || (kind != TotalKind::None && IsNumericType(fieldType));
}

bool ShowsFigure(const DisplayedColumn& column) {
  return column.Figure != CellFigure::Value && !column.Group && IsNumericType(column.FieldType);
}

bool HasTotals(const std::vector<DisplayedColumn>& columns) {
  return std::any_of(columns.begin(), columns.end(),
                     [](const DisplayedColumn& c) { return c.IsTotalled(); });
}

}  // namespace qdl
