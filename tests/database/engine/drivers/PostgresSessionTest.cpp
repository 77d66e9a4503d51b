// Server sessions as their users run them: read-only, exact values, names in their letter case,
// results kept on the server, lost connections. Against the test server of QDL_TEST_POSTGRES.
#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/CsvOutput.h"
#include "database/engine/PostgresCursor.h"
#include "database/support/EngineFixture.h"
#include "database/support/PgTestServer.h"
#include "platform/SystemLocale.h"

#include <QBuffer>

#include <gtest/gtest.h>
#include <clocale>

#include <cmath>
#include <memory>
#include <set>

namespace qdl::test {
namespace {

// Runs queries and refused writes against a live PostgreSQL server, and checks the rewriting of
// statement text, which needs no server. The suite makes one database with two tables and shares
// it, with one EngineFixture, through static pointers. These stay null when no server is
// available, and SetUp then skips the test. The session tests drive EngineAccess, except two that
// build PgCursorResult on connections of their own to watch when a cursor appears. Because the
// tables are shared, a test has to leave them as it found them. The ServerStatement tests compare
// tables of input and expected text.
class PostgresSession : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The early return leaves both pointers null,
  // which SetUp and TearDown rely on to tell that there is no server.
  static void SetUpTestSuite() {
    if (!PgTestDatabase::Available())
      return;
    // Must come before the fixture, whose alias lines are taken from this database.
    server_ = new PgTestDatabase();
    db::PgConnection& admin = server_->Admin();
    admin.Execute(
        QStringLiteral("CREATE TABLE \"Kunden\" (\"KundenNr\" integer, \"Name\" varchar(30), "
                       "\"Straße Nr\" integer, betrag numeric(20,2), geld money, seit date, "
                       "erfasst timestamptz)"));
    // The values are edge cases: 12345678901234567.89 has 19 digits, more than a double can hold,
    // and the dates include one BC and one infinite. The tests below expect exactly these three
    // rows.
    admin.Execute(
        QStringLiteral("INSERT INTO \"Kunden\" VALUES "
                       "(1, 'Müller', 5, 12345678901234567.89, 1234.50, '0044-03-15 BC', NULL), "
                       "(2, 'Schmidt', 7, -7.25, -7.25, 'infinity', '2024-06-01 12:00:00+00'), "
                       "(3, 'Weber', 9, 10.50, 0.10, '1999-12-31', NULL)"));
    admin.Execute(QStringLiteral("CREATE TABLE plain (id integer, amount numeric(12,2))"));
    // Gives ids 1 to 5000 with amount = id / 100, so totals can be worked out: the ids add up to
    // 5000 * 5001 / 2 = 12502500 and the amounts to 125025.
    admin.Execute(QStringLiteral(
        "INSERT INTO plain SELECT i, i / 100.0 FROM generate_series(1, 5000) AS s(i)"));
    fixture_ = new EngineFixture(server_->AliasLines(QStringLiteral("SERVER")));
  }
  // The fixture goes first because its alias points into the database that server_ stands for.
  // Deleting null is harmless, so a suite that was skipped ends here too.
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (!server_)
      GTEST_SKIP() << NoPostgresServer;
    // Expected texts such as 12/31/99 depend on the locale, so it is set before each test whatever
    // the machine uses.
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // GoogleTest calls TearDown even when SetUp skipped, hence the check for null. Closing the query
  // keeps one test's open result from reaching the next through the shared fixture.
  void TearDown() override {
    if (fixture_)
      fixture_->Access().CloseQuery();
  }
  // Returns the first cell of the first row, read through the admin connection and not through the
  // session under test. An SQL NULL comes back as empty text, as PQgetvalue gives it.
  static QString Scalar(const QString& sql) {
    const db::PgResultPtr result = server_->Admin().Execute(sql);
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
  }
  // Collects the CSV in memory. A DatabaseError from the query passes through to the caller, which
  // the read-only test uses to get at its message.
  static QString Csv(db::DatabaseAccess& access, const QString& sql) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    db::RunQueryToCsv(access, sql, QStringLiteral("SERVER"), buffer);
    return QString::fromUtf8(buffer.data());
  }
  static db::EngineAccess& Access() { return fixture_->Access(); }
  static PgTestDatabase* server_;
  static EngineFixture* fixture_;
};

PgTestDatabase* PostgresSession::server_ = nullptr;
EngineFixture* PostgresSession::fixture_ = nullptr;

TEST_F(PostgresSession, StatementsThatWouldChangeDataAreRefusedByTheServer) {
  // Reads 5000/12502500. The count alone would miss the UPDATE, which keeps the number of rows but
  // would turn the sum into 0.
  const QString before = Scalar(QStringLiteral("SELECT count(*) || '/' || sum(id) FROM plain"));
  // The WITH statement hides its DELETE behind a SELECT, so a check of the first word or of the
  // final statement would not catch it. The server's read-only transaction has to.
  const QString statements[] = {
      QStringLiteral("DELETE FROM plain"),
      QStringLiteral("DROP TABLE plain"),
      QStringLiteral("UPDATE plain SET id = 0"),
      QStringLiteral("INSERT INTO plain VALUES (0, 0)"),
      QStringLiteral("WITH gone AS (DELETE FROM plain RETURNING id) SELECT count(*) FROM gone"),
      QStringLiteral("CREATE TABLE newer (x integer)"),
  };
  for (const QString& statement : statements) {
    SCOPED_TRACE(statement.toStdString());
    // ErrorOf hands back the message as text, so one statement that is refused does not end the
    // loop.
    const QString message = fixture_->ErrorOf(statement, QStringLiteral("SERVER"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("PostgreSQL (alias SERVER):")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("read-only transaction"))) << message.toStdString();
  }
  // A session that asks for writing first gets no further.
  for (const QString& unlock : {QStringLiteral("SET default_transaction_read_only = off"),
                                QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ "
                                               "WRITE"),
                                QStringLiteral("COMMIT")}) {
    SCOPED_TRACE(unlock.toStdString());
    // The result is dropped on purpose: whether the server accepts or refuses the unlocking
    // statement does not matter, as long as the DELETE that follows is still refused.
    fixture_->ErrorOf(unlock, QStringLiteral("SERVER"));
    EXPECT_TRUE(fixture_->ErrorOf(QStringLiteral("DELETE FROM plain"), QStringLiteral("SERVER"))
                    .contains(QStringLiteral("read-only transaction")));
  }
  EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) || '/' || sum(id) FROM plain")), before);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'newer'")),
            QStringLiteral("0"));
  // The same text through the CSV of --query.
  QString message;
  // If nothing is thrown, message stays empty and the check below fails.
  try {
    Csv(Access(), QStringLiteral("DELETE FROM plain"));
  } catch (const db::DatabaseError& error) {
    message = error.Message();
  }
  EXPECT_TRUE(message.contains(QStringLiteral("cannot execute DELETE in a read-only transaction")))
      << message.toStdString();
  EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) || '/' || sum(id) FROM plain")), before);
}

TEST_F(PostgresSession, NumbersKeepEveryDigitAndMoneyReadsInAnyLocale) {
  db::EngineAccess& access = Access();
  access.CloseQuery();
  access.SetQueryDatabase(QStringLiteral("SERVER"));
  access.SetQueryText({QStringLiteral("SELECT betrag, geld FROM \"Kunden\" ORDER BY 1 DESC")});
  access.OpenQuery();
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("12345678901234567.89"));
  // Both sides are doubles here, so this compares the nearest double. The check of the text above
  // is the one that proves the digits.
  EXPECT_EQ(access.ColumnNumber(0), 12345678901234567.89);
  EXPECT_EQ(access.ColumnText(1), QStringLiteral("1234.50"));
  // Added on the server, exactly, then made a double.
  EXPECT_EQ(access.ColumnSum(0), 12345678901234571.14);
  // In descending order the rows are 12345678901234567.89, 10.50 and -7.25, so two steps from the
  // first lead to the negative one.
  access.MoveBy(2);
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("-7.25"));
  EXPECT_EQ(access.ColumnNumber(1), -7.25);
  access.CloseQuery();

  EXPECT_EQ(Csv(access, QStringLiteral("SELECT betrag, geld FROM \"Kunden\" ORDER BY 1 DESC")),
            QStringLiteral("betrag,geld\r\n12345678901234567.89,1234.5\r\n10.50,0.1\r\n"
                           "-7.25,-7.25\r\n"))
      << "a numeric(20,2) keeps its scale; money is the number itself";

  // A database made with German money: "1.234,50 €" on the server's own output.
  try {
    // PostgreSQL applies a setting made by ALTER DATABASE to sessions that start later. The ones
    // already open keep their own.
    server_->Server().Execute(
        QStringLiteral("ALTER DATABASE %1 SET lc_monetary = 'de_DE.UTF-8'").arg(server_->Name()));
  } catch (const db::DatabaseError& error) {
    GTEST_SKIP() << "the server has no German locale: " << error.Message().toStdString();
  }
  // Proves that the German format is really in force on the server, since without it the check
  // that follows would pass for no reason. The false makes the setting last for the admin session
  // and not just for the transaction.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT set_config('lc_monetary', 'de_DE.UTF-8', false) || "
                                  "' ' || 1234.5::money::text")),
            QStringLiteral("de_DE.UTF-8 1.234,50 €"));
  // A new fixture is needed to get a session that starts under the German setting; the shared one
  // may have connected before it.
  EngineFixture fresh(server_->AliasLines(QStringLiteral("SERVER")));
  const auto rows = fresh.Rows(QStringLiteral("SELECT geld FROM \"Kunden\" ORDER BY 1"),
                               QStringLiteral("SERVER"));
  // Reset before the assertions, because a failed ASSERT leaves the test at once and would leave
  // the setting on the shared database.
  server_->Server().Execute(
      QStringLiteral("ALTER DATABASE %1 RESET lc_monetary").arg(server_->Name()));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], QStringLiteral("-7.25"));
  EXPECT_EQ(rows[2][0], QStringLiteral("1234.50"));
}

TEST_F(PostgresSession, DatesBeforeChristAndInfinityStayWhatTheyAre) {
  const QString csv = Csv(Access(), QStringLiteral("SELECT seit FROM \"Kunden\" ORDER BY 1"));
  // PostgreSQL sorts infinity after every other date, and the year 44 BC before 1999.
  EXPECT_EQ(csv, QStringLiteral("seit\r\n0044-03-15 BC\r\n1999-12-31\r\ninfinity\r\n"));
  const auto rows = fixture_->Rows(QStringLiteral("SELECT seit FROM \"Kunden\" ORDER BY 1"),
                                   QStringLiteral("SERVER"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], QStringLiteral("0044-03-15 BC"));
  // An ordinary date follows the locale that SetUp chose, while the BC date beside it keeps the
  // server's own text.
  EXPECT_EQ(rows[1][0], QStringLiteral("12/31/99"));
  // An export cannot store them as dates: a message, no table.
  db::EngineAccess& access = Access();
  access.SetQueryText({QStringLiteral("SELECT seit FROM \"Kunden\" ORDER BY 1")});
  access.OpenQuery();
  QString message;
  try {
    // The catch takes any standard exception, so the test fixes that the export is refused and not
    // how the refusal is worded.
    access.CopyQueryToTable(db::ExportKind::DBase, fixture_->Dir().Path(), QStringLiteral("OUT"));
  } catch (const std::exception&) {
    message = QStringLiteral("refused");
  }
  EXPECT_EQ(message, QStringLiteral("refused"));
  // A refused export must not leave a half-written table behind.
  EXPECT_FALSE(QFile::exists(fixture_->Dir().File(QStringLiteral("OUT.DBF"))));
}

TEST_F(PostgresSession, HeadingsAndNamesKeepTheirLetterCase) {
  // PostgreSQL folds unquoted names to lower case, so Kunden as written here would look for a
  // table kunden. The query works because the names are spelled and quoted as the server has them,
  // and because NOT = becomes <>.
  const QStringList lines = {QStringLiteral("  SELECT Kunden.Name Kunde,"),
                             QStringLiteral("         Kunden.\"Straße Nr\" \"Haus Nr\","),
                             QStringLiteral("         SUM(Kunden.Betrag) Summe,"),
                             QStringLiteral("         Kunden.KundenNr"),
                             QStringLiteral("    FROM Kunden"),
                             QStringLiteral("   WHERE ((Kunden.KundenNr NOT = 2))"),
                             QStringLiteral("GROUP BY Kunden.Name,"),
                             QStringLiteral("         Kunden.\"Straße Nr\","),
                             QStringLiteral("         Kunden.KundenNr"),
                             QStringLiteral("ORDER BY Kunden.KundenNr ASC")};
  const auto rows = fixture_->Rows(lines, QStringLiteral("SERVER"));
  db::EngineAccess& access = Access();
  // Asked after Rows has run the query through the same EngineAccess, so the columns described are
  // those of that result.
  ASSERT_EQ(access.ResultColumnCount(), 4);
  const QStringList labels = {access.ColumnLabel(0), access.ColumnLabel(1), access.ColumnLabel(2),
                              access.ColumnLabel(3)};
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Kunde"), QStringLiteral("Haus Nr"),
                                 QStringLiteral("Summe"), QStringLiteral("KundenNr")}));
  // Customer 2 is filtered out, which leaves 1 and 3 in that order.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Müller"), QStringLiteral("5"),
                                  QStringLiteral("12345678901234567.89"), QStringLiteral("1")}));
}

TEST_F(PostgresSession, AReportReadsOnlyTheRowsItShows) {
  db::EngineAccess& access = Access();
  access.SetQueryDatabase(QStringLiteral("SERVER"));
  access.SetQueryText({QStringLiteral("SELECT id, amount FROM plain ORDER BY id")});
  access.OpenQuery();
  EXPECT_EQ(access.RecordCount(), 5000);
  // The product 5000 * 5001 = 25005000 still fits an int, and dividing by 100.0 at the end gives
  // 125025 as a double.
  EXPECT_EQ(access.ColumnSum(1), 5000 * 5001 / 2 / 100.0);
  // Moves count from the current row: 4990 steps from id 1 give 4991. After FirstRecord, 250 steps
  // give 251, and 249 back give 2.
  access.MoveBy(4990);
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("4991"));
  access.FirstRecord();
  access.MoveBy(250);
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("251"));
  access.MoveBy(-249);
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("2"));
  // A move past the last row stops at the end, where a column reads as empty text and does not
  // throw.
  access.MoveBy(10000);
  EXPECT_TRUE(access.AtEnd());
  EXPECT_EQ(access.ColumnText(0), QString());
  // Read in order without a count first, as --query does.
  access.CloseQuery();
  access.OpenQuery();
  long long sum = 0;
  int rows = 0;
  for (access.FirstRecord(); !access.AtEnd(); access.NextRecord()) {
    sum += access.ColumnText(0).toLongLong();
    ++rows;
  }
  EXPECT_EQ(rows, 5000);
  EXPECT_EQ(sum, 5000LL * 5001 / 2);
  // A total the server cannot form is added by the caller.
  access.CloseQuery();
  // PostgreSQL has no sum over text, so the server refuses the total. The values 1, 2 and 3 are
  // then added up to 6, and the failed attempt must not harm the open result, which is still
  // counted afterwards.
  access.SetQueryText({QStringLiteral("SELECT id::text AS t FROM plain WHERE id < 4")});
  access.OpenQuery();
  EXPECT_EQ(access.ColumnSum(0), 6);
  EXPECT_EQ(access.RecordCount(), 3);
}

TEST_F(PostgresSession, ASortedResultGivesItsFirstRowsBeforeACursorSortsThemAll) {
  std::shared_ptr<db::PgConnection> connection =
      db::PgConnection::FromConnectionString(QStringLiteral("test"), server_->AdminConninfo());
  // pg_cursors shows the cursors of the session that asks, so this has to run on the same
  // connection as the result under test.
  const auto cursors = [&connection] {
    const db::PgResultPtr result = connection->Execute(
        QStringLiteral("SELECT count(*) FROM pg_cursors WHERE name = 'qdl_rows'"));
    return QString::fromLatin1(PQgetvalue(result.get(), 0, 0)).toInt();
  };
  // Gives -1 for anything but a whole number. No key or id in these statements is negative, so a
  // value of the wrong type shows up as a failure.
  const auto whole = [](const db::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : -1;
  };
  struct Case {
    const char* statement;
    int cursorsAtFirst;
    int keyStep;  // how the key goes from row to row: -1 never up, 1 never down, 0 any way
  };
  // mod(id, 4) gives 1250 rows each key, so tied rows straddle the edge of every window; json has
  // no order and cannot break ties.
  const Case cases[] = {
      {"SELECT mod(id, 4) AS k, id, amount FROM plain ORDER BY k DESC", 0, -1},
      {"SELECT mod(id, 4) AS k, id, CAST('{}' AS json) AS j FROM plain ORDER BY 1", 0, 1},
      {"SELECT mod(id, 4) AS k, id, amount FROM plain", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    db::PgCursorResult rows(connection, QString::fromUtf8(c.statement));
    ASSERT_TRUE(rows.HasRow(0));
    // Descending keys start at 3 and ascending ones at 0. Without an order the first row is the
    // one inserted first, id 1, whose key is mod(1, 4) = 1.
    EXPECT_EQ(whole(rows.Get(0, 0)), c.keyStep < 0 ? 3 : c.keyStep > 0 ? 0 : 1);
    // A sorted result has opened no cursor for its first rows, while an unsorted one has, as there
    // is no sort to put off.
    EXPECT_EQ(cursors(), c.cursorsAtFirst);
    std::set<std::int64_t> ids;
    // Keeps the ids of the first rows as they came before the cursor existed, to compare them with
    // what the cursor gives for the same positions.
    std::vector<std::int64_t> first;
    std::int64_t key = whole(rows.Get(0, 0));
    int count = 0;
    for (; rows.HasRow(count); ++count) {
      ids.insert(whole(rows.Get(count, 1)));
      if (count < 250)
        first.push_back(whole(rows.Get(count, 1)));
      const std::int64_t next = whole(rows.Get(count, 0));
      // Going down from 3 to 2 gives (2 - 3) * -1 = 1, which passes; a step up would give -1. With
      // keyStep 0 the product is 0 and any order passes.
      EXPECT_GE((next - key) * c.keyStep, 0) << count;
      key = next;
    }
    EXPECT_EQ(count, 5000);
    // Together with the count this shows that no row was lost or read twice where one way of
    // reading hands over to the other. Tied keys make that easy to get wrong.
    EXPECT_EQ(ids.size(), 5000u);
    EXPECT_EQ(cursors(), 1);
    EXPECT_EQ(rows.RowCount(), 5000);
    EXPECT_EQ(rows.ColumnTotal(1), 5000.0 * 5001 / 2);
    // Back to the start: now from the cursor, the rows the first window gave.
    for (int row = 0; row < static_cast<int>(first.size()); ++row)
      EXPECT_EQ(whole(rows.Get(row, 1)), first[row]) << row;
  }
}

TEST_F(PostgresSession, TheLastRowsOfASortedResultComeWithoutTheCursorAndAgreeWithIt) {
  const auto connect = [] {
    return db::PgConnection::FromConnectionString(QStringLiteral("test"), server_->AdminConninfo());
  };
  std::shared_ptr<db::PgConnection> connection = connect();
  // A second session, because the cursor has a fixed name. The reference result can open its own
  // without clashing with the one under test or being counted by cursors().
  std::shared_ptr<db::PgConnection> reference = connect();
  const auto cursors = [&connection] {
    const db::PgResultPtr result = connection->Execute(
        QStringLiteral("SELECT count(*) FROM pg_cursors WHERE name = 'qdl_rows'"));
    return QString::fromLatin1(PQgetvalue(result.get(), 0, 0)).toInt();
  };
  // Joins the cells of a row into one text, so that a mismatch in any column shows in a single
  // comparison.
  const auto text = [](const db::PgCursorResult& rows, int row) {
    QStringList cells;
    for (int column = 0; column < static_cast<int>(rows.Columns().size()); ++column)
      cells << db::ValueText(rows.Get(row, column), db::TypeCode::String);
    return cells.join(QLatin1Char('|'));
  };
  // Ties across every edge, NULLs at either end, a column of no order beside the keys.
  const char* const statements[] = {
      "SELECT mod(id, 4) AS k, id, amount FROM plain ORDER BY k DESC",
      "SELECT nullif(mod(id, 5), 0) AS k, id FROM plain ORDER BY k",
      "SELECT nullif(mod(id, 5), 0) AS k, id FROM plain ORDER BY k DESC NULLS LAST, abs(id - 2500)",
      "SELECT mod(id, 4) AS k, id / 2 AS half, CAST('{}' AS json) AS j FROM plain ORDER BY 1",
  };
  for (const char* statement : statements) {
    SCOPED_TRACE(statement);
    // The rows as the cursor reads them all, in order.
    std::vector<QString> expected;
    {
      db::PgCursorResult whole(reference, QString::fromUtf8(statement));
      for (int row = 0; whole.HasRow(row); ++row)
        expected.push_back(text(whole, row));
    }
    ASSERT_EQ(expected.size(), 5000u);
    db::PgCursorResult rows(connection, QString::fromUtf8(statement));
    // Asked before any page is read, so the distance of a row from the end is known: row 4999 is
    // the first one counted from there.
    ASSERT_EQ(rows.RowCount(), 5000);
    // The last page, the one before it, then the first again: no cursor.
    for (const auto& [from, to] : {std::pair{4960, 5000}, {4900, 4960}, {0, 40}, {4999, 5000}}) {
      for (int row = from; row < to; ++row)
        EXPECT_EQ(text(rows, row), expected[static_cast<size_t>(row)]) << row;
    }
    // Rows count from 0, so 5000 is one past the last.
    EXPECT_FALSE(rows.HasRow(5000));
    EXPECT_EQ(cursors(), 0);
    // A page in the middle, and the last row again.
    for (int row = 2480; row < 2520; ++row)
      EXPECT_EQ(text(rows, row), expected[static_cast<size_t>(row)]) << row;
    // The last row must stay the same after the jump to the middle, whichever way it is now read.
    EXPECT_EQ(text(rows, 4999), expected.back());
  }
}

TEST_F(PostgresSession, OtherStatementsWhileAResultIsOpenLeaveItReadable) {
  db::EngineAccess& access = Access();
  access.SetQueryDatabase(QStringLiteral("SERVER"));
  access.SetQueryText({QStringLiteral("SELECT id FROM plain ORDER BY id")});
  access.OpenQuery();
  // An error inside a PostgreSQL transaction aborts it, and an ordinary cursor goes with it. The
  // lookup that fails here must therefore not take the open result along.
  EXPECT_THROW(access.OpenFieldDefinitions(QStringLiteral("SERVER"), QStringLiteral("nosuch")),
               db::DatabaseError);
  // The name in capitals finds the table plain, with its two columns.
  EXPECT_EQ(access.OpenFieldDefinitions(QStringLiteral("SERVER"), QStringLiteral("PLAIN")).size(),
            2u);
  // Goes far beyond the first rows, so the result has to be still readable on the server and not
  // just in what was fetched before the failure.
  access.MoveBy(4000);
  EXPECT_EQ(access.ColumnText(0), QStringLiteral("4001"));
  EXPECT_EQ(access.RecordCount(), 5000);
}

TEST_F(PostgresSession, ALostConnectionIsMadeAgainOnce) {
  // Ends the sessions by database and application name, so a session of the shared fixture that is
  // open goes too. It runs on the Server() connection, which has to survive it.
  const auto kill = [] {
    server_->Server().Execute(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                       "WHERE datname = $1 AND application_name = 'quendel'"),
        {server_->Name()});
  };
  EngineFixture own(server_->AliasLines(QStringLiteral("SERVER")));
  const QString count = QStringLiteral("SELECT count(*) FROM plain");
  ASSERT_EQ(own.Rows(count, QStringLiteral("SERVER")), (std::vector<QStringList>{{"5000"}}));
  kill();
  // The caller sees no error: the dead connection is replaced and the statement gives its rows.
  EXPECT_EQ(own.Rows(count, QStringLiteral("SERVER")), (std::vector<QStringList>{{"5000"}}));

  // A server that stops during a query and takes no new connections: its words about the
  // lost one, then one try to connect for the next query.
  server_->Server().Execute(
      QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(server_->Name()));
  // The statement ends its own session while it runs, and the database now takes no new one, so
  // connecting again cannot hide the loss.
  const QString message = own.ErrorOf(
      QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())"), QStringLiteral("SERVER"));
  const QString again = own.ErrorOf(count, QStringLiteral("SERVER"));
  // Connections are allowed again before anything is checked, so a failed check leaves the
  // database usable for other tests.
  server_->Server().Execute(
      QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(server_->Name()));
  EXPECT_TRUE(message.startsWith(QStringLiteral("PostgreSQL (alias SERVER):")))
      << message.toStdString();
  // libpq's own words follow the messages locale; the tests also run under German, French and
  // Russian ones.
  const QString messages = QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr));
  if (messages.startsWith(QLatin1Char('C')) || messages.startsWith(QLatin1String("en"))) {
    EXPECT_TRUE(message.contains(QStringLiteral("connection"))) << message.toStdString();
  }
  // The function name stands in the statement that was sent, so the message has to quote the
  // statement along with the failure.
  EXPECT_TRUE(message.contains(QStringLiteral("pg_terminate_backend"))) << message.toStdString();
  EXPECT_TRUE(again.startsWith(QStringLiteral("Cannot connect to the PostgreSQL database")))
      << again.toStdString();
  // The refused attempt is not remembered: once the database accepts connections, the next query
  // connects again.
  EXPECT_EQ(own.Rows(count, QStringLiteral("SERVER")), (std::vector<QStringList>{{"5000"}}));
}

TEST(ServerStatement, AliasesQuotedAndNamesSpelledAsTheServerHasThem) {
  // Stands in for the server's catalog and gives the same names whatever it is asked for. Betrag
  // is missing from them, so the first case leaves it unquoted.
  const db::ServerNames names = [](const QStringList&) {
    return QStringList{QStringLiteral("Kunden"), QStringLiteral("Name"), QStringLiteral("state"),
                       QStringLiteral("Straße Nr")};
  };
  struct Case {
    const char* sql;
    const char* server;
  };
  // State needs no quotes because lower case is what PostgreSQL makes of it anyway. The CASE
  // statement guards against taking a keyword such as END or NULL for an alias, and the last one
  // keeps doubled quotes inside a name.
  const Case cases[] = {
      {"SELECT Kunden.Name Kunde, SUM(Kunden.Betrag) Summe FROM Kunden",
       "SELECT \"Kunden\".\"Name\" \"Kunde\", SUM(\"Kunden\".Betrag) \"Summe\" FROM \"Kunden\""},
      {"SELECT k.State AS Land, \"straße nr\" FROM kunden k WHERE k.state NOT = 'CA'",
       "SELECT k.State AS \"Land\", \"Straße Nr\" FROM \"Kunden\" k WHERE k.state <> 'CA'"},
      {"SELECT CASE WHEN a IS NULL THEN 1 ELSE 2 END, b IS NULL, COUNT(*) n FROM t",
       "SELECT CASE WHEN a IS NULL THEN 1 ELSE 2 END, b IS NULL, COUNT(*) \"n\" FROM t"},
      {"SELECT DISTINCT x \"Said \"\"so\"\"\" FROM (SELECT 1 x) q",
       "SELECT DISTINCT x \"Said \"\"so\"\"\" FROM (SELECT 1 \"x\") q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::ServerStatementText(QString::fromUtf8(c.sql), names),
              QString::fromUtf8(c.server));
  }
  // Without the server's names only aliases and NOT = change.
  EXPECT_EQ(db::ServerStatementText(QStringLiteral("SELECT Kunden.Name Kunde FROM Kunden")),
            QStringLiteral("SELECT Kunden.Name \"Kunde\" FROM Kunden"));
}

TEST(ServerStatement, TheFinalOrderByGoesForCountingOnly) {
  struct Case {
    const char* sql;
    const char* counted;
  };
  // An ORDER BY inside a string, a quoted name, a window or a subquery is not the final one and
  // stays. After a UNION it belongs to the whole statement and goes. The last statement is
  // returned unchanged, though it does end in an ORDER BY: a text with :: is not taken apart.
  const Case cases[] = {
      {"SELECT a, b FROM t\nORDER BY a ASC,\n         b DESC", "SELECT a, b FROM t"},
      {"SELECT a \"Order\" FROM t WHERE b = 'ORDER BY' order by 1",
       "SELECT a \"Order\" FROM t WHERE b = 'ORDER BY'"},
      {"SELECT a, rank() OVER (ORDER BY b) FROM (SELECT a, b FROM t ORDER BY b) q",
       "SELECT a, rank() OVER (ORDER BY b) FROM (SELECT a, b FROM t ORDER BY b) q"},
      {"SELECT a FROM t UNION SELECT a FROM u ORDER BY a", "SELECT a FROM t UNION SELECT a FROM u"},
      // The order chooses the rows: the statement stays whole.
      {"SELECT a FROM t ORDER BY a LIMIT 10", "SELECT a FROM t ORDER BY a LIMIT 10"},
      {"SELECT a FROM t ORDER BY a OFFSET 5", "SELECT a FROM t ORDER BY a OFFSET 5"},
      {"SELECT a FROM t ORDER BY a FETCH FIRST 3 ROWS ONLY",
       "SELECT a FROM t ORDER BY a FETCH FIRST 3 ROWS ONLY"},
      {"SELECT a FROM t ORDER BY a FOR UPDATE", "SELECT a FROM t ORDER BY a FOR UPDATE"},
      {"SELECT a FROM t", "SELECT a FROM t"},
      {"SELECT a::text FROM t ORDER BY a", "SELECT a::text FROM t ORDER BY a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::WithoutFinalOrderBy(QString::fromUtf8(c.sql)), QString::fromUtf8(c.counted));
  }
}

TEST(ServerStatement, TheBareStatementEndsAtItsLastWord) {
  struct Case {
    const char* sql;
    const char* bare;
  };
  // Semicolons, blanks and comments go from the end only; leading blanks stay, and so does a
  // semicolon inside a string. A comment left at the end would swallow whatever is appended on the
  // same line.
  const Case cases[] = {
      {"SELECT a FROM t;", "SELECT a FROM t"},
      {"  SELECT a FROM t ; ;\n", "  SELECT a FROM t"},
      {"SELECT a FROM t ORDER BY a -- by a\n", "SELECT a FROM t ORDER BY a"},
      {"SELECT a FROM t ORDER BY a; -- by a", "SELECT a FROM t ORDER BY a"},
      {"SELECT ';' FROM t -- ;", "SELECT ';' FROM t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::BareStatement(QString::fromUtf8(c.sql)), QString::fromUtf8(c.bare));
  }
}

TEST(ServerStatement, ALimitOutsideParenthesesChoosesTheRows) {
  struct Case {
    const char* sql;
    bool chooses;
  };
  // LIMIT, OFFSET, FETCH and FOR count only at the outer level, so the one inside the subquery and
  // the one inside the string give false.
  const Case cases[] = {
      {"SELECT a FROM t", false},
      {"SELECT a FROM t ORDER BY a", false},
      {"SELECT a FROM (SELECT a FROM t LIMIT 5) q", false},
      {"SELECT a FROM t WHERE b = 'LIMIT 5'", false},
      {"SELECT a FROM t LIMIT 5", true},
      {"SELECT a FROM t ORDER BY a LIMIT 5 OFFSET 2", true},
      {"SELECT a FROM t OFFSET 2", true},
      {"SELECT a FROM t FETCH FIRST 3 ROWS ONLY", true},
      {"SELECT a FROM t FOR UPDATE", true},
      // Unread: no order is put around it.
      {"SELECT a::text FROM t", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::ChoosesItsRows(QString::fromUtf8(c.sql)), c.chooses);
  }
}

TEST(ServerStatement, TheFinalOrderReversedPutsEveryKeyAndItsNullsTheOtherWay) {
  struct Case {
    const char* sql;
    const char* reversed;  // empty: none
  };
  // Keys without NULLS need no addition: PostgreSQL puts NULLs last for ASC and first for DESC, so
  // turning the direction moves them as well. An explicit NULLS FIRST or LAST has to be turned by
  // hand. USING names an operator instead of a direction, so that statement has no reversed form.
  const Case cases[] = {
      {"SELECT a, b FROM t ORDER BY a", "SELECT a, b FROM t\nORDER BY a DESC"},
      {"SELECT a, b FROM t\nORDER BY a ASC,\n  b DESC, 1, 2",
       "SELECT a, b FROM t\nORDER BY a DESC, b ASC, 1 DESC, 2 DESC"},
      {"SELECT a FROM t ORDER BY a NULLS FIRST, b DESC NULLS LAST",
       "SELECT a FROM t\nORDER BY a DESC NULLS LAST, b ASC NULLS FIRST"},
      {"SELECT a FROM t ORDER BY coalesce(a, b) desc, \"Order\"",
       "SELECT a FROM t\nORDER BY coalesce(a, b) ASC, \"Order\" DESC"},
      {"SELECT a FROM (SELECT a FROM t ORDER BY a) q ORDER BY lower(a) -- by name",
       "SELECT a FROM (SELECT a FROM t ORDER BY a) q\nORDER BY lower(a) DESC"},
      {"SELECT a FROM t", ""},
      {"SELECT a FROM t ORDER BY a LIMIT 5", ""},
      {"SELECT a FROM t ORDER BY a USING <", ""},
      {"SELECT a FROM (SELECT a FROM t ORDER BY a) q", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    const auto reversed = db::WithReversedOrder(QString::fromUtf8(c.sql));
    EXPECT_EQ(reversed.value_or(QString()), QString::fromUtf8(c.reversed));
  }
}

TEST(ServerStatement, AQuotedColumnAliasKeepsItsLetterCase) {
  // The servers' own spelling of the table and its field: lower case on PostgreSQL, capitals
  // on MariaDB; neither may become the heading.
  struct Case {
    const char* server;
    db::NameFolding folding;
    const char* sql;
    const char* sent;
  };
  // With Lower, genre is already what the server makes of the unquoted word, so it stays bare.
  // With None, genre differs from Genre and is replaced by the quoted name, while Name matches
  // exactly and stays as it is.
  const Case cases[] = {
      {"genre,name", db::NameFolding::Lower, "SELECT name AS \"Genre\" FROM genre",
       "SELECT name AS \"Genre\" FROM genre"},
      {"genre,name", db::NameFolding::Lower, "SELECT g.Name \"GENRE\" FROM Genre g",
       "SELECT g.Name \"GENRE\" FROM Genre g"},
      {"Genre,Name", db::NameFolding::None, "SELECT Name AS \"GENRE\" FROM genre",
       "SELECT Name AS \"GENRE\" FROM \"Genre\""},
      {"Genre,Name", db::NameFolding::None,
       "SELECT (SELECT MAX(Name) \"name\" FROM Genre) \"genre\" FROM Genre",
       "SELECT (SELECT MAX(Name) \"name\" FROM Genre) \"genre\" FROM Genre"},
      // A quoted name that is no alias still takes the server's spelling.
      {"Genre,Name", db::NameFolding::None, "SELECT \"name\" FROM \"genre\"",
       "SELECT \"Name\" FROM \"Genre\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // The names are kept in one comma-separated text per case, so none of them may contain a
    // comma.
    const QStringList spelled = QString::fromLatin1(c.server).split(QLatin1Char(','));
    const db::ServerNames names = [&spelled](const QStringList&) { return spelled; };
    EXPECT_EQ(db::ServerStatementText(QString::fromUtf8(c.sql), names, c.folding),
              QString::fromUtf8(c.sent));
  }
}

}  // namespace
}  // namespace qdl::test
