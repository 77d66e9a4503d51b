// Connecting the server session of an alias, whichever driver it names.
#include "database/engine/drivers/ServerSession.h"

#include "database/DatabaseError.h"
#include "database/engine/drivers/OdbcSession.h"
#include "database/engine/drivers/PostgresSession.h"
#include "database/engine/drivers/SqliteSession.h"

#include <QCoreApplication>

namespace qdl::db {

// Decides from an alias's driver where its statements run and whether it has a server session, and
// makes that session. The two questions read the driver's facts while ConnectServer switches on
// the driver kind, so a new driver with a session needs both.
bool RunsOnServer(const AliasConfig& alias) {
  return FactsOf(alias.driver).runsOnServer;
}

bool HasServerSession(const AliasConfig& alias) {
  return !FactsOf(alias.driver).directory;
}

std::shared_ptr<ServerSession> ConnectServer(const AliasConfig& alias) {
  switch (alias.driver) {
    case DriverKind::Postgres:
      return std::make_shared<PostgresSession>(alias);
    case DriverKind::Odbc:
      return std::make_shared<OdbcSession>(alias);
    case DriverKind::Sqlite:
      return std::make_shared<SqliteSession>(alias);
    // A driver without a case above ends in DatabaseError, not in a null session.
    default:
      throw DatabaseError(QCoreApplication::translate(
                              "qdl::Engine", "Alias %1 has no server: its tables are read here")
                              .arg(alias.name));
  }
}

}  // namespace qdl::db
