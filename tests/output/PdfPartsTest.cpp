// Tests of the parts of the PDF writer: syntax, fonts, deflate.
#include "output/pdf/FontProgram.h"
#include "output/pdf/PdfSyntax.h"
#include "support/GuiEnvironment.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

namespace qdl::pdf {
namespace {

TEST(PdfSyntaxTest, NumbersNamesAndStringsAreWrittenAsPdfReadsThem) {
  // At most three decimals, with no zeros at the end: 1234.5678 becomes 1234.568, and 0.0004
  // becomes 0. Large values are written out in digits, as PDF has no exponent notation.
  const std::pair<double, const char*> reals[] = {
      {0.06, "0.06"},          {12.5, "12.5"}, {3.0, "3"}, {-0.25, "-0.25"},
      {1234.5678, "1234.568"}, {0.0004, "0"},  {-7, "-7"}, {1e9, "1000000000"}};
  for (const auto& [value, text] : reals) {
    std::string out;
    AppendReal(out, value);
    EXPECT_EQ(out, text) << value;
  }
  // Space, delimiters and bytes outside ASCII become # and two hex digits. The # itself has to be
  // written this way too, or a reader would take it for the start of such a code. The ü is two
  // bytes in UTF-8 and gives two codes.
  const std::pair<const char*, const char*> names[] = {
      {"LiberationSerif-Bold", "/LiberationSerif-Bold"},
      {"Liberation Serif", "/Liberation#20Serif"},
      {"a#b(c)/d", "/a#23b#28c#29#2Fd"},
      {"\xC3\xBC", "/#C3#BC"}};
  for (const auto& [name, text] : names) {
    std::string out;
    AppendName(out, name);
    EXPECT_EQ(out, text) << name;
  }
  // The lengths are given because the strings contain zero bytes, at which a plain C string would
  // end. A bare carriage return is escaped, since a PDF reader turns it into a line feed; the line
  // feed may stay.
  const std::pair<std::string, std::string> literals[] = {
      {std::string("\0$\0(", 4), std::string("(\0$\0\\()", 7)},
      {"a)b\\c", "(a\\)b\\\\c)"},
      {"\r\n", "(\\r\n)"}};
  for (const auto& [bytes, text] : literals) {
    std::string out;
    AppendLiteral(out, bytes);
    EXPECT_EQ(out, text);
  }
  std::string out;
  // Four hex digits for each UTF-16 unit, high byte first: A is 0041 and € is 20AC.
  AppendUtf16Hex(out, QStringLiteral("A€"));
  EXPECT_EQ(out, "<004120AC>");
}

quint32 FileChecksum(const QByteArray& file) {
  // Adds the file up as big-endian 32-bit words, as TrueType checksums do. The sum is unsigned and
  // wraps on overflow, which is part of the method.
  quint32 sum = 0;
  QByteArray padded = file;
  // Zeros fill the last word in a copy: a file of 10 bytes is summed as 12.
  while (padded.size() % 4 != 0)
    padded.append('\0');
  for (int i = 0; i < padded.size(); i += 4)
    sum += qFromBigEndian<quint32>(padded.constData() + i);
  return sum;
}

TEST(FontProgramTest, TheEmbeddedFileIsTheFaceQtDraws) {
  test::RequireGuiApplication();
  for (const QString& face : {QStringLiteral("Times New Roman"), QStringLiteral("Arial Narrow")}) {
    QFont font(face);
    // The same size as the embedded font is loaded with below, so that advances and outlines can
    // be compared directly.
    font.setPixelSize(100);
    font.setBold(true);
    const QRawFont original = QRawFont::fromFont(font);
    ASSERT_TRUE(original.isValid());
    const FontProgram program(original);
    ASSERT_TRUE(program.HasTrueTypeOutlines()) << face.toStdString();
    const QByteArray file = program.TrueTypeFile();
    // A TrueType file stores an adjustment that brings its total to this constant. A changed byte
    // or a wrong table offset would shift the sum.
    EXPECT_EQ(FileChecksum(file), 0xB1B0AFBAu) << "the head table's checksum adjustment";
    const QRawFont embedded(file, 100);
    ASSERT_TRUE(embedded.isValid()) << face.toStdString();
    EXPECT_EQ(embedded.familyName(), original.familyName());
    const QString text = QStringLiteral("Müller Москва €");
    const QList<quint32> glyphs = original.glyphIndexesForString(text);
    // Equal glyph numbers show that the character map came through unchanged.
    EXPECT_EQ(embedded.glyphIndexesForString(text), glyphs);
    EXPECT_EQ(embedded.advancesForGlyphIndexes(glyphs), original.advancesForGlyphIndexes(glyphs));
    EXPECT_EQ(embedded.pathForGlyph(glyphs.at(1)), original.pathForGlyph(glyphs.at(1)));

    const FontDescriptorMetrics metrics = program.Metrics();
    // PostScript names have no spaces, so they are removed from the family name before comparing.
    EXPECT_TRUE(metrics.postScriptName.startsWith(
        original.familyName().remove(QLatin1Char(' ')).toLatin1()))
        << metrics.postScriptName.toStdString();
    EXPECT_GT(metrics.ascent, 500);
    EXPECT_LT(metrics.descent, 0);
    EXPECT_LT(metrics.bboxLeft, metrics.bboxRight);
  }
}

TEST(FontProgramTest, ASubsetKeepsTheOutlinesOfItsGlyphsAndTheirNumbers) {
  test::RequireGuiApplication();
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(100);
  const QRawFont original = QRawFont::fromFont(font);
  const FontProgram program(original);
  // Accented letters are commonly built from their base letter and the accent.
  const QList<quint32> kept = original.glyphIndexesForString(QStringLiteral("üЖ€"));
  const QList<quint32> dropped = original.glyphIndexesForString(QStringLiteral("AZ"));
  // Glyph numbers in TrueType have 16 bits.
  const std::set<std::uint16_t> glyphs(kept.begin(), kept.end());
  const QByteArray subset = program.TrueTypeSubset(glyphs);
  EXPECT_LT(subset.size(), program.TrueTypeFile().size() / 4);
  EXPECT_EQ(FileChecksum(subset), 0xB1B0AFBAu);
  const QRawFont embedded(subset, 100);
  ASSERT_TRUE(embedded.isValid());
  for (const quint32 glyph : kept) {
    // An outline built from parts is equal only if its parts are kept too, although they are not
    // in the set that was asked for.
    EXPECT_EQ(embedded.pathForGlyph(glyph), original.pathForGlyph(glyph)) << glyph;
    EXPECT_FALSE(embedded.pathForGlyph(glyph).isEmpty()) << glyph;
  }
  // Dropped glyphs keep their numbers and lose their outlines, so the numbers already used in page
  // text remain valid.
  for (const quint32 glyph : dropped)
    EXPECT_TRUE(embedded.pathForGlyph(glyph).isEmpty()) << glyph;
  EXPECT_EQ(embedded.advancesForGlyphIndexes(dropped), original.advancesForGlyphIndexes(dropped))
      << "the widths of every glyph stay";
  const QByteArray name = program.SubsetName(glyphs);
  EXPECT_EQ(name, program.SubsetName(glyphs)) << "the same glyphs, the same name";
  EXPECT_NE(name, program.SubsetName({1, 2, 3}));
  // PDF marks a subset by six capital letters and a plus sign before the font name.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+LiberationSerif$"))
                  .match(QString::fromLatin1(name))
                  .hasMatch())
      << name.toStdString();
}

TEST(FontProgramTest, EachFaceIsOneProgram) {
  test::RequireGuiApplication();
  FontPrograms programs;
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setPixelSize(50);
  QFont large = serif;
  large.setPixelSize(500);
  QFont bold = serif;
  bold.setBold(true);
  // Four fonts are looked up below with three lookups and give two programs: the size does not
  // matter, the weight does.
  const int first = programs.Find(QRawFont::fromFont(serif));
  EXPECT_EQ(programs.Find(QRawFont::fromFont(large)), first) << "sizes share the file";
  EXPECT_NE(programs.Find(QRawFont::fromFont(bold)), first) << "bold is a file of its own";
  EXPECT_EQ(programs.Count(), 2);
}

}  // namespace
}  // namespace qdl::pdf
