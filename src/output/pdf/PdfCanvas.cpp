// The canvas of a PDF page.
#include "output/pdf/PdfCanvas.h"

#include "output/CanvasQtFont.h"
#include "output/TextClip.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfSyntax.h"

#include <cmath>

namespace qdl::pdf {

namespace {

constexpr double InchesPerMeter = 39.37007874015748;

// Appends a path rectangle without painting it; the caller adds the operator that fills with it or
// clips to it.
void AppendRect(std::string& out, int left, int top, int width, int height) {
  AppendInt(out, left);
  out.push_back(' ');
  AppendInt(out, top);
  out.push_back(' ');
  AppendInt(out, width);
  out.push_back(' ');
  AppendInt(out, height);
  out.append(" re");
}

// A device coordinate plus half a pixel: the centre line of a row or column of pixels.
void AppendCentre(std::string& out, int pixel) {
  AppendInt(out, pixel);
  out.append(".5");
}

}  // namespace

PdfCanvas::PdfCanvas(int resolution, CanvasFont font)
    : resolution_(resolution), measuringDevice_(1, 1, QImage::Format_RGB32) {
  // A device of the canvas's resolution for Qt's font metrics.
  const int dotsPerMeter = static_cast<int>(std::lround(resolution * InchesPerMeter));
  // Qt takes the resolution in dots per metre: 600 per inch become 23622. It is set here before
  // any font is measured, as Glyphs builds the fonts only on first use.
  measuringDevice_.setDotsPerMeterX(dotsPerMeter);
  measuringDevice_.setDotsPerMeterY(dotsPerMeter);
  SetFont(font);
}

// With a null document the drawing methods do nothing, while measuring text still works.
void PdfCanvas::Attach(PdfDocument* document) {
  document_ = document;
  PageStarted();
}

// Forgets the colour and font last written, so that the first drawing on the new page writes its
// operators again.
void PdfCanvas::PageStarted() {
  state_ = PageState{};
}

// Only drops the pointer to the old font's glyphs; Glyphs finds the new ones when they are first
// needed.
void PdfCanvas::SetFont(const CanvasFont& font) {
  font_ = font;
  glyphs_ = nullptr;
}

// Tries the current pointer, then the canvas fonts already resolved, and only then makes a Qt
// font. Canvas fonts that lead to the same family, pixel size, bold and italic share one
// FontGlyphs and its cached characters. fonts_ owns these objects and chosen_ merely points to
// them, so an entry of fonts_ must outlive its pointers.
FontGlyphs& PdfCanvas::Glyphs() const {
  if (glyphs_ != nullptr)
    return *glyphs_;
  for (const auto& [font, glyphs] : chosen_) {
    if (font == font_) {
      glyphs_ = glyphs;
      return *glyphs_;
    }
  }
  const QFont qt = CanvasQtFont(font_, resolution_, measuringDevice_);
  const auto key = std::make_tuple(qt.family(), qt.pixelSize(), qt.bold(), qt.italic());
  auto found = fonts_.find(key);
  if (found == fonts_.end())
    found =
        fonts_.emplace(key, std::make_unique<FontGlyphs>(qt, measuringDevice_, programs_)).first;
  glyphs_ = found->second.get();
  chosen_.emplace_back(font_, glyphs_);
  return *glyphs_;
}

int PdfCanvas::TextWidth(const QString& text) {
  return Glyphs().TextWidth(text);
}

int PdfCanvas::TextHeight(const QString&) {
  return Glyphs().Height();
}

// Writes nothing when the colour is already set. It uses document_ unchecked, so callers test for
// null first.
void PdfCanvas::SetFill(CanvasColor color) {
  if (state_.fill == color)
    return;
  std::string& out = document_->Content();
  if (color == CanvasWhite) {
    out.append("1 g\n");
  } else if (color == CanvasBlack) {
    out.append("0 g\n");
  } else {
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives 1, about 0.502
    // and 0.
    for (const int shift : {16, 8, 0}) {
      AppendReal(out, static_cast<double>((color >> shift) & 0xFFU) / 255.0);
      out.push_back(' ');
    }
    out.append("rg\n");
  }
  state_.fill = color;
}

// Collects character codes in run_ and writes them as one string for as long as the font resource
// stays the same. The text matrix flips y, because page coordinates run downwards here and the
// letters would otherwise stand on their heads.
void PdfCanvas::AppendText(QPoint baseline, const QString& text) {
  std::string& out = document_->Content();
  out.append("BT 1 0 0 -1 ");
  AppendInt(out, baseline.x());
  out.push_back(' ');
  AppendInt(out, baseline.y());
  out.append(" Tm");
  const int fontSize = Glyphs().PixelSize();
  const int documentId = document_->Id();
  int runResource = -1;
  auto flush = [&] {
    if (run_.empty())
      return;
    // state_ remembers the font across calls, so consecutive texts in one font name it once.
    if (runResource != state_.resource || fontSize != state_.fontSize) {
      out.append(" /F");
      AppendInt(out, runResource);
      out.push_back(' ');
      AppendInt(out, fontSize);
      out.append(" Tf");
      state_.resource = runResource;
      state_.fontSize = fontSize;
    }
    out.push_back(' ');
    AppendLiteral(out, run_);
    out.append(" Tj");
    run_.clear();
  };
  ForEachCodePoint(text, [&](char32_t codePoint) {
    Glyph& glyph = Glyphs().Lookup(codePoint);
    if (glyph.program < 0)
      return;
    // The resource and code cached in the glyph hold for one document only. Under another
    // document's id the glyph is registered again.
    if (glyph.document != documentId) {
      const GlyphCode code =
          document_->UseGlyph(glyph.program, fontSize, glyph.index, glyph.advance64, codePoint);
      glyph.document = documentId;
      glyph.resource = code.resource;
      glyph.code = code.code;
      glyph.oneByte = !code.twoBytes;
    }
    // The pending codes belong to the old resource, so they are written out before runResource
    // changes.
    if (glyph.resource != runResource) {
      flush();
      runResource = glyph.resource;
    }
    if (glyph.oneByte) {
      run_.push_back(static_cast<char>(glyph.code));
    } else {
      // Two-byte codes go high byte first: 0x0123 becomes 01 23.
      run_.push_back(static_cast<char>(glyph.code >> 8));
      run_.push_back(static_cast<char>(glyph.code & 0xFF));
    }
  });
  flush();
  out.append(" ET\n");
}

void PdfCanvas::TextRect(const CanvasRect& clip, QPoint origin, const QString& text) {
  if (document_ == nullptr || clip.IsEmpty())
    return;
  std::string& out = document_->Content();
  const int width = clip.right - clip.left;
  const int height = clip.bottom - clip.top;
  // The background is painted even for an empty text, so a cell without text still covers what
  // lies beneath it.
  SetFill(background_);
  AppendRect(out, clip.left, clip.top, width, height);
  out.append(" f\n");
  if (text.isEmpty())
    return;
  SetFill(text_);
  // The origin is the top of the text: with y 100 and an ascent of 12, the baseline is at 112.
  const QPoint baseline(origin.x(), origin.y() + Glyphs().Ascent());
  // Text that cannot leave the cell is written without a clip, which saves operators.
  if (TextStaysInCell(clip, origin, Glyphs().TextWidth(text), Glyphs().MaxWidth(),
                      Glyphs().Height())) {
    AppendText(baseline, text);
    return;
  }
  out.append("q ");
  AppendRect(out, clip.left, clip.top, width, height);
  out.append(" W n\n");
  // Q brings back the font and colour in force before q, so state_ has to go back with it.
  // Otherwise a font set inside the clip would be taken as still set, and the next text would omit
  // it.
  const PageState saved = state_;
  AppendText(baseline, text);
  out.append("Q\n");
  state_ = saved;
}

void PdfCanvas::Rectangle(const CanvasRect& rect) {
  if (document_ == nullptr || rect.IsEmpty())
    return;
  std::string& out = document_->Content();
  // Strokes take the stroke colour, which stays black.
  const int lastX = rect.right - 1;
  // The right and bottom edges are exclusive, so the last pixels are one less. From 10 to 20 the
  // outline runs between the pixel centres 10.5 and 19.5, a width of 9.
  const int lastY = rect.bottom - 1;
  // A rectangle one pixel high or wide becomes a single line. Along its length it runs from edge
  // to edge, 10 to 20, not between centres, so that it covers the end pixels in full.
  if (lastY == rect.top) {
    AppendInt(out, rect.left);
    out.push_back(' ');
    AppendCentre(out, rect.top);
    out.append(" m ");
    AppendInt(out, rect.right);
    out.push_back(' ');
    AppendCentre(out, rect.top);
    out.append(" l S\n");
  } else if (lastX == rect.left) {
    AppendCentre(out, rect.left);
    out.push_back(' ');
    AppendInt(out, rect.top);
    out.append(" m ");
    AppendCentre(out, rect.left);
    out.push_back(' ');
    AppendInt(out, rect.bottom);
    out.append(" l S\n");
  } else {
    AppendCentre(out, rect.left);
    out.push_back(' ');
    AppendCentre(out, rect.top);
    out.push_back(' ');
    AppendInt(out, lastX - rect.left);
    out.push_back(' ');
    AppendInt(out, lastY - rect.top);
    out.append(" re S\n");
  }
}

void PdfCanvas::FillWhite(const CanvasRect& rect) {
  FillRect(rect, CanvasWhite);
}

void PdfCanvas::SetTextColors(CanvasColor text, CanvasColor background) {
  text_ = text;
  background_ = background;
}

void PdfCanvas::FillRect(const CanvasRect& rect, CanvasColor color) {
  if (document_ == nullptr || rect.IsEmpty())
    return;
  SetFill(color);
  std::string& out = document_->Content();
  AppendRect(out, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  out.append(" f\n");
}

void PdfCanvas::DrawImage(const CanvasRect& rect, const CanvasImage& image) {
  if (document_ == nullptr || rect.IsEmpty() || image.pixels.isNull())
    return;
  // The document gives the image's resource number, which the name after /Im repeats.
  const int resource = document_->UseImage(image);
  // The image space's unit square, its first row at the top, onto the rectangle (y down).
  std::string& out = document_->Content();
  out.append("q ");
  // For a rectangle from (10, 20) to (110, 70) the matrix is 100 0 0 -50 10 70: the image's top,
  // at 1 in the unit square, lands at 70 - 50 = 20. Only the matrix changes between q and Q, so
  // state_ needs no restoring.
  AppendInt(out, rect.right - rect.left);
  out.append(" 0 0 ");
  AppendInt(out, rect.top - rect.bottom);
  out.push_back(' ');
  AppendInt(out, rect.left);
  out.push_back(' ');
  AppendInt(out, rect.bottom);
  out.append(" cm /Im");
  AppendInt(out, resource);
  out.append(" Do Q\n");
}

}  // namespace qdl::pdf
