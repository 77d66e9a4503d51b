// The totals line's sums, kept for the open result.
#include "output/TotalsCache.h"

#include "database/DatabaseAccess.h"

#include <algorithm>

namespace qdl {

std::vector<double> TotalsCache::Sums(db::DatabaseAccess& database, const std::vector<int>& columns,
                                      int recordCount) {
  const std::uint64_t resultId = database.ResultId();
  if (kept_ && kept_->resultId == resultId && kept_->columns == columns &&
      kept_->recordCount == recordCount) {
    return kept_->sums;
  }
  kept_.reset();
  std::vector<double> sums(columns.size(), 0.0);
  // The engine sums its stored result directly when it can: the same sums without a walk.
  if (recordCount == database.RecordCount()) {
    bool summed = true;
    for (size_t i = 0; i < columns.size() && summed; ++i) {
      const std::optional<double> sum = database.ColumnSum(columns[i]);
      summed = sum.has_value();
      if (summed)
        sums[i] = *sum;
    }
    if (summed) {
      kept_ = Kept{resultId, columns, recordCount, sums};
      return sums;
    }
    std::fill(sums.begin(), sums.end(), 0.0);
  }
  database.FirstRecord();
  for (int record = 0; record < recordCount; ++record) {
    for (size_t i = 0; i < columns.size(); ++i)
      sums[i] += database.ColumnNumber(columns[i]);
    database.NextRecord();
  }
  kept_ = Kept{resultId, columns, recordCount, sums};
  return sums;
}

}  // namespace qdl
