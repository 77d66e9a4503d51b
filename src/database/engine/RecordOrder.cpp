// The sort keys of a statement over one table file, read as the store holds them.
#include "database/engine/RecordOrder.h"

#include "database/DatabaseError.h"
#include "database/engine/RecordSort.h"

#include <algorithm>

namespace qdl::db {

namespace {

// How many times more rows a pass into a heap keeps than the last one, and the share of all
// rows past which sorting them all is cheaper than another heap.
constexpr std::size_t heapGrowth = 8;
constexpr std::size_t wholeSortShare = 8;

}  // namespace

OrderLimits& DefaultOrderLimits() {
  static OrderLimits limits;
  return limits;
}

RecordOrder::RecordOrder(std::vector<SortField> keys, Opener opener, OrderLimits limits)
    : keys_(std::move(keys)), opener_(std::move(opener)), limits_(limits) {
  if (!keys_.empty()) {
    firstHeap_.emplace(limits_.endRows, Directions(), false);
    lastHeap_.emplace(limits_.endRows, Directions(), true);
  }
}

std::vector<SortDirection> RecordOrder::Directions() const {
  std::vector<SortDirection> directions;
  for (const SortField& key : keys_)
    directions.push_back({key.descending});
  return directions;
}

void RecordOrder::Offer(std::int64_t place, std::span<const StoredCell> keys) {
  ++count_;
  if (place >= 0) {
    if (place >= static_cast<std::int64_t>(rows_.size()))
      rows_.resize(static_cast<std::size_t>(place) + 1, false);
    rows_[static_cast<std::size_t>(place)] = true;
  }
  if (keys_.empty()) {
    all_.push_back(place);
    return;
  }
  firstHeap_->Offer(place, keys);
  lastHeap_->Offer(place, keys);
}

void RecordOrder::Finish() {
  if (keys_.empty())
    return;
  first_ = firstHeap_->TakeInOrder();
  last_ = lastHeap_->TakeInOrder();
  firstHeap_.reset();
  lastHeap_.reset();
}

bool RecordOrder::IsRow(std::int64_t place) const {
  return place >= 0 && place < static_cast<std::int64_t>(rows_.size()) &&
         rows_[static_cast<std::size_t>(place)];
}

void RecordOrder::OfferEveryRecord() {
  ReadKeys([this](std::int64_t place, std::span<const StoredCell> keys) { Offer(place, keys); },
           true);
}

void RecordOrder::ReadKeys(
    const std::function<void(std::int64_t, std::span<const StoredCell>)>& take, bool everyRecord) {
  if (beforeRead_)
    beforeRead_();
  const std::unique_ptr<TableReader> reader = opener_();
  std::vector<Value> values(keys_.size());
  std::vector<std::string> buffers(keys_.size());
  std::vector<StoredCell> cells(keys_.size());
  try {
    while (reader->Next()) {
      const std::int64_t place = reader->RecordPlace().value_or(-1);
      if (!everyRecord && !IsRow(place))
        continue;
      // A blob's cell points into its value, so the values outlive the cells.
      for (size_t k = 0; k < keys_.size(); ++k) {
        values[k] = reader->Get(keys_[k].field);
        cells[k] = StoreCellOf(values[k], keys_[k].affinity, buffers[k]);
      }
      take(place, cells);
    }
  } catch (const TableError&) {
    if (beforeRead_)
      beforeRead_();  // a file cut short under the reader fails as changed
    throw;
  }
  // Keys read from a file written meanwhile are of neither state.
  if (beforeRead_)
    beforeRead_();
}

std::int64_t RecordOrder::Place(std::int64_t row) {
  const auto at = [](const std::vector<std::int64_t>& places, std::int64_t index) {
    return places.at(static_cast<std::size_t>(index));
  };
  if (keys_.empty() || !all_.empty())
    return at(all_, row);
  if (row < static_cast<std::int64_t>(first_.size()))
    return at(first_, row);
  const std::int64_t fromEnd = count_ - 1 - row;
  if (fromEnd >= 0 && fromEnd < static_cast<std::int64_t>(last_.size()))
    return at(last_, static_cast<std::int64_t>(last_.size()) - 1 - fromEnd);
  if (row < 0 || fromEnd < 0)
    return at(all_, row);  // out of range: throws as a vector would
  const bool fromStart = row <= fromEnd;
  const std::vector<std::int64_t>& near = fromStart ? first_ : last_;
  const std::size_t wanted =
      std::max(static_cast<std::size_t>(fromStart ? row : fromEnd) + 1, near.size() * heapGrowth);
  // A second heap on the same side is a reading that goes on: it sorts everything.
  bool& grown = fromStart ? grownFirst_ : grownLast_;
  if (wanted * wholeSortShare >= static_cast<std::size_t>(count_) || grown) {
    RecordSort sort(Directions(), limits_.memoryBudget);
    ReadKeys([&](std::int64_t place, std::span<const StoredCell> keys) { sort.Add(place, keys); });
    all_ = sort.Finish();
    first_ = {};
    last_ = {};
    return at(all_, row);
  }
  grown = true;
  TopRows heap(wanted, Directions(), !fromStart);
  ReadKeys([&](std::int64_t place, std::span<const StoredCell> keys) { heap.Offer(place, keys); });
  (fromStart ? first_ : last_) = heap.TakeInOrder();
  return Place(row);
}

}  // namespace qdl::db
