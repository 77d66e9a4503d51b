// User errors and the one catch point that reports them.
#include "platform/UserError.h"

#include "platform/Prompter.h"

#include <QCoreApplication>

namespace qdl {

// Turns what an action throws into text, which RunCatchingErrors hands back to its caller and
// RunReportingErrors shows through the prompter once the exception has been handled.
QString UnexpectedErrorText(const QString& what) {
  if (what.isEmpty())
    return QCoreApplication::translate("qdl::Platform", "An unexpected error occurred.");
  return QCoreApplication::translate("qdl::Platform", "An unexpected error occurred: %1").arg(what);
}

std::optional<QString> RunCatchingErrors(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const UserError& error) {
    // Caught ahead of std::exception, its base, which would otherwise word the message as
    // unexpected; CanceledError lands here too.
    return error.Message();
  } catch (const std::exception& error) {
    return UnexpectedErrorText(QString::fromUtf8(error.what()));
  } catch (...) {
    return UnexpectedErrorText(QString());
  }
}

bool RunReportingErrors(Prompter& ui, const std::function<void()>& action) {
  const std::optional<QString> error = RunCatchingErrors(action);
  // Tests that an error is present, not its text: a UserError with an empty message still shows a
  // box and gives false.
  if (error)
    ui.ShowError(*error);
  return !error;
}

}  // namespace qdl
