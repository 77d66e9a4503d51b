#pragma once

#include "output/DisplayedColumn.h"

#include <cstdint>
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
                  // entry in GroupedPages::subtotals
  bool continued = false;  // Heading: repeated at the top of a page the group runs onto
};

// The lines of a grouped report split into pages.
struct GroupedPages {
  std::vector<ReportLine> lines;
  std::vector<int> pageStarts;   // the first line of each page
  std::vector<int> pageRecords;  // the record the result stands at when each page starts
  // One sum per displayed column for each subtotal line (0 where the column is not summed).
  std::vector<std::vector<double>> subtotals;

  int PageCount() const { return static_cast<int>(pageStarts.size()); }
  // The lines of page (from 1) as [first, last).
  std::pair<int, int> PageLines(int page) const;
};

// The displayed columns a group starts at, outermost (leftmost) first.
std::vector<int> GroupColumns(const std::vector<DisplayedColumn>& columns);

// Lays a grouped result out in pages of rowsPerPage rows: whenever the engine's value (ColumnValue)
// of a group column changes, the subtotal lines of the groups that end (innermost first), then,
// after a new page when pagePerGroup and the outermost group changed, an empty row before a new
// outermost group, and the headings of the groups that begin. A run of headings never ends a page:
// it moves to the next page with its first record. A page that begins inside groups repeats
// their headings first, marked continued. Subtotal lines appear when a numeric column is
// totalled ("Column"); the sums are the engine's (ColumnRangeSum), else walked here. The grand
// totals line (three rows) follows when totals. Moves the current record.
GroupedPages LayOutGroups(db::DatabaseAccess& database, const std::vector<DisplayedColumn>& columns,
                          int records, int rowsPerPage, bool pagePerGroup, bool totals);

// The layout of the open result, kept while it stays open and the layout's inputs stay the same,
// so that page N is drawn without laying out pages 1 to N - 1 again.
class GroupLayoutCache {
 public:
  const GroupedPages& Pages(db::DatabaseAccess& database,
                            const std::vector<DisplayedColumn>& columns, int records,
                            int rowsPerPage, bool pagePerGroup, bool totals);
  void Clear() { kept_.reset(); }

 private:
  struct Key {
    std::uint64_t resultId = 0;
    std::vector<int> groups;
    std::vector<int> summed;
    int records = 0;
    int rows = 0;
    bool pagePerGroup = false;
    bool totals = false;
    bool operator==(const Key&) const = default;
  };
  std::optional<std::pair<Key, GroupedPages>> kept_;
};

}  // namespace qdl
