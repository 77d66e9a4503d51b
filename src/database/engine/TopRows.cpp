// The first or last rows of a sort from one pass, through a bounded heap.
#include "database/engine/TopRows.h"

#include <algorithm>

namespace qdl::db {

// Keeps the best rows of a stream in a heap whose front is the kept row farthest from the wanted
// end. Offer fills the heap to its capacity, then replaces that front when a nearer row comes.
// TakeInOrder sorts what was kept, hands out the places and empties the heap.
TopRows::TopRows(std::size_t capacity, std::vector<SortDirection> directions, bool fromEnd)
    : capacity_(capacity), directions_(std::move(directions)), fromEnd_(fromEnd) {
  heap_.reserve(capacity_);
}

bool TopRows::Nearer(const HeldKeys& a, const HeldKeys& b) const {
  return fromEnd_ ? SortsBefore(b.cells, b.place, a.cells, a.place, directions_)
                  : SortsBefore(a.cells, a.place, b.cells, b.place, directions_);
}

void TopRows::Offer(std::int64_t place, std::span<const StoredCell> keys) {
  // With no capacity the heap stays empty, and there would be no front to compare with.
  if (capacity_ == 0)
    return;
  const auto byNearness = [this](const HeldKeys& a, const HeldKeys& b) { return Nearer(a, b); };
  if (heap_.size() < capacity_) {
    heap_.emplace_back().Assign(place, keys);
    std::push_heap(heap_.begin(), heap_.end(), byNearness);
    return;
  }
  // Most rows of a large table lose against the farthest kept one and cost one comparison.
  const HeldKeys& farthest = heap_.front();
  // Compares the keys offered before Assign, so a losing row is never stored.
  const bool nearer = fromEnd_
                          ? SortsBefore(farthest.cells, farthest.place, keys, place, directions_)
                          : SortsBefore(keys, place, farthest.cells, farthest.place, directions_);
  if (!nearer)
    return;
  // Moves the farthest row to the back, where its slot is reused for the new one.
  std::pop_heap(heap_.begin(), heap_.end(), byNearness);
  heap_.back().Assign(place, keys);
  std::push_heap(heap_.begin(), heap_.end(), byNearness);
}

std::vector<std::int64_t> TopRows::TakeInOrder() {
  std::sort_heap(heap_.begin(), heap_.end(),
                 [this](const HeldKeys& a, const HeldKeys& b) { return Nearer(a, b); });
  std::vector<std::int64_t> places;
  places.reserve(heap_.size());
  for (const HeldKeys& row : heap_)
    places.push_back(row.place);
  // The sort puts the nearest to the kept end first: the last three of 1 to 9 come as 9, 8, 7 and
  // are turned to 7, 8, 9.
  if (fromEnd_)
    std::reverse(places.begin(), places.end());
  heap_.clear();
  return places;
}

}  // namespace qdl::db
