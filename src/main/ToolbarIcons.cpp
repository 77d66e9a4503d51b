// The toolbar buttons' pictures, drawn by the program.
#include "main/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qdl {

namespace {

// Paints the icons in code, so no image files are needed. MakeToolbarIcon clears a small pixmap
// and draws one picture by kind, using helpers for the shapes that several buttons share. The
// helpers set their own pen and brush and leave them changed, so code that draws after one sets
// its own again. MakeApplicationIcon draws a single design in 64-unit coordinates and scales it to
// three sizes.
const QColor Ink(40, 40, 60);
const QColor Paper(255, 255, 255);
const QColor Blue(30, 90, 180);
const QColor Green(40, 140, 60);
const QColor Red(190, 40, 40);
const QColor Yellow(230, 190, 60);

// The coordinates end in .5 because a pen one pixel wide is centred on its line: at x = 3.5 it
// covers exactly 3 to 4 and stays sharp under antialiasing. The top right corner is cut off by 3
// units.
void Sheet(QPainter& p) {
  QPainterPath path;
  path.moveTo(3.5, 1.5);
  path.lineTo(10.5, 1.5);
  path.lineTo(13.5, 4.5);
  path.lineTo(13.5, 14.5);
  path.lineTo(3.5, 14.5);
  path.closeSubpath();
  p.setPen(Ink);
  p.setBrush(Paper);
  p.drawPath(path);
}

void Table(QPainter& p, QRectF r) {
  p.setPen(Ink);
  p.setBrush(Paper);
  p.drawRect(r);
  // The band starts half a unit inside the frame, so it doesn't paint over the outline at the left
  // and top.
  p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 2.5), QColor(120, 150, 200));
  // For the rectangle used below, top 1.5 and height 10, the lines fall at 5, 8 and 11, and the
  // loop stops before the bottom edge at 11.5.
  for (double y = r.top() + 3.5; y < r.bottom(); y += 3)
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

// The disc spans 8.5 to 15.5 and so is centred on 12, as are both strokes. The level stroke is
// always drawn and alone reads as a minus; the upright one makes it a plus.
void Badge(QPainter& p, QColor color, bool plus) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
  p.setPen(QPen(Qt::white, 1.5));
  p.drawLine(QPointF(10.2, 12), QPointF(13.8, 12));
  if (plus)
    p.drawLine(QPointF(12, 10.2), QPointF(12, 13.8));
}

// The two directions mirror each other about x = 8: the tip is at 4.5 or 11.5, and the bar covers
// 2 to 4 or 12 to 14, on the side the tip points to.
void Arrow(QPainter& p, bool left, bool bar) {
  p.setPen(Qt::NoPen);
  p.setBrush(Blue);
  QPolygonF triangle;
  if (left) {
    triangle << QPointF(11.5, 3) << QPointF(4.5, 8) << QPointF(11.5, 13);
  } else {
    triangle << QPointF(4.5, 3) << QPointF(11.5, 8) << QPointF(4.5, 13);
  }
  p.drawPolygon(triangle);
  if (bar)
    p.drawRect(left ? QRectF(2, 3, 2, 10) : QRectF(12, 3, 2, 10));
}

}  // namespace

// Needs the application object to exist, as any QPixmap does. A kind without a case here would
// give a fully transparent icon.
QIcon MakeToolbarIcon(ToolbarIcon icon) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (icon) {
    case ToolbarIcon::New:
      Sheet(p);
      p.setPen(QPen(Yellow, 1.5));
      p.drawLine(QPointF(12, 9), QPointF(15, 12));
      break;
    case ToolbarIcon::Open:
      p.setPen(Ink);
      p.setBrush(Yellow);
      p.drawRect(QRectF(1.5, 4.5, 12, 9));
      // The lighter front is drawn second and slants over the back, which makes the folder look
      // open.
      p.setBrush(QColor(250, 220, 120));
      p.drawPolygon(QPolygonF() << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5)
                                << QPointF(1.5, 13.5));
      break;
    case ToolbarIcon::Save:
      p.setPen(Ink);
      p.setBrush(Blue);
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      p.setBrush(Paper);
      p.drawRect(QRectF(4.5, 2.5, 7, 4));
      p.drawRect(QRectF(4.5, 9.5, 7, 4));
      break;
    case ToolbarIcon::Format:
      Sheet(p);
      p.setPen(QPen(Ink, 1));
      for (int y = 5; y <= 12; y += 2)
        p.drawLine(QPointF(5, y + 0.5), QPointF(y % 4 ? 12 : 10, y + 0.5));
      break;
    case ToolbarIcon::AddTable:
      Table(p, QRectF(1.5, 1.5, 11, 10));
      // The badge comes after the table because it covers the table's lower right corner.
      Badge(p, Green, true);
      break;
    case ToolbarIcon::DropTable:
      Table(p, QRectF(1.5, 1.5, 11, 10));
      Badge(p, Red, false);
      break;
    case ToolbarIcon::Edit:
      p.setPen(QPen(Ink, 1));
      p.setBrush(Yellow);
      p.drawPolygon(QPolygonF() << QPointF(3, 13) << QPointF(4, 10) << QPointF(11.5, 2.5)
                                << QPointF(13.5, 4.5) << QPointF(6, 12));
      break;
    case ToolbarIcon::Insert:
      p.setPen(Ink);
      p.setBrush(Paper);
      p.drawRect(QRectF(1.5, 2.5, 4, 11));
      p.drawRect(QRectF(10.5, 2.5, 4, 11));
      p.setPen(QPen(Green, 2));
      p.drawLine(QPointF(8, 4), QPointF(8, 12));
      p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
      break;
    case ToolbarIcon::Delete:
      p.setPen(Ink);
      p.setBrush(Paper);
      p.drawRect(QRectF(4.5, 2.5, 7, 11));
      p.setPen(QPen(Red, 2));
      p.drawLine(QPointF(3, 4), QPointF(13, 12));
      p.drawLine(QPointF(13, 4), QPointF(3, 12));
      break;
    case ToolbarIcon::First:
      Arrow(p, true, true);
      break;
    case ToolbarIcon::Previous:
      Arrow(p, true, false);
      break;
    case ToolbarIcon::Next:
      Arrow(p, false, false);
      break;
    case ToolbarIcon::Last:
      Arrow(p, false, true);
      break;
    case ToolbarIcon::Print:
      p.setPen(Ink);
      p.setBrush(Paper);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      // Drawn from back to front: the body hides the foot of the upper sheet, and the lower sheet
      // then lies over the body.
      p.setBrush(QColor(170, 170, 180));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(Paper);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
  }
  return QIcon(pixmap);
}

QIcon MakeApplicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing is in units of a 64 by 64 picture. At size 16 the factor is 0.25,
    // so the page of 44 by 56 becomes 11 by 14 pixels and its outline half a pixel wide.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(Ink, 2));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(8, 4, 44, 56), 3, 3);
    p.fillRect(QRectF(14, 10, 32, 6), Blue);
    p.setPen(QPen(Ink, 1.5));
    for (int y = 24; y <= 42; y += 6)
      p.drawLine(QPointF(14, y), QPointF(46, y));
    p.drawLine(QPointF(30, 20), QPointF(30, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(48, 48), 11, 11);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The box runs from 37 to 59 both ways, so its centre is that of the disc at (48, 48) and the
    // letter sits in the middle.
    p.drawText(QRectF(37, 37, 22, 22), Qt::AlignCenter, QStringLiteral("Q"));
    // Ends the painting so that the icon takes a finished pixmap.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace qdl
