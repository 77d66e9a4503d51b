#pragma once

#include "output/Canvas.h"
#include "output/pdf/FontGlyphs.h"
#include "output/pdf/FontProgram.h"

#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qdl::pdf {

class PdfDocument;

// The canvas of a PDF page: draws straight into the page content of a PdfDocument while one is
// attached, and measures at any time with Qt's metrics of the same fonts at the canvas's
// resolution, so pages lay out as on the Qt canvas. Opaque text is a white fill and the text
// over it, clipped only where the text reaches the edge of its cell; rules are the thinnest
// lines the viewer shows.
class PdfCanvas final : public Canvas {
 public:
  explicit PdfCanvas(int resolution, CanvasFont font = CanvasFont());

  // Draws into this document's pages from now on; nullptr stops drawing.
  void Attach(PdfDocument* document);
  // A page began: nothing of the previous page's drawing state holds any more.
  void PageStarted();
  const FontPrograms& Programs() const { return programs_; }

  int Resolution() const override { return resolution_; }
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

  // The Qt font a canvas font becomes on this canvas.
  const QFont& QtFont() const { return Glyphs().QtFont(); }

 private:
  // The state the page content has set, so that it is set only when it changes.
  struct PageState {
    CanvasColor fill = CanvasBlack;  // the fill colour the content has set
    int resource = -1;               // the font resource selected
    int fontSize = 0;
  };

  // The glyphs of the font set, made when first measured or drawn with: a canvas made for a
  // page that is never drawn asks nothing of the font database.
  FontGlyphs& Glyphs() const;
  void SetFill(CanvasColor color);
  void AppendText(QPoint baseline, const QString& text);

  int resolution_;
  QImage measuringDevice_;
  mutable FontPrograms programs_;  // added to as fonts are first used
  // By the Qt font each becomes, and the canvas fonts already looked up, so that the font
  // database is asked once a canvas font.
  mutable std::map<std::tuple<QString, int, bool, bool>, std::unique_ptr<FontGlyphs>> fonts_;
  mutable std::vector<std::pair<CanvasFont, FontGlyphs*>> chosen_;
  CanvasFont font_;
  mutable FontGlyphs* glyphs_ = nullptr;
  PdfDocument* document_ = nullptr;
  PageState state_;
  std::string run_;  // the glyph codes of one text run
  QPoint pen_;
  CanvasColor text_ = CanvasBlack;
  CanvasColor background_ = CanvasWhite;
};

}  // namespace qdl::pdf
