#pragma once

#include "output/DisplayedColumn.h"

#include <vector>

namespace qdl {

namespace db {
class DatabaseAccess;
}

// The figures the cells of a page's records show for the columns that show a running total
// or a percent (ShowsFigure): one vector per displayed column, empty for the other columns,
// holding one figure per record of the page (NaN for a percent of a NULL value or of a sum of
// 0). The page holds records first to first + count - 1; wholeSums are the sums of every
// column over the whole result (0 where unused). The running totals start from the engine's
// sum of the records before the page (ColumnRangeSum) or a walk over them; a percent of the
// group walks the groups the page's records belong to, as far before and after the page as
// they reach. Moves the current record.
std::vector<std::vector<double>> FormPageFigures(db::DatabaseAccess& database,
                                                 const std::vector<DisplayedColumn>& columns,
                                                 const std::vector<double>& wholeSums, int first,
                                                 int count, int records);

// Whether any column shows a running total or a percent.
bool HasFigures(const std::vector<DisplayedColumn>& columns);

}  // namespace qdl
