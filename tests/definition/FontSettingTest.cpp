// Tests of font settings.
#include "definition/FontSetting.h"
#include "platform/Conversion.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks reading and writing a font as one text of the form size, face and style code, separated
// by backslashes. Parsing replaces each empty part with its default, 10, System or 1, and rejects
// text where a number is needed. Formatting goes the other way and derives the style code from the
// bold and italic switches, falling back on the previous code when none fits.
TEST(FontSpecificationTest, PartsAndTheirDefaults) {
  struct Case {
    const char* text;
    int size;
    const char* face;
    int style;
  };
  // Style 0 is read as 1, while a code beyond 4, such as 7, is kept unchanged.
  const Case cases[] = {
      {"20\\Arial Narrow\\4", 20, "Arial Narrow", 4},
      {"\\Arial\\2", 10, "Arial", 2},               // empty size
      {"12\\\\3", 12, "System", 3},                 // empty face
      {"12\\Courier New\\", 12, "Courier New", 1},  // empty style
      {"12\\Courier New\\0", 12, "Courier New", 1},
      {"3", 10, "System", 3},  // no backslash: the whole text is the style
      {"", 10, "System", 1},
      {"9\\Times New Roman\\7", 9, "Times New Roman", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    const FontSpecification font = ParseFontSpecification(QString::fromLatin1(c.text));
    EXPECT_EQ(font.pointSize, c.size) << c.text;
    EXPECT_EQ(font.face, QString::fromLatin1(c.face)) << c.text;
    EXPECT_EQ(font.styleCode, c.style) << c.text;
  }
  // Code 4 stands for bold and italic together, and the 0 that becomes 1 has neither.
  const FontSpecification regular = ParseFontSpecification(QStringLiteral("10\\X\\0"));
  EXPECT_FALSE(regular.Bold());
  EXPECT_FALSE(regular.Italic());
  const FontSpecification boldItalic = ParseFontSpecification(QStringLiteral("10\\X\\4"));
  EXPECT_TRUE(boldItalic.Bold());
  EXPECT_TRUE(boldItalic.Italic());
}

TEST(FontSpecificationTest, TextThatIsNoNumberIsAConversionError) {
  // "Arial Narrow" has no backslash, so it is taken as the style and fails there, not as a face
  // name.
  for (const char* text : {"big\\Arial\\1", "10\\Arial\\bold", "Arial Narrow"}) {
    try {
      ParseFontSpecification(QString::fromLatin1(text));
      // A non-fatal failure lets the loop go on to the remaining texts.
      ADD_FAILURE() << text;
    } catch (const ConversionError& error) {
      EXPECT_TRUE(error.Message().endsWith(QStringLiteral("' is not a valid integer value")))
          << text;
    }
  }
  try {
    ParseFontSpecification(QStringLiteral("big\\Arial\\1"));
  } catch (const ConversionError& error) {
    // The message quotes just the part that failed, not the whole specification.
    EXPECT_EQ(error.Message(), QStringLiteral("'big' is not a valid integer value"));
  }
}

TEST(FontSpecificationTest, FormattingPicksTheExactStyleCode) {
  // The last argument is the previous style code. Bold alone gives 2, italic alone 3 and both 4,
  // whatever that code was.
  EXPECT_EQ(FormatFontSpecification(14, QStringLiteral("Arial"), true, false, false, false, 1),
            QStringLiteral("14\\Arial\\2"));
  EXPECT_EQ(FormatFontSpecification(14, QStringLiteral("Arial"), false, true, false, false, 1),
            QStringLiteral("14\\Arial\\3"));
  // An empty face is written as System, the same default that parsing uses.
  EXPECT_EQ(FormatFontSpecification(8, QString(), true, true, false, false, 1),
            QStringLiteral("8\\System\\4"));
  // Underline or strike-out match no code: the previous one stays.
  EXPECT_EQ(FormatFontSpecification(8, QStringLiteral("Arial"), true, false, true, false, 3),
            QStringLiteral("8\\Arial\\3"));
  // Strike-out keeps 4 even though bold and italic are both off, so the stored code can differ
  // from the switches.
  EXPECT_EQ(FormatFontSpecification(8, QStringLiteral("Arial"), false, false, false, true, 4),
            QStringLiteral("8\\Arial\\4"));
}

}  // namespace
}  // namespace qdl
