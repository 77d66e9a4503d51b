// The glyphs of a font as the PDF writer draws them.
#include "output/pdf/FontGlyphs.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

namespace qdl::pdf {

namespace {

// Glyphs of code points below this limit sit in a vector indexed by code point, and the others in
// a hash map.
constexpr char32_t LowCount = 0x800;

bool SimpleScript(char32_t codePoint) {
  // Control characters: C0, DEL and C1.
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
    return false;
  // Marks and format characters are refused before the script is looked at, because the script
  // test alone would let some through: the soft hyphen U+00AD counts as Script_Common.
  if (QChar::isMark(codePoint) || QChar::category(codePoint) == QChar::Other_Format)
    return false;
  switch (QChar::script(codePoint)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
      return true;
    default:
      return false;
  }
}

// A code point above U+FFFF becomes two QChars, which is why Make tests the size of the result.
QString TextOf(char32_t codePoint) {
  const char32_t one[1] = {codePoint};
  return QString::fromUcs4(one, 1);
}

// Whether Qt's shaping of common Latin letter pairs differs from the sum of their advances:
// then the font has ligatures (or kerning that cannot be turned off) and widths are Qt's.
bool ShapesLatin(const QFontMetricsF& metrics) {
  for (const char* probe : {"fi", "fl", "ff", "ffi", "ffl", "ft", "fj", "st", "Th", "ij"}) {
    const QString text = QString::fromLatin1(probe);
    qreal sum = 0;
    for (const QChar c : text)
      sum += metrics.horizontalAdvance(c);
    // The tolerance absorbs floating-point noise from adding up the advances.
    if (std::abs(metrics.horizontalAdvance(text) - sum) > 1e-6)
      return true;
  }
  return false;
}

}  // namespace

// The initialisers rely on the declaration order in the class: the metrics are built from font_,
// and the sizes and the ligature probe read the metrics.
FontGlyphs::FontGlyphs(const QFont& font, const QPaintDevice& device, FontPrograms& programs)
    : font_(font),
      metrics_(font_, &device),
      metricsF_(font_, &device),
      programs_(programs),
      ascent_(metrics_.ascent()),
      height_(metrics_.height()),
      maxWidth_(metrics_.maxWidth()),
      ligatures_(ShapesLatin(metricsF_)),
      low_(LowCount),
      lowKnown_(LowCount, false) {}

Glyph FontGlyphs::Make(char32_t codePoint) const {
  Glyph glyph;
  const QString text = TextOf(codePoint);
  const qreal advance = text.size() == 1 ? metricsF_.horizontalAdvance(text.at(0))
                                         : metricsF_.horizontalAdvance(text);
  // An advance of 7.25 pixels is kept as 464.
  glyph.advance64 = static_cast<int>(std::lround(advance * 64));
  glyph.simple = SimpleScript(codePoint) && text.size() == 1;
  // Laying out the single character shows which face Qt draws it in, including a fallback face.
  // Without a line created, the layout would have no glyph runs to read.
  QTextLayout layout(text, font_);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (!runs.isEmpty() && !runs.first().glyphIndexes().isEmpty() &&
      runs.first().rawFont().isValid()) {
    const QGlyphRun& run = runs.first();
    glyph.program = programs_.Find(run.rawFont());
    glyph.index = static_cast<std::uint16_t>(run.glyphIndexes().first());
    // A character drawn with several glyphs is not simple, so TextWidth leaves texts containing it
    // to Qt.
    if (runs.size() > 1 || run.glyphIndexes().size() > 1)
      glyph.simple = false;
  }
  return glyph;
}

// The reference stays valid while other characters are added: low_ keeps its size, and an
// unordered_map does not move its elements. PdfCanvas writes the document's font resource and code
// back through it.
Glyph& FontGlyphs::Lookup(char32_t codePoint) {
  if (codePoint < LowCount) {
    if (!lowKnown_[codePoint]) {
      low_[codePoint] = Make(codePoint);
      lowKnown_[codePoint] = true;
    }
    return low_[codePoint];
  }
  auto found = high_.find(codePoint);
  if (found == high_.end())
    found = high_.emplace(codePoint, Make(codePoint)).first;
  return found->second;
}

// Adds unrounded advances and rounds once at the end. Three characters of 7.25 pixels give 3 * 464
// = 1392, and (1392 + 32) >> 6 is 22, where rounding each one first would give 21. One character
// that is not simple hands the whole text to Qt.
int FontGlyphs::TextWidth(const QString& text) {
  if (ligatures_)
    return metrics_.horizontalAdvance(text);
  long long sum = 0;
  bool simple = true;
  ForEachCodePoint(text, [&](char32_t codePoint) {
    const Glyph& glyph = Lookup(codePoint);
    simple = simple && glyph.simple;
    sum += glyph.advance64;
  });
  if (!simple)
    return metrics_.horizontalAdvance(text);
  // Qt rounds its 26.6 fixed-point width half up.
  return static_cast<int>((sum + 32) >> 6);
}

}  // namespace qdl::pdf
