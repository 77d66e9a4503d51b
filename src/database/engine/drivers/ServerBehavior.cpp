// Each server's dialect and read-only facts.
#include "database/engine/drivers/ServerBehavior.h"

#include <QCoreApplication>

namespace qdl::db {

const ServerBehavior& PostgresBehavior() {
  static const ServerBehavior behavior = [] {
    ServerBehavior b;
    b.name = QStringLiteral("PostgreSQL");
    b.keywords = KeywordDialect::PostgreSql;
    b.folding = NameFolding::Lower;
    b.readOnlySession = {QStringLiteral("SET default_transaction_read_only = on"),
                         QStringLiteral("SET standard_conforming_strings = on")};
    b.readOnlyTransaction = QStringLiteral("SET TRANSACTION READ ONLY");
    // Money and dates in forms read here, whatever the server's locale.
    b.valueForms = {QStringLiteral("SET lc_monetary = 'C'"),
                    QStringLiteral("SET DateStyle = ISO, MDY")};
    b.postgresStatements = true;
    // A superuser, or a role that may become one or reach the server's files and programs:
    // each can leave a read-only transaction (COPY ... TO PROGRAM, lo_export, pg_reload_conf).
    b.privilegeQuery = QStringLiteral(
        "SELECT current_user::text, 'a superuser' FROM pg_roles "
        "WHERE rolname = current_user AND rolsuper "
        "UNION ALL SELECT current_user::text, 'a member of ' || s.rolname FROM pg_roles s "
        "WHERE s.rolsuper AND s.rolname <> current_user "
        "AND pg_has_role(current_user, s.oid, 'MEMBER') "
        "UNION ALL SELECT current_user::text, 'a member of ' || g FROM unnest(ARRAY["
        "'pg_execute_server_program', 'pg_write_server_files', 'pg_read_server_files']) AS g "
        "WHERE pg_has_role(current_user, g, 'MEMBER')");
    return b;
  }();
  return behavior;
}

const ServerBehavior& MariaDbBehavior() {
  static const ServerBehavior behavior = [] {
    ServerBehavior b;
    b.name = QStringLiteral("MariaDB");
    b.keywords = KeywordDialect::MariaDb;
    b.likeIsCaseSensitive = false;
    b.bytesOrder = QStringLiteral("BINARY %1");
    // Again before every statement: a statement before may have asked otherwise.
    b.readOnlyTransaction = QStringLiteral("SET SESSION TRANSACTION READ ONLY");
    // The program quotes names with double quotes.
    b.readOnlySession = {
        QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ANSI_QUOTES')"),
        QStringLiteral("SET SESSION TRANSACTION READ ONLY")};
    // SUPER sets globals and ends others' sessions, FILE writes and reads the server's files,
    // READ_ONLY ADMIN writes whatever the session says.
    b.privilegeQuery = QStringLiteral(
        "SELECT CURRENT_USER(), CONCAT('granted ', PRIVILEGE_TYPE) "
        "FROM information_schema.USER_PRIVILEGES "
        "WHERE PRIVILEGE_TYPE IN ('SUPER', 'FILE', 'READ_ONLY ADMIN') AND GRANTEE = CONCAT("
        "'''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', "
        "SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')");
    // A role's privileges show in SHOW GRANTS only while it is taken.
    b.roleCheck = {QStringLiteral("SELECT ROLE_NAME FROM information_schema.APPLICABLE_ROLES"),
                   QStringLiteral("SELECT CURRENT_ROLE()"),
                   QStringLiteral("SET ROLE %1"),
                   QStringLiteral("SHOW GRANTS"),
                   {QStringLiteral("ALL PRIVILEGES"), QStringLiteral("SUPER"),
                    QStringLiteral("FILE"), QStringLiteral("READ_ONLY ADMIN")}};
    return b;
  }();
  return behavior;
}

const ServerBehavior& SqliteBehavior() {
  static const ServerBehavior behavior = [] {
    ServerBehavior b;
    b.name = QStringLiteral("SQLite");
    b.keywords = KeywordDialect::Sqlite;
    b.likeIsCaseSensitive = false;
    // The file is opened read-only as well; this holds attached files too.
    b.readOnlySession = {QStringLiteral("PRAGMA query_only = 1")};
    b.readOnlyTransaction = QStringLiteral("PRAGMA query_only = 1");
    b.columnsHoldTheirTypes = false;
    return b;
  }();
  return behavior;
}

const ServerBehavior& GenericBehavior() {
  static const ServerBehavior behavior = [] {
    ServerBehavior b;
    b.name = QStringLiteral("ODBC");
    b.limit = LimitForm::FetchFirst;
    return b;
  }();
  return behavior;
}

const ServerBehavior& BehaviorOfDbms(const QString& dbmsName) {
  const QString name = dbmsName.toLower();
  if (name.contains(QLatin1String("postgres")))
    return PostgresBehavior();
  if (name.contains(QLatin1String("mariadb")) || name.contains(QLatin1String("mysql")))
    return MariaDbBehavior();
  if (name.contains(QLatin1String("sqlite")))
    return SqliteBehavior();
  return GenericBehavior();
}

namespace {

// The privilege queries form their reasons in SQL, in the program's English words: "a
// superuser", "a member of ROLE", "granted PRIVILEGE".
QString ReasonInLanguage(const QString& reason) {
  if (reason == QLatin1String("a superuser"))
    return QCoreApplication::translate("qdl::Engine", "a superuser");
  const QLatin1String member("a member of ");
  if (reason.startsWith(member))
    return QCoreApplication::translate("qdl::Engine", "a member of %1")
        .arg(reason.mid(member.size()));
  const QLatin1String granted("granted ");
  if (reason.startsWith(granted))
    return QCoreApplication::translate("qdl::Engine", "granted %1").arg(reason.mid(granted.size()));
  return reason;
}

}  // namespace

QString PrivilegedRoleMessage(const QString& alias, const QString& role, const QString& reason) {
  return QCoreApplication::translate(
             "qdl::Engine",
             "The role %1 of alias %2 is %3: a report could step outside its read-only session. "
             "Give the alias a role that can only read, or set AllowPrivilegedRole=Y in "
             "[Alias %2] to allow this role knowingly")
      .arg(role, alias, ReasonInLanguage(reason));
}

QStringList PrivilegedGrants(const QString& grant, const QStringList& privileged) {
  const qsizetype on = grant.indexOf(QLatin1String(" ON "));
  if (!grant.startsWith(QLatin1String("GRANT ")) || on < 0 ||
      !grant.mid(on).startsWith(QLatin1String(" ON *.* "))) {
    return {};
  }
  QStringList found;
  for (const QString& privilege : grant.mid(6, on - 6).split(QLatin1Char(','))) {
    if (privileged.contains(privilege.trimmed(), Qt::CaseInsensitive))
      found << privilege.trimmed();
  }
  return found;
}

}  // namespace qdl::db
