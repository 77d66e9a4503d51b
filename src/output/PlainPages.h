#pragma once

#include "output/GroupLayout.h"

namespace qdl {

// A report without group columns, split into pages of rowsPerPage record rows. Its pages are
// formed as a grouped report's are, so that one walk draws both.
struct PlainPages {
  int records = 0;
  int rowsPerPage = 0;
  int totalsPage = 0;  // the page of the totals line, 0 without totals

  // The record the result stands at when page (from 1) starts.
  int PageRecord(int page) const;
};

// The lines of page (from 1): its own records only, then the totals line on the totals page.
PageLines FormPlainPage(const PlainPages& pages, int page);

}  // namespace qdl
