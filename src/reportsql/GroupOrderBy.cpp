// The GROUP BY and ORDER BY clauses of the report's grouping and sorts.
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

#include <algorithm>
#include <vector>

namespace qdl {

namespace {

// Adds an item line of a clause whose first line begins with its keyword.
void AddClauseItem(ReportSession& session, QString& buffer, const QString& keyword,
                   const QString& item) {
  buffer += item;
  // A buffer without the keyword is a second or later item, so the previous line needs its comma
  // before this one is added.
  if (!buffer.startsWith(keyword))
    session.AppendToLastLine(QStringLiteral(","));
  session.AddSqlLine(buffer);
  buffer = ItemIndent;
}

}  // namespace

bool BuildGroupBy(ReportSession& session) {
  const StringGrid& grid = session.FieldGrid();
  QString buffer = QStringLiteral("GROUP BY ");
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    if (IsBlank(grid.Cell(column, FieldRow::Field)) ||
        grid.Cell(column, FieldRow::Show) != QLatin1String("Group"))
      continue;
    AddClauseItem(
        session, buffer, QStringLiteral("GROUP BY"),
        ColumnItem(grid.Cell(column, FieldRow::Table), grid.Cell(column, FieldRow::Field)));
  }
  return true;
}

bool BuildOrderBy(ReportSession& session) {
  const StringGrid& grid = session.FieldGrid();
  // The group columns lead, outer (leftmost) first: a group whose column sorted after another
  // key would come back once for every value of that key.
  std::vector<int> order;
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    const QString& show = grid.Cell(column, FieldRow::Show);
    if (StartsGroup(grid, column) && !IsBlank(grid.Cell(column, FieldRow::Field)) &&
        !IsBlank(show) && show != QLatin1String("Hide"))
      order.push_back(column);
  }
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    if (std::find(order.begin(), order.end(), column) == order.end())
      order.push_back(column);
  }
  QString buffer = QStringLiteral("ORDER BY ");
  for (const int column : order) {
    const QString& sort = grid.Cell(column, FieldRow::Sort);
    if (IsBlank(grid.Cell(column, FieldRow::Field)) || IsBlank(sort) ||
        sort == QLatin1String("None"))
      continue;
    QString direction = sort;
    if (sort == QLatin1String("A-Z") || sort == QLatin1String("1-9"))
      direction = QStringLiteral("ASC");
    if (sort == QLatin1String("Z-A") || sort == QLatin1String("9-1"))
      direction = QStringLiteral("DESC");
    AddClauseItem(
        session, buffer, QStringLiteral("ORDER BY"),
        ColumnItem(grid.Cell(column, FieldRow::Table), grid.Cell(column, FieldRow::Field)) +
            QLatin1Char(' ') + direction);
  }
  return true;
}

}  // namespace qdl
