// A canvas that records what is drawn, for comparison.
#include "support/RecordingCanvas.h"

#include <stdexcept>

namespace qdl::test {

namespace {
// Turns each drawing request into one CanvasCall appended to calls_, and sizes text by integer
// arithmetic instead of real font metrics. SetFont and SetTextColors leave state behind that later
// text calls copy into their records, so a font must be set before text is measured or drawn with
// it. The other drawing calls record the current font too, but fixed colours, except that FillRect
// stores its own. EmHeight is the base of both LineHeight and CharacterWidth. The queries scan
// calls_ in drawing order and return copies, so a later Clear does not affect their results.
int EmHeight(const CanvasFont& font) {
  if (font.height < 0)
    return -font.height;
  // Integer division drops the remainder: a cell height of 16 gives 16 - 3 = 13.
  if (font.height > 0)
    return font.height - font.height / 5;
  // A height of 0 counts as 12, which gives lines of 15 pixels and characters 6 wide.
  return 12;
}
}  // namespace

int RecordingCanvas::LineHeight(const CanvasFont& font) {
  if (font.height > 0)
    return font.height;
  const int em = EmHeight(font);
  return em + em / 4;
}

int RecordingCanvas::CharacterWidth(const CanvasFont& font) {
  return (EmHeight(font) + 1) / 2;
}

void RecordingCanvas::SetFont(const CanvasFont& font) {
  font_ = font;
  calls_.push_back({CanvasCall::Kind::Font, {}, {}, {}, font, CanvasBlack, CanvasWhite, {}});
}

int RecordingCanvas::TextWidth(const QString& text) {
  return static_cast<int>(text.size()) * CharacterWidth(font_);
}

int RecordingCanvas::TextHeight(const QString&) {
  return LineHeight(font_);
}

void RecordingCanvas::TextRect(const CanvasRect& clip, QPoint origin, const QString& text) {
  calls_.push_back({CanvasCall::Kind::Text, clip, origin, text, font_, ink_, paper_, {}});
}

void RecordingCanvas::Rectangle(const CanvasRect& rect) {
  calls_.push_back(
      {CanvasCall::Kind::Rectangle, rect, {}, {}, font_, CanvasBlack, CanvasWhite, {}});
}

void RecordingCanvas::FillWhite(const CanvasRect& rect) {
  calls_.push_back({CanvasCall::Kind::Fill, rect, {}, {}, font_, CanvasBlack, CanvasWhite, {}});
}

// Keeps only the pixel size of the picture; its contents cannot be compared later.
void RecordingCanvas::DrawImage(const CanvasRect& rect, const CanvasImage& image) {
  calls_.push_back({CanvasCall::Kind::Image,
                    rect,
                    {},
                    {},
                    font_,
                    CanvasBlack,
                    CanvasWhite,
                    image.pixels.size()});
}

void RecordingCanvas::MoveTo(QPoint point) {
  calls_.push_back({CanvasCall::Kind::MoveTo, {}, point, {}, font_, CanvasBlack, CanvasWhite, {}});
}

// Adds no call to the record; the colours show up in the texts drawn afterwards and survive Clear.
void RecordingCanvas::SetTextColors(CanvasColor text, CanvasColor background) {
  ink_ = text;
  paper_ = background;
}

void RecordingCanvas::FillRect(const CanvasRect& rect, CanvasColor color) {
  calls_.push_back({CanvasCall::Kind::Fill, rect, {}, {}, font_, CanvasBlack, color, {}});
}

void RecordingCanvas::Mark(const QString& name) {
  calls_.push_back({CanvasCall::Kind::Mark, {}, {}, name, font_, CanvasBlack, CanvasWhite, {}});
}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCall::Kind kind) const {
  std::vector<CanvasCall> found;
  for (const CanvasCall& call : calls_) {
    if (call.kind == kind)
      found.push_back(call);
  }
  return found;
}

QStringList RecordingCanvas::Texts() const {
  QStringList texts;
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::Text)
      texts.append(call.text);
  }
  return texts;
}

CanvasCall RecordingCanvas::TextCall(const QString& text) const {
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::Text && call.text == text)
      return call;
  }
  // The exception leaves the test body, so the test fails here instead of going on with an empty
  // call.
  throw std::logic_error(("no text drawn: " + text).toStdString());
}

}  // namespace qdl::test
