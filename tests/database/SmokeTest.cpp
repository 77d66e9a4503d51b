/*
 * Counts a sample table's records through its full Windows path, with no database named, and
 * prints the emitted SQL.
 */
#include "database/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace qdl::test {
TEST(Smoke, Runs) {
  EngineFixture fixture;
  auto rows = fixture.Rows(QStringLiteral("SELECT COUNT(*), MIN(CustNo) FROM \"C:\\DATA\\CUSTOMER.DB\""));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].join(","), "60,1001");
  std::cout << fixture.Access().EmittedSql().toStdString() << std::endl;
}
}
