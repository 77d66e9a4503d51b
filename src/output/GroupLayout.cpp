#include "output/GroupLayout.h"

#include "database/DatabaseAccess.h"
#include "output/GroupValues.h"

#include <QString>

#include <utility>

namespace qdl {

namespace {

constexpr int TotalsRows = 3;

std::vector<int> SummedColumns(db::DatabaseAccess& database,
                               const std::vector<DisplayedColumn>& columns) {
  std::vector<int> summed;
  for (size_t j = 0; j < columns.size(); ++j) {
    if (columns[j].IsTotalled() && IsNumericType(database.ColumnType(static_cast<int>(j))))
      summed.push_back(static_cast<int>(j));
  }
  return summed;
}

// Builds the lines and pages as the walk over the records goes.
class Paginator {
 public:
  Paginator(GroupedPages& pages, int rowsPerPage) : pages_(pages), rows_(rowsPerPage) {
    pages_.pageStarts.push_back(0);
    pages_.pageRecords.push_back(0);
  }
  // The groups, outermost first, that hold the last placed record and go on after it: a page
  // break repeats their headings.
  void SetOpenGroups(std::vector<int> columns) { open_ = std::move(columns); }
  void NewPage() {
    if (used_ == 0)
      return;
    pages_.pageStarts.push_back(static_cast<int>(pages_.lines.size()));
    pages_.pageRecords.push_back(recordsPlaced_);
    used_ = 0;
  }
  bool AtPageTop() const { return used_ == 0; }
  // Starts a new page unless the next rows fit on this one; the new page first repeats the
  // headings of the open groups when they leave room for those rows.
  void Reserve(int rows) {
    if (used_ + rows <= rows_)
      return;
    NewPage();
    const int repeated = static_cast<int>(open_.size());
    if (recordsPlaced_ == 0 || repeated + rows > rows_)
      return;
    for (int level = 0; level < repeated; ++level) {
      ReportLine heading{ReportLine::Kind::Heading, static_cast<std::uint8_t>(level),
                         open_[static_cast<size_t>(level)], recordsPlaced_ - 1};
      heading.continued = true;
      pages_.lines.push_back(heading);
    }
    used_ = repeated;
  }
  void Place(const ReportLine& line, int rows = 1) {
    Reserve(rows);
    pages_.lines.push_back(line);
    used_ += rows;
    if (line.kind == ReportLine::Kind::Record)
      ++recordsPlaced_;
  }

 private:
  GroupedPages& pages_;
  int rows_;
  int used_ = 0;
  int recordsPlaced_ = 0;
  std::vector<int> open_;
};

}  // namespace

std::pair<int, int> GroupedPages::PageLines(int page) const {
  const size_t at = static_cast<size_t>(page - 1);
  const int first = pageStarts.at(at);
  const int last = at + 1 < pageStarts.size() ? pageStarts[at + 1] : static_cast<int>(lines.size());
  return {first, last};
}

std::vector<int> GroupColumns(const std::vector<DisplayedColumn>& columns) {
  std::vector<int> groups;
  for (size_t j = 0; j < columns.size(); ++j) {
    if (columns[j].Group)
      groups.push_back(static_cast<int>(j));
  }
  return groups;
}

GroupedPages LayOutGroups(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                          int records, int rowsPerPage, bool pagePerGroup, bool totals) {
  const std::vector<int> groups = GroupColumns(columns);
  const std::vector<int> summed = SummedColumns(database, columns);
  const size_t levels = groups.size();
  // Whether the engine sums ranges itself; otherwise the walk adds the values up.
  const bool engineSums = !summed.empty() && database.ColumnRangeSum(summed[0], 0, 0).has_value();

  GroupedPages pages;
  Paginator paginator(pages, rowsPerPage);
  std::vector<db::Value> keys(levels);
  std::vector<int> starts(levels, 0);
  std::vector<std::vector<double>> running(levels, std::vector<double>(summed.size(), 0.0));

  // Groups 0 to count - 1 hold the last placed record and go on.
  auto setOpen = [&](size_t count) {
    paginator.SetOpenGroups(std::vector<int>(groups.begin(), groups.begin() + count));
  };
  auto closeGroup = [&](size_t level, int lastRecord) {
    if (summed.empty())
      return;
    setOpen(level + 1);
    std::vector<double> sums(columns.size(), 0.0);
    for (size_t i = 0; i < summed.size(); ++i) {
      const int column = summed[i];
      sums[static_cast<size_t>(column)] =
          engineSums
              ? database.ColumnRangeSum(column, starts[level], lastRecord - starts[level] + 1)
                    .value_or(0.0)
              : running[level][i];
      running[level][i] = 0;
    }
    pages.subtotals.push_back(std::move(sums));
    paginator.Place({ReportLine::Kind::Subtotal, static_cast<std::uint8_t>(level), groups[level],
                     static_cast<int>(pages.subtotals.size()) - 1});
  };

  database.FirstRecord();
  for (int record = 0; record < records; ++record) {
    size_t changed = record == 0 ? 0 : levels;
    for (size_t level = 0; level < levels; ++level) {
      // The engine's values, not their printed form: NULL and '' or 0.1 + 0.2 and 0.3 print
      // alike and sort apart.
      db::Value key = database.ColumnValue(groups[level]);
      if (changed == levels && !SameGroupValue(key, keys[level]))
        changed = level;
      keys[level] = std::move(key);
    }
    if (changed < levels) {
      if (record > 0) {
        for (size_t level = levels; level-- > changed;)
          closeGroup(level, record - 1);
        setOpen(changed);
        if (changed == 0 && pagePerGroup)
          paginator.NewPage();
      }
      // The headings of the groups that begin stay on one page with their first record; a new
      // outermost group is set off by an empty row.
      const bool gap = record > 0 && changed == 0;
      paginator.Reserve(static_cast<int>(levels - changed) + 1 + (gap ? 1 : 0));
      if (gap && !paginator.AtPageTop())
        paginator.Place({ReportLine::Kind::Gap, 0, 0, 0});
      for (size_t level = changed; level < levels; ++level) {
        starts[level] = record;
        paginator.Place(
            {ReportLine::Kind::Heading, static_cast<std::uint8_t>(level), groups[level], record});
      }
      setOpen(levels);
    }
    if (!engineSums) {
      for (size_t i = 0; i < summed.size(); ++i) {
        const double value = database.ColumnNumber(summed[i]);
        for (size_t level = 0; level < levels; ++level)
          running[level][i] += value;
      }
    }
    paginator.Place({ReportLine::Kind::Record, 0, 0, record});
    database.NextRecord();
  }
  for (size_t level = levels; level-- > 0;)
    closeGroup(level, records - 1);
  setOpen(0);
  if (totals)
    paginator.Place({ReportLine::Kind::Totals, 0, 0, 0}, TotalsRows);
  return pages;
}

const GroupedPages& GroupLayoutCache::Pages(db::DatabaseAccess& database,
                                            const std::vector<DisplayedColumn>& columns,
                                            int records, int rowsPerPage, bool pagePerGroup,
                                            bool totals) {
  Key key{database.ResultId(),
          GroupColumns(columns),
          SummedColumns(database, columns),
          records,
          rowsPerPage,
          pagePerGroup,
          totals};
  if (!kept_ || !(kept_->first == key)) {
    kept_.reset();
    GroupedPages pages =
        LayOutGroups(database, columns, records, rowsPerPage, pagePerGroup, totals);
    kept_.emplace(std::move(key), std::move(pages));
  }
  return kept_->second;
}

}  // namespace qdl
