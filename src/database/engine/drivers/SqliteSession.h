#pragma once

#include "database/DatabaseError.h"
#include "database/engine/Sqlite.h"
#include "database/engine/drivers/ServerSession.h"
#include "database/io/FileIdentity.h"

#include <QElapsedTimer>

#include <optional>

namespace qdl::db {

// A SQLITE alias: its database file opened read-only (a mode=ro URI, SQLITE_OPEN_READONLY and
// query_only), one statement a call as sqlite3_prepare_v2 reads it. The session is broken once
// the file it opened is gone or another file has taken its name.
class SqliteSession : public ServerSession {
 public:
  // Throws DatabaseError when the file cannot be opened; a missing file is never made.
  explicit SqliteSession(const AliasConfig& alias);
  ~SqliteSession() override;
  SqliteSession(const SqliteSession&) = delete;
  SqliteSession& operator=(const SqliteSession&) = delete;

  const ServerBehavior& Behavior() const override { return SqliteBehavior(); }
  bool IsBroken() const override;
  void SetInterruptCheck(std::function<bool()> check) override;
  QStringList Tables() override;
  FieldList Fields(const QString& table) override;
  // A statement of SQLite's SQL in the program's words (ServerStatementText); its rows are read
  // whole, the file being on this machine. A text of more than one statement is refused before
  // any of it runs.
  std::unique_ptr<ResultSet> Run(const QString& text) override;

 private:
  // SQLite's progress handler: asks the interrupt check at most every 50 ms.
  static int Progress(void* session);
  DatabaseError Failure(const QString& why, const QString& text) const;
  // Runs call; SQLite's interrupt after a false interrupt check is CanceledError.
  template <typename Call>
  auto Interruptible(Call&& call);

  QString name_;
  QString file_;
  std::optional<FileIdentity> opened_;
  SqliteConnection connection_;
  std::function<bool()> check_;
  QElapsedTimer sinceCheck_;
  bool canceled_ = false;
};

}  // namespace qdl::db
