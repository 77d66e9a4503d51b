#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace qdl::db {

// Day numbers of the table formats and of QDate, which counts Julian days, and the proleptic
// Gregorian dates they stand for, all through std::chrono (year 0 is 1 BC, as in ISO 8601).

// The Julian day of 1970-01-01, where std::chrono::sys_days starts.
inline constexpr std::int64_t JulianDayOfSysDaysZero = 2440588;

constexpr std::int64_t JulianDayOf(std::chrono::year_month_day date) {
  return std::chrono::sys_days(date).time_since_epoch().count() + JulianDayOfSysDaysZero;
}

// The Julian day of a year, month and day, or nothing when the month or the day is out of range
// or the year beyond std::chrono's (-32767 to 32767).
constexpr std::optional<std::int64_t> JulianDayOf(std::int64_t year, int month, int day) {
  if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok())
    return std::nullopt;
  return JulianDayOf(date);
}

// The date of a Julian day from 0001-01-01 to 9999-12-31 (the years of four digits), or nothing
// outside them.
constexpr std::optional<std::chrono::year_month_day> FourDigitYearDate(std::int64_t julianDay) {
  constexpr std::int64_t first = JulianDayOf(std::chrono::year(1) / 1 / 1);
  constexpr std::int64_t last = JulianDayOf(std::chrono::year(9999) / 12 / 31);
  if (julianDay < first || julianDay > last)
    return std::nullopt;
  return std::chrono::year_month_day(std::chrono::sys_days(
      std::chrono::days(static_cast<int>(julianDay - JulianDayOfSysDaysZero))));
}

// Paradox dates count days with 0001-01-01 as day 1.
inline constexpr std::int64_t JulianDayOfParadoxDayZero =
    JulianDayOf(std::chrono::year(1) / 1 / 1) - 1;

}  // namespace qdl::db
