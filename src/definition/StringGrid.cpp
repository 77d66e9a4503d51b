// The string grids behind the field and link grids.
#include "definition/StringGrid.h"

#include "platform/Text.h"

#include <algorithm>

namespace qdl {

StringGrid::StringGrid(QObject* parent) : QObject(parent) {}

void StringGrid::SetColumnCount(int count) {
  count = std::max(count, 0);
  if (count == ColumnCount())
    return;
  // Columns that remain keep their cells and widths; added ones start with empty cells and the
  // default width.
  cells_.resize(static_cast<size_t>(count), std::vector<QString>(static_cast<size_t>(rowCount_)));
  columnWidths_.resize(static_cast<size_t>(count), defaultColumnWidth_);
  if (current_.column >= count)
    current_.column = std::max(count - 1, 0);
  // A scroll position past the end goes back to the first column after the fixed ones.
  if (leftColumn_ >= count)
    leftColumn_ = std::max(fixedColumns_, 0);
  Q_EMIT ShapeChanged();
}

void StringGrid::SetRowCount(int count) {
  count = std::max(count, 0);
  if (count == rowCount_)
    return;
  rowCount_ = count;
  for (auto& column : cells_)
    column.resize(static_cast<size_t>(count));
  rowHeights_.resize(static_cast<size_t>(count), defaultRowHeight_);
  if (current_.row >= count)
    current_.row = std::max(count - 1, 0);
  Q_EMIT ShapeChanged();
}

// The scroll position and the current cell are pushed out of the fixed part: with one fixed column
// and row, a current cell of 0, 0 becomes 1, 1.
void StringGrid::SetFixed(int columns, int rows) {
  fixedColumns_ = columns;
  fixedRows_ = rows;
  leftColumn_ = std::max(leftColumn_, fixedColumns_);
  topRow_ = std::max(topRow_, fixedRows_);
  current_ = GridCell{std::max(current_.column, fixedColumns_), std::max(current_.row, fixedRows_)};
  Q_EMIT ShapeChanged();
}

const QString& StringGrid::Cell(int column, int row) const {
  return cells_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
}

void StringGrid::SetCell(int column, int row, const QString& text) {
  QString& cell = cells_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
  // Cut before comparing, so a long text that differs only beyond the cut counts as unchanged.
  const QString stored = CutText(text);
  if (cell == stored)
    return;
  cell = stored;
  Q_EMIT CellChanged(column, row);
}

// Replaces widths set one by one as well, including negative ones, so hidden columns must be
// hidden again afterwards.
void StringGrid::SetDefaultColumnWidth(int width) {
  defaultColumnWidth_ = width;
  std::fill(columnWidths_.begin(), columnWidths_.end(), width);
  Q_EMIT ShapeChanged();
}

void StringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  std::fill(rowHeights_.begin(), rowHeights_.end(), height);
  Q_EMIT ShapeChanged();
}

void StringGrid::SetColumnWidth(int column, int width) {
  if (columnWidths_.at(static_cast<size_t>(column)) == width)
    return;
  columnWidths_.at(static_cast<size_t>(column)) = width;
  Q_EMIT ShapeChanged();
}

void StringGrid::SetRowHeight(int row, int height) {
  if (rowHeights_.at(static_cast<size_t>(row)) == height)
    return;
  rowHeights_.at(static_cast<size_t>(row)) = height;
  Q_EMIT ShapeChanged();
}

void StringGrid::SetCurrent(int column, int row) {
  // The inner max keeps the upper bound at 0 for an empty grid, since clamp needs a range that is
  // not reversed.
  const GridCell cell{std::clamp(column, 0, std::max(ColumnCount() - 1, 0)),
                      std::clamp(row, 0, std::max(rowCount_ - 1, 0))};
  if (cell == current_)
    return;
  current_ = cell;
  Q_EMIT CurrentChanged();
}

// The target is the index after the move. With columns A B C D, moving 1 to 3 first leaves A C D
// and then gives A C D B. The width travels with the cells; the current cell keeps its index.
void StringGrid::MoveColumn(int from, int to) {
  if (from == to)
    return;
  auto cells = std::move(cells_.at(static_cast<size_t>(from)));
  const int width = columnWidths_.at(static_cast<size_t>(from));
  cells_.erase(cells_.begin() + from);
  columnWidths_.erase(columnWidths_.begin() + from);
  cells_.insert(cells_.begin() + to, std::move(cells));
  columnWidths_.insert(columnWidths_.begin() + to, width);
  Q_EMIT ShapeChanged();
}

// Moves texts only within firstColumn to lastColumn, both included, so labels outside that range
// stay in place. Row heights do not move with the texts.
void StringGrid::MoveRowCells(int from, int to, int firstColumn, int lastColumn) {
  if (from == to)
    return;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    auto& rows = cells_.at(static_cast<size_t>(column));
    QString moved = std::move(rows.at(static_cast<size_t>(from)));
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, std::move(moved));
  }
  Q_EMIT ShapeChanged();
}

// Keeps the position out of the fixed part and sends no signal.
void StringGrid::SetScrollPosition(int leftColumn, int topRow) {
  leftColumn_ = std::max(leftColumn, fixedColumns_);
  topRow_ = std::max(topRow, fixedRows_);
}

namespace {

// The index of the column or row at a coordinate: fixed ones first, then from the scroll
// position on. Hidden (negative) sizes take no room.
std::optional<int> IndexAt(int coordinate, const std::vector<int>& sizes, int fixed, int first) {
  if (coordinate < 0)
    return std::nullopt;
  int edge = 0;
  const int count = static_cast<int>(sizes.size());
  auto visit = [&](int index) -> bool {
    const int size = std::max(sizes.at(static_cast<size_t>(index)), 0);
    if (size > 0 && coordinate < edge + size)
      return true;
    edge += size;
    return false;
  };
  // Scrolled-out columns or rows are skipped without adding to the edge. With sizes 60, 90, 90,
  // one fixed and first 2, coordinate 70 passes index 0 and falls in index 2, which covers 60 to
  // 149.
  for (int i = 0; i < std::min(fixed, count); ++i) {
    if (visit(i))
      return i;
  }
  for (int i = std::max(first, fixed); i < count; ++i) {
    if (visit(i))
      return i;
  }
  return std::nullopt;
}

// The reverse of IndexAt: the starting coordinate of an index, or nothing when it is out of range,
// hidden or scrolled out. With sizes 60, 90, 90, 90, one fixed and first 2, index 3 starts at 60 +
// 90 = 150 and index 1 has no edge.
std::optional<int> EdgeOf(int index, const std::vector<int>& sizes, int fixed, int first) {
  if (index < 0 || index >= static_cast<int>(sizes.size()))
    return std::nullopt;
  if (sizes.at(static_cast<size_t>(index)) < 0)
    return std::nullopt;
  if (index >= fixed && index < first)
    return std::nullopt;
  int edge = 0;
  for (int i = 0; i < std::min(fixed, index); ++i)
    edge += std::max(sizes.at(static_cast<size_t>(i)), 0);
  for (int i = std::max(first, fixed); i < index; ++i)
    edge += std::max(sizes.at(static_cast<size_t>(i)), 0);
  return edge;
}

}  // namespace

// Each axis is looked up by itself; a point beyond the last column or row gives no cell, even if
// the other axis matches.
std::optional<GridCell> StringGrid::CellAt(int x, int y) const {
  const auto column = IndexAt(x, columnWidths_, fixedColumns_, leftColumn_);
  const auto row = IndexAt(y, rowHeights_, fixedRows_, topRow_);
  if (!column || !row)
    return std::nullopt;
  return GridCell{*column, *row};
}

std::optional<int> StringGrid::ColumnLeft(int column) const {
  return EdgeOf(column, columnWidths_, fixedColumns_, leftColumn_);
}

std::optional<int> StringGrid::RowTop(int row) const {
  return EdgeOf(row, rowHeights_, fixedRows_, topRow_);
}

}  // namespace qdl
