// Tests of the lines a page of a report without group columns is formed of.
#include "output/PlainPages.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(PlainPagesTest, APageHoldsItsOwnRecordsThenTheTotalsOnTheTotalsPage) {
  const struct {
    const char* name;
    PlainPages pages;
    int page;
    int first;    // the page's first record
    int records;  // its record lines
    bool totals;  // a totals line last
  } cases[] = {
      {"first of several", {10, 4, 0}, 1, 0, 4, false},
      {"a middle page", {10, 4, 0}, 2, 4, 4, false},
      {"a short last page", {10, 4, 0}, 3, 8, 2, false},
      {"totals after the last records", {10, 4, 3}, 3, 8, 2, true},
      {"a page before the totals page", {10, 4, 3}, 2, 4, 4, false},
      {"totals alone on the page after a full one", {8, 4, 3}, 3, 8, 0, true},
      {"one page", {3, 50, 1}, 1, 0, 3, true},
      {"one row a page", {3, 1, 0}, 3, 2, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pages.PageRecord(c.page), c.first);
    const PageLines formed = FormPlainPage(c.pages, c.page);
    EXPECT_TRUE(formed.subtotals.empty());
    ASSERT_EQ(formed.lines.size(), static_cast<size_t>(c.records + (c.totals ? 1 : 0)));
    for (int i = 0; i < c.records; ++i) {
      const ReportLine& line = formed.lines[static_cast<size_t>(i)];
      EXPECT_EQ(line.kind, ReportLine::Kind::Record);
      EXPECT_EQ(line.index, c.first + i);
    }
    if (c.totals) {
      EXPECT_EQ(formed.lines.back().kind, ReportLine::Kind::Totals);
    }
  }
}

}  // namespace
}  // namespace qdl
