#include "output/TotalsCache.h"

#include "database/DatabaseAccess.h"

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
