#pragma once

#include "output/Canvas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qdl::test {

// One drawing call a canvas received.
struct CanvasCall {
  enum class Kind { Font, Text, Rectangle, Fill, MoveTo, Mark, Image };
  Kind kind = Kind::Mark;
  CanvasRect rect;  // clip of a text, the rectangle, the filled area
  QPoint point;     // origin of a text, the pen position
  QString text;     // text drawn, or the name of a mark
  CanvasFont font;  // the font selected (for texts: the font they are drawn in)
  // Texts: the colours set when they were drawn; fills: the colour filled with (in `paper`).
  CanvasColor ink = CanvasBlack;
  CanvasColor paper = CanvasWhite;
  QSize imageSize;  // the pixels of a picture drawn
};

// A canvas that records every call, with a simple exact text model instead of real fonts, so
// that page layouts can be computed by hand and asserted to the pixel. For a font of character
// height e (a negative height -e; a positive cell height c has e = c - c / 5):
//   line height  e + e / 4 (a cell height c: c itself)
//   text width   (e + 1) / 2 for every character
// So a 10-point font sized for 96 pixels per inch (e = 13) has lines of 16 pixels and
// characters 7 pixels wide.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int resolution = 96) : resolution_(resolution) {}

  int Resolution() const override { return resolution_; }
  void SetFont(const CanvasFont& font) override;
  const CanvasFont& Font() const override { return font_; }
  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;
  void TextRect(const CanvasRect& clip, QPoint origin, const QString& text) override;
  void Rectangle(const CanvasRect& rect) override;
  void FillWhite(const CanvasRect& rect) override;
  void DrawImage(const CanvasRect& rect, const CanvasImage& image) override;
  void MoveTo(QPoint point) override;
  void SetTextColors(CanvasColor text, CanvasColor background) override;
  void FillRect(const CanvasRect& rect, CanvasColor color) override;

  // Adds a named marker to the record (the test printer marks its job and page calls).
  void Mark(const QString& name);

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const;
  // The texts drawn, in order.
  QStringList Texts() const;
  // The first text call drawing exactly this text; fails the test when there is none.
  CanvasCall TextCall(const QString& text) const;
  bool HasText(const QString& text) const { return Texts().contains(text); }

  // The text model, for tests that state expected sizes.
  static int LineHeight(const CanvasFont& font);
  static int CharacterWidth(const CanvasFont& font);

 private:
  int resolution_;
  CanvasFont font_;
  CanvasColor ink_ = CanvasBlack;
  CanvasColor paper_ = CanvasWhite;
  std::vector<CanvasCall> calls_;
};

}  // namespace qdl::test
