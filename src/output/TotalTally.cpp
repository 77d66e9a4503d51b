// The sum, count, smallest and largest value a total line is formed from.
#include "output/TotalTally.h"

#include "database/DatabaseAccess.h"
#include "database/Value.h"

#include <algorithm>

namespace qdl {

// Gathers one column's values into running figures, from which a total is then read. Add and
// Figure need the same kind throughout, since Add updates only what that kind uses: Sum leaves the
// count at 0, and Count leaves the sum and extremes untouched.
void TotalTally::Add(db::DatabaseAccess& database, int column, TotalKind kind) {
  if (kind == TotalKind::Sum) {
    sum += database.ColumnNumber(column);
    return;
  }
  if (db::IsNull(database.ColumnValue(column)))
    return;
  ++count;
  if (kind == TotalKind::Count)
    return;
  const double value = database.ColumnNumber(column);
  sum += value;
  minimum = std::min(minimum, value);
  maximum = std::max(maximum, value);
}

// Averages stay exact to their records because sums and counts are merged: 10 over 1 value and 20
// over 4 give 30 / 5 = 6.
void TotalTally::Merge(const TotalTally& other) {
  sum += other.sum;
  count += other.count;
  minimum = std::min(minimum, other.minimum);
  maximum = std::max(maximum, other.maximum);
}

double TotalTally::Figure(TotalKind kind) const {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  switch (kind) {
    case TotalKind::None:
      return 0;
    case TotalKind::Sum:
      return sum;
    case TotalKind::Count:
      return count;
    case TotalKind::Average:
      // Without values the extremes are still infinities, so the count decides.
      return count > 0 ? sum / count : none;
    case TotalKind::Minimum:
      return count > 0 ? minimum : none;
    case TotalKind::Maximum:
      return count > 0 ? maximum : none;
  }
  return 0;
}

}  // namespace qdl
