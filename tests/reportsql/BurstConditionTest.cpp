// The condition that narrows a report's statement to one value of the column it is split by.
#include "reportsql/BurstValues.h"
#include "reportsql/RegenerateSql.h"
#include "reportsql/SqlFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how a finished statement is narrowed to one value of the column the report is split by.
// Each test fills the session through the SqlFixture helpers, builds the statement, then lets
// AddBurstCondition change the WHERE clause in place. BuildSqlText has to run first, because the
// condition goes into the lines it wrote.
class BurstConditionTest : public ::testing::Test, public test::SqlFixture {};

TEST_F(BurstConditionTest, TheValueIsAndedWithTheWholeWhereClause) {
  LocalTables();
  Column(1, "CUSTOMER", "State", "State", "Group", "A-Z");
  Column(2, "ORDERS", "Amount", "Amount", "Show", "None", 6);
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  Filter(2, 1, "0|2|100|||||");
  Filter(2, 2, "0|4|5|||||");
  ASSERT_TRUE(BuildSqlText(session));
  AddBurstCondition(session, 1, BurstValue{QStringLiteral("'N''Y'"), QStringLiteral("N'Y")});
  // The two filter rows are joined by OR, so the old condition gets another pair of parentheses.
  // AND binds tighter than OR: without them the state would restrict only the second row, Amount <
  // 5.
  EXPECT_EQ(
      Lines(),
      (QStringList{"  SELECT CUSTOMER.State,", "         ORDERS.Amount",
                   "    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER,",
                   "         \"C:\\DATA\\ORDERS.DB\" ORDERS",
                   "   WHERE (((CUSTOMER.CustNo = ORDERS.CustNo)",
                   "     AND (ORDERS.Amount > 100))", "      OR ((CUSTOMER.CustNo = ORDERS.CustNo)",
                   "     AND (ORDERS.Amount < 5)))", "     AND (CUSTOMER.State = 'N''Y')",
                   "GROUP BY CUSTOMER.State", "ORDER BY CUSTOMER.State ASC"}))
      << Lines().join('\n').toStdString();
}

TEST_F(BurstConditionTest, WithoutAWhereClauseTheValueStartsOne) {
  Table(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  Column(1, "CUSTOMER", "State", "State", "Group", "A-Z");
  ASSERT_TRUE(BuildSqlText(session));
  // A value of nullopt stands for the rows where the column is null, which an = comparison would
  // never match.
  AddBurstCondition(session, 1, BurstValue{std::nullopt, QStringLiteral("blank")});
  EXPECT_EQ(Lines(),
            (QStringList{"  SELECT CUSTOMER.State", "    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER",
                         "   WHERE (CUSTOMER.State Is Null)", "GROUP BY CUSTOMER.State",
                         "ORDER BY CUSTOMER.State ASC"}))
      << Lines().join('\n').toStdString();
  // The name is found despite the spaces around it and the other letter case.
  EXPECT_EQ(BurstColumn(session, QStringLiteral(" STATE ")), std::optional<int>(1));
  EXPECT_EQ(BurstColumn(session, QStringLiteral("Amount")), std::nullopt);
}

}  // namespace
}  // namespace qdl
