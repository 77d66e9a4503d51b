#pragma once

#include "database/engine/StoredOrder.h"

#include <QTemporaryFile>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qdl::db {

// Sorts the places of rows by their keys in memory, on several cores for many rows; past the
// memory budget each full batch goes sorted to a temporary file in $TMPDIR and the files are
// merged at the end, so a sort of any size holds about the budget.
class RecordSort {
 public:
  RecordSort(std::vector<SortDirection> directions, std::size_t memoryBudget);
  void Add(std::int64_t place, std::span<const StoredCell> keys);
  // The places in the sort's order. Throws TableError when a temporary file cannot be written.
  std::vector<std::int64_t> Finish();

 private:
  StoredCell Cell(std::size_t row, std::size_t key) const;
  bool Before(std::uint32_t a, std::uint32_t b) const;
  std::vector<std::uint32_t> SortedBatch() const;
  void SpillBatch();
  std::vector<std::int64_t> MergeRuns();

  std::vector<SortDirection> directions_;
  std::size_t memoryBudget_;
  // The batch in memory, a column a key: the storage class and the number, or for a text or a
  // blob the offset of its length and bytes in bytes_.
  std::vector<std::int64_t> places_;
  std::vector<std::vector<std::uint8_t>> storage_;
  std::vector<std::vector<std::int64_t>> slots_;
  std::string bytes_;
  std::vector<std::unique_ptr<QTemporaryFile>> runs_;
  std::int64_t spilled_ = 0;
};

}  // namespace qdl::db
