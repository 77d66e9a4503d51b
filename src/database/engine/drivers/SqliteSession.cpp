// The session of a SQLITE alias: its file read-only, one statement a call, interruptible.
#include "database/engine/drivers/SqliteSession.h"

#include "database/DatabaseError.h"
#include "database/engine/LocalStore.h"
#include "database/engine/ServerStatement.h"
#include "database/engine/SqliteSchema.h"
#include "database/engine/StatementRows.h"

#include <QCoreApplication>

namespace qdl::db {

namespace {

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Steps of the virtual machine between two looks at the time.
constexpr int progressSteps = 1000;
constexpr qint64 checkEveryMs = 50;

}  // namespace

SqliteSession::SqliteSession(const AliasConfig& alias)
    : name_(alias.name),
      file_(alias.database),
      opened_(IdentityOf(alias.database)),
      connection_(SqliteReadOnlyUri(alias.database), true, alias.database) {
  // The session reads its one file: no other is attached, which also keeps VACUUM INTO from
  // making the file it would write (it attaches its output first).
  sqlite3_limit(connection_.Handle(), SQLITE_LIMIT_ATTACHED, 0);
  for (const QString& statement : Behavior().readOnlySession)
    connection_.Execute(sql::EscapedSql::FromTrusted(statement));
}

SqliteSession::~SqliteSession() {
  sqlite3_progress_handler(connection_.Handle(), 0, nullptr, nullptr);
}

bool SqliteSession::IsBroken() const {
  const std::optional<FileIdentity> now = IdentityOf(file_);
  return !now || !opened_ || now->device != opened_->device || now->inode != opened_->inode;
}

void SqliteSession::SetInterruptCheck(std::function<bool()> check) {
  check_ = std::move(check);
  if (check_)
    sqlite3_progress_handler(connection_.Handle(), progressSteps, &SqliteSession::Progress, this);
  else
    sqlite3_progress_handler(connection_.Handle(), 0, nullptr, nullptr);
}

int SqliteSession::Progress(void* session) {
  auto& self = *static_cast<SqliteSession*>(session);
  if (!self.check_ || (self.sinceCheck_.isValid() && self.sinceCheck_.elapsed() < checkEveryMs))
    return 0;
  self.sinceCheck_.start();
  if (self.check_())
    return 0;
  self.canceled_ = true;
  return 1;
}

template <typename Call>
auto SqliteSession::Interruptible(Call&& call) {
  canceled_ = false;
  sinceCheck_.invalidate();
  try {
    return call();
  } catch (const DatabaseError&) {
    if (std::exchange(canceled_, false))
      throw CanceledError();
    throw;
  }
}

QStringList SqliteSession::Tables() {
  return Interruptible([&] { return SqliteTableNames(connection_, QStringLiteral("main")); });
}

FieldList SqliteSession::Fields(const QString& table) {
  const QString main = QStringLiteral("main");
  return Interruptible([&] {
    return SqliteTableFields(connection_, main, SqliteTableName(connection_, main, table, file_));
  });
}

DatabaseError SqliteSession::Failure(const QString& why, const QString& text) const {
  return DatabaseError(
      QCoreApplication::translate("qdl::Engine", "SQLite (alias %1): %2\nStatement: %3")
          .arg(name_, why, text.simplified()));
}

std::unique_ptr<ResultSet> SqliteSession::Run(const QString& text) {
  sqlite3* db = connection_.Handle();
  // Read-only again before every statement: a statement before may have asked otherwise.
  connection_.Execute(sql::EscapedSql::FromTrusted(Behavior().readOnlyTransaction));
  // SQLite keeps the letter case of names: only the program's own words change ("NOT =").
  const QByteArray bytes = ServerStatementText(text, {}, Behavior().folding).toUtf8();
  sqlite3_stmt* prepared = nullptr;
  const char* tail = nullptr;
  const int status =
      sqlite3_prepare_v2(db, bytes.constData(), static_cast<int>(bytes.size()), &prepared, &tail);
  const StatementPtr statement(prepared);
  if (status != SQLITE_OK)
    throw Failure(connection_.LastError(), text);
  if (!statement)
    throw Failure(QCoreApplication::translate("qdl::Engine", "the text holds no statement"), text);
  // What SQLite would read as a statement of its own after the first: blanks and comments
  // make none.
  const auto rest = static_cast<int>(bytes.constData() + bytes.size() - tail);
  sqlite3_stmt* after = nullptr;
  const int next = sqlite3_prepare_v2(db, tail, rest, &after, nullptr);
  const StatementPtr second(after);
  if (next != SQLITE_OK || second)
    throw Failure(QCoreApplication::translate("qdl::Engine", "one statement at a time"), text);

  sqlite3_stmt* handle = statement.get();
  std::vector<ResultColumn> columns;
  const int count = sqlite3_column_count(handle);
  for (int c = 0; c < count; ++c) {
    ResultColumn column;
    column.label = QString::fromUtf8(sqlite3_column_name(handle, c));
    const char* declared = sqlite3_column_decltype(handle, c);
    column.type = TypeFromDeclaredType(QString::fromUtf8(declared ? declared : ""), column.size);
    columns.push_back(column);
  }
  auto result = std::make_unique<MaterializedResult>(columns);
  canceled_ = false;
  sinceCheck_.invalidate();
  for (;;) {
    const int stepped = sqlite3_step(handle);
    if (stepped == SQLITE_DONE)
      break;
    if (stepped != SQLITE_ROW) {
      if (std::exchange(canceled_, false))
        throw CanceledError();
      throw Failure(connection_.LastError(), text);
    }
    for (int c = 0; c < count; ++c)
      result->Append(StatementValue(handle, c, columns[static_cast<size_t>(c)].type));
  }
  return result;
}

}  // namespace qdl::db
