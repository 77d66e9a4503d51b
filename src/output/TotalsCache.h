#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qdl {

namespace db {
class DatabaseAccess;
}

// The column sums of the totals line, kept for the open query result so that showing the last
// page again does not walk the whole result again. Sums belong to one result (its ResultId) and
// one set of summed columns; anything else sums afresh.
class TotalsCache {
 public:
  // The sums of the given result columns over every record: FirstRecord, then ColumnNumber of
  // each column for each of the records, unless these sums are kept already. A failure while
  // summing keeps nothing.
  std::vector<double> Sums(db::DatabaseAccess& database, const std::vector<int>& columns,
                           int recordCount);
  // Forgets the kept sums (the result was closed).
  void Clear() { kept_.reset(); }

 private:
  struct Kept {
    std::uint64_t resultId = 0;
    std::vector<int> columns;
    int recordCount = 0;
    std::vector<double> sums;
  };
  std::optional<Kept> kept_;
};

}  // namespace qdl
