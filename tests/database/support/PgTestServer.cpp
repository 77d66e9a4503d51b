// Databases of their own on the PostgreSQL test server, and the aliases that reach them.
#include "database/support/PgTestServer.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <libpq-fe.h>

namespace qdl::test {

// Gives each PgTestDatabase a fresh database on the test server and produces the configuration or
// connection text that reaches it. The constructor connects to the server, creates the database,
// connects to it as owner and grants the reading role its rights; the destructor undoes this in
// reverse. The text functions parse a libpq connection string and carry over host, port and user,
// with the database supplied by the caller. A string that doesn't parse yields an empty result.
QString PgAliasLines(const QString& conninfo, const QString& database, const QString& alias) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
  if (!options) {
    PQfreemem(error);
    return QString();
  }
  QString lines =
      QStringLiteral("\n[Alias %1]\nDriver=POSTGRES\nDatabase=%2\n").arg(alias, database);
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    if (!option->val)
      continue;
    const QString value = QString::fromUtf8(option->val);
    if (qstrcmp(option->keyword, "host") == 0)
      lines += QStringLiteral("Host=%1\n").arg(value);
    if (qstrcmp(option->keyword, "port") == 0)
      lines += QStringLiteral("Port=%1\n").arg(value);
    if (qstrcmp(option->keyword, "user") == 0)
      lines += QStringLiteral("User=%1\n").arg(value);
  }
  PQconninfoFree(options);
  return lines;
}

// Walks the options as PgAliasLines does but writes psqlODBC's keys. Options without a value are
// skipped, so the driver's defaults apply to them.
QString PsqlOdbcConnection(const QString& conninfo, const QString& database) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
  if (!options) {
    PQfreemem(error);
    return QString();
  }
  QString text = QStringLiteral("Driver={PostgreSQL Unicode};Database=%1").arg(database);
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    if (!option->val)
      continue;
    const QString value = QString::fromUtf8(option->val);
    if (qstrcmp(option->keyword, "host") == 0)
      text += QStringLiteral(";Servername=%1").arg(value);
    if (qstrcmp(option->keyword, "port") == 0)
      text += QStringLiteral(";Port=%1").arg(value);
    if (qstrcmp(option->keyword, "user") == 0)
      text += QStringLiteral(";Username=%1").arg(value);
  }
  PQconninfoFree(options);
  return text;
}

// PQconninfoParse doesn't fill in defaults, so a string without a user gives an empty result,
// which PgGrantReader takes as having no reading role.
QString PgConninfoUser(const QString& conninfo) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
  if (!options) {
    // libpq allocated the error text, so it must be released with PQfreemem.
    PQfreemem(error);
    return QString();
  }
  QString user;
  // The option array ends with an entry whose keyword is null.
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    if (option->val && qstrcmp(option->keyword, "user") == 0)
      user = QString::fromUtf8(option->val);
  }
  PQconninfoFree(options);
  return user;
}

QString PgReaderAliasLines(const QString& database, const QString& alias) {
  const QString reader = qEnvironmentVariable("QDL_TEST_POSTGRES_READER");
  if (!reader.isEmpty())
    return PgAliasLines(reader, database, alias);
  // Without a reading role only the administrator is there, allowed knowingly.
  return PgAliasLines(qEnvironmentVariable("QDL_TEST_POSTGRES"), database, alias) +
         QStringLiteral("AllowPrivilegedRole=Y\n");
}

void PgGrantReader(db::PgConnection& owner) {
  const QString user = PgConninfoUser(qEnvironmentVariable("QDL_TEST_POSTGRES_READER"));
  if (user.isEmpty())
    return;
  const QString role = owner.QuoteIdentifier(user);
  // Default privileges apply only to objects this owner creates afterwards, so the grant has to
  // come before a test makes its tables.
  owner.Execute(
      QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO %1")
          .arg(role));
  owner.Execute(
      QStringLiteral(
          "ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, USAGE ON SEQUENCES TO %1")
          .arg(role));
}

PgTestDatabase::PgTestDatabase() : conninfo_(qEnvironmentVariable("QDL_TEST_POSTGRES")) {
  if (conninfo_.isEmpty())
    return;
  // The process number and a random part keep test programs running side by side apart. The name
  // is all lower-case letters, digits and underscores, so the SQL can use it unquoted.
  name_ = QStringLiteral("qdl_test_%1_%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QRandomGenerator::global()->bounded(1000000));
  server_ = db::PgConnection::FromConnectionString(QStringLiteral("test"), conninfo_);
  server_->Execute(QStringLiteral("CREATE DATABASE %1").arg(name_));
  // libpq lets a later dbname override an earlier one, so appending works for strings in
  // keyword=value form, but not for a connection URI.
  owner_ = db::PgConnection::FromConnectionString(QStringLiteral("test"),
                                                  conninfo_ + QStringLiteral(" dbname=") + name_);
  PgGrantReader(*owner_);
}

PgTestDatabase::~PgTestDatabase() {
  if (!server_)
    return;
  // PostgreSQL won't drop a database that has open connections. Ours is closed first, and FORCE
  // ends those a test may have left.
  owner_.reset();
  try {
    server_->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
  } catch (...) {
    // A database left behind goes with the throw-away server.
  }
}

QString PgTestDatabase::AliasLines(const QString& alias) const {
  return PgReaderAliasLines(name_, alias);
}

QString PgTestDatabase::AdminAliasLines(const QString& alias) const {
  return PgAliasLines(conninfo_, name_, alias);
}

}  // namespace qdl::test
