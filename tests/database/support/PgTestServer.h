#pragma once

#include "database/engine/Postgres.h"

#include <QString>

#include <memory>

namespace qdl::test {

// Why a test that needs the PostgreSQL test server is skipped without it.
inline constexpr char NoPostgresServer[] =
    "QDL_TEST_POSTGRES is not set: start the servers with scripts/quendel-dev test";

// A database of its own on the PostgreSQL test server named by QDL_TEST_POSTGRES (a libpq
// connection string), dropped when it goes. Without the variable there is no server.
class PgTestDatabase {
 public:
  PgTestDatabase();
  ~PgTestDatabase();
  PgTestDatabase(const PgTestDatabase&) = delete;
  PgTestDatabase& operator=(const PgTestDatabase&) = delete;

  static bool Available() { return !qEnvironmentVariable("QDL_TEST_POSTGRES").isEmpty(); }
  const QString& Name() const { return name_; }
  // A read-write connection to this database, for setting it up.
  db::PgConnection& Admin() { return *owner_; }
  // A connection to the server's first database, for what cannot run inside this one.
  db::PgConnection& Server() { return *server_; }
  // Engine configuration lines of a POSTGRES alias for this database, as the reading role of
  // QDL_TEST_POSTGRES_READER (the administrator, allowed, when that is not set).
  QString AliasLines(const QString& alias) const;
  // The administrator's libpq connection string for this database.
  QString AdminConninfo() const { return conninfo_ + QStringLiteral(" dbname=") + name_; }
  // The same as the administrator of QDL_TEST_POSTGRES, a superuser, not allowed.
  QString AdminAliasLines(const QString& alias) const;

 private:
  QString conninfo_;
  QString name_;
  std::unique_ptr<db::PgConnection> server_;
  std::unique_ptr<db::PgConnection> owner_;
};

// The engine configuration lines of a POSTGRES alias for a connection string's host, port and
// user and the given database.
QString PgAliasLines(const QString& conninfo, const QString& database, const QString& alias);
// The lines of a POSTGRES alias for the database as the reading role (see AliasLines).
QString PgReaderAliasLines(const QString& database, const QString& alias);
// Lets the reading role read what the owner makes in the database from now on.
void PgGrantReader(db::PgConnection& owner);
// A psqlODBC connection string for a libpq connection string's host, port and user and the
// given database.
QString PsqlOdbcConnection(const QString& conninfo, const QString& database);
// The user of a libpq connection string.
QString PgConninfoUser(const QString& conninfo);

}  // namespace qdl::test
