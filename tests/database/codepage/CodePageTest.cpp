// Tests of the code pages of table data.
#include "database/codepage/CodePage.h"
#include "database/codepage/CodePageNames.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace qdl::db {
namespace {

// Checks that code pages turn bytes into the right text and back, and that language driver ids and
// names lead to the right page number. A page is got by its number through ForNumber, whose empty
// answer means the number is unknown, and is then asked to decode or encode. The guessing page
// wraps a fallback page and tries UTF-8 first. Encoding is refused as a whole when one character
// has no byte in the page.
struct DecodeCase {
  int page;
  QByteArray bytes;
  const char* expected;  // UTF-8
};

TEST(CodePageTest, DecodesEachKindOfPage) {
  const DecodeCase cases[] = {
      {437, QByteArray("M\x81ller \xE1"), "Müller ß"},
      {850, QByteArray("\xB5\xD0"), "Áð"},
      {852, QByteArray("\xA5\x86"), "ąć"},
      {866, QByteArray("\x8C\xAE\xE1\xAA\xA2\xA0"), "Москва"},
      {1251, QByteArray("\xCD\xC8\xC8"), "НИИ"},
      {1252, QByteArray("\x80 \xE9"), "€ é"},
      {620, QByteArray("\x86\x92\x9E\xA7"), "ąłśż"},  // Mazovia
      {895, QByteArray("\x80\x87\x9B\xA8"), "ČčŠš"},  // Kamenicky
      {10000, QByteArray("\x8A"), "ä"},               // Mac Roman
      {1051, QByteArray("\xEB\xF8"), "Š½"},           // HP Roman-8
      {936, QByteArray("\xC4\xB5\xB5\xA4"), "牡丹"},
      {932, QByteArray("\x93\xFA\x96\x7B"), "日本"},
      {949, QByteArray("\xC7\xD1\xB1\xB9"), "한국"},
      {950, QByteArray("\xA4\xA4\xA4\xE5"), "中文"},
      {CodePage::Utf8, QByteArray("\xE2\x98\x83"), "☃"},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.page);
    const auto page = CodePage::ForNumber(c.page);
    // An empty optional must stop the test here, since the next line dereferences it.
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->Decode(c.bytes).toStdString(), c.expected);
  }
}

TEST(CodePageTest, UnknownPageIsNothing) {
  EXPECT_FALSE(CodePage::ForNumber(12345).has_value());
}

TEST(CodePageTest, GuessingReadsValidUtf8AndFallsBackOtherwise) {
  const CodePage page = CodePage::GuessingUtf8(*CodePage::ForNumber(437));
  EXPECT_EQ(page.Decode(QByteArray("\xCE\xB7\xCE\xB5")).toStdString(), "ηε");
  // A lone 0x81 cannot start a UTF-8 character, so the whole text is read by page 437, where that
  // byte is ü.
  EXPECT_EQ(page.Decode(QByteArray("M\x81ller")).toStdString(), "Müller");
  // An overlong encoding is no UTF-8.
  EXPECT_EQ(page.Decode(QByteArray("\xC0\xAF")).toStdString(), "└»");
}

TEST(CodePageTest, EncodingRefusesCharactersThePageLacks) {
  const auto page = CodePage::ForNumber(1252);
  EXPECT_EQ(page->Encode(QStringLiteral("Café €")), QByteArray("Caf\xE9 \x80"));
  // No replacement character is put in: the caller gets nothing and can ask FirstUnencodable which
  // character to name, as with Ж in the next check.
  EXPECT_FALSE(page->Encode(QStringLiteral("Москва")).has_value());
  EXPECT_EQ(page->FirstUnencodable(QStringLiteral("abcЖd")), QChar(u'Ж'));
  EXPECT_FALSE(page->FirstUnencodable(QStringLiteral("abc")).has_value());
  // Undefined bytes of the page (0x81 in cp1252) are not a target for U+FFFD.
  EXPECT_FALSE(page->Encode(QString(QChar(0xFFFD))).has_value());
}

TEST(CodePageTest, LanguageDriverIdsAndNames) {
  EXPECT_EQ(CodePageOfLanguageDriverId(0x57), 1252);
  EXPECT_EQ(CodePageOfLanguageDriverId(0x03), 1252);
  EXPECT_EQ(CodePageOfLanguageDriverId(0x69), 620);
  EXPECT_EQ(CodePageOfLanguageDriverId(0x7A), 936);
  EXPECT_EQ(CodePageOfLanguageDriverId(0xC9), 1251);
  // Ids without a page give nothing rather than a default page.
  EXPECT_FALSE(CodePageOfLanguageDriverId(0x00).has_value());
  EXPECT_FALSE(CodePageOfLanguageDriverId(0xF0).has_value());
  EXPECT_EQ(CodePageOfName(QStringLiteral("ascii")), 437);
  EXPECT_EQ(CodePageOfName(QStringLiteral("ANSIINTL")), 1252);
  EXPECT_EQ(CodePageOfName(QStringLiteral("DB866RU0")), 866);
  EXPECT_EQ(CodePageOfName(QStringLiteral("DBWINUS0")), 1252);
  EXPECT_EQ(CodePageOfName(QStringLiteral("cyrr")), 866);
  EXPECT_EQ(CodePageOfName(QStringLiteral("UTF-8")), CodePage::Utf8);
  EXPECT_EQ(CodePageOfName(QStringLiteral("ISO-8859-1")), 28591);
  // A name may also be a bare page number, with blanks around it ignored.
  EXPECT_EQ(CodePageOfName(QStringLiteral(" 1251 ")), 1251);
  EXPECT_FALSE(CodePageOfName(QStringLiteral("klingon")).has_value());
}

}  // namespace
}  // namespace qdl::db
