// The binary number forms Paradox and dBase 7 share.
#include "database/io/FlippedNumbers.h"

#include "database/io/DayNumbers.h"
#include "database/io/Endian.h"

#include <cmath>
#include <cstring>

namespace qdl::db {

namespace {

// Converts record bytes to and from integers, doubles, dates and timestamps. The decoders test for
// the blank first, because its zero bytes would otherwise decode as the lowest integer or as a
// NaN. Flipping the sign bit, or every bit of a negative double, makes plain byte order follow
// numeric order. Timestamps build on the day count, split into days and a time of day.
bool AllZero(const char* bytes, int size) {
  for (int i = 0; i < size; ++i) {
    if (bytes[i] != 0)
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> DecodeFlippedInt(const char* bytes, int size) {
  if (AllZero(bytes, size))
    return std::nullopt;
  std::uint64_t raw = 0;
  for (int i = 0; i < size; ++i)
    raw = (raw << 8) | static_cast<unsigned char>(bytes[i]);
  const int bits = size * 8;
  const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
  // For 7F FE the flip gives FFFE, whose set top bit is then extended to yield -2.
  raw ^= sign;
  // Sign-extend the two's complement value of the given width.
  if (bits < 64 && (raw & sign) != 0)
    raw |= ~((sign << 1) - 1);
  return static_cast<std::int64_t>(raw);
}

// The value must fit in size bytes, since higher bits are dropped.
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
  // A set top bit means positive: BF F0 and six zero bytes give 1.0.
  bits = (bits & sign) != 0 ? bits ^ sign : ~bits;
  return DoubleFromBits(bits);
}

void EncodeFlippedDouble(char* bytes, double value) {
  std::uint64_t bits = BitsFromDouble(value);
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  bits = (bits & sign) == 0 ? bits | sign : ~bits;
  StoreBe64(bytes, bits);
}

QDate DateFromParadoxDays(std::int64_t days) {
  return QDate::fromJulianDay(days + JulianDayOfParadoxDayZero);
}

std::int64_t ParadoxDaysFromDate(QDate date) {
  return date.toJulianDay() - JulianDayOfParadoxDayZero;
}

std::optional<Timestamp> TimestampFromParadoxMs(double milliseconds) {
  // About 9999 years either side of year 1 keeps every value a valid QDate.
  if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 4.0e14)
    return std::nullopt;
  const double whole = std::floor(milliseconds + 0.5);
  const auto total = static_cast<std::int64_t>(whole);
  std::int64_t days = total / MsPerDay;
  std::int64_t rest = total % MsPerDay;
  // Division truncates toward zero, so -1 ms first gives day 0 and rest -1; the borrow makes it
  // day -1 at 23:59:59.999.
  if (rest < 0)
    rest += MsPerDay, days -= 1;
  const QDate date = DateFromParadoxDays(days);
  if (!date.isValid())
    return std::nullopt;
  return Timestamp{date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest))};
}

double ParadoxMsFromTimestamp(const Timestamp& timestamp) {
  const std::int64_t days = ParadoxDaysFromDate(timestamp.date);
  // An invalid time counts as midnight.
  const int ms = timestamp.time.isValid() ? timestamp.time.msecsSinceStartOfDay() : 0;
  return static_cast<double>(days * MsPerDay + ms);
}

}  // namespace qdl::db
