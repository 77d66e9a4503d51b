/*
 * Builds integers from single bytes by shifting, and takes them apart the same way, so the result
 * is the same on any host and the pointer needs no alignment. The 64-bit forms combine two 32-bit
 * ones. Doubles pass through their bit pattern as a 64-bit integer. No function checks a length:
 * the caller must provide all the bytes of the width.
 */
#pragma once

#include <cstdint>
#include <cstring>

namespace qdl::db {

// Loads and stores of fixed-size integers from byte buffers, independent of the host's order.

inline std::uint16_t LoadLe16(const char* p) {
  // Plain char may be signed, and a byte from 0x80 up would then spread ones over the higher bits.
  // The bytes 34 12 give 0x1234.
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

inline std::uint32_t LoadLe32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // Widened before shifting, as a byte promoted to int would reach the sign bit at 24.
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

inline std::uint64_t LoadLe64(const char* p) {
  return static_cast<std::uint64_t>(LoadLe32(p)) |
         (static_cast<std::uint64_t>(LoadLe32(p + 4)) << 32);
}

inline std::uint16_t LoadBe16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

inline std::uint32_t LoadBe32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
         (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
}

inline std::uint64_t LoadBe64(const char* p) {
  return (static_cast<std::uint64_t>(LoadBe32(p)) << 32) | LoadBe32(p + 4);
}

inline double DoubleFromBits(std::uint64_t bits) {
  double value;
  // Copying the bytes is the defined way to reinterpret them; a pointer cast would break the
  // aliasing rules.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline std::uint64_t BitsFromDouble(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline void StoreLe16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v & 0xFF);
  p[1] = static_cast<char>(v >> 8);
}

inline void StoreLe32(char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void StoreBe16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v >> 8);
  p[1] = static_cast<char>(v & 0xFF);
}

inline void StoreBe32(char* p, std::uint32_t v) {
  // The shifts run 24, 16, 8, 0, so the highest byte comes first.
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

inline void StoreBe64(char* p, std::uint64_t v) {
  StoreBe32(p, static_cast<std::uint32_t>(v >> 32));
  StoreBe32(p + 4, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
}

}  // namespace qdl::db
