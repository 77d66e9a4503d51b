// The canvas of a Qt paint device: preview image, printer or PDF file.
#include "output/PainterCanvas.h"

#include "output/CanvasQtFont.h"
#include "output/TextClip.h"

#include <QPaintDevice>
#include <QPainter>

namespace qdl {

// Measures and draws text, rules, fills and images on a Qt paint device. SetFont keeps the Qt font
// and its metrics together, so measuring works without a painter; the constructor calls it so that
// metrics exist from the start. Font and colours are stored and reach the painter when TextRect
// next draws. The device is held by reference and must outlive the canvas.
PainterCanvas::PainterCanvas(const QPaintDevice& device, std::optional<int> resolution,
                             CanvasFont font)
    : device_(device), resolution_(resolution) {
  SetFont(font);
}

int PainterCanvas::Resolution() const {
  return resolution_ ? *resolution_ : device_.logicalDpiX();
}

// The metrics are rebuilt with the font, as widths measured with the old ones would not match the
// text drawn. The painter gets the font later, in TextRect.
void PainterCanvas::SetFont(const CanvasFont& font) {
  font_ = font;
  qtFont_ = CanvasQtFont(font, Resolution(), device_);
  metrics_.emplace(qtFont_, &device_);
}

int PainterCanvas::TextWidth(const QString& text) {
  return metrics_->horizontalAdvance(text);
}

// The height is the font's line height whatever the text, so an empty text has it too.
int PainterCanvas::TextHeight(const QString&) {
  return metrics_->height();
}

namespace {
QRect ToQRect(const CanvasRect& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
}  // namespace

// Fills the whole clip with the background colour first, so a cell covers what was drawn under it.
// The origin is the text's top-left corner, while Qt draws from the baseline: with y 100 and an
// ascent of 12 the baseline is 112.
void PainterCanvas::TextRect(const CanvasRect& clip, QPoint origin, const QString& text) {
  if (painter_ == nullptr || clip.IsEmpty())
    return;
  const QRect area = ToQRect(clip);
  painter_->fillRect(area, QColor::fromRgb(background_));
  if (painter_->font() != qtFont_)
    painter_->setFont(qtFont_);
  const QColor ink = QColor::fromRgb(text_);
  if (painter_->pen() != QPen(ink))
    painter_->setPen(ink);
  const QPoint baseline(origin.x(), origin.y() + metrics_->ascent());
  // Clipping is set up only for a text that may leave its cell; save and restore keep that clip
  // from cutting later drawing.
  if (TextStaysInCell(clip, origin, metrics_->horizontalAdvance(text), metrics_->maxWidth(),
                      metrics_->height())) {
    painter_->drawText(baseline, text);
    return;
  }
  painter_->save();
  painter_->setClipRect(area);
  painter_->drawText(baseline, text);
  painter_->restore();
}

void PainterCanvas::Rectangle(const CanvasRect& rect) {
  if (painter_ == nullptr || rect.IsEmpty())
    return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  // A cosmetic pen is one pixel of whatever device shows the page: one printer dot, one
  // screen pixel of a PDF viewer at any zoom.
  QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  // Right and bottom lie just outside the rectangle. From left 10 to right 20 the last pixel is
  // 19, and a QRect of width 9 with a one-pixel pen covers 10 to 19.
  const int lastX = rect.right - 1;
  const int lastY = rect.bottom - 1;
  // A rectangle one pixel high or wide, such as the page's rules, is drawn as a single line.
  if (lastY == rect.top || lastX == rect.left) {
    painter_->drawLine(rect.left, rect.top, lastX, lastY);
  } else {
    painter_->drawRect(QRect(rect.left, rect.top, lastX - rect.left, lastY - rect.top));
  }
  painter_->restore();
}

void PainterCanvas::FillWhite(const CanvasRect& rect) {
  if (painter_ == nullptr || rect.IsEmpty())
    return;
  painter_->fillRect(ToQRect(rect), Qt::white);
}

// The image is scaled to fill the rectangle, without keeping its proportions; the smoothing hint
// ends with restore.
void PainterCanvas::DrawImage(const CanvasRect& rect, const CanvasImage& image) {
  if (painter_ == nullptr || rect.IsEmpty() || image.pixels.isNull())
    return;
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_->drawImage(ToQRect(rect), image.pixels);
  painter_->restore();
}

// Affects later TextRect calls; Rectangle stays black, and FillRect takes its own colour.
void PainterCanvas::SetTextColors(CanvasColor text, CanvasColor background) {
  text_ = text;
  background_ = background;
}

void PainterCanvas::FillRect(const CanvasRect& rect, CanvasColor color) {
  if (painter_ == nullptr || rect.IsEmpty())
    return;
  painter_->fillRect(ToQRect(rect), QColor::fromRgb(color));
}

}  // namespace qdl
