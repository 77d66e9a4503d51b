#pragma once

#include "output/DisplayedColumn.h"
#include "output/TotalTally.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace qdl {

namespace db {
class DatabaseAccess;
}

// One line of a grouped report. Every line takes one row of a page, the totals line three.
struct ReportLine {
  // Gap: an empty row before the headings of a new outermost group, except at the top of a page.
  enum class Kind : std::uint8_t { Heading, Record, Subtotal, Totals, Gap };
  Kind kind = Kind::Record;
  std::uint8_t level = 0;  // Heading, Subtotal: the group level, 0 the outermost
  int column = 0;          // Heading, Subtotal: the displayed column of the group
  int index = 0;  // Record, Heading: the record (whose value a heading shows); Subtotal: its
                  // entry in PageLines::subtotals
  bool continued = false;  // Heading: repeated at the top of a page the group runs onto
};

// Where a page starts: the walk's state when it took up the record in whose lines the page
// begins (its open groups' first records and running sums are in GroupedPages' pools).
struct PageStart {
  int step = 0;           // the record taken up; the record count for the closing
  int used = 0;           // the rows used then on the page the walk was on
  int page = 0;           // that page, from 0
  int firstRecord = 0;    // the record the result stands at when the page starts
  std::uint8_t open = 0;  // the groups, outermost first, that a page break then repeated
};

// A grouped report split into pages: only where each page starts; its lines are formed when
// it is drawn (FormPage). A layout that stopped early knows the pages up to one it was asked
// for, and the start of the page after them.
struct GroupedPages {
  std::vector<PageStart> starts;
  std::vector<int> groupStarts;     // per page, the first record of each group level
  std::vector<TotalTally> running;  // per page, level and totalled column, when the walk adds up
  int records = 0;
  int rowsPerPage = 0;
  bool pagePerGroup = false;
  bool totals = false;
  bool keepTogether = false;
  bool complete = true;  // every page is known; else PageCount is only the pages known so far

  int PageCount() const { return static_cast<int>(starts.size()); }
  // The record the result stands at when page (from 1) starts.
  int PageRecord(int page) const { return starts.at(static_cast<size_t>(page - 1)).firstRecord; }
};

// The lines of one page, with one figure per displayed column for each subtotal line (0 where
// the column shows no total).
struct PageLines {
  std::vector<ReportLine> lines;
  std::vector<std::vector<double>> subtotals;
};

// The displayed columns a group starts at, outermost (leftmost) first.
std::vector<int> GroupColumns(const std::vector<DisplayedColumn>& columns);

// Lays a grouped result out in pages of rowsPerPage rows: whenever the engine's value (ColumnValue)
// of a group column changes, the subtotal lines of the groups that end (innermost first), then,
// after a new page when pagePerGroup and the outermost group changed, an empty row before a new
// outermost group, and the headings of the groups that begin. A run of headings never ends a page:
// it moves to the next page with its first record. A page that begins inside groups repeats
// their headings first, marked continued. Subtotal lines appear when a column shows a total
// (ShowsTotal); when every kind is Sum the sums are the engine's (ColumnRangeSum), else the
// figures are walked here (TotalTally). The grand
// totals line (three rows) follows when totals. With keepTogether, a group that fits on a page
// (with the headings of the groups around it repeated) but not on what is left of this one
// starts on the next; a longer group starts on a new page and breaks as without. The walk stops
// once the page after throughPage begins: pages 1 to throughPage are then as a whole layout has
// them, having read only the records up to there (incomplete), and a report shorter than that
// is laid out whole. Moves the current record.
GroupedPages LayOutGroups(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                          int records, int rowsPerPage, bool pagePerGroup, bool totals,
                          bool keepTogether = false,
                          int throughPage = std::numeric_limits<int>::max());

// The lines of page (from 1) of a layout, formed by the same walk from the page's start.
// Moves the current record.
PageLines FormPage(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                   const GroupedPages& pages, int page);

// The layout of the open result, kept while it stays open and the layout's inputs stay the same,
// so that page N is drawn without laying out pages 1 to N - 1 again. Laid out through
// throughPage at least (LayOutGroups); a kept layout that stopped short of it is made again.
class GroupLayoutCache {
 public:
  const GroupedPages& Pages(db::DatabaseAccess& database,
                            const std::vector<DisplayedColumn>& columns, int records,
                            int rowsPerPage, bool pagePerGroup, bool totals,
                            bool keepTogether = false,
                            int throughPage = std::numeric_limits<int>::max());
  void Clear() { kept_.reset(); }

 private:
  struct Key {
    std::uint64_t resultId = 0;
    std::vector<int> groups;
    std::vector<int> summed;
    std::vector<TotalKind> kinds;
    int records = 0;
    int rows = 0;
    bool pagePerGroup = false;
    bool totals = false;
    bool keepTogether = false;
    bool operator==(const Key&) const = default;
  };
  std::optional<std::pair<Key, GroupedPages>> kept_;
};

}  // namespace qdl
