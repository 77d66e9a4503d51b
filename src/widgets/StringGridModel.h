#pragma once

#include "definition/StringGrid.h"

#include <QAbstractTableModel>

#include <functional>

namespace qdl {

// Shows a StringGrid through Qt's model interface: the fixed first row becomes the horizontal
// header, the fixed first column the vertical header, so model cell (r, c) is grid cell
// (c + 1, r + 1). The grid stays the only storage.
class StringGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit StringGridModel(StringGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  StringGrid& Grid() { return grid_; }

  // What a cell (grid column, grid row) shows for the text it stores: the grid keeps the words
  // the report file holds, the user reads them in the program's language.
  using Presenter = std::function<QString(int column, int row, const QString& text)>;
  void SetPresenter(Presenter presenter);
  QString Shown(int column, int row) const;

 private:
  StringGrid& grid_;
  Presenter presenter_;
};

}  // namespace qdl
