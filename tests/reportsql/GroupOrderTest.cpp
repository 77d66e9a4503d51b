// Tests of the GROUP BY and ORDER BY clauses.
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

class GroupOrderTest : public ::testing::Test, public test::SqlFixture {};

// A-Z gives ASC and 9-1 gives DESC. Order No has neither a group nor a sort word, so it appears in
// no clause.
TEST_F(GroupOrderTest, GroupAndOrderFollowTheColumns) {
  Column(1, "CUSTOMER", "State", "State", "Group", "A-Z");
  Column(2, "CUSTOMER", "Company", "Company", "Group");
  Column(3, "ORDERS", "Amount", "Amount", "Sum", "9-1", 7);
  Column(4, "ORDERS", "Order No", "Order No", "Show");
  ASSERT_TRUE(BuildGroupBy(session));
  ASSERT_TRUE(BuildOrderBy(session));
  EXPECT_EQ(Lines(), (QStringList{"GROUP BY CUSTOMER.State,", "         CUSTOMER.Company",
                                  "ORDER BY CUSTOMER.State ASC,", "         ORDERS.Amount DESC"}));
}

// A hidden column still sorts, an expression without a table is written as it stands, and a blank
// sort word adds nothing. A sort word outside the known ones goes into the line unchanged, as DESC
// NULLS LAST shows.
TEST_F(GroupOrderTest, HiddenSortsExpressionsAndOddWords) {
  Column(1, "ORDERS", "SaleDate", "SaleDate", "Hide", "Z-A", 9);
  Column(2, "", "(ORDERS.Amount * 2)", "Double", "Group", "1-9", 0);
  Column(3, "ORDERS", "Date", "Date", "Show", "DESC NULLS LAST");
  Column(4, "ORDERS", "Amount", "Amount", "Show", " ");
  ASSERT_TRUE(BuildGroupBy(session));
  ASSERT_TRUE(BuildOrderBy(session));
  EXPECT_EQ(Lines(), (QStringList{"GROUP BY (ORDERS.Amount * 2)", "ORDER BY ORDERS.SaleDate DESC,",
                                  "         (ORDERS.Amount * 2) ASC,",
                                  "         ORDERS.\"Date\" DESC NULLS LAST"}));
}

TEST_F(GroupOrderTest, NoGroupsAndNoSortsWriteNothing) {
  Column(1, "CUSTOMER", "State", "State");
  ASSERT_TRUE(BuildGroupBy(session));
  ASSERT_TRUE(BuildOrderBy(session));
  EXPECT_TRUE(Lines().isEmpty());
}

// A group column sorted after another key would bring its group back once for each value of
// that key: the group columns lead, outer first, then the other sorts in grid order.
TEST_F(GroupOrderTest, GroupColumnsLeadTheOrder) {
  Column(1, "ORDERS", "Amount", "Amount", "Show", "9-1");
  Column(2, "CUSTOMER", "City", "City", "Show", "A-Z");
  Column(3, "CUSTOMER", "State", "State", "Show", "A-Z");
  Column(4, "ORDERS", "Order No", "Order No", "Hide", "1-9");
  Column(5, "CUSTOMER", "Company", "Company", "Show", "A-Z");
  for (const int column : {3, 2, 4})
    session.FieldGrid().SetCell(column, FieldRow::Spare, QStringLiteral("Group"));
  ASSERT_TRUE(BuildOrderBy(session));
  // A hidden column's mark starts no group and moves nothing.
  EXPECT_EQ(Lines(),
            (QStringList{"ORDER BY CUSTOMER.City ASC,", "         CUSTOMER.State ASC,",
                         "         ORDERS.Amount DESC,", "         ORDERS.\"Order No\" ASC,",
                         "         CUSTOMER.Company ASC"}));
}

}  // namespace
}  // namespace qdl
