// Operations on the field grid's columns: drops, headings, widths and alignment.
#include "definition/FieldColumns.h"

#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace qdl {

namespace {

// Changes the columns of the field grid, where column 0 holds the labels and the fields start at
// 1. A drop fills the column under the mouse from the item selected in the tables outline, after
// moving an occupied column aside with InsertColumn. Inserting and deleting work on the grid's
// current column, with 0 taken as 1 to spare the labels, so a caller must set that column first.
// Each of the three operations marks the settings as changed once it has altered the grid.
int CurrentFieldColumn(const StringGrid& grid) {
  return grid.CurrentColumn() == 0 ? 1 : grid.CurrentColumn();
}

QString AlignmentWord(int typeCode) {
  switch (FieldTypeFor(typeCode).alignment) {
    case 'C':
      return QStringLiteral("Center");
    case 'R':
      return QStringLiteral("Right");
    default:
      return QStringLiteral("Left");
  }
}

// The width in report characters that shows a heading whole: a report character is 0.85 of a
// "T", about an average lower-case letter, and capitals are about 1.4 of it ("SALEDATE" needs
// 12, "Status" 7).
int HeadingWidth(const QString& heading) {
  double width = 0;
  for (QChar c : heading)
    width += c.isUpper() ? 1.4 : 1.0;
  return static_cast<int>(std::ceil(width));
}

// The field's size as the column's width, widened to show its heading whole.
QString DroppedWidth(const QString& size, const QString& heading) {
  bool ok = false;
  const int characters = size.trimmed().toInt(&ok);
  // A size that is not a whole number is passed on as it stands, without regard to the heading.
  if (!ok)
    return size;
  // SALEDATE with size 8 gets width 12, while with size 30 it keeps 30.
  return QString::number(std::max(characters, HeadingWidth(heading)));
}

}  // namespace

void DropField(ReportSession& session, int x, int y) {
  StringGrid& grid = session.FieldGrid();
  const auto cell = grid.CellAt(x, y);
  if (!cell || cell->column == 0)
    return;
  const TablesOutline& outline = session.Tables();
  const int item = outline.Selected();
  // Item 0 means nothing is selected, and only items of level 2, the fields below a table, can be
  // dropped.
  if (item == 0 || outline.Level(item) != 2)
    return;

  // Must come before InsertColumn, which makes room at the current column.
  grid.SetCurrentColumn(cell->column);
  if (!IsBlank(grid.Cell(cell->column, FieldRow::Field)))
    InsertColumn(session);
  const int column = CurrentFieldColumn(grid);

  const QString field = outline.Text(item);
  const QString alias = TextBefore(outline.FullPath(item), QLatin1Char(':'));
  const QString descriptor = outline.HiddenLine(item - 1);
  const QString typeText = TextBefore(descriptor, QLatin1Char(':'));
  // The size is all that follows the first colon; without a colon indexOf gives -1 and the whole
  // descriptor is taken.
  const QString size = descriptor.mid(descriptor.indexOf(QLatin1Char(':')) + 1);
  const QString location = outline.HiddenLine(outline.TableItemOf(item) - 1);

  grid.SetCell(column, FieldRow::Header, field);
  grid.SetCell(column, FieldRow::Table, alias);
  grid.SetCell(column, FieldRow::Field, field);
  grid.SetCell(column, FieldRow::Show, QStringLiteral("Show"));
  grid.SetCell(column, FieldRow::Sort, QStringLiteral("None"));
  grid.SetCell(column, FieldRow::Location, location);
  grid.SetCell(column, FieldRow::Type, typeText);
  grid.SetCell(column, FieldRow::Length, DroppedWidth(size, field));
  grid.SetCell(column, FieldRow::Align, AlignmentWord(TypeCodeOfCell(typeText)));
  grid.SetCell(column, FieldRow::Total, QStringLiteral("None"));
  session.Settings().MarkChanged();
}

void InsertColumn(ReportSession& session) {
  StringGrid& grid = session.FieldGrid();
  BusyCursor busy(session.Ui());
  const int column = CurrentFieldColumn(grid);
  grid.SetColumnCount(grid.ColumnCount() + 1);
  // Runs from the right so that each column is copied before it is overwritten. With four columns
  // and column 2 current, 3 goes to 4, then 2 to 3, and 2 is blanked.
  for (int target = grid.ColumnCount() - 1; target > column; --target) {
    for (int row = 0; row < grid.RowCount(); ++row)
      grid.SetCell(target, row, grid.Cell(target - 1, row));
  }
  for (int row = 0; row < grid.RowCount(); ++row)
    grid.SetCell(column, row, QStringLiteral(" "));
  // The new blank column stays current, and DropField reads it back as its target.
  grid.SetCurrentColumn(column);
  session.Settings().MarkChanged();
}

void DeleteColumn(ReportSession& session, bool confirm) {
  if (confirm && !session.Ui().AskYesNo(
                     QCoreApplication::translate("qdl::FieldColumns", "Delete current field?")))
    return;
  StringGrid& grid = session.FieldGrid();
  // With only the label column left there is nothing to delete.
  if (grid.ColumnCount() <= 1)
    return;
  BusyCursor busy(session.Ui());
  const int column = CurrentFieldColumn(grid);
  // Runs from the left, the reverse of inserting. With five columns and column 2 deleted, 3 goes
  // to 2 and 4 to 3; the leftover copy in column 4 is then cut off.
  for (int target = column; target < grid.ColumnCount() - 1; ++target) {
    for (int row = 0; row < grid.RowCount(); ++row)
      grid.SetCell(target, row, grid.Cell(target + 1, row));
  }
  grid.SetColumnCount(grid.ColumnCount() - 1);
  session.Settings().MarkChanged();
}

}  // namespace qdl
