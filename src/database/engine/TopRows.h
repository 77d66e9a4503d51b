#pragma once

#include "database/engine/StoredOrder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qdl::db {

// The first rows of a sort, or its last ones, out of rows that go by once in any order: a heap
// of at most capacity rows, so a page costs one look at each row's keys and no sort of them all.
class TopRows {
 public:
  // fromEnd keeps the last rows of the order instead of the first.
  TopRows(std::size_t capacity, std::vector<SortDirection> directions, bool fromEnd);
  void Offer(std::int64_t place, std::span<const StoredCell> keys);
  // The places kept, in the sort's order; the heap is empty afterwards.
  std::vector<std::int64_t> TakeInOrder();

 private:
  // True when a is nearer the kept end than b.
  bool Nearer(const HeldKeys& a, const HeldKeys& b) const;

  std::size_t capacity_;
  std::vector<SortDirection> directions_;
  bool fromEnd_;
  std::vector<HeldKeys> heap_;  // the farthest from the kept end on top
};

}  // namespace qdl::db
