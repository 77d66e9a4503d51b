// Tests of the select list and the FROM clause.
#include "database/engine/EngineAccess.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlFixture.h"
#include "reportsql/SqlText.h"
#include "support/TempDir.h"

#include <array>

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how report columns and table locations become the select list and the FROM clause,
// calling the builders directly instead of through RegenerateSql. The local setting steers both:
// tests either force it with SetLocal or let DetermineLocalTables work it out from the locations,
// and it must be settled before a builder runs. A builder writes to the session's lines, so a test
// that builds twice clears them in between. On a bad definition the select list returns false and
// leaves a message with the prompter.
class SelectFromTest : public ::testing::Test, public test::SqlFixture {
 protected:
  void ExampleColumns() {
    Column(1, "CUSTOMER", "Company", "Company Name");
    Column(2, "CUSTOMER", "State", "State");
    Column(3, "ORDERS", "Amount", "Amount", "Sum", "None", 7);
  }
};

TEST_F(SelectFromTest, QuotingOfNames) {
  struct Case {
    const char* name;
    const char* quoted;
  };
  // Names with a space and certain words are quoted. The words match whole and by case: Date is
  // quoted but date is not, and Orders is not taken for Order. An empty name and a path without
  // spaces pass through unchanged.
  const Case cases[] = {{"Company Name", "\"Company Name\""},
                        {"Order", "\"Order\""},
                        {"Date", "\"Date\""},
                        {"DateTime", "\"DateTime\""},
                        {"Password", "\"Password\""},
                        {"date", "date"},
                        {"Orders", "Orders"},
                        {"", ""},
                        {"C:\\DATA\\X.DB", "C:\\DATA\\X.DB"}};
  for (const Case& c : cases)
    EXPECT_EQ(QuoteName(QString::fromLatin1(c.name)), QString::fromLatin1(c.quoted)) << c.name;
  QString line = QStringLiteral("x");
  EXPECT_TRUE(AppendAggregate(QStringLiteral("Average"), line));
  // The name of the aggregate matches by case too, and an unknown one leaves the line as it was.
  EXPECT_FALSE(AppendAggregate(QStringLiteral("sum"), line));
  // Only the first call added text. It leaves the bracket open for the caller to close after the
  // field.
  EXPECT_EQ(line, QStringLiteral("xAVG("));
}

TEST_F(SelectFromTest, SelectListWithAndWithoutLocalTables) {
  ExampleColumns();
  SetLocal(true);
  ASSERT_TRUE(BuildSelectList(session));
  // State needs no alias, as heading and field agree. Amount gets one although they agree too,
  // because a sum is not named after its field.
  EXPECT_EQ(Lines(),
            (QStringList{"  SELECT CUSTOMER.Company CUSTOMER.\"Company Name\",",
                         "         CUSTOMER.State,", "         SUM(ORDERS.Amount) Amount"}));
  session.ClearSql();
  SetLocal(false);
  ASSERT_TRUE(BuildSelectList(session));
  // For a server the same alias loses its table name but keeps its quotes.
  EXPECT_EQ(Lines().first(), QStringLiteral("  SELECT CUSTOMER.Company \"Company Name\","));
}

// The alias each heading gets from the engine's facts of each kind of alias: bare where the SQL
// the statement runs in takes it, quoted where it reads a word. The server tests run the same
// headings on each server.
TEST(SelectListKeywords, KeywordHeadingsQuotedWhereTheAliasesSqlReadsAWord) {
  test::TempDir dir;
  // An ODBC alias shows what it talks to through the driver in its connection string. SOURCE gives
  // only a DSN, so its SQL is unknown.
  const QString config = dir.Write(
      QStringLiteral("engine.ini"),
      "[Alias FILES]\nDriver=STANDARD\nPath=/srv/files\n"
      "[Alias LITE]\nDriver=SQLITE\nDatabase=/srv/sales.sqlite\n"
      "[Alias PG]\nDriver=POSTGRES\nDatabase=sales\nHost=db\n"
      "[Alias MARIA]\nDriver=ODBC\nConnectionString=Driver={MariaDB Unicode};Server=db\n"
      "[Alias PSQL]\nDriver=ODBC\nConnectionString=Driver={PostgreSQL Unicode};Servername=db\n"
      "[Alias LITEODBC]\nDriver=ODBC\nConnectionString=Driver={SQLite3};Database=/srv/s.db\n"
      "[Alias SOURCE]\nDriver=ODBC\nDSN=nowhere\n");
  const std::unique_ptr<db::EngineAccess> engine = db::EngineAccess::FromConfigFile(config);
  test::ScriptedPrompter prompter;
  ReportSession session(*engine, prompter);
  InitDefinition(session.Definition());
  // The places of the tables: a path, then an alias of each kind.
  const char* const places[] = {"C:\\DATA\\CUSTOMER.DB", ":FILES:CUSTOMER", ":LITE:CUSTOMER",
                                ":PG:CUSTOMER",          ":MARIA:CUSTOMER", ":PSQL:CUSTOMER",
                                ":LITEODBC:CUSTOMER",    ":SOURCE:CUSTOMER"};
  struct Case {
    const char* heading;
    // local path, STANDARD, SQLITE, POSTGRES, ODBC: MariaDB, psqlODBC, SQLite, unknown source
    std::array<const char*, 8> aliases;
  };
  // PG and PSQL expect the same alias in every row, while LITE and LITEODBC differ at Limit and
  // Key, which only the ODBC one quotes. The unknown source quotes each heading that at least one
  // other place quotes. In the first two columns a quoted alias carries the table name and a bare
  // one does not.
  const Case cases[] = {
      {"Desc",
       {"CUSTOMER.\"Desc\"", "CUSTOMER.\"Desc\"", "\"Desc\"", "\"Desc\"", "\"Desc\"", "\"Desc\"",
        "\"Desc\"", "\"Desc\""}},
      {"Group",
       {"CUSTOMER.\"Group\"", "CUSTOMER.\"Group\"", "\"Group\"", "\"Group\"", "\"Group\"",
        "\"Group\"", "\"Group\"", "\"Group\""}},
      {"group",
       {"CUSTOMER.\"group\"", "CUSTOMER.\"group\"", "\"group\"", "\"group\"", "\"group\"",
        "\"group\"", "\"group\"", "\"group\""}},
      {"Select",
       {"CUSTOMER.\"Select\"", "CUSTOMER.\"Select\"", "\"Select\"", "\"Select\"", "\"Select\"",
        "\"Select\"", "\"Select\"", "\"Select\""}},
      {"Limit",
       {"Limit", "Limit", "Limit", "\"Limit\"", "\"Limit\"", "\"Limit\"", "\"Limit\"",
        "\"Limit\""}},
      {"Key", {"Key", "Key", "Key", "Key", "\"Key\"", "Key", "\"Key\"", "\"Key\""}},
      {"Lines", {"Lines", "Lines", "Lines", "Lines", "\"Lines\"", "Lines", "Lines", "\"Lines\""}},
      {"Interval",
       {"Interval", "Interval", "Interval", "Interval", "\"Interval\"", "Interval", "Interval",
        "\"Interval\""}},
      {"Year", {"Year", "Year", "Year", "\"Year\"", "Year", "\"Year\"", "Year", "\"Year\""}},
      {"Amount", {"Amount", "Amount", "Amount", "Amount", "Amount", "Amount", "Amount", "Amount"}},
      {"Selected",
       {"Selected", "Selected", "Selected", "Selected", "Selected", "Selected", "Selected",
        "Selected"}},
  };
  // Builds a report of one column in the shared session and returns just the alias from its SELECT
  // line. The definition is cleared first so that no table or cell of the previous call takes
  // part.
  const auto aliasOf = [&](const char* place, const char* heading) {
    ClearDefinition(session);
    session.Tables().AddTable(QStringLiteral("CUSTOMER"), QString::fromLatin1(place));
    StringGrid& grid = session.FieldGrid();
    grid.SetCell(1, FieldRow::Header, QString::fromLatin1(heading));
    grid.SetCell(1, FieldRow::Table, QStringLiteral("CUSTOMER"));
    grid.SetCell(1, FieldRow::Field, QStringLiteral("Company"));
    grid.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
    // Must follow AddTable and precede the build: the location decides the setting, and the
    // setting decides the form of the alias.
    DetermineLocalTables(session);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(BuildSelectList(session)) << prompter.Messages().join('\n').toStdString();
    // Cuts off the 26 characters before the alias. Company differs from all the headings, so an
    // alias is due each time. If there is no line, value(0) gives an empty text and the comparison
    // fails without a crash.
    return session.SqlLines().value(0).mid(QStringLiteral("  SELECT CUSTOMER.Company ").size());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    // One index serves both arrays, so a new place needs an entry at the same position in each
    // case and a larger array size.
    for (size_t p = 0; p < std::size(places); ++p) {
      EXPECT_EQ(aliasOf(places[p], c.heading), QString::fromLatin1(c.aliases[p])) << places[p];
    }
  }
}

TEST_F(SelectFromTest, SelectListEdgeCases) {
  SetLocal(false);
  Column(1, "CUSTOMER", "Name", "Order");
  // Heading and field agree, so there is no alias, but the field name itself is a word to be
  // quoted.
  Column(2, "CUSTOMER", "Order", "Order");
  Column(3, "CUSTOMER", "date", "date");
  Column(4, "CUSTOMER", "Secret", "Secret", "Hide");
  // A field of spaces counts as empty, and the column is skipped like the hidden one above it.
  Column(5, "CUSTOMER", " ", "Blank field");
  // An expression has no table cell and is copied as it stands.
  Column(6, "", "(CUSTOMER.CustNo * 2)", "Double");
  session.Settings().Set(SettingIndex::Distinct, QStringLiteral("Y"));
  ASSERT_TRUE(BuildSelectList(session));
  // Six columns give four lines, and the commas fit the columns that are left.
  EXPECT_EQ(Lines(), (QStringList{"  SELECT DISTINCT CUSTOMER.Name \"Order\",",
                                  "         CUSTOMER.\"Order\",", "         CUSTOMER.date,",
                                  "         (CUSTOMER.CustNo * 2) Double"}));
}

TEST_F(SelectFromTest, ExpressionAliasesNameTheirTableOrFail) {
  LocalTables();
  SetLocal(true);
  // A quoted local alias needs a table name, and with the table cell empty it is taken from the
  // expression: ORDERS.
  Column(1, "", "(SUM(ORDERS.Total))", "Total Sales", "Show", "None", 0);
  ASSERT_TRUE(BuildSelectList(session));
  EXPECT_EQ(Lines(), QStringList{"  SELECT (SUM(ORDERS.Total)) ORDERS.\"Total Sales\""});
  session.ClearSql();
  // This heading needs quotes as well, but 1 + 2 names no table, so the alias cannot be formed.
  Column(1, "", "(1 + 2)", "Three Things", "Show", "None", 0);
  EXPECT_FALSE(BuildSelectList(session));
  EXPECT_EQ(
      prompter.Messages(),
      QStringList{"ERROR: The field expression (1 + 2) does not contain a valid table name."});
}

TEST_F(SelectFromTest, NothingSelectedIsAnError) {
  Column(1, "CUSTOMER", "Name", "Name", "Hide");
  EXPECT_FALSE(BuildSelectList(session));
  // The error leaves no half-built SELECT line behind.
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_EQ(prompter.Messages(), QStringList{"ERROR: No database fields have been selected."});
}

TEST_F(SelectFromTest, FromClauseForLocalAndServerTables) {
  LocalTables();
  DetermineLocalTables(session);
  EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QStringLiteral("Y"));
  ASSERT_TRUE(BuildFromClause(session));
  EXPECT_EQ(Lines(), (QStringList{"    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER,",
                                  "         \"C:\\DATA\\ORDERS.DB\" ORDERS"}));
  EXPECT_EQ(database.QueryDatabase(), QString());

  // The local tables and their FROM lines must go first, or they would mix with the server's.
  session.Tables().Clear();
  session.ClearSql();
  ServerTables();
  DetermineLocalTables(session);
  EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QStringLiteral("N"));
  ASSERT_TRUE(BuildFromClause(session));
  // Each server table is called by its own name, so no second name follows it.
  EXPECT_EQ(Lines(), (QStringList{"    FROM CUSTOMER,", "         ORDERS"}));
  EXPECT_EQ(database.QueryDatabase(), QStringLiteral("SALES"));
}

TEST_F(SelectFromTest, WhatMakesAStatementLocal) {
  struct Case {
    // The tables of one statement; a location is a path or an alias between colons followed by a
    // table.
    QStringList locations;
    const char* local;
  };
  const Case cases[] = {
      {{":SALES:CUSTOMER", "C:\\DATA\\ORDERS.DB"}, "Y"},  // one path table is enough
      {{":DEMO:CUSTOMER.DB"}, "Y"},                       // an alias of the local driver
      {{":SALES:CUSTOMER", ":STOCK:PARTS"}, "N"},
      {{":GONE:CUSTOMER"}, "N"},  // shown, then counted as a server
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    session.Tables().Clear();
    // The count of tables so far goes into the name, which keeps the names within a case apart.
    for (const QString& location : c.locations)
      Table(QStringLiteral("T%1").arg(session.Tables().ItemCount()), location);
    DetermineLocalTables(session);
    EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QString::fromLatin1(c.local))
        << c.locations.join(' ').toStdString();
  }
  // Checked after the loop, so it also shows that GONE is reported once and that the other cases
  // raise no message.
  EXPECT_EQ(prompter.Messages(), QStringList{"Unknown database: GONE"});
}

TEST_F(SelectFromTest, FromClauseNamesAndDatabases) {
  Table(QStringLiteral("CUSTOMER_1"), QStringLiteral(":DEMO:CUSTOMER.DB"));
  SetLocal(true);
  ASSERT_TRUE(BuildFromClause(session));
  // For a local table the whole location is quoted, alias included, and the report's own name for
  // the table follows.
  EXPECT_EQ(Lines(), QStringList{"    FROM \":DEMO:CUSTOMER.DB\" CUSTOMER_1"});
  // Two server aliases: the first table's alias is the query's database.
  session.Tables().Clear();
  session.ClearSql();
  // Added first on purpose: STOCK must win although two of the three tables are in SALES.
  Table(QStringLiteral("PARTS"), QStringLiteral(":STOCK:PARTS"));
  Table(QStringLiteral("Cust"), QStringLiteral(":SALES:CUSTOMER"));
  Table(QStringLiteral("Order"), QStringLiteral(":SALES:Order"));
  SetLocal(false);
  ASSERT_TRUE(BuildFromClause(session));
  // Cust differs from its table CUSTOMER, so both names appear. Order equals its table's name and
  // is written once, in quotes.
  EXPECT_EQ(Lines(),
            (QStringList{"    FROM PARTS,", "         CUSTOMER Cust,", "         \"Order\""}));
  EXPECT_EQ(database.QueryDatabase(), QStringLiteral("STOCK"));
}

}  // namespace
}  // namespace qdl
