#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace qdl {

// A grid cell position: column and row, both from 0, fixed ones included.
struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// A grid of texts addressed by (column, row), with the fixed first row and column, column
// widths and row heights (a height or width of -1 hides the row or column), a current cell and
// the first scrolled column and row. It is the state the grid widgets show; they map points to
// cells through CellAt so that drops land where the state says.
class StringGrid : public QObject {
  Q_OBJECT

 public:
  explicit StringGrid(QObject* parent = nullptr);

  int ColumnCount() const { return static_cast<int>(cells_.size()); }
  int RowCount() const { return rowCount_; }
  // Columns added at the right are empty and get the default width; removed ones lose their cells.
  void SetColumnCount(int count);
  void SetRowCount(int count);

  int FixedColumns() const { return fixedColumns_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixed(int columns, int rows);

  // Texts are cut to 255 characters when stored.
  const QString& Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

  int DefaultColumnWidth() const { return defaultColumnWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  // Setting a default resets every column width (row height) to it.
  void SetDefaultColumnWidth(int width);
  void SetDefaultRowHeight(int height);
  int ColumnWidth(int column) const { return columnWidths_.at(column); }
  int RowHeight(int row) const { return rowHeights_.at(row); }
  void SetColumnWidth(int column, int width);
  void SetRowHeight(int row, int height);

  // The current cell, chosen by clicking; never a fixed cell while the grid has others.
  GridCell Current() const { return current_; }
  int CurrentColumn() const { return current_.column; }
  int CurrentRow() const { return current_.row; }
  void SetCurrent(int column, int row);
  void SetCurrentColumn(int column) { SetCurrent(column, current_.row); }
  void SetCurrentRow(int row) { SetCurrent(current_.column, row); }

  // Moves a column to another position, cells and width together (the user dragged it).
  void MoveColumn(int from, int to);
  // Moves the cells of columns first to last of a row to another row position.
  void MoveRowCells(int from, int to, int firstColumn, int lastColumn);

  // The first column and row shown after the fixed ones (the scroll position).
  int LeftColumn() const { return leftColumn_; }
  int TopRow() const { return topRow_; }
  void SetScrollPosition(int leftColumn, int topRow);

  // The cell under a point of the grid's own coordinates (fixed row and column included), or
  // nothing when the point lies right of the last column or below the last shown row.
  std::optional<GridCell> CellAt(int x, int y) const;
  // The left edge of a column in grid coordinates, when it is shown.
  std::optional<int> ColumnLeft(int column) const;
  // The top edge of a row in grid coordinates, when it is shown.
  std::optional<int> RowTop(int row) const;

 Q_SIGNALS:
  void CellChanged(int column, int row);
  // Row or column count, widths or heights changed.
  void ShapeChanged();
  void CurrentChanged();

 private:
  std::vector<std::vector<QString>> cells_;  // [column][row]
  int rowCount_ = 0;
  int fixedColumns_ = 0;
  int fixedRows_ = 0;
  int defaultColumnWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<int> columnWidths_;
  std::vector<int> rowHeights_;
  GridCell current_;
  int leftColumn_ = 0;
  int topRow_ = 0;
};

}  // namespace qdl
