#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace qdl::fuzz {

// Splits a fuzz input into a table file and its companion (memo or schema): a 4-byte little
// endian length of the first part, the first part, then the companion. A short input is all
// table file.
inline std::pair<QByteArray, QByteArray> SplitInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  if (size < 4)
    return {QByteArray(bytes, static_cast<qsizetype>(size)), QByteArray()};
  std::size_t first = static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8) |
                      (static_cast<std::size_t>(data[2]) << 16) |
                      (static_cast<std::size_t>(data[3]) << 24);
  first = first > size - 4 ? size - 4 : first;
  return {QByteArray(bytes + 4, static_cast<qsizetype>(first)),
          QByteArray(bytes + 4 + first, static_cast<qsizetype>(size - 4 - first))};
}

}  // namespace qdl::fuzz
