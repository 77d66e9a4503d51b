/*
 * Creates a PostgreSQL database under a fresh name for the life of one object and describes it as
 * an engine alias. Two connections share the work: server_ creates and drops the database from
 * outside, owner_ works inside it. Without the environment variable both stay null, so a test must
 * ask Available before it uses Admin or Server.
 */
#include "database/support/PgTestServer.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <libpq-fe.h>

namespace qdl::test {

QString PgAliasLines(const QString& conninfo, const QString& database, const QString& alias) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
  if (!options) {
    PQfreemem(error);
    return QString();
  }
  QString lines =
      QStringLiteral("\n[Alias %1]\nDriver=POSTGRES\nDatabase=%2\n").arg(alias, database);
  // libpq ends the array with an entry whose keyword is null; a setting that has no value has a
  // null val.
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

PgTestDatabase::PgTestDatabase() : conninfo_(qEnvironmentVariable("QDL_TEST_POSTGRES")) {
  if (conninfo_.isEmpty())
    return;
  name_ = QStringLiteral("qdl_test_%1_%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QRandomGenerator::global()->bounded(1000000));
  server_ = db::PgConnection::FromConnectionString(QStringLiteral("test"), conninfo_);
  server_->Execute(QStringLiteral("CREATE DATABASE %1").arg(name_));
  // In a keyword=value connection string a later dbname replaces an earlier one, so the appended
  // name wins.
  owner_ = db::PgConnection::FromConnectionString(QStringLiteral("test"),
                                                  conninfo_ + QStringLiteral(" dbname=") + name_);
}

PgTestDatabase::~PgTestDatabase() {
  if (!server_)
    return;
  // PostgreSQL refuses to drop a database that has sessions, so this one closes first and FORCE
  // ends the others.
  owner_.reset();
  try {
    server_->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
  } catch (...) {
    // A database left behind goes with the throw-away server.
  }
}

QString PgTestDatabase::AliasLines(const QString& alias) const {
  return PgAliasLines(conninfo_, name_, alias);
}

}  // namespace qdl::test
