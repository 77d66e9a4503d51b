#pragma once

#include <optional>

namespace qdl::db {

// The BCD number form of Paradox records.

// A 17-byte BCD value: sign bit, presence bit and decimals in byte 0, then 32 digit nibbles.
// Nothing when blank; a nibble above 9 within the first 18 significant digits makes it invalid
// (nothing, with invalid set); digits past those are beyond a double and ignored.
std::optional<double> DecodeBcd(const char* bytes, bool* invalid = nullptr);
// False when the value has more than 32 - decimals digits before the point.
bool EncodeBcd(char* bytes, double value, int decimals);

}  // namespace qdl::db
