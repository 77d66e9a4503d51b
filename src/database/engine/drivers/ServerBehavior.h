#pragma once

#include "database/engine/ServerStatement.h"
#include "database/localsql/SqlKeywords.h"

#include <QString>
#include <QStringList>

namespace qdl::db {

// How a row limit is written on a server.
enum class LimitForm { Limit, Top, FetchFirst };

// What the engine knows of one server's SQL and of how its sessions are held read-only. The
// drivers take these facts from here rather than asking which server they talk to.
struct ServerBehavior {
  QString name;  // for messages: "PostgreSQL", "MariaDB"
  QString identifierQuote = QStringLiteral("\"");
  NameFolding folding = NameFolding::None;
  bool likeIsCaseSensitive = true;
  LimitForm limit = LimitForm::Limit;
  // Statements run once at connect that make the session read-only at the server, committed.
  QStringList readOnlySession;
  // Statements run once at connect through ODBC that make values come in forms read here.
  QStringList valueForms;
  // Statements end where PostgreSQL ends them (E'...', $tag$...$tag$): the one-statement message
  // and, for psqlODBC, which runs every statement of a text, the guard.
  bool postgresStatements = false;
  // Run through ODBC before every statement, which may follow one that asked the session for
  // writing: makes the statement's transaction read-only again. (The POSTGRES driver opens each
  // with BEGIN READ ONLY.)
  QString readOnlyTransaction;
  // One row per reason the session's role could step outside a read-only session: the role's
  // name, then the reason ("a superuser"). Empty where there is no such role.
  QString privilegeQuery;
  // Roles the session may take on its own (SET ROLE) whose rights it cannot read directly: each is
  // taken in turn, its grants read and looked for privileged ones, then the role of the connect
  // is taken again. Empty where roles show in privilegeQuery already.
  struct RoleCheck {
    QString roles;    // one role name a row
    QString current;  // the role in force, NULL for none
    QString take;     // %1: the role, quoted; NONE for none
    QString grants;   // one GRANT statement a row
    QStringList privileged;
  } roleCheck;
  // Whether every value through ODBC is of its column's type and within its size, so rows can
  // come in buffers of that size and whole numbers as integers (SQLite keeps any value of any
  // length in any column: a text in an INTEGER, ten letters in a VARCHAR(5)).
  bool columnsHoldTheirTypes = true;
  // An ORDER BY key that orders a text by its bytes (%1: the column), where the default collation
  // lets texts that show differently tie ('Smith' and 'SMITH ' on MariaDB); empty where texts
  // that tie show alike.
  QString bytesOrder;
  // The words the server reserves (SqlKeywords), which a heading must be quoted to be.
  KeywordDialect keywords = KeywordDialect::AnyServer;
};

const ServerBehavior& PostgresBehavior();
const ServerBehavior& MariaDbBehavior();
const ServerBehavior& SqliteBehavior();
const ServerBehavior& GenericBehavior();
// The facts of a server by the name its ODBC driver gives (SQL_DBMS_NAME): "PostgreSQL",
// "MariaDB", "MySQL", "SQLite"; the generic facts for any other.
const ServerBehavior& BehaviorOfDbms(const QString& dbmsName);

// The refusal of a session whose role could step outside its read-only session.
QString PrivilegedRoleMessage(const QString& alias, const QString& role, const QString& reason);

// The privileges of a grant ("GRANT FILE, PROCESS ON *.* TO `r`") that are among privileged and
// hold for every database; nothing for other grants.
QStringList PrivilegedGrants(const QString& grant, const QStringList& privileged);

}  // namespace qdl::db
