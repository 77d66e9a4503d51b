// The layout of a grouped report: where each page starts, and a page's lines.
#include "output/GroupLayout.h"

#include "database/DatabaseAccess.h"
#include "database/Value.h"
#include "output/GroupValues.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qdl {

namespace {

constexpr int TotalsRows = 3;

std::vector<int> SummedColumns(db::DatabaseAccess& database,
                               const std::vector<DisplayedColumn>& columns) {
  std::vector<int> summed;
  for (size_t j = 0; j < columns.size(); ++j) {
    if (ShowsTotal(columns[j].Kind, database.ColumnType(static_cast<int>(j))))
      summed.push_back(static_cast<int>(j));
  }
  return summed;
}

std::vector<TotalKind> KindsOf(const std::vector<DisplayedColumn>& columns,
                               const std::vector<int>& summed) {
  std::vector<TotalKind> kinds;
  kinds.reserve(summed.size());
  for (int column : summed)
    kinds.push_back(columns[static_cast<size_t>(column)].Kind);
  return kinds;
}

bool OnlySums(const std::vector<TotalKind>& kinds) {
  return std::all_of(kinds.begin(), kinds.end(), [](TotalKind k) { return k == TotalKind::Sum; });
}

// The state of the walk over the records when it takes up one record (or, at the end, closes
// the groups).
struct GroupWalkState {
  int step = 0;                     // the record taken up; the record count for the closing
  int used = 0;                     // the rows used on the page the walk is on
  int page = 0;                     // that page, from 0
  std::uint8_t open = 0;            // the groups, outermost first, that a page break repeats
  std::vector<db::Value> keys;      // the group values of the record before
  std::vector<int> starts;          // the first record of each open group
  std::vector<TotalTally> running;  // per level and totalled column, when the walk adds up
};

// The walk over the records that places the lines in pages. Laying out, it keeps where each
// page starts; forming a page, it starts there and keeps that page's lines, so that both see
// the same lines.
class GroupWalk {
 public:
  GroupWalk(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
            const GroupedPages& layout)
      : database_(database),
        columns_(columns),
        layout_(layout),
        groups_(GroupColumns(columns)),
        summed_(SummedColumns(database, columns)),
        kinds_(KindsOf(columns, summed_)),
        engineSums_(!summed_.empty() && OnlySums(kinds_) &&
                    database.ColumnRangeSum(summed_[0], 0, 0).has_value()) {}

  // Stops once the page after throughPage begins.
  void LayOut(GroupedPages& pages, int throughPage) {
    laidOut_ = &pages;
    state_.starts.assign(groups_.size(), 0);
    state_.running.assign(engineSums_ ? 0 : groups_.size() * summed_.size(), TotalTally{});
    state_.keys.assign(groups_.size(), db::Value{});
    stepStart_ = state_;
    Mark();
    database_.FirstRecord();
    for (int record = 0; record <= layout_.records; ++record) {
      if (pages.starts.size() > static_cast<size_t>(throughPage)) {
        pages.complete = false;
        return;
      }
      Step(record);
    }
  }

  PageLines Form(int page) {
    target_ = page - 1;
    const auto at = static_cast<size_t>(target_);
    const PageStart& start = layout_.starts.at(at);
    state_.step = start.step;
    state_.used = start.used;
    state_.page = start.page;
    state_.open = start.open;
    const size_t levels = groups_.size();
    const auto groupStarts = layout_.groupStarts.begin() + static_cast<std::ptrdiff_t>(at * levels);
    state_.starts.assign(groupStarts, groupStarts + static_cast<std::ptrdiff_t>(levels));
    const size_t sums = engineSums_ ? 0 : levels * summed_.size();
    const auto running = layout_.running.begin() + static_cast<std::ptrdiff_t>(at * sums);
    state_.running.assign(running, running + static_cast<std::ptrdiff_t>(sums));
    placed_ = state_.step;
    database_.FirstRecord();
    // The group values of the record before the page's step, kept by the result, not the layout.
    state_.keys.assign(groups_.size(), db::Value{});
    if (state_.step > 0 && state_.step < layout_.records) {
      database_.MoveBy(state_.step - 1);
      for (size_t level = 0; level < groups_.size(); ++level)
        state_.keys[level] = database_.ColumnValue(groups_[level]);
      database_.NextRecord();
    } else {
      database_.MoveBy(state_.step);
    }
    for (int record = state_.step; record <= layout_.records && !done_; ++record)
      Step(record);
    return std::move(formed_);
  }

 private:
  // Takes up one record, or at the record count closes the groups and adds the totals.
  void Step(int record) {
    state_.step = record;
    if (laidOut_ != nullptr)
      stepStart_ = state_;
    const size_t levels = groups_.size();
    if (record == layout_.records) {
      for (size_t level = levels; level-- > 0;)
        CloseGroup(level, record - 1);
      state_.open = 0;
      if (layout_.totals)
        Place({ReportLine::Kind::Totals, 0, 0, 0}, TotalsRows);
      return;
    }
    size_t changed = record == 0 ? 0 : levels;
    for (size_t level = 0; level < levels; ++level) {
      // The engine's values, not their printed form: NULL and '' or 0.1 + 0.2 and 0.3 print
      // alike and sort apart.
      db::Value key = database_.ColumnValue(groups_[level]);
      if (changed == levels && !SameGroupValue(key, state_.keys[level]))
        changed = level;
      state_.keys[level] = std::move(key);
    }
    if (changed < levels) {
      if (record > 0) {
        for (size_t level = levels; level-- > changed;)
          CloseGroup(level, record - 1);
        state_.open = static_cast<std::uint8_t>(changed);
        if (changed == 0 && layout_.pagePerGroup)
          NewPage();
      }
      // The headings of the groups that begin stay on one page with their first record; a new
      // outermost group is set off by an empty row.
      const bool gap = record > 0 && changed == 0;
      int rows = static_cast<int>(levels - changed) + 1;
      if (layout_.keepTogether && record > 0) {
        // The whole group, when it fits on a page below the headings a new page repeats; a
        // longer one takes a page of its own to start on and breaks as it must.
        const int whole = GroupRows(record, changed);
        rows = std::max(rows, std::min(whole, layout_.rowsPerPage - static_cast<int>(changed)));
      }
      Reserve(rows + (gap ? 1 : 0));
      if (gap && state_.used != 0)
        Place({ReportLine::Kind::Gap, 0, 0, 0});
      for (size_t level = changed; level < levels; ++level) {
        state_.starts[level] = record;
        Place(
            {ReportLine::Kind::Heading, static_cast<std::uint8_t>(level), groups_[level], record});
      }
      state_.open = static_cast<std::uint8_t>(levels);
    }
    if (!engineSums_) {
      for (size_t i = 0; i < summed_.size(); ++i) {
        TotalTally value;
        value.Add(database_, summed_[i], kinds_[i]);
        for (size_t level = 0; level < levels; ++level)
          state_.running[level * summed_.size() + i].Merge(value);
      }
    }
    Place({ReportLine::Kind::Record, 0, 0, record});
    database_.NextRecord();
  }

  // The rows the group of this level that begins at the current record takes without a page
  // break: the headings, records, inner headings and subtotals, its own subtotal. Looks ahead
  // and comes back to the record.
  int GroupRows(int record, size_t level) {
    const size_t levels = groups_.size();
    const int subtotal = summed_.empty() ? 0 : 1;
    int rows = static_cast<int>(levels - level) + 1;
    std::vector<db::Value> keys = state_.keys;
    int walked = 0;
    for (int next = record + 1; next < layout_.records; ++next) {
      database_.NextRecord();
      ++walked;
      size_t changed = levels;
      for (size_t lv = 0; lv < levels; ++lv) {
        db::Value key = database_.ColumnValue(groups_[lv]);
        if (changed == levels && !SameGroupValue(key, keys[lv]))
          changed = lv;
        keys[lv] = std::move(key);
      }
      if (changed <= level)
        break;
      rows += static_cast<int>(levels - changed) * (subtotal + 1) + 1;
    }
    database_.MoveBy(-walked);
    return rows + static_cast<int>(levels - level) * subtotal;
  }

  void CloseGroup(size_t level, int lastRecord) {
    if (summed_.empty())
      return;
    state_.open = static_cast<std::uint8_t>(level + 1);
    // The page the line goes on first: laying out needs no sums, only a formed page shows them.
    Reserve(1);
    int index = 0;
    if (Keeping()) {
      std::vector<double> sums(columns_.size(), 0.0);
      for (size_t i = 0; i < summed_.size(); ++i) {
        const int column = summed_[i];
        const int first = state_.starts[level];
        sums[static_cast<size_t>(column)] =
            engineSums_
                ? database_.ColumnRangeSum(column, first, lastRecord - first + 1).value_or(0.0)
                : state_.running[level * summed_.size() + i].Figure(kinds_[i]);
      }
      formed_.subtotals.push_back(std::move(sums));
      index = static_cast<int>(formed_.subtotals.size()) - 1;
    }
    for (size_t i = 0; !engineSums_ && i < summed_.size(); ++i)
      state_.running[level * summed_.size() + i] = TotalTally{};
    Place({ReportLine::Kind::Subtotal, static_cast<std::uint8_t>(level), groups_[level], index});
  }

  void NewPage() {
    if (state_.used == 0)
      return;
    if (laidOut_ != nullptr) {
      Mark();
    } else if (state_.page == target_) {
      done_ = true;
    }
    ++state_.page;
    state_.used = 0;
  }

  // Keeps where the page now starting starts: the state of the step the walk is in.
  void Mark() {
    laidOut_->starts.push_back(
        {stepStart_.step, stepStart_.used, stepStart_.page, placed_, stepStart_.open});
    laidOut_->groupStarts.insert(laidOut_->groupStarts.end(), stepStart_.starts.begin(),
                                 stepStart_.starts.end());
    laidOut_->running.insert(laidOut_->running.end(), stepStart_.running.begin(),
                             stepStart_.running.end());
  }

  // Starts a new page unless the next rows fit on this one; the new page first repeats the
  // headings of the open groups when they leave room for those rows.
  void Reserve(int rows) {
    if (state_.used + rows <= layout_.rowsPerPage)
      return;
    NewPage();
    const int repeated = state_.open;
    if (placed_ == 0 || repeated + rows > layout_.rowsPerPage)
      return;
    for (int level = 0; level < repeated; ++level) {
      ReportLine heading{ReportLine::Kind::Heading, static_cast<std::uint8_t>(level),
                         groups_[static_cast<size_t>(level)], placed_ - 1};
      heading.continued = true;
      Keep(heading);
    }
    state_.used = repeated;
  }

  void Place(const ReportLine& line, int rows = 1) {
    Reserve(rows);
    Keep(line);
    state_.used += rows;
    if (line.kind == ReportLine::Kind::Record)
      ++placed_;
  }

  // Whether the lines now placed belong to the page being formed.
  bool Keeping() const { return laidOut_ == nullptr && state_.page == target_ && !done_; }

  void Keep(const ReportLine& line) {
    if (Keeping())
      formed_.lines.push_back(line);
  }

  db::DatabaseAccess& database_;
  const std::vector<DisplayedColumn>& columns_;
  const GroupedPages& layout_;
  const std::vector<int> groups_;
  const std::vector<int> summed_;
  const std::vector<TotalKind> kinds_;
  const bool engineSums_;  // the engine sums ranges itself; otherwise the walk adds values up
  GroupWalkState state_;
  GroupWalkState stepStart_;
  int placed_ = 0;  // the records placed
  GroupedPages* laidOut_ = nullptr;
  int target_ = -1;
  bool done_ = false;
  PageLines formed_;
};

}  // namespace

std::vector<int> GroupColumns(const std::vector<DisplayedColumn>& columns) {
  std::vector<int> groups;
  for (size_t j = 0; j < columns.size(); ++j) {
    if (columns[j].Group)
      groups.push_back(static_cast<int>(j));
  }
  return groups;
}

GroupedPages LayOutGroups(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                          int records, int rowsPerPage, bool pagePerGroup, bool totals,
                          bool keepTogether, int throughPage) {
  GroupedPages pages;
  pages.keepTogether = keepTogether;
  pages.records = records;
  pages.rowsPerPage = rowsPerPage;
  pages.pagePerGroup = pagePerGroup;
  pages.totals = totals;
  GroupWalk(database, columns, pages).LayOut(pages, std::max(throughPage, 1));
  pages.starts.shrink_to_fit();
  pages.groupStarts.shrink_to_fit();
  pages.running.shrink_to_fit();
  return pages;
}

PageLines FormPage(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                   const GroupedPages& pages, int page) {
  return GroupWalk(database, columns, pages).Form(page);
}

const GroupedPages& GroupLayoutCache::Pages(db::DatabaseAccess& database,
                                            const std::vector<DisplayedColumn>& columns,
                                            int records, int rowsPerPage, bool pagePerGroup,
                                            bool totals, bool keepTogether, int throughPage) {
  Key key{database.ResultId(),
          GroupColumns(columns),
          SummedColumns(database, columns),
          {},
          records,
          rowsPerPage,
          pagePerGroup,
          totals,
          keepTogether};
  key.kinds = KindsOf(columns, key.summed);
  const auto knows = [throughPage](const GroupedPages& pages) {
    return pages.complete || pages.PageCount() > throughPage;
  };
  if (!kept_ || !(kept_->first == key) || !knows(kept_->second)) {
    kept_.reset();
    GroupedPages pages = LayOutGroups(database, columns, records, rowsPerPage, pagePerGroup, totals,
                                      keepTogether, throughPage);
    kept_.emplace(std::move(key), std::move(pages));
  }
  return kept_->second;
}

}  // namespace qdl
