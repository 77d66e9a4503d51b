// Tests of which view is shown and what it enables.
#include "definition/SessionFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks which controls each view enables and when showing a view regenerates the SQL. SetUp
// replaces the regenerator with one that records its argument, so the tests read the order and
// number of calls from the list without running a query.
class ViewSelectionTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override {
    session.SetSqlRegenerator([this](bool run) { regenerations.push_back(run); });
  }
  std::vector<bool> regenerations;
};

TEST_F(ViewSelectionTest, SwitchesOfEachView) {
  struct Case {
    View view;
    ViewSwitches switches;
  };
  const Case cases[] = {
      {View::DefineSearch, {true, false, true, false, true}},
      {View::LinkTables, {true, false, true, false, false}},
      {View::ViewSql, {true, false, false, true, false}},
      {View::PreviewReport, {false, true, false, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwitchesFor(c.view), c.switches) << static_cast<int>(c.view);
}

TEST_F(ViewSelectionTest, NotebookRegeneratesForSqlAndPreview) {
  session.NotebookPageChanged(2);
  session.NotebookPageChanged(3);
  session.NotebookPageChanged(1);
  session.NotebookPageChanged(0);
  // Page 2 regenerates with false and page 3 with true, which also runs the query; pages 1 and 0
  // add no entry.
  EXPECT_EQ(regenerations, (std::vector<bool>{false, true}));
  // The layout follows the last page shown, here page 0.
  EXPECT_EQ(session.LaidOutView(), View::DefineSearch);
}

TEST_F(ViewSelectionTest, MenuRegeneratesOnlyWhenThePageChanges) {
  session.SelectView(View::PreviewReport, true);
  EXPECT_EQ(regenerations, std::vector<bool>{true});
  EXPECT_EQ(session.NotebookPage(), 3);
  session.SelectView(View::PreviewReport, true);  // already showing: laid out again only
  // The list still has one entry, so choosing the view already shown does not run the query again.
  EXPECT_EQ(regenerations, std::vector<bool>{true});
  EXPECT_EQ(session.LaidOutView(), View::PreviewReport);
  session.SelectView(View::ViewSql, true);
  // Moving from the preview to the SQL view changes the page and adds an entry, this time without
  // a run.
  EXPECT_EQ(regenerations, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace qdl
