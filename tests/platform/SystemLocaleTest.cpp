// Tests of the system locale's conventions.
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

class SystemLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // A fixed day keeps the two-digit years stable: seen from 2026, 75 becomes 2075, 49 years ahead,
  // while 76 falls back to 1976.
  const QDate today{2026, 12, 21};
};

TEST_F(SystemLocaleTest, ReadsShortDatesInTheLocaleOrderAndIso) {
  struct Case {
    const char* text;
    QDate expected;
  };
  const Case cases[] = {
      {"01/01/96", QDate(1996, 1, 1)},     {"12/31/96", QDate(1996, 12, 31)},
      {"1/2/2024", QDate(2024, 1, 2)},     {"3/4/25", QDate(2025, 3, 4)},
      {"3/4/75", QDate(2075, 3, 4)},       {"3/4/76", QDate(1976, 3, 4)},
      {"2026-12-21", QDate(2026, 12, 21)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    EXPECT_EQ(SystemLocale::ParseShortDate(QString::fromLatin1(c.text), today), c.expected)
        << c.text;
  }
  // Month first makes 31/02/96 and 13/01/96 invalid; the parser does not swap day and month to
  // rescue them.
  for (const char* bad : {"31/02/96", "13/01/96", "abc", "", "1/2", "2026-02-30"}) {
    EXPECT_FALSE(SystemLocale::ParseShortDate(QString::fromLatin1(bad), today)) << bad;
  }
}

TEST_F(SystemLocaleTest, FollowsADayFirstLocale) {
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("31.12.96"), today), QDate(1996, 12, 31));
  EXPECT_EQ(SystemLocale::DateSeparator(), QStringLiteral("."));
  // A date typed in the classic American form reads where it can only be month first; one that
  // can be either is the locale's.
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("12/31/1999"), today), QDate(1999, 12, 31));
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("01/02/1999"), today), QDate(1999, 2, 1));
  EXPECT_FALSE(SystemLocale::ParseShortDate(QStringLiteral("13/31/1999"), today));
}

// Dotted dates are day first in every locale, so a report typed in Germany runs in the United
// States; a dotted date that is no date day first is the locale's.
TEST_F(SystemLocaleTest, DottedDatesAreDayFirstEverywhere) {
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("31.12.1999"), today), QDate(1999, 12, 31));
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("01.02.1999"), today), QDate(1999, 2, 1));
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("12.31.1999"), today), QDate(1999, 12, 31));
  SystemLocale::Set(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(SystemLocale::ParseShortDate(QStringLiteral("31.12.1999"), today), QDate(1999, 12, 31));
}

}  // namespace
}  // namespace qdl
