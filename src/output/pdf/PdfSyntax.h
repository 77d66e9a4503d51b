#pragma once

#include <QString>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace qdl::pdf {

// Appends an integer in decimal: 42 gives "42", -7 gives "-7".
inline void AppendInt(std::string& out, long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

// Appends a number with at most three decimals and no trailing zeros: 0.06 gives "0.06",
// 12.5 gives "12.5", 3.0 gives "3". PDF readers take no exponent notation, so none is written.
void AppendReal(std::string& out, double value);

// Appends a name object: "/" and the name, with every byte outside the regular characters as
// #xx, so "Liberation Serif" gives "/Liberation#20Serif".
void AppendName(std::string& out, std::string_view name);

// Appends a literal string of raw bytes: "(" ... ")" with "(", ")" and "\" escaped, and carriage
// returns as "\r" (a bare one would read as a line end).
void AppendLiteral(std::string& out, std::string_view bytes);

// Appends "<hex>" of the UTF-16BE code units of a text: "A" gives "<0041>".
void AppendUtf16Hex(std::string& out, const QString& text);

// Appends four upper-case hex digits: 0x24 gives "0024".
void AppendHex4(std::string& out, std::uint16_t value);

// Appends "n 0 R".
inline void AppendRef(std::string& out, int object) {
  AppendInt(out, object);
  out.append(" 0 R");
}

}  // namespace qdl::pdf
