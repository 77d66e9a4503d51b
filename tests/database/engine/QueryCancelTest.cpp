// A long local query reports how far it is and stops when its stop is requested.
#include "database/DatabaseError.h"
#include "database/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;

class QueryCancel : public ::testing::Test {
 protected:
  static constexpr int Rows = 30000;
  static void SetUpTestSuite() {
    fixture_ = new EngineFixture();
    std::vector<Row> rows;
    for (int i = 0; i < Rows; ++i)
      rows.push_back({db::Value(std::int64_t{i}), db::Value(QStringLiteral("Name %1").arg(i))});
    WriteTable(fixture_->Dir().File(QStringLiteral("DATA/BIG.DB")),
               {MakeField(QStringLiteral("N"), TypeCode::Integer),
                MakeField(QStringLiteral("Name"), TypeCode::String, 20)},
               rows);
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
  }
  static QStringList Statement(const char* sql) { return {QString::fromLatin1(sql)}; }
  static EngineFixture* fixture_;
};

EngineFixture* QueryCancel::fixture_ = nullptr;

TEST_F(QueryCancel, StoppingWhileATableLoadsOrTheStatementRunsCancelsTheQuery) {
  db::EngineAccess& access = fixture_->Access();
  struct Case {
    const char* sql;
    bool stopWhileLoading;  // else while the statement runs
  };
  // The self-join runs long in SQLite after a quick load; the plain read stops in the load.
  const Case cases[] = {
      {"SELECT N FROM \"C:\\DATA\\BIG.DB\"", true},
      {"SELECT COUNT(*) FROM \"C:\\DATA\\BIG.DB\" A, \"C:\\DATA\\BIG.DB\" B WHERE A.N < B.N",
       false},
      // The tables of a SQLITE alias, attached to the store.
      {"SELECT COUNT(*) FROM \":SALES:CUSTOMER\" A, \":SALES:CUSTOMER\" B, \":SALES:CUSTOMER\" C, "
       "\":SALES:CUSTOMER\" D",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    access.CloseQuery();
    access.SetQueryText(Statement(c.sql));
    std::vector<std::pair<QString, qint64>> asked;
    StopToken stop;
    access.SetProgressHandler([&](const QString& table, qint64 rows) {
      asked.emplace_back(table, rows);
      if (table.isEmpty() != c.stopWhileLoading)  // go on until the part under test
        stop.Request();
    });
    access.SetStopToken(stop);
    EXPECT_THROW(access.OpenQuery(), db::CanceledError);
    EXPECT_FALSE(access.QueryIsOpen());
    ASSERT_FALSE(asked.empty());
    if (c.stopWhileLoading) {
      EXPECT_EQ(asked.back(), (std::pair<QString, qint64>{QStringLiteral("BIG.DB"), 4096}));
    } else {
      EXPECT_TRUE(asked.back().first.isEmpty());
    }
    // Without the handler and the stop the engine goes on as before: the table is read whole.
    access.SetProgressHandler(nullptr);
    access.SetStopToken(std::nullopt);
    access.SetQueryText(Statement("SELECT N FROM \"C:\\DATA\\BIG.DB\""));
    access.OpenQuery();
    EXPECT_EQ(access.RecordCount(), Rows);
  }
}

}  // namespace
}  // namespace qdl::test
