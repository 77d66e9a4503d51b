// The application object: the last net under every event handler.
#include "main/ReportingApplication.h"

#include "platform/UserError.h"

namespace qdl {

ReportingApplication::ReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
  if (prompter_ == nullptr)
    return QApplication::notify(receiver, event);
  bool handled = false;
  RunReportingErrors(*prompter_, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace qdl
