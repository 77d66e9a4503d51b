// Ordering stored cells exactly as SQLite's ORDER BY does.
#include "database/engine/StoredOrder.h"

#include <algorithm>
#include <cstring>

namespace qdl::db {

namespace {

// Compares cells held outside SQLite in the order its ORDER BY gives. Rank settles cells of
// different classes, with integers and reals sharing one so that 2 falls between 1.5 and 2.5, and
// CompareStored settles those of the same rank. SortsBefore applies it key by key, and HeldKeys
// keeps a row's keys once their source has moved on.
int Rank(int storage) {
  switch (storage) {
    case SQLITE_NULL:
      return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return 1;
    case SQLITE_TEXT:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

int CompareWholeReal(std::int64_t whole, double real) {
  // Reals outside the 64-bit range are settled before the cast, which is undefined for them. The
  // upper test includes 2^63, which does not fit, while -2^63 does.
  if (real < -9223372036854775808.0)
    return 1;
  if (real >= 9223372036854775808.0)
    return -1;
  const auto truncated = static_cast<std::int64_t>(real);
  if (whole != truncated)
    return whole < truncated ? -1 : 1;
  // The whole parts are equal, so only a fraction can decide: 3 against 3.5 gives -1, and -3
  // against -3.5 gives 1.
  const auto asReal = static_cast<double>(whole);
  if (asReal != real)
    return asReal < real ? -1 : 1;
  return 0;
}

int CompareStored(const StoredCell& a, const StoredCell& b) {
  const int rankA = Rank(a.storage);
  const int rankB = Rank(b.storage);
  if (rankA != rankB)
    return rankA < rankB ? -1 : 1;
  switch (rankA) {
    case 0:
      return 0;
    case 1:
      if (a.storage == SQLITE_INTEGER && b.storage == SQLITE_INTEGER)
        return a.whole < b.whole ? -1 : (a.whole > b.whole ? 1 : 0);
      if (a.storage == SQLITE_FLOAT && b.storage == SQLITE_FLOAT)
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
      if (a.storage == SQLITE_INTEGER)
        return CompareWholeReal(a.whole, b.real);
      // The arguments are swapped to put the whole number first, so the sign is turned back.
      return -CompareWholeReal(b.whole, a.real);
    default: {
      const size_t common = std::min(a.bytes.size(), b.bytes.size());
      // An empty cell may have no pointer at all, which memcmp must not be given.
      if (common > 0) {
        if (const int byBytes = std::memcmp(a.bytes.data(), b.bytes.data(), common); byBytes != 0)
          return byBytes < 0 ? -1 : 1;
      }
      return a.bytes.size() < b.bytes.size() ? -1 : (a.bytes.size() > b.bytes.size() ? 1 : 0);
    }
  }
}

bool SortsBefore(std::span<const StoredCell> a, std::int64_t placeA, std::span<const StoredCell> b,
                 std::int64_t placeB, std::span<const SortDirection> directions) {
  // Both rows need at least as many cells as there are directions. Descending turns the whole
  // order round, so NULLs then come last.
  for (size_t k = 0; k < directions.size(); ++k) {
    const int order = CompareStored(a[k], b[k]);
    if (order != 0)
      return directions[k].descending ? order > 0 : order < 0;
  }
  // Places run upwards even under descending keys, and equal places give false, as a strict
  // ordering requires.
  return placeA < placeB;
}

void HeldKeys::Assign(std::int64_t rowPlace, std::span<const StoredCell> keys) {
  place = rowPlace;
  cells.assign(keys.begin(), keys.end());
  // The strings are all in place before a view is taken: growing the vector later could move them,
  // and a short string carries its characters inside itself.
  texts.resize(keys.size());
  // The strings stay where they are when the vector holding them moves, so the views do too.
  for (size_t k = 0; k < keys.size(); ++k) {
    texts[k].assign(keys[k].bytes);
    cells[k].bytes = texts[k];
  }
}

}  // namespace qdl::db
