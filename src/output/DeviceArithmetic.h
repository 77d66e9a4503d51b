#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qdl {

// Rounds to the nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2. The report measures round this way everywhere.
inline int RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  double result = floor;
  if (fraction > 0.5) {
    result = floor + 1;
  } else if (fraction == 0.5) {
    result = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  }
  return static_cast<int>(result);
}

// The value as a signed 16-bit device quantity: the low 16 bits, as the 16-bit arithmetic of
// column widths wraps (40000 gives -25536).
inline int Wrap16(long long value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// The value held to the signed 16-bit range: for products that must not wrap round to a
// negative size (a column wider than 32767 device pixels stays as wide as that).
inline int Clamp16(long long value) {
  return static_cast<int>(std::clamp<long long>(value, -32768, 32767));
}

}  // namespace qdl
