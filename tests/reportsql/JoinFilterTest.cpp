// Tests of join and filter conditions.
#include "platform/Conversion.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlFixture.h"

#include <gtest/gtest.h>
#include <QDate>

namespace qdl {
namespace {

// Checks the WHERE and HAVING text made from the links and filters of a report. The tests fill the
// session with Table, Column, Link and Filter, run BuildJoinConditions or BuildFilterConditions,
// and compare the lines written. Filters in one row are joined by AND, the rows by OR. Server
// tables get the joins once, ahead of all filters; local tables get them again in every OR branch.
// Input that cannot be used shows either as an error result with a message in the prompter or as a
// ConversionError.
class JoinFilterTest : public ::testing::Test, public test::SqlFixture {
 protected:
  // Starts from an empty statement, so a test can call it for server and local tables in turn on
  // the same session and compare both results.
  QStringList Where(bool local) {
    SetLocal(local);
    session.ClearSql();
    EXPECT_TRUE(BuildFilterConditions(session, FilterMode::Where));
    return Lines();
  }
  // The example: CUSTOMER.State = CA and ORDERS.Amount > 100, or CUSTOMER.State = NY.
  void Example() {
    LocalTables();
    Column(1, "CUSTOMER", "State", "State");
    Column(2, "ORDERS", "Amount", "Amount", "Show", "None", 7);
    Filter(1, 1, "0|0|CA|||||");
    Filter(2, 1, "0|2|100|||||");
    // The second argument is the filter row: the two conditions above share row 1 and are joined
    // by AND, this one in row 2 opens an OR branch.
    Filter(1, 2, "0|0|NY|||||");
    Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  }
};

TEST_F(JoinFilterTest, JoinLinesInEachMode) {
  LocalTables();
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  struct Case {
    JoinMode mode;
    bool local;
    const char* line;
  };
  // StartGlobal closes both parentheses, because the joins stand as a finished condition.
  // StartRepeat and Repeat open two and close one; the outer one stays open so that the filters of
  // that branch can follow inside it.
  const Case cases[] = {
      {JoinMode::StartGlobal, false, "   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))"},
      {JoinMode::StartRepeat, true, "   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo)"},
      {JoinMode::Repeat, true, "      OR ((CUSTOMER.CustNo = ORDERS.CustNo)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    session.ClearSql();
    SetLocal(c.local);
    EXPECT_EQ(BuildJoinConditions(session, c.mode), JoinResult::Written);
    EXPECT_EQ(Lines(), QStringList{QString::fromLatin1(c.line)});
  }
  Table(QStringLiteral("ITEMS"), QStringLiteral("C:\\DATA\\ITEMS.TXT"));
  // The word equals is written as =, and a column name with a space is put in double quotes.
  Link(3, "ORDERS.OrderNo", "ITEMS.Order No", "equals");  // rows between may be empty
  session.ClearSql();
  SetLocal(false);
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartGlobal), JoinResult::Written);
  // With two joins the outer parenthesis closes after the last one.
  EXPECT_EQ(Lines(), (QStringList{"   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo)",
                                  "     AND (ORDERS.OrderNo = ITEMS.\"Order No\"))"}));
}

TEST_F(JoinFilterTest, TablesMustBeLinkedAndLinksComplete) {
  Table(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  // A single table needs no link, so the result is None and not an error; the second table added
  // next makes a link necessary.
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartRepeat), JoinResult::None);
  Table(QStringLiteral("ORDERS"), QStringLiteral("C:\\DATA\\ORDERS.DB"));
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartRepeat), JoinResult::Error);
  // One space in a link cell counts as missing. The next Link call overwrites the same row to test
  // the other side.
  Link(4, "CUSTOMER.CustNo", " ");
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartRepeat), JoinResult::Error);
  Link(4, " ", "ORDERS.CustNo");
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartRepeat), JoinResult::Error);
  EXPECT_EQ(
      prompter.Messages(),
      (QStringList{
          "ERROR: The table CUSTOMER must be linked to another Table, or dropped from the report.",
          "ERROR: CUSTOMER.CustNo is missing its Right Table Link.",
          "ERROR: ORDERS.CustNo is missing its left Table Link."}));
  // None of the refused builds may leave part of a clause behind.
  EXPECT_TRUE(Lines().isEmpty());
  // 19 more tables on top of CUSTOMER and ORDERS make 21, one over the limit.
  for (int i = 0; i < 19; ++i)
    Table(QStringLiteral("T%1").arg(i), QStringLiteral("C:\\T%1.DB").arg(i));
  EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartGlobal), JoinResult::Error);
  EXPECT_EQ(prompter.Messages().last(),
            QStringLiteral("ERROR: The maximum of 20 tables has been exceeded in this report."));
}

// A link word from a hand-edited report file goes into the line only when it is a comparison.
TEST_F(JoinFilterTest, LinkWordsOtherThanComparisonsAreRefused) {
  LocalTables();
  SetLocal(false);
  struct Case {
    const char* word;
    const char* line;  // nullptr: refused
  };
  // EQUALS is translated to = with a space on each side, whatever its letter case. A comparison
  // sign is copied as typed, so " >= " brings its own spaces and <> stands without them. A word
  // that merely begins with a comparison is refused as a whole.
  const Case cases[] = {
      {"EQUALS", "   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))"},
      {" >= ", "   WHERE ((CUSTOMER.CustNo >= ORDERS.CustNo))"},
      {"<>", "   WHERE ((CUSTOMER.CustNo<>ORDERS.CustNo))"},
      {" = 1) OR (1 = ", nullptr},
      {" = ORDERS.CustNo; DROP TABLE x; --", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    session.ClearSql();
    // The message list is compared as a whole below, so messages of the case before must be gone.
    prompter.ClearLog();
    Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo", QString::fromLatin1(c.word));
    if (c.line != nullptr) {
      EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartGlobal), JoinResult::Written);
      EXPECT_EQ(Lines(), QStringList{QString::fromLatin1(c.line)});
      EXPECT_TRUE(prompter.Messages().isEmpty());
    } else {
      EXPECT_EQ(BuildJoinConditions(session, JoinMode::StartGlobal), JoinResult::Error);
      EXPECT_TRUE(Lines().isEmpty());
      // The word is quoted unchanged; the empty one leaves two spaces in a row in the message.
      EXPECT_EQ(prompter.Messages(),
                QStringList{QStringLiteral("ERROR: The link word ") + QString::fromLatin1(c.word) +
                            QStringLiteral(" of CUSTOMER.CustNo is not a comparison.")});
    }
  }
}

TEST_F(JoinFilterTest, WhereClauseForServerTables) {
  Example();
  // The join is closed on its own line and a further pair of parentheses encloses both filter
  // rows. That pair makes the join hold for the NY row too, since AND binds tighter than OR.
  EXPECT_EQ(Where(false),
            (QStringList{"   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))",
                         "     AND (((CUSTOMER.State = 'CA')", "     AND (ORDERS.Amount > 100))",
                         "      OR ((CUSTOMER.State = 'NY')))"}));
}

TEST_F(JoinFilterTest, WhereClauseForLocalTablesRepeatsTheJoins) {
  Example();
  // Same data as for server tables, but each OR branch is complete in itself. If the join were
  // missing from the second branch, the NY customers would be combined with every order.
  EXPECT_EQ(Where(true),
            (QStringList{"   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo)",
                         "     AND (CUSTOMER.State = 'CA')", "     AND (ORDERS.Amount > 100))",
                         "      OR ((CUSTOMER.CustNo = ORDERS.CustNo)",
                         "     AND (CUSTOMER.State = 'NY'))"}));
}

// BLANK becomes a separate Is Null test, because neither = nor IN matches a null. It still counts
// as an entry: CA with BLANK gives IN('CA'), while an empty slot before CA is not counted and
// gives = 'CA'. The word space is written as a literal of one blank.
TEST_F(JoinFilterTest, SingleConditions) {
  Table(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  // The word today in a filter is replaced by the current date, so the expected text has to be
  // computed in the same format.
  const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yy"));
  struct Case {
    const char* field;
    int type;
    const char* record;
    QString line;
  };
  // The second number of a record selects the operator. With 0 one value gives = and several give
  // IN; 1 gives BETWEEN, 3 gives >= and 6 gives LIKE, while 7, 8 and 9 are the negated forms of 0,
  // 1 and 6. LIKE takes no list, so %Inc% and %Ltd% become two conditions joined by OR. The Active
  // column also repeats the comparison instead of using IN.
  const Case cases[] = {
      {"State", 1, "0|0|CA|NY|TX|||", "   WHERE ((CUSTOMER.State IN('CA', 'NY', 'TX')))"},
      {"State", 1, "0|0|CA|BLANK||||",
       "   WHERE ((CUSTOMER.State IN('CA') OR CUSTOMER.State Is Null))"},
      {"State", 1, "0|0|BLANK|||||", "   WHERE ((CUSTOMER.State Is Null))"},
      {"Amount", 7, "0|1|10|20||||", "   WHERE ((CUSTOMER.Amount BETWEEN 10 AND 20))"},
      {"Company", 1, "0|6|%Inc%|%Ltd%||||",
       "   WHERE ((CUSTOMER.Company LIKE '%Inc%' OR CUSTOMER.Company LIKE '%Ltd%'))"},
      {"State", 1, "0|7|CA|||||", "   WHERE ((CUSTOMER.State NOT = 'CA'))"},
      {"State", 1, "0|7|CA|NY||||", "   WHERE ((CUSTOMER.State NOT IN('CA', 'NY')))"},
      {"Amount", 7, "0|8|1|5||||", "   WHERE ((CUSTOMER.Amount NOT BETWEEN 1 AND 5))"},
      {"Company", 1, "0|9|%Inc%|||||", "   WHERE ((CUSTOMER.Company NOT LIKE '%Inc%'))"},
      {"Active", 5, "0|0|T|F||||", "   WHERE ((CUSTOMER.Active = 'T' OR CUSTOMER.Active = 'F'))"},
      {"Since", 9, "0|3|today|||||", "   WHERE ((CUSTOMER.Since >= '" + today + "'))"},
      {"Name", 1, "0|0|space|||||", "   WHERE ((CUSTOMER.Name = ' '))"},
      // One blank typed is skipped as blank: no value, and the engine refuses the empty condition.
      {"Name", 1, "0|0| |||||", "   WHERE (())"},
      // The field and operator go before the first value written.
      {"State", 1, "0|0|BLANK|CA||||",
       "   WHERE ((CUSTOMER.State IN('CA') OR CUSTOMER.State Is Null))"},
      {"State", 1, "0|0||CA||||", "   WHERE ((CUSTOMER.State = 'CA'))"},
      // A quote inside a value is doubled: a hand-edited record cannot end its literal.
      {"State", 1, "0|0|CA') OR ('1'='1|||||",
       "   WHERE ((CUSTOMER.State = 'CA'') OR (''1''=''1'))"},
      {"Name", 1, "0|7|O'Brien|D'Arcy||||",
       "   WHERE ((CUSTOMER.Name NOT IN('O''Brien', 'D''Arcy')))"},
      {"Company", 1, "0|6|%'%|||||", "   WHERE ((CUSTOMER.Company LIKE '%''%'))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    // Each case overwrites column 1 and its filter in row 1, so the clause holds the condition of
    // that case alone.
    Column(1, "CUSTOMER", QString::fromLatin1(c.field), QString::fromLatin1(c.field), "Show",
           "None", c.type);
    Filter(1, 1, QString::fromLatin1(c.record));
    EXPECT_EQ(Where(true), QStringList{c.line}) << c.record;
  }
}

// A value a number column or an aggregate writes without quotes is SQL text: a report file's
// filter record there holds a number, or a text the user quoted, or it is refused.
TEST_F(JoinFilterTest, AnUnquotedValueIsANumberOrAQuotedText) {
  Table(QStringLiteral("ORDERS"), QStringLiteral(":SALES:ORDERS"));
  struct Case {
    const char* show;
    const char* record;
    FilterMode mode;
    const char* line;  // nullptr: refused
  };
  // Written without quotes, 1 OR 1=1 would turn the condition into Amount > 1 OR 1=1, which is
  // true for every row. 'A''B' passes because its inner quote is doubled, making it one literal;
  // 'a' OR 'b'='b' also begins and ends with a quote but has single ones between. Signs, exponents
  // and a point at either end are accepted as numbers. The word today is not replaced for this
  // column type and is refused like other text.
  const Case cases[] = {
      {"Show", "0|2|-1.5e3|||||", FilterMode::Where, "   WHERE (((ORDERS.Amount > -1.5e3)))"},
      {"Show", "0|0|5|.5|7.||||", FilterMode::Where, "   WHERE (((ORDERS.Amount IN(5, .5, 7.))))"},
      {"Maximum", "0|0|'A''B'|||||", FilterMode::Having,
       "  HAVING ((MAX(ORDERS.Amount) = 'A''B'))"},
      {"Show", "0|2|1 OR 1=1|||||", FilterMode::Where, nullptr},
      {"Show", "0|0|5) OR (ORDERS.Amount > 0|||||", FilterMode::Where, nullptr},
      {"Sum", "0|2|0) OR (1=1|||||", FilterMode::Having, nullptr},
      {"Sum", "0|2|(SELECT 1)|||||", FilterMode::Having, nullptr},
      {"Show", "0|0|'a' OR 'b'='b'|||||", FilterMode::Where, nullptr},
      {"Show", "0|2|1--|||||", FilterMode::Where, nullptr},
      {"Show", "0|0|today|||||", FilterMode::Where, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Column(1, "ORDERS", "Amount", "Amount", QString::fromLatin1(c.show), "None", 7);
    Filter(1, 1, QString::fromLatin1(c.record));
    SetLocal(false);
    session.ClearSql();
    if (c.line == nullptr) {
      // Here the refusal is an exception, not a false result with a message in the prompter.
      EXPECT_THROW(BuildFilterConditions(session, c.mode), ConversionError);
    } else {
      ASSERT_TRUE(BuildFilterConditions(session, c.mode));
      EXPECT_EQ(Lines(), QStringList{QString::fromLatin1(c.line)});
    }
  }
}

TEST_F(JoinFilterTest, HiddenColumnsFilterAndAggregatesGoToHaving) {
  Table(QStringLiteral("ORDERS"), QStringLiteral(":SALES:ORDERS"));
  Column(1, "ORDERS", "Amount", "Amount", "Sum", "None", 7);
  // SQL applies WHERE before it forms groups, so a condition on a sum can stand only in HAVING.
  // The same filter is therefore left out of the WHERE lines and appears in the second build.
  Filter(1, 1, "0|2|1000|||||");
  Column(2, "ORDERS", "ShipVia", "ShipVia", "Hide");
  // This is the first row that has something for the WHERE clause, so it must start with WHERE and
  // not with OR, although its number is 3.
  Filter(2, 3, "0|0|UPS|||||");
  EXPECT_EQ(Where(false), (QStringList{"   WHERE (((ORDERS.ShipVia = 'UPS')))"}));
  session.ClearSql();
  ASSERT_TRUE(BuildFilterConditions(session, FilterMode::Having));
  EXPECT_EQ(Lines(), QStringList{"  HAVING ((SUM(ORDERS.Amount) > 1000))"});
}

TEST_F(JoinFilterTest, FiltersOneAndThreeWithTwoEmpty) {
  Table(QStringLiteral("CUSTOMER"), QStringLiteral(":SALES:CUSTOMER"));
  Column(1, "CUSTOMER", "State", "State");
  Filter(1, 1, "0|0|CA|||||");
  Filter(1, 3, "0|0|NY|||||");
  // The empty row 2 is skipped without leaving an empty branch. The server form has one more pair
  // of parentheses around all rows than the local form below.
  EXPECT_EQ(Where(false), (QStringList{"   WHERE (((CUSTOMER.State = 'CA'))",
                                       "      OR ((CUSTOMER.State = 'NY')))"}));
  EXPECT_EQ(Where(true), (QStringList{"   WHERE ((CUSTOMER.State = 'CA'))",
                                      "      OR ((CUSTOMER.State = 'NY'))"}));
}

TEST_F(JoinFilterTest, NoFilters) {
  Table(QStringLiteral("CUSTOMER"), QStringLiteral(":SALES:CUSTOMER"));
  EXPECT_TRUE(Where(false).isEmpty()) << "server tables without links or filters write no WHERE";
  Table(QStringLiteral("ORDERS"), QStringLiteral(":SALES:ORDERS"));
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  // The local form leaves a parenthesis open for filters; with none to write it must still be
  // closed, which makes both forms equal here.
  EXPECT_EQ(Where(true), QStringList{"   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))"});
  EXPECT_EQ(Where(false), QStringList{"   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))"});
}

TEST_F(JoinFilterTest, FiltersTheEngineCannotRun) {
  LocalTables();
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  struct Case {
    int type;
    const char* table;
    const char* show;
    const char* record;
    FilterMode mode;
    const char* message;
  };
  // The three refusals depend on different things: the data type of the column, a CONTAINS filter
  // (operator 6) on an aggregate, and a column without a table, which is a calculated one.
  const Case cases[] = {
      {14, "CUSTOMER", "Show", "0|0|x|||||", FilterMode::Where,
       "ERROR: Data types of Unknown, Blob and Graphic cannot be queried."},
      {1, "CUSTOMER", "Count", "0|6|%a%|||||", FilterMode::Having,
       "ERROR: The CONTAINS command cannot be used on aggregates and custom expressions."},
      {0, "", "Show", "0|0|5|||||", FilterMode::Where,
       "The database engine does not correctly process search filters on calculated columns when "
       "searching Paradox "
       "and dBase tables.  See \"Troubleshooting Tips and Tricks\" in QDLHELP.HLP for a "
       "workaround."},
  };
  // The last case needs this, as its message is about searching Paradox and dBase tables.
  SetLocal(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    Column(1, QString::fromLatin1(c.table), "Logo", "Logo", QString::fromLatin1(c.show), "None",
           c.type);
    Filter(1, 1, QString::fromLatin1(c.record));
    prompter.ClearLog();
    EXPECT_FALSE(BuildFilterConditions(session, c.mode));
    EXPECT_EQ(prompter.Messages(), QStringList{QString::fromLatin1(c.message)});
  }
  // Puts a usable column back, so that only the operator x is wrong. It is not a number, and the
  // conversion throws instead of reporting through the prompter.
  Column(1, "CUSTOMER", "State", "State");
  Filter(1, 1, "0|x|CA|||||");
  EXPECT_THROW(BuildFilterConditions(session, FilterMode::Where), ConversionError);
}

}  // namespace
}  // namespace qdl
