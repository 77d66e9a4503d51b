// Operations on the link grid: drops of fields and the links they make.
#include "definition/TableLinks.h"

#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// Row 0 holds no link, so a current row of 0 counts as link 1.
int CurrentLinkRow(const StringGrid& grid) {
  return grid.CurrentRow() == 0 ? 1 : grid.CurrentRow();
}

void CopyLinkRow(StringGrid& grid, int from, int to) {
  for (int column = LinkColumn::LeftField; column <= LinkColumn::RightType; ++column) {
    grid.SetCell(column, to, grid.Cell(column, from));
  }
}

void EmptyLinkRow(StringGrid& grid, int row) {
  for (int column = LinkColumn::LeftField; column <= LinkColumn::RightType; ++column)
    grid.SetCell(column, row, QString());
}

}  // namespace

void DropLink(ReportSession& session, int x, int y) {
  StringGrid& grid = session.LinkGrid();
  const auto cell = grid.CellAt(x, y);
  if (!cell || cell->row == 0)
    return;
  const TablesOutline& outline = session.Tables();
  const int item = outline.Selected();
  if (item == 0 || outline.Level(item) != 2)
    return;

  const QString field = outline.Text(item);
  const QString alias = TextBefore(outline.FullPath(item), QLatin1Char(':'));
  const QString typeText = TextBefore(outline.HiddenLine(item - 1), QLatin1Char(':'));

  const bool left = cell->column <= LinkColumn::Word;
  const int fieldColumn = left ? LinkColumn::LeftField : LinkColumn::RightField;
  const int ownType = left ? LinkColumn::LeftType : LinkColumn::RightType;
  const int otherType = left ? LinkColumn::RightType : LinkColumn::LeftType;

  const QString& other = grid.Cell(otherType, cell->row);
  if (!IsBlank(other) && FieldTypeFor(TypeCodeOfCell(typeText)).typeClass !=
                             FieldTypeFor(TypeCodeOfCell(other)).typeClass) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::TableLinks", "The selected fields do not have compatible data types."));
    return;
  }
  grid.SetCell(fieldColumn, cell->row, alias + QLatin1Char('.') + field);
  grid.SetCell(ownType, cell->row, typeText);
  if (left)
    grid.SetCell(LinkColumn::Word, cell->row, QStringLiteral("Equals"));
  session.Settings().MarkChanged();
}

void InsertLink(ReportSession& session) {
  StringGrid& grid = session.LinkGrid();
  const int row = CurrentLinkRow(grid);
  if (row == MaxLinks) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::TableLinks", "Select Links 1 through 19 to insert a new link."));
    return;
  }
  if (!IsBlank(grid.Cell(LinkColumn::LeftField, MaxLinks)) ||
      !IsBlank(grid.Cell(LinkColumn::RightField, MaxLinks))) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::TableLinks", "Cannot insert additional Links while Link 20 is in use."));
    return;
  }
  BusyCursor busy(session.Ui());
  for (int target = MaxLinks; target > row; --target)
    CopyLinkRow(grid, target - 1, target);
  EmptyLinkRow(grid, row);
  session.Settings().MarkChanged();
}

void DeleteLink(ReportSession& session, bool confirm) {
  if (confirm && !session.Ui().AskYesNo(
                     QCoreApplication::translate("qdl::TableLinks", "Delete current Link?")))
    return;
  StringGrid& grid = session.LinkGrid();
  BusyCursor busy(session.Ui());
  const int row = CurrentLinkRow(grid);
  for (int target = row; target < MaxLinks; ++target)
    CopyLinkRow(grid, target + 1, target);
  EmptyLinkRow(grid, MaxLinks);
  session.Settings().MarkChanged();
}

}  // namespace qdl
