#pragma once

#include "definition/ColumnAdditions.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qdl {

namespace db {
class DatabaseAccess;
}

// The figures of the totals line, kept for the open query result so that showing the last
// page again does not walk the whole result again. Figures belong to one result (its ResultId)
// and one set of totalled columns and kinds; anything else forms them afresh.
class TotalsCache {
 public:
  // The figures of the given result columns over every record, each of its kind (TotalTally):
  // the engine's sums when every kind is Sum and it sums, else FirstRecord and a walk over the
  // records, unless these figures are kept already. A failure while forming keeps nothing.
  std::vector<double> Figures(db::DatabaseAccess& database, const std::vector<int>& columns,
                              const std::vector<TotalKind>& kinds, int recordCount);
  // Forgets the kept sums (the result was closed).
  void Clear() { kept_.reset(); }

 private:
  struct Kept {
    std::uint64_t resultId = 0;
    std::vector<int> columns;
    std::vector<TotalKind> kinds;
    int recordCount = 0;
    std::vector<double> sums;
  };
  std::optional<Kept> kept_;
};

}  // namespace qdl
