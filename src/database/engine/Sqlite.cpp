// Thin RAII wrappers of SQLite connections and statements.
#include "database/engine/Sqlite.h"

#include "database/DatabaseError.h"
#include "database/engine/StoreCells.h"

#include <QCoreApplication>

namespace qdl::db {

namespace {

// SQLite's count of the memory it holds takes one mutex of the whole process at every allocation,
// which the connections grouping a statement in parts then wait on in turn (a grouping of 100,000
// groups on 8 connections took 2.0 s instead of 0.65 s). Nothing here reads that count. It can
// only be set before SQLite starts: once, before the first connection.
void LeaveMemoryUncounted() {
  static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  static_cast<void>(configured);
}

}  // namespace

SqliteConnection::SqliteConnection(const QString& file, bool readOnly, const QString& shown) {
  LeaveMemoryUncounted();
  sqlite3* db = nullptr;
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
  const int status = sqlite3_open_v2(file.toUtf8().constData(), &db, flags, nullptr);
  handle_.reset(db);
  if (status != SQLITE_OK) {
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db))
                           : QCoreApplication::translate("qdl::Engine", "out of memory");
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Cannot open the SQLite database %1: %2")
            .arg(shown.isEmpty() ? file : shown, why));
  }
  sqlite3_extended_result_codes(db, 1);
}

void SqliteConnection::Execute(const sql::EscapedSql& sql) {
  char* message = nullptr;
  if (sqlite3_exec(Handle(), sql.Text().toUtf8().constData(), nullptr, nullptr, &message) !=
      SQLITE_OK) {
    const QString why = message ? QString::fromUtf8(message)
                                : QCoreApplication::translate("qdl::Engine", "unknown error");
    sqlite3_free(message);
    throw DatabaseError(QCoreApplication::translate("qdl::Engine", "SQLite: %1").arg(why));
  }
}

QString SqliteConnection::LastError() const {
  return QString::fromUtf8(sqlite3_errmsg(Handle()));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const sql::EscapedSql& sql)
    : connection_(connection) {
  sqlite3_stmt* statement = nullptr;
  const QByteArray text = sql.Text().toUtf8();
  if (sqlite3_prepare_v2(connection.Handle(), text.constData(), static_cast<int>(text.size()),
                         &statement, nullptr) != SQLITE_OK) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "SQLite: %1").arg(connection.LastError()));
  }
  statement_.reset(statement);
}

void SqliteStatement::BindText(int position, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // SQLite must copy the text, because bytes is gone when this method returns.
  sqlite3_bind_text(statement_.get(), position, bytes.constData(), static_cast<int>(bytes.size()),
                    SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int position, const Value& value) {
  std::string buffer;
  BindStoreValue(statement_.get(), position, value, buffer);
}

bool SqliteStatement::Step() {
  const int status = sqlite3_step(statement_.get());
  if (status == SQLITE_ROW)
    return true;
  if (status == SQLITE_DONE)
    return false;
  throw DatabaseError(
      QCoreApplication::translate("qdl::Engine", "SQLite: %1").arg(connection_.LastError()));
}

void SqliteStatement::Reset() {
  // Resetting alone keeps the bound values; clearing them makes a parameter left unbound in the
  // next run NULL.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

QString SqliteStatement::Text(int column) const {
  // The text is fetched before its size, because the fetch may convert the value to UTF-8 and the
  // size must be that of the converted form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return text ? QString::fromUtf8(text, size) : QString();
}

}  // namespace qdl::db
