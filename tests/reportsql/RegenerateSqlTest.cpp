// Tests of regenerating and running the SQL view.
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "reportsql/RegenerateSql.h"
#include "reportsql/SqlFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Takes whole report definitions through RegenerateSql and checks how far the chain gets: building
// the SQL lines, then opening the query when the second argument is true. Tests choose local or
// server tables first, add columns, filters and links, and then run. The outcome is read from the
// session's lines and status and from what the scripted database and prompter recorded. The
// failing cases show which lines and which status remain when a step stops the chain.
class RegenerateSqlTest : public ::testing::Test, public test::SqlFixture {
 protected:
  // The worked example: State grouped, sorted and filtered to CA; the sum of Amount.
  void Example() {
    Column(1, "CUSTOMER", "State", "State", "Group", "A-Z");
    Filter(1, 1, "0|0|CA|||||");
    Column(2, "ORDERS", "Amount", "Total Amount", "Sum", "None", 7);
    Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  }
  // Collects the status texts in the order they are set. Call it before the run to be watched, as
  // earlier changes are not recorded.
  void StatusLog() {
    QObject::connect(&session, &ReportSession::StatusChanged,
                     [this] { statuses.append(session.Status()); });
  }
  QStringList statuses;
};

TEST_F(RegenerateSqlTest, LocalWorkedExample) {
  LocalTables();
  Example();
  RegenerateSql(session, false);
  // Local SQL puts the table name before a quoted alias, names each table by its quoted path and
  // keeps link and filter inside one pair of brackets. State has no alias because its heading
  // equals the field name.
  EXPECT_EQ(
      Lines(),
      (QStringList{
          "  SELECT CUSTOMER.State,", "         SUM(ORDERS.Amount) ORDERS.\"Total Amount\"",
          "    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER,", "         \"C:\\DATA\\ORDERS.DB\" ORDERS",
          "   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo)", "     AND (CUSTOMER.State = 'CA'))",
          "GROUP BY CUSTOMER.State", "ORDER BY CUSTOMER.State ASC"}));
  EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QStringLiteral("Y"));
  // The tables are found by their paths, so the query is given no database name.
  EXPECT_EQ(database.QueryDatabase(), QString());
  EXPECT_EQ(database.OpenCount(), 0);
}

TEST_F(RegenerateSqlTest, ServerWorkedExampleRuns) {
  ServerTables();
  Example();
  StatusLog();
  // Any page but 1 will do: the run must be seen to put the box back to the first page.
  session.SetPageBox(QStringLiteral("4"));
  int scrolls = 0;
  QObject::connect(&session, &ReportSession::PreviewScrollReset, [&scrolls] { ++scrolls; });
  RegenerateSql(session, true);
  const QStringList expected = {"  SELECT CUSTOMER.State,",
                                "         SUM(ORDERS.Amount) \"Total Amount\"",
                                "    FROM CUSTOMER,",
                                "         ORDERS",
                                "   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))",
                                "     AND (((CUSTOMER.State = 'CA')))",
                                "GROUP BY CUSTOMER.State",
                                "ORDER BY CUSTOMER.State ASC"};
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(database.QueryDatabase(), QStringLiteral("SALES"));
  // The query gets the very lines the view shows.
  EXPECT_EQ(database.QueryText(), expected);
  EXPECT_TRUE(database.QueryIsOpen());
  EXPECT_EQ(statuses, (QStringList{"Compiling SQL...", "Searching..."}));
  EXPECT_EQ(session.PageBox(), QStringLiteral("1"));
  EXPECT_EQ(scrolls, 1);
  EXPECT_FALSE(session.SqlModified());
  // Zero means that each start of the busy state was matched by an end.
  EXPECT_EQ(prompter.BusyDepth(), 0);
}

// Laying groups out reads every record; a plain list reads the pages it shows.
TEST_F(RegenerateSqlTest, TheQueryOpensForWhatTheReportReads) {
  struct Case {
    const char* mark;
    db::ReadIntent intent;
  };
  ServerTables();
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  Column(1, "CUSTOMER", "State", "State", "Show", "A-Z");
  for (const Case& test :
       {Case{GroupMark, db::ReadIntent::EveryRecord}, Case{"", db::ReadIntent::Pages}}) {
    SCOPED_TRACE(test.mark);
    // Only this cell differs between the two runs, so the intent can come from nothing but the
    // mark.
    Fields().SetCell(1, FieldRow::Spare, QString::fromLatin1(test.mark));
    RegenerateSql(session, true);
    ASSERT_TRUE(database.QueryIsOpen());
    EXPECT_EQ(database.OpenIntent(), test.intent);
  }
}

TEST_F(RegenerateSqlTest, DefinitionErrorsStopTheChainOnce) {
  LocalTables();  // two tables and no link
  Column(1, "CUSTOMER", "State", "State");
  StatusLog();
  RegenerateSql(session, true);
  // Both tables lack a link, yet only CUSTOMER is reported, because the first error ends the
  // check.
  EXPECT_EQ(prompter.Messages(), QStringList{"ERROR: The table CUSTOMER must be linked to another "
                                             "Table, or dropped from the report."});
  EXPECT_EQ(statuses.last(), QStringLiteral("SQL Error"));
  // The select list and FROM clause were built before the links were checked, and they stay
  // visible without a WHERE.
  EXPECT_EQ(Lines(),
            (QStringList{"  SELECT CUSTOMER.State", "    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER,",
                         "         \"C:\\DATA\\ORDERS.DB\" ORDERS"}));
  EXPECT_EQ(database.OpenCount(), 0);
  EXPECT_FALSE(database.QueryIsOpen());
}

TEST_F(RegenerateSqlTest, QueryErrorsShowTheEnginesMessage) {
  ServerTables();
  Example();
  StatusLog();
  // Must be set before the run, which opens the query itself.
  database.FailOpenWith(QStringLiteral("Unknown column ORDERS.Amount"));
  RegenerateSql(session, true);
  EXPECT_EQ(statuses.last(), QStringLiteral("Query Error"));
  // The engine's text reaches the user unchanged, as the last thing shown.
  EXPECT_EQ(prompter.Log().back(), (test::Interaction{"error", "Unknown column ORDERS.Amount"}));
  EXPECT_FALSE(database.QueryIsOpen());
  // The busy state has to end on the failing path too.
  EXPECT_EQ(prompter.BusyDepth(), 0);
}

TEST_F(RegenerateSqlTest, HandEditsAreAskedAbout) {
  ServerTables();
  Example();
  // Text set from the editor counts as modified, and that is what makes RegenerateSql ask.
  session.SetSqlFromEditor(QStringLiteral("SELECT * FROM CUSTOMER"));
  // Cancel: nothing changes, nothing runs.
  prompter.AnswerYesNoCancel(Answer::Cancel);
  RegenerateSql(session, true);
  EXPECT_EQ(Lines(), QStringList{"SELECT * FROM CUSTOMER"});
  EXPECT_TRUE(session.SqlModified());
  EXPECT_EQ(database.OpenCount(), 0);
  // No: the edited text stays and runs.
  prompter.AnswerYesNoCancel(Answer::No);
  RegenerateSql(session, true);
  // The hand-written line goes to the query as it is; the open count of 1 below is this run's,
  // since Cancel opened nothing.
  EXPECT_EQ(database.QueryText(), QStringList{"SELECT * FROM CUSTOMER"});
  EXPECT_EQ(database.OpenCount(), 1);
  // Yes: rebuilt from the definition.
  prompter.AnswerYesNoCancel(Answer::Yes);
  RegenerateSql(session, false);
  EXPECT_EQ(Lines().first(), QStringLiteral("  SELECT CUSTOMER.State,"));
  // Rebuilding clears the modified mark, so the last run of this test has nothing to ask about.
  EXPECT_FALSE(session.SqlModified());
  EXPECT_EQ(
      prompter.Log().front().text,
      QStringLiteral(
          "Regenerate SQL code from Define Search and Link Tables, overwriting manual changes?"));
  // Enter keeps the hand-written text.
  EXPECT_EQ(prompter.LastDefaultAnswer(), Answer::No);
  // Without edits it rebuilds silently.
  RegenerateSql(session, false);
  // Three questions for the three runs with edits; the fourth run added none.
  EXPECT_EQ(prompter.Log().size(), 3u);
}

TEST_F(RegenerateSqlTest, ADamagedFilterRecordEndsTheRebuild) {
  ServerTables();
  Example();
  // Replaces the filter set by Example. The mark stands where the number of the comparison
  // belongs, so it is no parameter and cannot be read as an integer.
  Filter(1, 1, "0|?|CA|||||");
  StatusLog();
  RegenerateSql(session, true);
  EXPECT_EQ(prompter.Messages(), QStringList{"'?' is not a valid integer value"});
  // Unlike a definition error, this one ends the run without setting a status of its own, so the
  // first one stays.
  EXPECT_EQ(statuses.last(), QStringLiteral("Compiling SQL..."));
  EXPECT_EQ(database.OpenCount(), 0);
}

}  // namespace
}  // namespace qdl
