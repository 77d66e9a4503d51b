// Tests of groups kept together on one page.
#include "output/GroupLayout.h"
#include "support/FakeDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qdl {
namespace {

constexpr int Rows = 10;

// A result grouped by its first column, with a summed Integer column, so that each group of n
// records takes n + 2 rows (heading, records, subtotal) and an empty row before it.
struct KeptLayout {
  test::FakeDatabase database;
  std::vector<DisplayedColumn> columns{2};
  std::vector<QString> groupOf;  // the group of each record

  explicit KeptLayout(const std::vector<int>& sizes) {
    columns[0].Group = true;
    columns[1].Kind = TotalKind::Sum;
    std::vector<std::vector<QVariant>> rows;
    for (size_t g = 0; g < sizes.size(); ++g) {
      const QString name = QStringLiteral("G%1").arg(g + 1, 2, 10, QLatin1Char('0'));
      for (int i = 0; i < sizes[g]; ++i) {
        rows.push_back({name, i});
        groupOf.push_back(name);
      }
    }
    database.SetResult({{QStringLiteral("G"), 1}, {QStringLiteral("N"), 3}}, std::move(rows));
    database.OpenQuery();
  }

  // The pages of each group's records, from 1, as the formed pages place them; every page
  // keeps to its rows.
  std::map<QString, std::vector<int>> PagesOfGroups(bool keep) {
    const GroupedPages pages =
        LayOutGroups(database, columns, static_cast<int>(groupOf.size()), Rows, false, true, keep);
    std::map<QString, std::vector<int>> found;
    for (int page = 1; page <= pages.PageCount(); ++page) {
      const PageLines formed = FormPage(database, columns, pages, page);
      int used = 0;
      for (const ReportLine& line : formed.lines) {
        used += line.kind == ReportLine::Kind::Totals ? 3 : 1;
        if (line.kind != ReportLine::Kind::Record)
          continue;
        std::vector<int>& of = found[groupOf[static_cast<size_t>(line.index)]];
        if (of.empty() || of.back() != page)
          of.push_back(page);
      }
      EXPECT_LE(used, Rows) << "page " << page;
    }
    return found;
  }
};

using Pages = std::map<QString, std::vector<int>>;

TEST(KeepGroupsTest, AGroupThatFitsOnAPageIsNotBroken) {
  const struct {
    const char* name;
    std::vector<int> sizes;
    Pages kept;
    Pages broken;  // the same report without the setting
  } cases[] = {
      // G02 (5 rows and the empty row) does not fit below G01's 6 rows; G03 then fills
      // page 2 to its last row.
      {"a group exactly filling what is left",
       {4, 3, 2},
       {{"G01", {1}}, {"G02", {2}}, {"G03", {2}}},
       {{"G01", {1}}, {"G02", {1, 2}}, {"G03", {2}}}},
      // A group of a page's rows exactly starts on a page of its own.
      {"a group of a whole page",
       {1, 8},
       {{"G01", {1}}, {"G02", {2}}},
       {{"G01", {1}}, {"G02", {1, 2}}}},
      // Longer than a page: it starts on a new page and breaks there.
      {"a group longer than a page",
       {2, 12, 1},
       {{"G01", {1}}, {"G02", {2, 3}}, {"G03", {3}}},
       {{"G01", {1}}, {"G02", {1, 2}}, {"G03", {3}}}},
      // One record a group, three rows and the gap: without the setting G03's subtotal would
      // go to the next page under a repeated heading.
      {"one group per record",
       {1, 1, 1, 1, 1, 1},
       {{"G01", {1}}, {"G02", {1}}, {"G03", {2}}, {"G04", {2}}, {"G05", {3}}, {"G06", {3}}},
       {{"G01", {1}}, {"G02", {1}}, {"G03", {1}}, {"G04", {2}}, {"G05", {2}}, {"G06", {3}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeptLayout layout(c.sizes);
    EXPECT_EQ(layout.PagesOfGroups(true), c.kept);
    EXPECT_EQ(layout.PagesOfGroups(false), c.broken);
  }
}

}  // namespace
}  // namespace qdl
