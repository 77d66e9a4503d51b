#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace qdl::pdf {

// What a PDF font descriptor states of a font, in thousandths of the em.
struct FontDescriptorMetrics {
  QByteArray postScriptName;  // e.g. "LiberationSerif-Bold"
  int flags = 32;             // nonsymbolic; plus fixed pitch (1) and italic (64)
  int bboxLeft = 0;
  int bboxBottom = 0;
  int bboxRight = 1000;
  int bboxTop = 1000;
  double italicAngle = 0;
  int ascent = 800;
  int descent = -200;
  int capHeight = 700;
  int stemV = 80;
};

// A font file as it goes into a PDF: the face Qt draws a glyph in, rebuilt as a TrueType file
// from the tables Qt reads (so the file is exactly the one fontconfig chose for the face).
// Only fonts with TrueType outlines (a glyf table) can be embedded this way.
class FontProgram {
 public:
  explicit FontProgram(const QRawFont& font);

  const QRawFont& Font() const { return font_; }
  bool HasTrueTypeOutlines() const { return hasGlyf_; }
  // The TrueType file of the face: the tables that rendering needs, with a fresh table directory
  // and checksums. Empty without TrueType outlines.
  QByteArray TrueTypeFile() const;
  // The same file with the outlines of these glyphs only, of the glyphs they are composed of
  // and of glyph 0; every other glyph is left empty, so that glyph numbers stay as they are.
  QByteArray TrueTypeSubset(const std::set<std::uint16_t>& glyphs) const;
  FontDescriptorMetrics Metrics() const;
  // The name a subset of these glyphs goes by: six capitals of the glyph set, "+" and the
  // PostScript name, as in "KLMNOP+LiberationSerif".
  QByteArray SubsetName(const std::set<std::uint16_t>& glyphs) const;
  // The same face: same names and same head table (which holds the font's revision and dates).
  bool Matches(const QRawFont& font) const;

 private:
  // The file from the face's tables, some of them replaced.
  QByteArray Build(const std::map<QByteArray, QByteArray>& replaced) const;

  QRawFont font_;
  QByteArray head_;
  bool hasGlyf_ = false;
};

// The font programs of a canvas, each face once, numbered in the order first used.
class FontPrograms {
 public:
  // The number of the program of this face, added on first use.
  int Find(const QRawFont& font);
  const FontProgram& At(int index) const { return *programs_.at(static_cast<size_t>(index)); }
  int Count() const { return static_cast<int>(programs_.size()); }

 private:
  std::vector<std::unique_ptr<FontProgram>> programs_;
};

}  // namespace qdl::pdf
