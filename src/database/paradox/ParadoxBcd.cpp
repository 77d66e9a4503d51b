// The BCD number form of Paradox records.
#include "database/paradox/ParadoxBcd.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace qdl::db {

// Converts between doubles and 17-byte BCD fields, going through decimal text in both directions.
// In byte 0, bit 0x80 marks a value that is not negative, bit 0x40 one that is present, and the
// low six bits count the decimals. The digits follow two to a byte, high nibble first, and
// negative values store each digit as 15 minus itself. Decoding and encoding share only this
// layout, so a change to one must be matched in the other.
std::optional<double> DecodeBcd(const char* bytes, bool* invalid) {
  if (invalid != nullptr)
    *invalid = false;
  const auto head = static_cast<unsigned char>(bytes[0]);
  if ((head & 0x40) == 0)
    return std::nullopt;
  const bool positive = (head & 0x80) != 0;
  const int decimals = head & 0x3F;
  // Six bits can count to 63, but there are only 32 digits to place the point in.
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
    // Leading zeros do not count; from the first nonzero digit on, every digit does.
    if (digit != 0 || significant > 0)
      ++significant;
    // With 2 decimals the point goes in before digit 30; with none, i never reaches 32 and no
    // point is written.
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
  // The largest double has 309 digits before the point, so with the point and 32 decimals the text
  // still fits.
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
  // A lone zero before the point takes no digit, so 0.5 fits even with 32 decimals, where no place
  // is left for a whole part.
  if (significant == "0")
    significant = std::string_view();
  if (static_cast<int>(significant.size()) > 32 - decimals)
    return false;
  int nibbles[32] = {};
  for (std::size_t i = 0; i < significant.size(); ++i) {
    // Whole digits are aligned right against the point: 12.5 with 2 decimals puts 1 and 2 in
    // nibbles 28 and 29, then 5 and 0 in 30 and 31.
    nibbles[32 - decimals - significant.size() + i] = significant[i] - '0';
  }
  for (int i = 0; i < decimals && i < static_cast<int>(fraction.size()); ++i) {
    nibbles[32 - decimals + i] = fraction[i] - '0';
  }
  bool zero = true;
  for (int n : nibbles)
    zero = zero && n == 0;
  // A value that rounds to nothing is stored as positive zero, as -0.001 is with 2 decimals.
  const bool negative = value < 0 && !zero;
  bytes[0] = static_cast<char>((negative ? 0x40 : 0xC0) | decimals);
  // For -12.5 with 2 decimals, byte 0 is 0x42, the last two bytes are 0xED and 0xAF, and the
  // leading zeros become 0xFF.
  for (int i = 0; i < 16; ++i) {
    int high = nibbles[2 * i];
    int low = nibbles[2 * i + 1];
    if (negative)
      high = 15 - high, low = 15 - low;
    bytes[1 + i] = static_cast<char>((high << 4) | low);
  }
  return true;
}

}  // namespace qdl::db
