#pragma once

#include "database/Value.h"
#include "database/localsql/EscapedSql.h"

#include <QString>

#include <sqlite3.h>

#include <memory>

namespace qdl::db {

// One SQLite connection, closed when it goes.
class SqliteConnection {
 public:
  // Opens a database file or file: URI (read-only when asked) or, with ":memory:", a new
  // in-memory database. Throws DatabaseError naming the file, or shown when given.
  SqliteConnection(const QString& file, bool readOnly, const QString& shown = {});

  sqlite3* Handle() const { return handle_.get(); }
  // Runs statements that return no rows. Throws DatabaseError with SQLite's words.
  void Execute(const sql::EscapedSql& sql);
  // SQLite's message for the last failure.
  QString LastError() const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> handle_;
};

// A prepared statement; values are bound by position from 1.
class SqliteStatement {
 public:
  // Throws DatabaseError with SQLite's message.
  SqliteStatement(SqliteConnection& connection, const sql::EscapedSql& sql);

  // Binds a value as the store keeps it (BindStoreValue).
  void Bind(int position, const Value& value);
  void BindText(int position, const QString& text);
  // Steps once: true when a row is ready. Throws DatabaseError with SQLite's message.
  bool Step();
  void Reset();
  int ColumnCount() const { return sqlite3_column_count(statement_.get()); }
  bool IsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
  }
  QString Text(int column) const;
  sqlite3_stmt* Handle() const { return statement_.get(); }

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  SqliteConnection& connection_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace qdl::db
