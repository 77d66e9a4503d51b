// The figures of the totals line, kept for the open result.
#include "output/TotalsCache.h"

#include "database/DatabaseAccess.h"
#include "output/TotalTally.h"

#include <algorithm>

namespace qdl {

// Returns kept figures when result, columns, kinds and record count all match; otherwise it tries
// the engine's sums, then falls back to tallying records. Both ways store what they formed for the
// next call. The walk moves the database's current record, while a kept answer does not. Each
// column is paired with the kind at the same index.
std::vector<double> TotalsCache::Figures(db::DatabaseAccess& database,
                                         const std::vector<int>& columns,
                                         const std::vector<TotalKind>& kinds, int recordCount) {
  const std::uint64_t resultId = database.ResultId();
  if (kept_ && kept_->resultId == resultId && kept_->columns == columns && kept_->kinds == kinds &&
      kept_->recordCount == recordCount) {
    return kept_->sums;
  }
  // Dropped before any database call that forms figures, so an exception leaves nothing stale
  // behind.
  kept_.reset();
  std::vector<double> figures(columns.size(), 0.0);
  // The engine sums its stored result directly when it can: the same sums without a walk.
  const bool onlySums =
      std::all_of(kinds.begin(), kinds.end(), [](TotalKind k) { return k == TotalKind::Sum; });
  // ColumnSum takes no record limit, so it serves only when the count asked for is the full one.
  if (onlySums && recordCount == database.RecordCount()) {
    bool summed = true;
    for (size_t i = 0; i < columns.size() && summed; ++i) {
      const std::optional<double> sum = database.ColumnSum(columns[i]);
      summed = sum.has_value();
      if (summed)
        figures[i] = *sum;
    }
    // One column without an engine sum sends all of them to the walk, which overwrites any figures
    // already filled in.
    if (summed) {
      kept_ = Kept{resultId, columns, kinds, recordCount, figures};
      return figures;
    }
  }
  std::vector<TotalTally> tallies(columns.size());
  database.FirstRecord();
  for (int record = 0; record < recordCount; ++record) {
    for (size_t i = 0; i < columns.size(); ++i)
      tallies[i].Add(database, columns[i], kinds[i]);
    database.NextRecord();
  }
  for (size_t i = 0; i < columns.size(); ++i)
    figures[i] = tallies[i].Figure(kinds[i]);
  kept_ = Kept{resultId, columns, kinds, recordCount, figures};
  return figures;
}

}  // namespace qdl
