#pragma once

#include <QString>

#include <stdexcept>

namespace qdl::db {

// Every failure of the database engine: its message is what the user is shown.
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// A table file that cannot be read or written: the message names the file and what is wrong.
class TableError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

}  // namespace qdl::db
