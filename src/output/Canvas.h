#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace qdl {

// A font as a canvas holds it. The height is in device pixels: a negative height is the
// character (em) height, a positive one the cell height (ascent plus descent, internal leading
// included), 0 the device's default. pixelsPerInch is the resolution the height was worked out
// for; a printer canvas gets fonts sized for the screen and re-scales them (DeviceResolution).
struct CanvasFont {
  QString face = QStringLiteral("System");
  int height = -13;
  int pixelsPerInch = 96;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// A rectangle in device pixels with exclusive right and bottom edges, as the drawing calls of
// the report take them: (10, 5, 20, 6) covers the pixels x 10 to 19 of row 5. A rectangle whose
// right edge is not past its left edge (or bottom past top) is empty.
struct CanvasRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// A picture to draw: its pixels and, when they were decoded from a JPEG file, that file, which a
// PDF embeds as it is.
struct CanvasImage {
  QImage pixels;
  QByteArray jpeg;
};
// A colour as 0xRRGGBB.
using CanvasColor = std::uint32_t;
inline constexpr CanvasColor CanvasBlack = 0x000000;
inline constexpr CanvasColor CanvasWhite = 0xFFFFFF;

// The drawing surface of report output: the preview paint box, the printer, a PDF file or an
// image. The report engine draws every page through these calls only, so screen, paper and the
// test recorder get the same layout.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Device pixels per inch (horizontal; the report uses it for vertical distances too).
  virtual int Resolution() const = 0;

  virtual void SetFont(const CanvasFont& font) = 0;
  virtual const CanvasFont& Font() const = 0;
  // Measures in the selected font. The height is the font's line height (ascent plus descent)
  // as the platform reports it, whatever the text.
  virtual int TextWidth(const QString& text) = 0;
  virtual int TextHeight(const QString& text) = 0;

  // Opaque text: fills the clip rectangle white, then draws the text in black with its top-left
  // corner at origin, cut to the clip rectangle.
  virtual void TextRect(const CanvasRect& clip, QPoint origin, const QString& text) = 0;
  // The outline of a rectangle with a black pen one pixel wide; (x1, y, x2, y + 1) is a
  // horizontal rule from x1 to x2 - 1.
  virtual void Rectangle(const CanvasRect& rect) = 0;
  virtual void FillWhite(const CanvasRect& rect) = 0;
  // The picture scaled to fill the rectangle, its transparent parts showing what lies below.
  virtual void DrawImage(const CanvasRect& rect, const CanvasImage& image) = 0;
  // Moves the pen; no drawing call of the report depends on it.
  virtual void MoveTo(QPoint point) = 0;

  // Highlights.
  // The colours TextRect draws its text and fills its clip with from now on; black on white
  // until set otherwise. The report sets them back after each highlighted cell.
  virtual void SetTextColors(CanvasColor text, CanvasColor background) = 0;
  // Fills a rectangle with a colour: the band behind a highlighted row.
  virtual void FillRect(const CanvasRect& rect, CanvasColor color) = 0;
};

}  // namespace qdl
