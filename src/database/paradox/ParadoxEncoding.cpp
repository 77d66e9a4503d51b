/*
 * Converts Paradox field bytes to C++ values and back: integers, doubles, BCD numbers, dates and
 * timestamps. Integers and doubles are stored big-endian with their sign bits changed, so that
 * comparing the bytes from left to right gives numeric order; all-zero bytes mean blank there.
 * Dates are day counts at a fixed distance from Julian days, and timestamps are milliseconds on
 * the same count, so the timestamp functions build on the date ones.
 */
#include "database/paradox/ParadoxEncoding.h"

#include "database/io/Endian.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qdl::db {

namespace {

constexpr std::int64_t JulianDayOfDayZero = 1721425;  // 0001-01-01 is day 1

bool AllZero(const char* bytes, int size) {
  for (int i = 0; i < size; ++i) {
    if (bytes[i] != 0)
      return false;
  }
  return true;
}

}  // namespace

// Takes 1 to 8 bytes, flips the top bit back and widens the sign. In two bytes, 80 05 gives 5, and
// 7F FF flips to FFFF, which is -1.
std::optional<std::int64_t> DecodeFlippedInt(const char* bytes, int size) {
  if (AllZero(bytes, size))
    return std::nullopt;
  std::uint64_t raw = 0;
  for (int i = 0; i < size; ++i)
    raw = (raw << 8) | static_cast<unsigned char>(bytes[i]);
  const int bits = size * 8;
  const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
  raw ^= sign;
  // Sign-extend the two's complement value of the given width.
  if (bits < 64 && (raw & sign) != 0)
    raw |= ~((sign << 1) - 1);
  return static_cast<std::int64_t>(raw);
}

// Bits above the given width are dropped, so value must fit it. The lowest value of a width, such
// as -32768 in two bytes, encodes as zeros and reads back as blank.
void EncodeFlippedInt(char* bytes, int size, std::int64_t value) {
  const int bits = size * 8;
  std::uint64_t raw = static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << (bits - 1));
  for (int i = size - 1; i >= 0; --i) {
    bytes[i] = static_cast<char>(raw & 0xFF);
    raw >>= 8;
  }
}

std::optional<double> DecodeFlippedDouble(const char* bytes) {
  if (AllZero(bytes, 8))
    return std::nullopt;
  std::uint64_t bits = LoadBe64(bytes);
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  // A set top bit marks a positive number, where only that bit was changed. Negative numbers have
  // every bit inverted, so that larger magnitudes sort lower: -1.0 is stored as 40 0F followed by
  // FF bytes.
  bits = (bits & sign) != 0 ? bits ^ sign : ~bits;
  return DoubleFromBits(bits);
}

void EncodeFlippedDouble(char* bytes, double value) {
  std::uint64_t bits = BitsFromDouble(value);
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  // 0.0 becomes 80 followed by zeros, which keeps it apart from blank.
  bits = (bits & sign) == 0 ? bits | sign : ~bits;
  StoreBe64(bytes, bits);
}

std::optional<double> DecodeBcd(const char* bytes, bool* invalid) {
  if (invalid != nullptr)
    *invalid = false;
  const auto head = static_cast<unsigned char>(bytes[0]);
  if ((head & 0x40) == 0)
    return std::nullopt;
  const bool positive = (head & 0x80) != 0;
  const int decimals = head & 0x3F;
  if (decimals > 32) {
    if (invalid != nullptr)
      *invalid = true;
    return std::nullopt;
  }
  char text[40];
  int length = 0;
  int significant = 0;
  if (!positive)
    text[length++] = '-';
  for (int i = 0; i < 32; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[1 + i / 2]);
    // Digits sit two to a byte, high nibble first. For -12.5 with 2 decimals the head is 0x42 and
    // the last two bytes are ED AF, which give back 1, 2, 5, 0.
    int digit = (i % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    if (!positive)
      digit = 15 - digit;
    // A double holds 17 significant digits; some writers leave junk in the nibbles past them.
    if (significant >= 18)
      digit = 0;
    if (digit > 9) {
      if (invalid != nullptr)
        *invalid = true;
      return std::nullopt;
    }
    if (digit != 0 || significant > 0)
      ++significant;
    if (i == 32 - decimals)
      text[length++] = '.';
    text[length++] = static_cast<char>('0' + digit);
  }
  double value = 0;
  std::from_chars(text, text + length, value);
  return value == 0 ? 0.0 : value;  // no negative zero
}

bool EncodeBcd(char* bytes, double value, int decimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 32)
    return false;
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals);
  if (result.ec != std::errc())
    return false;
  const std::string_view digits(text, result.ptr - text);
  const auto point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  std::string_view significant = whole;
  while (significant.size() > 1 && significant.front() == '0')
    significant.remove_prefix(1);
  // A lone 0 before the point takes no nibble, so 0.5 still fits with 32 decimals, where no room
  // for whole digits is left.
  if (significant == "0")
    significant = std::string_view();
  if (static_cast<int>(significant.size()) > 32 - decimals)
    return false;
  int nibbles[32] = {};
  for (std::size_t i = 0; i < significant.size(); ++i) {
    // Right-aligns the whole part against the point: 12.5 with 2 decimals puts 1 and 2 at nibbles
    // 28 and 29.
    nibbles[32 - decimals - significant.size() + i] = significant[i] - '0';
  }
  for (int i = 0; i < decimals && i < static_cast<int>(fraction.size()); ++i) {
    nibbles[32 - decimals + i] = fraction[i] - '0';
  }
  bool zero = true;
  for (int n : nibbles)
    zero = zero && n == 0;
  const bool negative = value < 0 && !zero;
  bytes[0] = static_cast<char>((negative ? 0x40 : 0xC0) | decimals);
  for (int i = 0; i < 16; ++i) {
    int high = nibbles[2 * i];
    int low = nibbles[2 * i + 1];
    if (negative)
      high = 15 - high, low = 15 - low;
    bytes[1 + i] = static_cast<char>((high << 4) | low);
  }
  return true;
}

QDate DateFromParadoxDays(std::int64_t days) {
  return QDate::fromJulianDay(days + JulianDayOfDayZero);
}

// 2000-01-01 is Julian day 2451545, so it gives 730120.
std::int64_t ParadoxDaysFromDate(QDate date) {
  return date.toJulianDay() - JulianDayOfDayZero;
}

std::optional<Timestamp> TimestampFromParadoxMs(double milliseconds) {
  // About 9999 years either side of year 1 keeps every value a valid QDate.
  if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 4.0e14)
    return std::nullopt;
  // Rounding comes before the day is split off, so 86399999.7 becomes midnight of the next day and
  // not a time past the end of this one.
  const double whole = std::floor(milliseconds + 0.5);
  const auto total = static_cast<std::int64_t>(whole);
  std::int64_t days = total / MsPerDay;
  std::int64_t rest = total % MsPerDay;
  // Division truncates toward zero: -1 ms gives day 0 and rest -1, which becomes the last
  // millisecond of day -1.
  if (rest < 0)
    rest += MsPerDay, days -= 1;
  const QDate date = DateFromParadoxDays(days);
  if (!date.isValid())
    return std::nullopt;
  return Timestamp{date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest))};
}

double ParadoxMsFromTimestamp(const Timestamp& timestamp) {
  const std::int64_t days = ParadoxDaysFromDate(timestamp.date);
  // An invalid time counts as midnight; the date is not checked here and must be valid.
  const int ms = timestamp.time.isValid() ? timestamp.time.msecsSinceStartOfDay() : 0;
  return static_cast<double>(days * MsPerDay + ms);
}

}  // namespace qdl::db
