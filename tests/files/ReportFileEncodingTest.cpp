// Tests of the character encoding of report files.
#include "files/ReportFileEncoding.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Every byte of Windows-1252 decoded as the page's own character (from the code page chart,
// not from the program's table): 0x80 to 0x9F differ from Latin-1, the five unassigned bytes
// are the C1 controls of the same value.
QString Windows1252Character(int byte) {
  static const char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return QString(QChar(byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t(byte)));
}

// Each character next to every other: a reader that guesses UTF-8 misreads some pairs only
// (C9 92 is valid UTF-8), so all 65,536 ordered pairs go through one text.
TEST(ReportFileEncodingTest, EveryPairOfWindows1252CharactersRoundTrips) {
  QString text;
  QByteArray expected;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      text += Windows1252Character(first) + Windows1252Character(second);
      expected += static_cast<char>(first);
      expected += static_cast<char>(second);
    }
  }
  const QByteArray bytes = EncodeReportFileText(text);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DecodeReportFileText(bytes), text);
}

TEST(ReportFileEncodingTest, TextsOutsideWindows1252AreUtf8BehindAMark) {
  const QString cases[] = {QStringLiteral("Отчёт"), QStringLiteral("CAFÉ’S 😀"), QStringLiteral("ɒ"),
                           QStringLiteral("\u00C9\u0152\u2122 \u4E2D")};
  for (const QString& text : cases) {
    SCOPED_TRACE(text.toStdString());
    const QByteArray bytes = EncodeReportFileText(text);
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    EXPECT_EQ(DecodeReportFileText(bytes), text);
  }
}

TEST(ReportFileEncodingTest, UnmarkedBytesAreWindows1252EvenWhenTheyFormUtf8) {
  EXPECT_EQ(DecodeReportFileText(QByteArray("CAF\xC9\x92S")), QStringLiteral("CAFÉ’S"));
  EXPECT_EQ(DecodeReportFileText(QByteArray("\xC3\xA9")), QStringLiteral("Ã©"));
  // A mark alone, or a damaged sequence behind it, still reads without throwing.
  EXPECT_EQ(DecodeReportFileText(QByteArray("\xEF\xBB\xBF")), QString());
  EXPECT_EQ(DecodeReportFileText(QByteArray("\xEF\xBB\xBF"
                                            "A\xFF")),
            QStringLiteral("A\uFFFD"));
}

}  // namespace
}  // namespace qdl
