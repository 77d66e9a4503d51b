// Tests of the day numbers of Paradox and dBase against QDate.
#include "database/io/DayNumbers.h"
#include "database/io/FlippedNumbers.h"

#include <QDate>

#include <gtest/gtest.h>

namespace qdl::db {
namespace {

// QDate counts Julian days on its own, so it is the independent answer. Its year -1 is 1 BC,
// which is year 0 here.
QDate QtDate(std::int64_t year, int month, int day) {
  // QDate has no year 0, so years from 0 down shift by one: 0 becomes -1, and -4713 becomes -4714,
  // whose 24 November is Julian day 0.
  return QDate(static_cast<int>(year <= 0 ? year - 1 : year), month, day);
}

TEST(DayNumbersTest, JulianDaysOfDatesAgreeWithQDate) {
  struct Case {
    std::int64_t year;
    int month;
    int day;
  };
  const Case cases[] = {
      {1, 1, 1},      {1970, 1, 1}, {1999, 12, 31}, {2000, 2, 29},   {2024, 2, 29},
      {9999, 12, 31}, {0, 2, 29},   {-1, 3, 1},     {-4713, 11, 24}, {32767, 12, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const std::optional<std::int64_t> julianDay = JulianDayOf(c.year, c.month, c.day);
    ASSERT_TRUE(julianDay);
    EXPECT_EQ(*julianDay, QtDate(c.year, c.month, c.day).toJulianDay());
    // The day number goes back to a date, but only for years 1 to 9999. The cases for years 0, -1,
    // -4713 and 32767 have a Julian day and must still give no date here.
    const auto date = FourDigitYearDate(*julianDay);
    EXPECT_EQ(date.has_value(), c.year >= 1 && c.year <= 9999);
    if (date) {
      EXPECT_EQ(static_cast<int>(date->year()), c.year);
      EXPECT_EQ(static_cast<unsigned>(date->month()), static_cast<unsigned>(c.month));
      EXPECT_EQ(static_cast<unsigned>(date->day()), static_cast<unsigned>(c.day));
    }
  }
}

TEST(DayNumbersTest, DatesThatDoNotExistHaveNoDay) {
  // 1900 is divisible by 100 but not by 400, so it has no 29 February, unlike 2000 above.
  const int refused[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                            {2024, 0, 10}, {2024, 1, 0},  {2024, 1, 32}, {2024, 1, 300},
                            {40000, 1, 1}, {-40000, 1, 1}};
  for (const auto& date : refused) {
    SCOPED_TRACE(::testing::Message() << date[0] << "-" << date[1] << "-" << date[2]);
    EXPECT_FALSE(JulianDayOf(date[0], date[1], date[2]));
  }
  // One day outside each end of the range: 31 December of 1 BC and 1 January 10000.
  EXPECT_FALSE(FourDigitYearDate(QDate(1, 1, 1).toJulianDay() - 1));
  EXPECT_FALSE(FourDigitYearDate(QDate(10000, 1, 1).toJulianDay()));
}

TEST(DayNumbersTest, ParadoxDayOneIsTheFirstOfJanuaryOfYearOne) {
  EXPECT_EQ(DateFromParadoxDays(1), QDate(1, 1, 1));
  EXPECT_EQ(DateFromParadoxDays(0), QDate(-1, 12, 31));
  // The 1995 years before it hold 1995 * 365 = 728175 days and 483 leap days, 728658 in all;
  // counting from 1 makes this day 728659.
  EXPECT_EQ(ParadoxDaysFromDate(QDate(1996, 1, 1)), 728659);
  EXPECT_EQ(DateFromParadoxDays(728659), QDate(1996, 1, 1));
}

}  // namespace
}  // namespace qdl::db
