// The PDF syntax of numbers, names and strings.
#include "output/pdf/PdfSyntax.h"

#include <cmath>

namespace qdl::pdf {

// Appends PDF tokens to the caller's string without clearing it, so a body can be built up piece
// by piece. Numbers go through whole thousandths, names and literal strings escape the bytes that
// would end or alter them, and Unicode text becomes hex code units.
void AppendReal(std::string& out, double value) {
  // Rounding comes before the sign test, so -0.0004 becomes 0 and is written "0", not "-0".
  long long thousandths = std::llround(value * 1000.0);
  if (thousandths < 0) {
    out.push_back('-');
    thousandths = -thousandths;
  }
  AppendInt(out, thousandths / 1000);
  int fraction = static_cast<int>(thousandths % 1000);
  if (fraction == 0)
    return;
  out.push_back('.');
  int digits = 3;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  // Filled from the right so that leading zeros survive: 0.06 is 60 thousandths, reduced to 6 with
  // two digits, and gives "06".
  char buffer[3] = {'0', '0', '0'};
  for (int i = digits - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  out.append(buffer, static_cast<size_t>(digits));
}

void AppendName(std::string& out, std::string_view name) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  out.push_back('/');
  for (const char c : name) {
    // Unsigned, so that bytes from 0x80 up give a valid index into the hex table.
    const auto byte = static_cast<unsigned char>(c);
    const bool regular = byte > 0x20 && byte < 0x7F &&
                         std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos;
    if (regular) {
      out.push_back(c);
    } else {
      out.push_back('#');
      out.push_back(Hex[byte >> 4]);
      out.push_back(Hex[byte & 0xF]);
    }
  }
}

void AppendLiteral(std::string& out, std::string_view bytes) {
  out.push_back('(');
  for (const char c : bytes) {
    switch (c) {
      case '(':
      case ')':
      case '\\':
        out.push_back('\\');
        out.push_back(c);
        break;
      case '\r':
        out.append("\\r");
        break;
      default:
        out.push_back(c);
    }
  }
  out.push_back(')');
}

void AppendHex4(std::string& out, std::uint16_t value) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  out.push_back(Hex[(value >> 12) & 0xF]);
  out.push_back(Hex[(value >> 8) & 0xF]);
  out.push_back(Hex[(value >> 4) & 0xF]);
  out.push_back(Hex[value & 0xF]);
}

void AppendUtf16Hex(std::string& out, const QString& text) {
  out.push_back('<');
  // Works by code unit, so a character outside the basic plane is written as its two surrogates,
  // eight digits.
  for (const QChar c : text)
    AppendHex4(out, c.unicode());
  out.push_back('>');
}

}  // namespace qdl::pdf
