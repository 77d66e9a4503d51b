#pragma once

#include "platform/UserError.h"

namespace qdl::db {

// Every failure of the database engine: its message is what the user is shown.
class DatabaseError : public UserError {
 public:
  explicit DatabaseError(const QString& message) : UserError(ErrorKind::Database, message) {}
};

// The user stopped a long query: nothing of it is kept.
class CanceledError : public DatabaseError {
 public:
  CanceledError() : DatabaseError(QStringLiteral("Query Canceled")) {}
};

// A table file that cannot be read or written: the message names the file and what is wrong.
class TableError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

}  // namespace qdl::db
