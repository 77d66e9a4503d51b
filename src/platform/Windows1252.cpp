/*
 * Converts text to and from Windows-1252 through one table, High, which encoding searches by value
 * and decoding indexes by byte. Outside 0x80 to 0x9F a byte and its code unit are equal.
 */
#include "platform/Windows1252.h"

#include <array>

namespace qdl {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::optional<QByteArray> EncodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      bytes.append(static_cast<char>(unit));
      continue;
    }
    // The position gives the byte: 0x20AC is at index 0 and becomes 0x80.
    bool found = false;
    for (size_t i = 0; i < High.size(); ++i) {
      if (High[i] == unit) {
        bytes.append(static_cast<char>(0x80 + i));
        found = true;
        break;
      }
    }
    // A character beyond 16 bits arrives as two surrogates, neither in the table, so it fails
    // here.
    if (!found)
      return std::nullopt;
  }
  return bytes;
}

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char byte : bytes) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative.
    const auto value = static_cast<unsigned char>(byte);
    text.append(value >= 0x80 && value < 0xA0 ? QChar(High[value - 0x80]) : QChar(value));
  }
  return text;
}

}  // namespace qdl
