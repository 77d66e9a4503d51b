#pragma once

#include "database/Value.h"

#include <QDate>
#include <QTime>

#include <cstdint>
#include <optional>

namespace qdl::db {

// The binary number forms of Paradox records, which dBase 7 shares for I, +, O and @: big
// endian, integers with the top bit flipped, doubles with the sign bit set when positive and
// every bit inverted when negative. All bytes zero means blank in each form.

// A flipped integer of 1 to 8 bytes; nothing when blank. "80 01" is 1, "7F FF" is -1.
std::optional<std::int64_t> DecodeFlippedInt(const char* bytes, int size);
void EncodeFlippedInt(char* bytes, int size, std::int64_t value);

// A Paradox double of 8 bytes; nothing when blank.
std::optional<double> DecodeFlippedDouble(const char* bytes);
void EncodeFlippedDouble(char* bytes, double value);

// Dates count days with 0001-01-01 as day 1 (negative days are BC dates).
QDate DateFromParadoxDays(std::int64_t days);
std::int64_t ParadoxDaysFromDate(QDate date);

// A timestamp is milliseconds since the start of day 0 of the date count. Nothing when the
// value is not finite or out of the calendar's range.
std::optional<Timestamp> TimestampFromParadoxMs(double milliseconds);
double ParadoxMsFromTimestamp(const Timestamp& timestamp);

inline constexpr std::int64_t MsPerDay = 86'400'000;

}  // namespace qdl::db
