#pragma once

#include <QDate>

#include <cstdint>

namespace qdl::db {

// Conversions between Julian day numbers and proleptic Gregorian dates without the calendar
// machinery of QDate, for the per-record paths of readers and the CSV dump (H. Hinnant's
// civil-from-days algorithm; year 0 is 1 BC as in ISO 8601).
struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

inline CivilDate CivilFromJulianDay(std::int64_t julianDay) {
  const std::int64_t z = julianDay - 1721120;  // days since 0000-03-01
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

// The Julian day of a date, or nothing (false) when month or day is out of range.
inline bool JulianDayFromCivil(std::int64_t year, int month, int day, std::int64_t* julianDay) {
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1)
    return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > Lengths[month - 1] + (month == 2 && leap ? 1 : 0))
    return false;
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(y - era * 400);
  const unsigned dayOfYear =
      (153 * static_cast<unsigned>(month > 2 ? month - 3 : month + 9) + 2) / 5 +
      static_cast<unsigned>(day) - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  *julianDay = era * 146097 + static_cast<std::int64_t>(dayOfEra) + 1721120;
  return true;
}

}  // namespace qdl::db
