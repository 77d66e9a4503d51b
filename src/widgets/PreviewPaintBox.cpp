// The preview page box.
#include "widgets/PreviewPaintBox.h"

#include <QPainter>

namespace qdl {

// Fills itself white and leaves all other drawing to the handler, so the page stays blank until
// one is set.
PreviewPaintBox::PreviewPaintBox(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void PreviewPaintBox::paintEvent(QPaintEvent*) {
  if (paintHandler_)
    paintHandler_(*this);
}

}  // namespace qdl
