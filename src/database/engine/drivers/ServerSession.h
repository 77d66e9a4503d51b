#pragma once

#include "database/Field.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/ResultSet.h"
#include "database/engine/drivers/ServerBehavior.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace qdl::db {

// One read-only session of a server alias, whatever driver holds it. A session is read-only by
// construction: the driver connects it read-only at the server, refuses a role that could step
// outside that, and runs one statement a call.
class ServerSession {
 public:
  virtual ~ServerSession() = default;

  // The server's SQL and how the session is held read-only.
  virtual const ServerBehavior& Behavior() const = 0;
  // True once the server has gone; ServerSessions then makes a new session.
  virtual bool IsBroken() const = 0;
  // Asked about every 50 ms while a statement runs; false cancels it (CanceledError).
  virtual void SetInterruptCheck(std::function<bool()> check) = 0;

  // Tables and views, sorted.
  virtual QStringList Tables() = 0;
  // The fields of a table named without letter case, in table order.
  virtual FieldList Fields(const QString& table) = 0;
  // Prepares and runs one statement of the program's dialect. A query's rows are fetched in
  // windows and counted and added up by the server where the driver can; the result is readable
  // until the next statement. Throws DatabaseError with the server's words.
  virtual std::unique_ptr<ResultSet> Run(const QString& text) = 0;
  // The rows of a statement for one reading in order from the first (--query, a CSV): open is
  // the result of the same text already open for pages, or empty. A driver that hands rows on as
  // they come does so, taking open for a read further back; the others give open, or Run. open
  // is taken only when the call succeeds.
  virtual std::unique_ptr<ResultSet> ReadInTurn(const QString& text,
                                                std::unique_ptr<ResultSet>& open) {
    return open ? std::move(open) : Run(text);
  }
};

// Whether statements on the alias run on its server through a ServerSession (POSTGRES, ODBC);
// statements on a SQLITE alias run in the local engine, which attaches the file read-only, so
// its tables join tables of other places.
bool RunsOnServer(const AliasConfig& alias);

// Whether the alias has a ServerSession, which lists its tables and fields: every alias but a
// folder of table files.
bool HasServerSession(const AliasConfig& alias);

// Connects a session of a POSTGRES, ODBC or SQLITE alias. Throws DatabaseError.
std::shared_ptr<ServerSession> ConnectServer(const AliasConfig& alias);

}  // namespace qdl::db
