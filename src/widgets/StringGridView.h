#pragma once

#include "definition/StringGrid.h"

#include <QTableView>

#include <functional>

namespace qdl {

class StringGridModel;

// A grid widget over a StringGrid: the fixed row and column are its headers, sizes and the
// current cell follow the state, and the user may resize and move columns (field grid) or move
// rows (link grid). Drags from one source widget are accepted; a drop reports its point in grid
// coordinates, the frame that StringGrid::CellAt reads.
class StringGridView final : public QTableView {
  Q_OBJECT

 public:
  enum class Moving { Columns, Rows };

  StringGridView(StringGrid& grid, Moving moving, QWidget* parent = nullptr);
  ~StringGridView() override;

  // Drags from this widget are accepted; others are refused.
  void SetDragSource(const QWidget* source) { dragSource_ = source; }
  // Called with the drop point in grid coordinates.
  void SetDropHandler(std::function<void(int x, int y)> handler) {
    dropHandler_ = std::move(handler);
  }
  // Called after the user moved a column or row.
  void SetMovedHandler(std::function<void()> handler) { movedHandler_ = std::move(handler); }
  // How the cells show the words they store (see StringGridModel::SetPresenter).
  void SetCellPresenter(std::function<QString(int column, int row, const QString& text)> shown);

  // Grid coordinates of a point of the viewport, and back.
  QPoint GridPoint(const QPoint& viewportPoint) const;
  QPoint ViewportPoint(const QPoint& gridPoint) const;
  // The centre of a grid cell in grid coordinates, when it is shown.
  std::optional<QPoint> CellCentre(int column, int row) const;

  // Runs a drop at a grid point as a drop event would (for tests and for keyboard use).
  void DropAt(const QPoint& gridPoint);

 Q_SIGNALS:
  void CellDoubleClicked();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  int LabelColumnWidth() const;
  void ApplyShape();
  void ShowCurrent();
  void SyncScroll();
  bool Accepts(const QDropEvent* event) const;

  StringGrid& grid_;
  std::unique_ptr<StringGridModel> model_;
  Moving moving_;
  const QWidget* dragSource_ = nullptr;
  std::function<void(int, int)> dropHandler_;
  std::function<void()> movedHandler_;
  bool applying_ = false;
};

}  // namespace qdl
