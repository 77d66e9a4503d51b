// A long statement on a PostgreSQL alias stops through the server's cancel request when its
// stop is requested. Against the test server of QDL_TEST_POSTGRES.
#include "database/DatabaseError.h"
#include "database/support/EngineFixture.h"
#include "database/support/PgTestServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

class PostgresCancel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PgTestDatabase::Available())
      GTEST_SKIP() << NoPostgresServer;
    server_ = std::make_unique<PgTestDatabase>();
    fixture_ = std::make_unique<EngineFixture>(server_->AliasLines(QStringLiteral("SERVER")));
  }
  // Statements of the program's sessions that the server is still running.
  QString RunningStatements() {
    const db::PgResultPtr result = server_->Admin().Execute(
        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                       "AND application_name = 'quendel' AND state = 'active'"));
    return QString::fromLatin1(PQgetvalue(result.get(), 0, 0));
  }
  std::unique_ptr<PgTestDatabase> server_;
  std::unique_ptr<EngineFixture> fixture_;
};

TEST_F(PostgresCancel, StoppingALongStatementCancelsItOnTheServer) {
  db::EngineAccess& access = fixture_->Access();
  // Each runs for far longer than the test waits: only the server's cancel ends it early.
  const char* statements[] = {
      "SELECT pg_sleep(30)",
      "SELECT count(*) FROM generate_series(1, 100000000) a, generate_series(1, 100000) b",
  };
  for (const char* sql : statements) {
    SCOPED_TRACE(sql);
    access.CloseQuery();
    access.SetQueryDatabase(QStringLiteral("SERVER"));
    access.SetQueryText({QString::fromLatin1(sql)});
    int asked = 0;
    StopToken stop;
    access.SetProgressHandler([&](const QString& table, qint64 rows) {
      EXPECT_TRUE(table.isEmpty());
      EXPECT_EQ(rows, -1);
      if (++asked == 4)  // stop after a few waits
        stop.Request();
    });
    access.SetStopToken(stop);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(access.OpenQuery(), db::CanceledError);
    access.SetProgressHandler(nullptr);
    access.SetStopToken(std::nullopt);
    EXPECT_LT(clock.elapsed(), 15000) << "the statement ran to its end";
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(access.QueryIsOpen());
    EXPECT_EQ(RunningStatements(), QStringLiteral("0"));
    // The same session goes on, outside any transaction the canceled statement began.
    EXPECT_EQ(fixture_->Rows(QStringLiteral("SELECT 42 AS answer"), QStringLiteral("SERVER")),
              std::vector<QStringList>{{QStringLiteral("42")}});
  }
}

TEST_F(PostgresCancel, AStatementThatEndsInTimeIsNotCanceled) {
  db::EngineAccess& access = fixture_->Access();
  int asked = 0;
  access.SetProgressHandler([&](const QString&, qint64) { ++asked; });
  access.SetStopToken(StopToken());
  access.SetQueryDatabase(QStringLiteral("SERVER"));
  access.SetQueryText({QStringLiteral("SELECT n, pg_sleep(0.2) FROM generate_series(1, 3) n")});
  access.OpenQuery();
  access.SetProgressHandler(nullptr);
  access.SetStopToken(std::nullopt);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(access.RecordCount(), 3);
}

}  // namespace
}  // namespace qdl::test
