#pragma once

#include "definition/ColumnAdditions.h"

#include <limits>

namespace qdl {

namespace db {
class DatabaseAccess;
}

// What the total lines of one column need of the records they cover: the sum, the number of
// values that are not NULL and the smallest and largest of them.
struct TotalTally {
  double sum = 0;
  double count = 0;
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -std::numeric_limits<double>::infinity();

  // Adds the current record's value of a result column. Sum adds ColumnNumber of every record,
  // as the classic totals line does; the other kinds skip NULL values, so that an average is
  // that of the values there are.
  void Add(db::DatabaseAccess& database, int column, TotalKind kind);
  // Takes in the tally of other records.
  void Merge(const TotalTally& other);
  // The figure of the kind: NaN for an average, minimum or maximum of no values.
  double Figure(TotalKind kind) const;
};

}  // namespace qdl
