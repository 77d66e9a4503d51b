// The bar between the tables outline and the grids.
#include "widgets/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace qdl {

// Follows a drag from a left press to the next release and reports each move to the handler,
// without moving itself.
SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::SplitHCursor);
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    dragging_ = true;
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !dragHandler_ || parentWidget() == nullptr)
    return;
  // The position is given in the parent's coordinates, which stay steady when the bar is moved
  // under the pointer.
  dragHandler_(mapTo(parentWidget(), event->position().toPoint()).x());
}

void SplitterBar::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
}

void SplitterBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  // Tells the style which way the splitter runs.
  option.state |= QStyle::State_Horizontal;
  style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

}  // namespace qdl
