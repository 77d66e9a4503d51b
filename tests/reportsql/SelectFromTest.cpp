// Tests of the select list and the FROM clause.
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlFixture.h"
#include "reportsql/SqlText.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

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
  EXPECT_FALSE(AppendAggregate(QStringLiteral("sum"), line));
  EXPECT_EQ(line, QStringLiteral("xAVG("));
}

TEST_F(SelectFromTest, SelectListWithAndWithoutLocalTables) {
  ExampleColumns();
  SetLocal(true);
  ASSERT_TRUE(BuildSelectList(session));
  EXPECT_EQ(Lines(),
            (QStringList{"  SELECT CUSTOMER.Company CUSTOMER.\"Company Name\",",
                         "         CUSTOMER.State,", "         SUM(ORDERS.Amount) Amount"}));
  session.ClearSql();
  SetLocal(false);
  ASSERT_TRUE(BuildSelectList(session));
  EXPECT_EQ(Lines().first(), QStringLiteral("  SELECT CUSTOMER.Company \"Company Name\","));
}

TEST_F(SelectFromTest, KeywordHeadingsQuotedWhereTheDialectReadsAWord) {
  database.AddAlias(QStringLiteral("MARIA"),
                    {QStringLiteral("DRIVER=ODBC"), QStringLiteral("DSN=maria")});
  // The alias each heading gets: bare where the dialect takes it, quoted where it reads a word.
  struct Case {
    const char* heading;
    const char* local;     // local tables, also of a SQLITE alias (the program's own parser)
    const char* postgres;  // a POSTGRES alias
    const char* odbc;      // an ODBC data source: every server's words
  };
  const Case cases[] = {
      {"Desc", "CUSTOMER.\"Desc\"", "\"Desc\"", "\"Desc\""},
      {"group", "CUSTOMER.\"group\"", "\"group\"", "\"group\""},
      {"Select", "CUSTOMER.\"Select\"", "\"Select\"", "\"Select\""},
      {"Limit", "Limit", "\"Limit\"", "\"Limit\""},
      {"Key", "Key", "Key", "\"Key\""},
      {"Lines", "Lines", "Lines", "\"Lines\""},
      {"Interval", "Interval", "Interval", "\"Interval\""},
      {"Year", "Year", "\"Year\"", "\"Year\""},
      {"Amount", "Amount", "Amount", "Amount"},
      {"Selected", "Selected", "Selected", "Selected"},
  };
  const auto aliasOf = [this](const char* location, const char* heading) {
    session.Tables().Clear();
    session.ClearSql();
    Table(QStringLiteral("CUSTOMER"), QString::fromLatin1(location));
    Column(1, "CUSTOMER", "Company", QString::fromLatin1(heading));
    DetermineLocalTables(session);
    EXPECT_TRUE(BuildSelectList(session));
    return Lines().value(0).mid(QStringLiteral("  SELECT CUSTOMER.Company ").size());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(aliasOf("C:\\DATA\\CUSTOMER.DB", c.heading), QString::fromLatin1(c.local));
    EXPECT_EQ(aliasOf(":SALES:CUSTOMER", c.heading),
              QString::fromLatin1(c.local).remove(QStringLiteral("CUSTOMER.")));
    EXPECT_EQ(aliasOf(":STOCK:CUSTOMER", c.heading), QString::fromLatin1(c.postgres));
    EXPECT_EQ(aliasOf(":MARIA:CUSTOMER", c.heading), QString::fromLatin1(c.odbc));
  }
}

TEST_F(SelectFromTest, SelectListEdgeCases) {
  SetLocal(false);
  Column(1, "CUSTOMER", "Name", "Order");
  Column(2, "CUSTOMER", "Order", "Order");
  Column(3, "CUSTOMER", "date", "date");
  Column(4, "CUSTOMER", "Secret", "Secret", "Hide");
  Column(5, "CUSTOMER", " ", "Blank field");
  Column(6, "", "(CUSTOMER.CustNo * 2)", "Double");
  session.Settings().Set(SettingIndex::Distinct, QStringLiteral("Y"));
  ASSERT_TRUE(BuildSelectList(session));
  EXPECT_EQ(Lines(), (QStringList{"  SELECT DISTINCT CUSTOMER.Name \"Order\",",
                                  "         CUSTOMER.\"Order\",", "         CUSTOMER.date,",
                                  "         (CUSTOMER.CustNo * 2) Double"}));
}

TEST_F(SelectFromTest, ExpressionAliasesNameTheirTableOrFail) {
  LocalTables();
  SetLocal(true);
  Column(1, "", "(SUM(ORDERS.Total))", "Total Sales", "Show", "None", 0);
  ASSERT_TRUE(BuildSelectList(session));
  EXPECT_EQ(Lines(), QStringList{"  SELECT (SUM(ORDERS.Total)) ORDERS.\"Total Sales\""});
  session.ClearSql();
  Column(1, "", "(1 + 2)", "Three Things", "Show", "None", 0);
  EXPECT_FALSE(BuildSelectList(session));
  EXPECT_EQ(
      prompter.Messages(),
      QStringList{"ERROR: The field expression (1 + 2) does not contain a valid table name."});
}

TEST_F(SelectFromTest, NothingSelectedIsAnError) {
  Column(1, "CUSTOMER", "Name", "Name", "Hide");
  EXPECT_FALSE(BuildSelectList(session));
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

  session.Tables().Clear();
  session.ClearSql();
  ServerTables();
  DetermineLocalTables(session);
  EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QStringLiteral("N"));
  ASSERT_TRUE(BuildFromClause(session));
  EXPECT_EQ(Lines(), (QStringList{"    FROM CUSTOMER,", "         ORDERS"}));
  EXPECT_EQ(database.QueryDatabase(), QStringLiteral("SALES"));
}

TEST_F(SelectFromTest, WhatMakesAStatementLocal) {
  struct Case {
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
    for (const QString& location : c.locations)
      Table(QStringLiteral("T%1").arg(session.Tables().ItemCount()), location);
    DetermineLocalTables(session);
    EXPECT_EQ(session.Setting(SettingIndex::LocalTables), QString::fromLatin1(c.local))
        << c.locations.join(' ').toStdString();
  }
  EXPECT_EQ(prompter.Messages(), QStringList{"Unknown database: GONE"});
}

TEST_F(SelectFromTest, FromClauseNamesAndDatabases) {
  Table(QStringLiteral("CUSTOMER_1"), QStringLiteral(":DEMO:CUSTOMER.DB"));
  SetLocal(true);
  ASSERT_TRUE(BuildFromClause(session));
  EXPECT_EQ(Lines(), QStringList{"    FROM \":DEMO:CUSTOMER.DB\" CUSTOMER_1"});
  // Two server aliases: the first table's alias is the query's database.
  session.Tables().Clear();
  session.ClearSql();
  Table(QStringLiteral("PARTS"), QStringLiteral(":STOCK:PARTS"));
  Table(QStringLiteral("Cust"), QStringLiteral(":SALES:CUSTOMER"));
  Table(QStringLiteral("Order"), QStringLiteral(":SALES:Order"));
  SetLocal(false);
  ASSERT_TRUE(BuildFromClause(session));
  EXPECT_EQ(Lines(),
            (QStringList{"    FROM PARTS,", "         CUSTOMER Cust,", "         \"Order\""}));
  EXPECT_EQ(database.QueryDatabase(), QStringLiteral("STOCK"));
}

}  // namespace
}  // namespace qdl
