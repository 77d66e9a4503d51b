#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace qdl {

class Prompter;

// What a user error is about; the message says the rest.
enum class ErrorKind { Conversion, Path, Database, ReportFile, Printer, Canceled };

// An error a user can cause with what they type, pick or open: it is shown as its message in the
// standard error box. Every other exception is a fault of the program.
class UserError : public std::runtime_error {
 public:
  UserError(ErrorKind kind, const QString& message)
      : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}
  ErrorKind Kind() const { return kind_; }
  const QString& Message() const { return message_; }

 private:
  ErrorKind kind_;
  QString message_;
};

// The user stopped long work (a query, an export): nothing of it is kept. No fault of the
// database: the work's caller says it stopped in the status, never with the database's error box.
class CanceledError : public UserError {
 public:
  CanceledError() : UserError(ErrorKind::Canceled, QStringLiteral("Query Canceled")) {}
};

// Runs a command, event handler or timer slot of a window so that no exception reaches Qt's event
// loop: a UserError shows its message in the standard error box, anything else shows the
// last-resort box. True when the action ran to its end.
bool RunReportingErrors(Prompter& ui, const std::function<void()>& action);

// Runs an action and gives the text its error box would show, or nothing when it ran to its end;
// for a caller that must finish its own work before the box appears.
std::optional<QString> RunCatchingErrors(const std::function<void()>& action);

// The text of the last-resort box for a fault that is not a UserError.
QString UnexpectedErrorText(const QString& what);

}  // namespace qdl
