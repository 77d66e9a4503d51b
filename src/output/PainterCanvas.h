#pragma once

#include "output/Canvas.h"

#include <QFont>
#include <QFontMetrics>

#include <optional>

class QPainter;
class QPaintDevice;

namespace qdl {

// The canvas of a Qt paint device: the preview's page image, a printer, a PDF file. It measures
// with the device's font metrics at any time and draws through a painter while one is attached.
// Fonts are sized in device pixels: a negative height is the em size, a positive one the cell
// height (ascent plus descent) the font is scaled to.
class PainterCanvas final : public Canvas {
 public:
  // resolution: the pixels per inch the canvas reports; nothing means the device's own.
  PainterCanvas(const QPaintDevice& device, std::optional<int> resolution,
                CanvasFont font = CanvasFont());

  // Draws through this painter from now on; nullptr stops drawing (calls then draw nothing).
  void Attach(QPainter* painter) { painter_ = painter; }

  int Resolution() const override;
  void SetFont(const CanvasFont& font) override;
  const CanvasFont& Font() const override { return font_; }
  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;
  void TextRect(const CanvasRect& clip, QPoint origin, const QString& text) override;
  void Rectangle(const CanvasRect& rect) override;
  void FillWhite(const CanvasRect& rect) override;
  void DrawImage(const CanvasRect& rect, const CanvasImage& image) override;
  void MoveTo(QPoint point) override { pen_ = point; }

  void SetTextColors(CanvasColor text, CanvasColor background) override;
  void FillRect(const CanvasRect& rect, CanvasColor color) override;

  // The Qt font a canvas font becomes on this device.
  const QFont& QtFont() const { return qtFont_; }

 private:
  const QPaintDevice& device_;
  std::optional<int> resolution_;
  CanvasFont font_;
  QFont qtFont_;
  std::optional<QFontMetrics> metrics_;
  QPainter* painter_ = nullptr;
  QPoint pen_;
  CanvasColor text_ = CanvasBlack;
  CanvasColor background_ = CanvasWhite;
};

}  // namespace qdl
