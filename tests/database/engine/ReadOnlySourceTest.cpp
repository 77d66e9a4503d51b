// What a server session is told before its first statement, without a server: where a text is
// more than one statement for PostgreSQL, how an ODBC source is opened read-only, and which
// configurations are refused.
#include "database/DatabaseError.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/drivers/OdbcSource.h"
#include "database/engine/drivers/PostgresStatements.h"
#include "database/engine/drivers/ServerBehavior.h"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(PostgresStatements, SeveralStatementsAsTheServerReadsThem) {
  struct Case {
    const char* sql;
    bool several;
  };
  const Case cases[] = {
      {"SELECT 1", false},
      {"SELECT 1;  -- done\n", false},
      {"SELECT ';' FROM t", false},
      {"SELECT 'it''s;'", false},
      {"SELECT \"a;b\" FROM t", false},
      {"SELECT 1 /* ; /* nested ; */ still ; */", false},
      {"SELECT $$;$$, $tag$ ; $$ ; $tag$", false},
      {"SELECT E'\\';'", false},
      {"SELECT 1; DELETE FROM t", true},
      {"SELECT 1;;", true},
      // A backslash ends nothing in a standard string, so the quote after it closes it.
      {"SELECT '\\'; DELETE FROM t; SELECT ''", true},
      // The texts that got past a check that knew only '...', "...", -- and /* */.
      {"SELECT E'\\''; COMMIT; DELETE FROM items WHERE id = 6; COMMIT; SELECT ''", true},
      {"SELECT $$'$$; COMMIT; DELETE FROM items WHERE id = 6; COMMIT; SELECT ''", true},
      // No comment for PostgreSQL: the quote after # opens a text that never closes, and the
      // server refuses the whole text.
      {"SELECT 1 #'\n; DELETE FROM t", false},
      {"SELECT 1 # 2; DELETE FROM t", true},
      {"SELECT `a;` FROM t", true},
      // $1 is a parameter, not a dollar quote; a$b$ is a name.
      {"SELECT $1; DELETE FROM t; SELECT $1", true},
      {"SELECT a$b$ FROM t; DELETE FROM t; SELECT $b$", true},
      // Not closed: the server refuses the whole text.
      {"SELECT 'open; DELETE FROM t", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::HasSeveralPostgresStatements(QString::fromUtf8(c.sql)), c.several);
  }
}

db::AliasConfig OdbcAlias(const QString& connection) {
  db::AliasConfig alias;
  alias.name = QStringLiteral("SHOP");
  alias.driver = db::DriverKind::Odbc;
  alias.connectionString = connection;
  return alias;
}

TEST(OdbcSource, SqliteAndPsqlodbcSessionsAreReadOnlyFromTheConnectOn) {
  struct Case {
    const char* given;
    const char* sent;
  };
  const Case cases[] = {
      {"Driver={SQLite3};Database=/data/shop.db",
       "Driver=SQLite3;Database=file:/data/shop.db?mode=ro;NoCreat=1"},
      {"Driver=SQLite3;Database=/data/my shop%.db;NoCreat=0",
       "Driver=SQLite3;Database=file:/data/my%20shop%25.db?mode=ro;NoCreat=1"},
      {"Driver=SQLite3;Database=file:/data/shop.db?mode=rwc&cache=shared",
       "Driver=SQLite3;Database=file:/data/shop.db?cache=shared&mode=ro;NoCreat=1"},
      {"Driver={PostgreSQL Unicode};Servername=db;ConnSettings={SET search_path = shop}",
       "Driver=PostgreSQL Unicode;Servername=db;ConnSettings={SET default_transaction_read_only "
       "= on;SET search_path = shop}"},
      // Other drivers get the text as it is.
      {"Driver={MariaDB Unicode};Server=db;OPTION=3",
       "Driver={MariaDB Unicode};Server=db;OPTION=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(db::ReadOnlyConnectionText(OdbcAlias(QString::fromUtf8(c.given))),
              QString::fromUtf8(c.sent));
  }
}

TEST(OdbcSource, ASourceAskingForSeveralStatementsIsRefused) {
  for (const char* text : {"Driver={MariaDB Unicode};Server=db;OPTION=67108864",
                           "Driver={MariaDB Unicode};Server=db;Options=67108867"}) {
    SCOPED_TRACE(text);
    try {
      db::ReadOnlyConnectionText(OdbcAlias(QString::fromUtf8(text)));
      ADD_FAILURE() << "accepted";
    } catch (const db::DatabaseError& error) {
      EXPECT_TRUE(error.Message().contains(QStringLiteral("alias SHOP")))
          << error.Message().toStdString();
      EXPECT_TRUE(error.Message().contains(QStringLiteral("holds the flag 67108864")))
          << error.Message().toStdString();
    }
  }
}

TEST(OdbcSource, PasswordsAndPrivilegedRolesInTheConfiguration) {
  // A password in any form of the data source, the value never repeated.
  for (const char* line : {"DSN=shop;PWD=secret", "ConnectionString=DSN=shop;Password=secret",
                           "DSN=shop; passwd = secret", "ConnectionString=Driver={x};pwd=secret"}) {
    SCOPED_TRACE(line);
    try {
      db::ParseEngineConfig(QStringLiteral("[Alias X]\nDriver=ODBC\n%1\n").arg(QLatin1String(line)),
                            QStringLiteral("engine.ini"));
      ADD_FAILURE() << "accepted";
    } catch (const db::DatabaseError& error) {
      EXPECT_FALSE(error.Message().contains(QStringLiteral("secret")));
      EXPECT_TRUE(error.Message().contains(QStringLiteral("holds a password")))
          << error.Message().toStdString();
    }
  }
  const auto config = db::ParseEngineConfig(
      QStringLiteral("[Alias A]\nDriver=POSTGRES\nDatabase=x\nAllowPrivilegedRole=y\n"
                     "[Alias B]\nDriver=ODBC\nDSN=shop\n"),
      QStringLiteral("engine.ini"));
  ASSERT_EQ(config.aliases.size(), 2u);
  EXPECT_TRUE(config.aliases[0].allowPrivilegedRole);
  EXPECT_FALSE(config.aliases[1].allowPrivilegedRole);
  EXPECT_THROW(
      db::ParseEngineConfig(
          QStringLiteral("[Alias A]\nDriver=POSTGRES\nDatabase=x\nAllowPrivilegedRole=1\n"),
          QStringLiteral("engine.ini")),
      db::DatabaseError);
}

TEST(ServerBehavior, TheGrantsThatReachOutsideAReadOnlySession) {
  const QStringList privileged = db::MariaDbBehavior().roleCheck.privileged;
  struct Case {
    const char* grant;
    QStringList found;
  };
  const Case cases[] = {
      {"GRANT FILE ON *.* TO `filer`", {QStringLiteral("FILE")}},
      {"GRANT SELECT, READ_ONLY ADMIN, SUPER ON *.* TO `r`",
       {QStringLiteral("READ_ONLY ADMIN"), QStringLiteral("SUPER")}},
      {"GRANT ALL PRIVILEGES ON *.* TO `root`@`%` WITH GRANT OPTION",
       {QStringLiteral("ALL PRIVILEGES")}},
      // All the rights on one database reach no file and no global setting.
      {"GRANT ALL PRIVILEGES ON `shop`.* TO `r`", {}},
      {"GRANT SELECT, FILES_SEEN ON *.* TO `r`", {}},
      {"GRANT `filer` TO `u`@`%`", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grant);
    EXPECT_EQ(db::PrivilegedGrants(QString::fromUtf8(c.grant), privileged), c.found);
  }
}

}  // namespace
}  // namespace qdl::test
