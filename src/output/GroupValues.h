#pragma once

#include "database/Value.h"

#include <compare>
#include <optional>

namespace qdl {

// Whether two records' values of a group column belong to one group, as the engine's sort
// compares them: NULL is a value of its own (apart from an empty text), numbers compare by
// value whatever their storage (1 and 1.0 are one group, 0.1 + 0.2 and 0.3 are two), texts
// byte for byte.
bool SameGroupValue(const db::Value& a, const db::Value& b);

// The order of two values as the engine's sort has them, where they have one: numbers of any
// storage by value (exactly, also past 2^53), dates, times and dates with times by time (a date
// is its midnight), texts by their characters' code points, bytes byte for byte. Nothing for
// NULL, for values of unlike kinds (a text and a number) and for NaN. Equal where
// SameGroupValue says so, and where a date meets a date with the time 00:00.
std::optional<std::strong_ordering> OrderOfValues(const db::Value& a, const db::Value& b);

}  // namespace qdl
