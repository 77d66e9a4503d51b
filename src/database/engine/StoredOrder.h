#pragma once

#include "database/engine/StoreCells.h"

#include <span>
#include <string>
#include <vector>

namespace qdl::db {

// Orders two cells as SQLite's ORDER BY does with the BINARY collation: NULL first, then
// numbers by value (whole numbers and reals compared exactly), then texts and then blobs byte
// by byte, a shorter one first when one starts the other. Negative, zero or positive.
int CompareStored(const StoredCell& a, const StoredCell& b);

// A whole number against a real without rounding either, as SQLite compares them. Negative, zero
// or positive.
int CompareWholeReal(std::int64_t whole, double real);

// How one key of an ORDER BY runs.
struct SortDirection {
  bool descending = false;
};

// The keys of one row, owning their bytes: a row kept while others go by.
struct HeldKeys {
  HeldKeys() = default;
  HeldKeys(HeldKeys&&) = default;
  HeldKeys& operator=(HeldKeys&&) = default;
  // A copy's views would point into the original.
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

  std::int64_t place = -1;
  std::vector<StoredCell> cells;  // their bytes point into texts
  std::vector<std::string> texts;

  // Takes copies of the cells and their bytes, reusing the room it has.
  void Assign(std::int64_t rowPlace, std::span<const StoredCell> keys);
};

// Orders two rows by their keys and then by their places, which ties of the sort come in (the
// records' order in the file). True when a comes first.
bool SortsBefore(std::span<const StoredCell> a, std::int64_t placeA, std::span<const StoredCell> b,
                 std::int64_t placeB, std::span<const SortDirection> directions);

}  // namespace qdl::db
