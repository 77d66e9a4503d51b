// Tests of converting texts of settings and cells.
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks that StrToInt reads a whole text as a number or throws an error quoting it, that IsBlank
// accepts just empty text and one space, and that CutText limits the length.
TEST(ConversionTest, IntegersConvertOrNameTheText) {
  EXPECT_EQ(StrToInt(QStringLiteral("12")), 12);
  EXPECT_EQ(StrToInt(QStringLiteral("-3")), -3);
  try {
    StrToInt(QStringLiteral("1x"));
    FAIL();
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("'1x' is not a valid integer value"));
  }
  EXPECT_THROW(StrToInt(QString()), ConversionError);
}

TEST(ConversionTest, BlankIsEmptyOrOneSpaceOnly) {
  EXPECT_TRUE(IsBlank(QString()));
  EXPECT_TRUE(IsBlank(QStringLiteral(" ")));
  EXPECT_FALSE(IsBlank(QStringLiteral("  ")));
  EXPECT_FALSE(IsBlank(QStringLiteral("a")));
  // 300 characters come back as 255; the 3 of the next line are left alone.
  EXPECT_EQ(CutText(QString(300, QLatin1Char('x'))).size(), 255);
  EXPECT_EQ(CutText(QStringLiteral("abc")), QStringLiteral("abc"));
}

}  // namespace
}  // namespace qdl
