// The session of a POSTGRES alias behind the server session interface.
#include "database/engine/drivers/PostgresSession.h"

#include "database/engine/PostgresCursor.h"

namespace qdl::db {

PostgresSession::PostgresSession(const AliasConfig& alias)
    : connection_(std::make_shared<PgConnection>(alias)) {}

QStringList PostgresSession::Tables() {
  return PgListTables(*connection_);
}

FieldList PostgresSession::Fields(const QString& table) {
  return PgTableFields(*connection_, table);
}

std::unique_ptr<ResultSet> PostgresSession::Run(const QString& text) {
  return PgOpenStatement(connection_, text);
}

}  // namespace qdl::db
