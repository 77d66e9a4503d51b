// The running totals and percents the cells of a page show.
#include "output/ColumnFigures.h"

#include "database/DatabaseAccess.h"
#include "database/Value.h"
#include "output/GroupLayout.h"
#include "output/GroupValues.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qdl {

namespace {

// NaN compares unequal even to itself, so a reader of the figures has to test for it with isnan,
// not ==.
constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();

// Reads the group columns at the current record, so the caller must have moved there first.
std::vector<db::Value> GroupKeys(db::DatabaseAccess& database, const std::vector<int>& groups) {
  std::vector<db::Value> keys;
  keys.reserve(groups.size());
  for (int column : groups)
    keys.push_back(database.ColumnValue(column));
  return keys;
}

// Every group column has to match, so a change in any one of them starts a new group. Both lists
// must come from the same group columns, because b is indexed by the size of a.
bool SameGroup(const std::vector<db::Value>& a, const std::vector<db::Value>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameGroupValue(a[i], b[i]))
      return false;
  }
  return true;
}

// 25 of 200 gives 12.5. A whole of 0 can also come from values that cancel out, such as 5 and -5.
double Percent(double value, double whole) {
  return whole == 0 ? NoFigure : value * 100 / whole;
}

}  // namespace

bool HasFigures(const std::vector<DisplayedColumn>& columns) {
  return std::any_of(columns.begin(), columns.end(),
                     [](const DisplayedColumn& c) { return ShowsFigure(c); });
}

// Works in four steps: widen the page to a span of whole groups if a column needs it, find the
// running totals before that span, walk the span once to collect values and sums, then cut the
// page's records out of it.
std::vector<std::vector<double>> FormPageFigures(db::DatabaseAccess& database,
                                                 const std::vector<DisplayedColumn>& columns,
                                                 const std::vector<double>& wholeSums, int first,
                                                 int count, int records) {
  std::vector<std::vector<double>> figures(columns.size());
  if (!HasFigures(columns) || count <= 0)
    return figures;
  const std::vector<int> groups = GroupColumns(columns);
  const int last = first + count - 1;

  // The span walked: the page's records and, for a percent of the group, the rest of the
  // groups its first and last record belong to.
  int from = first;
  int to = last;
  const bool groupPercent =
      !groups.empty() && std::any_of(columns.begin(), columns.end(), [](const DisplayedColumn& c) {
        return ShowsFigure(c) && c.Figure == CellFigure::GroupPercent;
      });
  if (groupPercent) {
    database.FirstRecord();
    database.MoveBy(first);
    const std::vector<db::Value> firstKeys = GroupKeys(database, groups);
    // from moves only once the record before it is known to match: with a page starting at record
    // 10 and a group starting at 7, the walk reads record 6, stops, and leaves from at 7.
    while (from > 0) {
      database.MoveBy(-1);
      if (!SameGroup(GroupKeys(database, groups), firstKeys))
        break;
      --from;
    }
    // The backward walk has moved the current record, so the position is set afresh from the
    // start.
    database.FirstRecord();
    database.MoveBy(last);
    const std::vector<db::Value> lastKeys = GroupKeys(database, groups);
    while (to + 1 < records) {
      database.NextRecord();
      if (!SameGroup(GroupKeys(database, groups), lastKeys))
        break;
      ++to;
    }
  }

  // The running totals of the records before the span: the engine's when it sums ranges.
  std::vector<double> running(columns.size(), 0.0);
  // Stays at from while each running column gets its starting total; 0 means the walk must add up
  // the earlier records itself.
  int walkFrom = from;
  for (size_t j = 0; j < columns.size() && walkFrom == from; ++j) {
    if (!ShowsFigure(columns[j]) || columns[j].Figure != CellFigure::Running)
      continue;
    // Sums the records before the span, not before the page; the walk adds those in between.
    const std::optional<double> before =
        from == 0 ? std::optional(0.0) : database.ColumnRangeSum(static_cast<int>(j), 0, from);
    if (before)
      running[j] = *before;
    else
      walkFrom = 0;
  }
  // Columns already given a starting total must lose it, or the walk from record 0 would count
  // their earlier records twice.
  if (walkFrom != from)
    std::fill(running.begin(), running.end(), 0.0);

  // One walk over the span: each record's value, its running total and its group's sum.
  const auto spanSize = static_cast<size_t>(to - from + 1);
  std::vector<std::vector<double>> values(columns.size());
  std::vector<std::vector<double>> runningAt(columns.size());
  std::vector<size_t> groupOf(spanSize, 0);
  // One group exists from the start, so index 0 is valid even without group columns.
  std::vector<std::vector<double>> groupSums(columns.size(), std::vector<double>(1, 0.0));
  // One flat list, column after column: with a span of 10, column 2 at offset 3 is entry 23.
  std::vector<bool> nullAt(columns.size() * spanSize, false);
  database.FirstRecord();
  database.MoveBy(walkFrom);
  std::vector<db::Value> keys;
  size_t group = 0;
  for (int record = walkFrom; record <= to; ++record) {
    const bool inSpan = record >= from;
    if (inSpan && !groups.empty()) {
      std::vector<db::Value> now = GroupKeys(database, groups);
      // At the span's first record keys is still empty and must not be compared.
      if (record > from && !SameGroup(now, keys)) {
        ++group;
        for (std::vector<double>& sums : groupSums)
          sums.push_back(0.0);
      }
      keys = std::move(now);
    }
    for (size_t j = 0; j < columns.size(); ++j) {
      if (!ShowsFigure(columns[j]))
        continue;
      const auto column = static_cast<int>(j);
      const double value = database.ColumnNumber(column);
      // Records before the span count towards the running total only.
      running[j] += value;
      if (!inSpan)
        continue;
      const auto at = static_cast<size_t>(record - from);
      values[j].push_back(value);
      runningAt[j].push_back(running[j]);
      groupSums[j][group] += value;
      if (columns[j].Figure != CellFigure::Running)
        nullAt[j * spanSize + at] = db::IsNull(database.ColumnValue(column));
    }
    if (inSpan)
      groupOf[static_cast<size_t>(record - from)] = group;
    database.NextRecord();
  }

  for (size_t j = 0; j < columns.size(); ++j) {
    if (!ShowsFigure(columns[j]))
      continue;
    for (int record = first; record <= last; ++record) {
      // Offsets count from the span's start, not the page's: with from at 7, record 10 is at
      // offset 3.
      const auto at = static_cast<size_t>(record - from);
      double figure = runningAt[j][at];
      if (columns[j].Figure != CellFigure::Running) {
        // Without group columns, a percent of the group becomes a percent of the whole result.
        const bool ofGroup = columns[j].Figure == CellFigure::GroupPercent && !groups.empty();
        const double whole =
            ofGroup ? groupSums[j][groupOf[at]] : (j < wholeSums.size() ? wholeSums[j] : 0.0);
        figure = nullAt[j * spanSize + at] ? NoFigure : Percent(values[j][at], whole);
      }
      figures[j].push_back(figure);
    }
  }
  return figures;
}

}  // namespace qdl
