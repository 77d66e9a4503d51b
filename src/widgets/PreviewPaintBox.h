#pragma once

#include <QWidget>

#include <functional>

namespace qdl {

// The preview page (pntCanvas): a white box whose paint event draws through a handler.
class PreviewPaintBox final : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPaintBox(QWidget* parent = nullptr);
  // The handler paints on the widget; it is called from paintEvent only.
  void SetPaintHandler(std::function<void(QWidget& target)> handler) {
    paintHandler_ = std::move(handler);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(QWidget&)> paintHandler_;
};

}  // namespace qdl
