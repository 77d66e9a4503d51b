#pragma once

#include "output/pdf/FontProgram.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QPaintDevice;

namespace qdl::pdf {

// One character of a font as the PDF writer draws it: the glyph Qt draws for it, in the face
// Qt chose (the font's own or a fallback), and Qt's advance for it.
struct Glyph {
  int program = -1;         // in FontPrograms; -1: nothing is drawn for it
  std::uint16_t index = 0;  // glyph index in that face
  int advance64 = 0;        // Qt's advance in 64ths of a pixel
  // Its width is the sum of advances only when no shaping can change it (Latin, Greek,
  // Cyrillic and common punctuation, no marks or controls).
  bool simple = true;
  // The font resource and character code of a PDF document using it (see PdfDocument).
  int document = 0;
  int resource = -1;
  std::uint16_t code = 0;
  bool oneByte = false;
};

// Calls f(char32_t) for every code point of a text; an unpaired surrogate stands for itself.
template <typename F>
void ForEachCodePoint(const QString& text, F&& f) {
  const QChar* p = text.constData();
  const QChar* const end = p + text.size();
  while (p < end) {
    char32_t cp = p->unicode();
    if (p->isHighSurrogate() && p + 1 < end && p[1].isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(p[0], p[1]);
      ++p;
    }
    ++p;
    f(cp);
  }
}

// A canvas font as a Qt font with its glyphs, looked up once per character. Widths are the
// numbers QFontMetrics gives for the same font: the rounded sum of the characters' advances
// where that is what Qt's shaping gives, Qt's own measure of the whole text elsewhere (fonts
// with ligatures, scripts that shape).
class FontGlyphs {
 public:
  FontGlyphs(const QFont& font, const QPaintDevice& device, FontPrograms& programs);
  FontGlyphs(const FontGlyphs&) = delete;
  FontGlyphs& operator=(const FontGlyphs&) = delete;

  const QFont& QtFont() const { return font_; }
  int PixelSize() const { return font_.pixelSize(); }
  int Ascent() const { return ascent_; }
  int Height() const { return height_; }
  int MaxWidth() const { return maxWidth_; }
  int TextWidth(const QString& text);
  Glyph& Lookup(char32_t codePoint);

 private:
  Glyph Make(char32_t codePoint) const;

  QFont font_;
  QFontMetrics metrics_;
  QFontMetricsF metricsF_;
  FontPrograms& programs_;
  int ascent_ = 0;
  int height_ = 0;
  int maxWidth_ = 0;
  bool ligatures_ = false;  // Qt's shaping joins some Latin letters: measure whole texts
  std::vector<Glyph> low_;  // code points below LowCount, by code point
  std::vector<bool> lowKnown_;
  std::unordered_map<char32_t, Glyph> high_;
};

}  // namespace qdl::pdf
