// The pages of a report without group columns as lines, as a grouped page is formed.
#include "output/PlainPages.h"

#include <QtGlobal>

#include <algorithm>

namespace qdl {

int PlainPages::PageRecord(int page) const {
  Q_ASSERT(page >= 1 && rowsPerPage >= 1);
  return static_cast<int>(
      std::min<long long>(static_cast<long long>(page - 1) * rowsPerPage, records));
}

PageLines FormPlainPage(const PlainPages& pages, int page) {
  const int first = pages.PageRecord(page);
  const int end = static_cast<int>(
      std::min<long long>(static_cast<long long>(page) * pages.rowsPerPage, pages.records));
  PageLines formed;
  formed.lines.reserve(static_cast<size_t>(end - first) + 1);
  for (int record = first; record < end; ++record)
    formed.lines.push_back({ReportLine::Kind::Record, 0, 0, record, false});
  if (page == pages.totalsPage)
    formed.lines.push_back({ReportLine::Kind::Totals, 0, 0, 0, false});
  return formed;
}

}  // namespace qdl
