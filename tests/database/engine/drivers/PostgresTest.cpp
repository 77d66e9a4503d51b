// The POSTGRES driver against a real server: the test command starts one and passes its libpq
// connection string in QDL_TEST_POSTGRES.
#include "database/DatabaseError.h"
#include "database/engine/Postgres.h"
#include "database/support/EngineFixture.h"
#include "database/support/PgTestServer.h"
#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <libpq-fe.h>

namespace qdl::test {
namespace {

using db::TypeCode;

// Fills a PostgreSQL database with the sample rows that the fixture also serves from local places,
// so a test can compare the answer of alias WAREHOUSE with a local one. One database is made and
// dropped with the suite, and the tests just read it, so their order does not matter. The state is
// static because the suite's setup and teardown are. With no connection string nothing is built,
// and SetUp skips each test before it can touch the null fixture_.
class Postgres : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    conninfo_ = qEnvironmentVariable("QDL_TEST_POSTGRES");
    if (conninfo_.isEmpty())
      return;
    // Process id and random number keep runs that share a server apart: process 4312 drawing 77
    // gives qdl_test_4312_77. Lower-case letters, digits and underscores let the name stand
    // unquoted in CREATE DATABASE, which takes no parameters.
    database_ = QStringLiteral("qdl_test_%1_%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->bounded(100000));
    // This connection stays on the database that conninfo_ leads to, since PostgreSQL refuses to
    // drop the one a session is connected to. release() hands over ownership; TearDownTestSuite
    // deletes it.
    admin_ = db::PgConnection::FromConnectionString(QStringLiteral("test"), conninfo_).release();
    admin_->Execute(QStringLiteral("CREATE DATABASE %1").arg(database_));
    fixture_ = new EngineFixture(PgReaderAliasLines(database_, QStringLiteral("WAREHOUSE")));
    // In a keyword=value string libpq lets a later dbname replace an earlier one. The URI form
    // would not take this suffix.
    auto server = db::PgConnection::FromConnectionString(
        QStringLiteral("test"), conninfo_ + QStringLiteral(" dbname=") + database_);
    PgGrantReader(*server);
    // Keep the columns in the order of the sample table's fields: the INSERT below names no
    // columns, so values land by position.
    server->Execute(
        QStringLiteral("CREATE TABLE customer (custno integer, company varchar(30), state "
                       "varchar(2), city varchar(20), since date, "
                       "active boolean, balance money, notes text)"));
    server->Execute(
        QStringLiteral("CREATE TABLE orders (orderno integer, custno integer, saledate date, "
                       "shiptime time, entered timestamp, "
                       "amount numeric(12,2), paid boolean, terms varchar(10))"));
    for (const SampleTable& table : fixture_->Tables()) {
      // CUSTOMER.DB becomes customer. Sample tables other than these two have no counterpart on
      // the server and are passed over.
      const QString name = table.file.section(QLatin1Char('.'), 0, 0).toLower();
      if (name != QLatin1String("customer") && name != QLatin1String("orders"))
        continue;
      QStringList places;
      for (size_t i = 0; i < table.fields.size(); ++i)
        places << QStringLiteral("$%1").arg(i + 1);
      for (const Row& row : table.rows) {
        // Holds one text for each value of the row, NULLs included, so that values[i] and row[i]
        // speak of the same column below.
        QStringList values;
        for (const db::Value& value : row) {
          if (const auto* text = std::get_if<QString>(&value))
            values << *text;
          else if (const auto* whole = std::get_if<std::int64_t>(&value))
            values << QString::number(*whole);
          else if (const auto* number = std::get_if<double>(&value))
            values << QString::number(*number, 'f', 2);
          else if (const auto* flag = std::get_if<bool>(&value))
            values << (*flag ? QStringLiteral("t") : QStringLiteral("f"));
          else if (const auto* date = std::get_if<QDate>(&value))
            values << date->toString(Qt::ISODate);
          else if (const auto* time = std::get_if<QTime>(&value))
            values << time->toString(Qt::ISODate);
          else if (const auto* stamp = std::get_if<db::Timestamp>(&value)) {
            values << stamp->date.toString(Qt::ISODate) + QLatin1Char(' ') +
                          stamp->time.toString(Qt::ISODate);
          } else {
            values << QString();
          }
        }
        // NULLs go as NULL: an empty parameter would be an empty text.
        QString sql = QStringLiteral("INSERT INTO %1 VALUES (").arg(name);
        // Parameters are numbered by how many were added, not by column: a row of 7, NULL, x gives
        // VALUES ($1, NULL, $2) with two parameters.
        QStringList parameters;
        for (int i = 0; i < values.size(); ++i) {
          if (i > 0)
            sql += QLatin1String(", ");
          if (db::IsNull(row[i])) {
            sql += QLatin1String("NULL");
          } else {
            parameters << values[i];
            sql += QStringLiteral("$%1").arg(parameters.size());
          }
        }
        server->Execute(sql + QLatin1Char(')'), parameters);
      }
    }
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
    if (admin_) {
      // IF EXISTS covers a setup that stopped before the database was made, and FORCE ends
      // sessions still connected to it, which would otherwise block the drop.
      admin_->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database_));
      delete admin_;
      admin_ = nullptr;
    }
  }
  void SetUp() override {
    if (conninfo_.isEmpty())
      GTEST_SKIP() << NoPostgresServer;
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  static QString conninfo_, database_;
  static db::PgConnection* admin_;
  static EngineFixture* fixture_;
};

QString Postgres::conninfo_, Postgres::database_;
db::PgConnection* Postgres::admin_ = nullptr;
EngineFixture* Postgres::fixture_ = nullptr;

TEST_F(Postgres, ListsTablesAndParameters) {
  db::EngineAccess& access = fixture_->Access();
  // The server folds the unquoted names of CREATE TABLE to lower case, and the list keeps them so.
  // The exact match also shows that no system tables are listed.
  EXPECT_EQ(access.ListTables(QStringLiteral("WAREHOUSE")),
            (QStringList{QStringLiteral("customer"), QStringLiteral("orders")}));
  // The alias is asked for in lower case here and in capitals above; both must find it.
  const QStringList parameters = access.AliasParameters(QStringLiteral("warehouse"));
  ASSERT_GE(parameters.size(), 2);
  EXPECT_EQ(parameters[0], QStringLiteral("DRIVER=POSTGRES"));
  EXPECT_EQ(parameters[1], QStringLiteral("DATABASE=") + database_);
}

TEST_F(Postgres, FieldTypesComeFromTheServerTypes) {
  const auto fields = fixture_->Access().OpenFieldDefinitions(QStringLiteral("WAREHOUSE"),
                                                              QStringLiteral("CUSTOMER"));
  std::vector<std::pair<int, int>> types;
  for (const auto& field : fields)
    types.emplace_back(field.typeCode, field.size);
  // Pairs of type code and size in column order. The varchar columns carry their declared length,
  // as varchar(30) gives {1, 30}; the others report 0.
  EXPECT_EQ(types, (std::vector<std::pair<int, int>>{
                       {3, 0}, {1, 30}, {1, 2}, {1, 20}, {9, 0}, {5, 0}, {7, 0}, {15, 0}}));
}

// The same lines run at WAREHOUSE and at SALES. PostgreSQL has no NOT = operator, so the statement
// passes only if it is rewritten on its way to the server.
TEST_F(Postgres, RunsTheProgramsServerStatement) {
  const QStringList lines = {QStringLiteral("  SELECT CUSTOMER.State,"),
                             QStringLiteral("         SUM(ORDERS.Amount) \"Total Amount\""),
                             QStringLiteral("    FROM CUSTOMER,"),
                             QStringLiteral("         ORDERS"),
                             QStringLiteral("   WHERE ((CUSTOMER.CustNo = ORDERS.CustNo))"),
                             QStringLiteral("     AND (((CUSTOMER.State NOT = 'CA')))"),
                             QStringLiteral("GROUP BY CUSTOMER.State"),
                             QStringLiteral("ORDER BY CUSTOMER.State ASC")};
  const auto server = fixture_->Rows(lines, QStringLiteral("WAREHOUSE"));
  db::EngineAccess& access = fixture_->Access();
  // These calls take just a column index, so they are made before the next statement runs.
  EXPECT_EQ(access.ColumnLabel(1), QStringLiteral("Total Amount"));
  EXPECT_EQ(access.ColumnType(0), db::ToInt(TypeCode::String));
  EXPECT_EQ(access.ColumnType(1), db::ToInt(TypeCode::BCD));
  const auto local = fixture_->Rows(lines, QStringLiteral("SALES"));
  ASSERT_EQ(server.size(), local.size());
  // Without a minimum, two empty results would agree and prove nothing.
  ASSERT_GE(server.size(), 3u);
  for (size_t i = 0; i < server.size(); ++i) {
    EXPECT_EQ(server[i][0], local[i][0]);
    // Compared as numbers, since 1250.50 and 1250.5 are the same amount but different texts. The
    // tolerance is half a cent.
    EXPECT_NEAR(server[i][1].toDouble(), local[i][1].toDouble(), 0.005)
        << server[i][0].toStdString();
  }
}

TEST_F(Postgres, ValuesOfServerTypes) {
  const auto rows =
      fixture_->Rows(QStringLiteral("SELECT since, active, balance, shiptime, entered, company "
                                    "FROM customer c JOIN orders o ON "
                                    "o.custno = c.custno WHERE c.custno = 1002 AND since IS NOT "
                                    "NULL ORDER BY orderno LIMIT 1"),
                     QStringLiteral("WAREHOUSE"));
  // Has no LIMIT, so it may return several orders. Both statements sort by order number, which
  // makes the first row here the counterpart of the server's single row.
  const auto local =
      fixture_->Rows(QStringLiteral("SELECT Since, Active, Balance, ShipTime, Entered, Company "
                                    "FROM CUSTOMER C, ORDERS O WHERE "
                                    "O.CustNo = C.CustNo AND C.CustNo = 1002 ORDER BY OrderNo"),
                     QStringLiteral("DEMO"));
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_FALSE(local.empty());
  // Compares whole rows as text, so date, boolean, money, time and timestamp must each be shown as
  // the local engine shows them.
  EXPECT_EQ(rows[0], local[0]);
}

TEST_F(Postgres, ServerErrorsCarryTheServersWords) {
  const QString message =
      fixture_->ErrorOf(QStringLiteral("SELECT nosuch FROM customer"), QStringLiteral("WAREHOUSE"));
  // Relies on the server sending its messages in English.
  EXPECT_TRUE(message.contains(QStringLiteral("column \"nosuch\" does not exist")))
      << message.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("PostgreSQL (alias WAREHOUSE)")))
      << message.toStdString();
}

TEST_F(Postgres, JoinsADirectoryTableWithAServerTable) {
  const QString mixed = QStringLiteral(
      "SELECT C.Company, O.OrderNo, O.SaleDate, O.Amount FROM \"C:\\DATA\\CUSTOMER.DB\" C, "
      "\":WAREHOUSE:ORDERS\" O "
      "WHERE C.CustNo = O.CustNo AND O.Paid = 'T' ORDER BY O.OrderNo");
  const QString local = QStringLiteral(
      "SELECT C.Company, O.OrderNo, O.SaleDate, O.Amount FROM \"C:\\DATA\\CUSTOMER.DB\" C, "
      "\"C:\\DATA\\ORDERS.DB\" O "
      "WHERE C.CustNo = O.CustNo AND O.Paid = 'T' ORDER BY O.OrderNo");
  // No alias is passed: the quoted names say where each table lives, one by path and one by alias.
  // The second statement takes both by path and gives the expected rows.
  const auto mixedRows = fixture_->Rows(mixed);
  EXPECT_EQ(fixture_->Access().ColumnType(2), db::ToInt(TypeCode::Date));
  const auto localRows = fixture_->Rows(local);
  ASSERT_EQ(mixedRows.size(), localRows.size());
  ASSERT_FALSE(localRows.empty());
  for (size_t i = 0; i < localRows.size(); ++i) {
    // The first three columns must match as text; Amount, at index 3, is compared as a number.
    EXPECT_EQ(mixedRows[i].mid(0, 3), localRows[i].mid(0, 3));
    EXPECT_NEAR(mixedRows[i][3].toDouble(), localRows[i][3].toDouble(), 0.005);
  }
}

TEST_F(Postgres, AnUnreachableServerIsNamed) {
  // Needs its own fixture, because the alias is part of the configuration given at construction.
  // Nothing is expected to listen on port 1, so the connection is refused. The cause after the
  // colon varies by system and is left unchecked.
  EngineFixture fixture(
      QStringLiteral("\n[Alias GONE]\nDriver=POSTGRES\nHost=127.0.0.1\nPort=1\nDatabase=x\n"));
  const QString message =
      fixture.ErrorOf(QStringLiteral("SELECT 1 FROM x"), QStringLiteral("GONE"));
  EXPECT_TRUE(message.startsWith(
      QStringLiteral("Cannot connect to the PostgreSQL database of alias GONE:")))
      << message.toStdString();
}

}  // namespace
}  // namespace qdl::test
