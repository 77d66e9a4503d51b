#pragma once

#include "platform/UserError.h"

#include <optional>

namespace qdl::db {

// Where in a statement's text a fault was found: the offset of its first character (from 0) and
// its line and column (from 1).
struct StatementPlace {
  int offset = 0;
  int line = 1;
  int column = 1;
  bool operator==(const StatementPlace&) const = default;
};

// Every failure of the database engine: its message is what the user is shown.
class DatabaseError : public UserError {
 public:
  explicit DatabaseError(const QString& message) : UserError(ErrorKind::Database, message) {}
  // A fault in the statement's text; the message names the place as well.
  DatabaseError(const QString& message, StatementPlace place)
      : UserError(ErrorKind::Database, message), place_(place) {}

  // Where the fault is, for a view of the statement to put its caret there; none when the
  // error is not about the text (a missing file, a server's refusal).
  const std::optional<StatementPlace>& Place() const { return place_; }

 private:
  std::optional<StatementPlace> place_;
};

// The engine throws the platform's CanceledError when the user stops a statement or a load.
using qdl::CanceledError;

// A table file that cannot be read or written: the message names the file and what is wrong.
class TableError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

}  // namespace qdl::db
