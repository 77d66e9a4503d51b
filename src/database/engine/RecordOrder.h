#pragma once

#include "database/TableReader.h"
#include "database/engine/StoreCells.h"
#include "database/engine/StoredOrder.h"
#include "database/engine/TopRows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qdl::db {

// A sort key of a statement over one table file: the field, as the store holds it.
struct SortField {
  int field = 0;
  StoreAffinity affinity = StoreAffinity::Other;
  bool descending = false;
};

// How much an order keeps: the rows at each end known after the statement's pass, and the
// memory a whole sort may take before it goes to temporary files.
struct OrderLimits {
  std::size_t endRows = 1024;
  std::size_t memoryBudget = std::size_t{256} << 20;
};

// The limits a new order takes. Tests make them small to reach every way of ordering.
OrderLimits& DefaultOrderLimits();

// The places of a statement's rows in its order, learnt from one pass over the rows in file
// order: the count, which records are rows, and the first and the last rows of the sort.
// A row between them reads the sort keys from the file once more: a few pages further into a
// bounded heap, or the whole order sorted in memory. Without sort keys every place is kept.
class RecordOrder {
 public:
  using Opener = std::function<std::unique_ptr<TableReader>()>;
  // opener gives a new reader of the file, from its start.
  RecordOrder(std::vector<SortField> keys, Opener opener,
              OrderLimits limits = DefaultOrderLimits());
  // What checks, before and after the file is read, that it is the one the statement read; it
  // throws when not.
  void SetBeforeRead(std::function<void()> check) { beforeRead_ = std::move(check); }

  // The statement's pass: each row, in file order.
  void Offer(std::int64_t place, std::span<const StoredCell> keys);
  // The pass of a statement without a condition, whose every record is a row: the keys come
  // straight from the file, without the engine.
  void OfferEveryRecord();
  // After the last row.
  void Finish();

  std::int64_t Count() const { return count_; }
  // The place of a row (from 0) of the order; may read the file again.
  std::int64_t Place(std::int64_t row);
  // Whether the record at a place is one of the rows.
  bool IsRow(std::int64_t place) const;

 private:
  std::vector<SortDirection> Directions() const;
  // Reads the keys of every row (or every record) from the file, in file order.
  void ReadKeys(const std::function<void(std::int64_t, std::span<const StoredCell>)>& take,
                bool everyRecord = false);

  std::vector<SortField> keys_;
  Opener opener_;
  std::function<void()> beforeRead_;
  OrderLimits limits_;
  std::int64_t count_ = 0;
  std::vector<bool> rows_;           // by place
  std::vector<std::int64_t> all_;    // every place in order, once known
  std::vector<std::int64_t> first_;  // the places of the first rows
  std::vector<std::int64_t> last_;   // and of the last rows
  bool grownFirst_ = false;          // a heap pass went further in from that end
  bool grownLast_ = false;
  std::optional<TopRows> firstHeap_;
  std::optional<TopRows> lastHeap_;
};

}  // namespace qdl::db
