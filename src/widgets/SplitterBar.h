#pragma once

#include <QWidget>

#include <functional>

namespace qdl {

// The bar between the tables outline and the grids. Dragging it hands the pointer's horizontal
// position in view panel coordinates to a handler, which decides whether the outline takes it.
class SplitterBar final : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBar(QWidget* parent = nullptr);
  void SetDragHandler(std::function<void(int panelX)> handler) {
    dragHandler_ = std::move(handler);
  }
  bool Dragging() const { return dragging_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool dragging_ = false;
  std::function<void(int)> dragHandler_;
};

}  // namespace qdl
