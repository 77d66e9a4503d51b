#pragma once

#include "database/codepage/CodePage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <cstring>

namespace qdl::db {

// Remembers texts recently decoded for one field, so that repeated values (states, cities,
// codes) share one QString instead of being decoded and allocated for every record. Texts longer
// than MaxBytes are decoded directly.
class DecodeCache {
 public:
  static constexpr int MaxBytes = 32;

  QString Decode(const CodePage& page, const char* data, int size) {
    if (size > MaxBytes)
      return page.Decode(data, size);
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < size; ++i)
      hash = (hash ^ static_cast<unsigned char>(data[i])) * 16777619u;
    Slot& slot = slots_[hash % slots_.size()];
    if (slot.size == size && std::memcmp(slot.bytes, data, static_cast<std::size_t>(size)) == 0)
      return slot.text;
    slot.size = size;
    std::memcpy(slot.bytes, data, static_cast<std::size_t>(size));
    slot.text = page.Decode(data, size);
    return slot.text;
  }

 private:
  struct Slot {
    int size = -1;
    char bytes[MaxBytes];
    QString text;
  };
  std::array<Slot, 64> slots_;
};

}  // namespace qdl::db
