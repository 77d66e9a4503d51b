// A string grid through Qt's model interface.
#include "widgets/StringGridModel.h"

namespace qdl {

// Presents a string grid to Qt views, with the grid's first row and column as headers and the rest
// as cells. Model row 0, column 0 is therefore grid column 1, row 1, and the grid's calls take the
// column first. Cell and header texts both pass through the optional presenter. The grid is held
// by reference and must outlive the model's use of it; its change signals are passed on to the
// views.
StringGridModel::StringGridModel(StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
  connect(&grid_, &StringGrid::CellChanged, this, [this](int column, int row) {
    // A change in column 3 of the top row reports header section 2. The corner cell fits no
    // branch, as it belongs to neither header.
    if (row == 0 && column >= 1) {
      Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0 && row >= 1) {
      Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row >= 1 && column >= 1) {
      const QModelIndex cell = index(row - 1, column - 1);
      Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
    }
  });
  connect(&grid_, &StringGrid::ShapeChanged, this, [this] {
    // New dimensions make old indexes meaningless, so the views are told to drop them and read
    // everything again.
    beginResetModel();
    endResetModel();
  });
}

// A grid without columns or rows shows nothing, whatever the other dimension says.
int StringGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || grid_.ColumnCount() == 0)
    return 0;
  // Without the lower bound a grid with no rows would give -1.
  return std::max(grid_.RowCount() - 1, 0);
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || grid_.RowCount() == 0)
    return 0;
  return std::max(grid_.ColumnCount() - 1, 0);
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  // The tooltip repeats the cell's text, which helps where a narrow column cuts it off.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    return Shown(index.column() + 1, index.row() + 1);
  }
  return {};
}

void StringGridModel::SetPresenter(Presenter presenter) {
  // A presenter can alter every cell and header at once, which a reset covers in one step.
  beginResetModel();
  presenter_ = std::move(presenter);
  endResetModel();
}

QString StringGridModel::Shown(int column, int row) const {
  const QString& text = grid_.Cell(column, row);
  return presenter_ ? presenter_(column, row, text) : text;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || grid_.RowCount() == 0 || grid_.ColumnCount() == 0)
    return {};
  if (orientation == Qt::Horizontal) {
    // The bound is checked here because a view may ask for a section the grid does not have.
    return section + 1 < grid_.ColumnCount() ? QVariant(Shown(section + 1, 0)) : QVariant();
  }
  return section + 1 < grid_.RowCount() ? QVariant(Shown(0, section + 1)) : QVariant();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  // An invalid index stands for the area outside the cells, which accepts drops too.
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
}

}  // namespace qdl
