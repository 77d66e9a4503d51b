#pragma once

#include <QApplication>

namespace qdl {

class Prompter;

// The application object of the window. A command catches its own errors (TfrmQdlMain's
// RunCommand); this is the net under every other event handler, slot and timer, the dialogs'
// among them: an exception that reaches the event loop ends in the box of RunReportingErrors
// instead of ending the program.
class ReportingApplication final : public QApplication {
 public:
  ReportingApplication(int& argc, char** argv);

  // The prompter that shows the boxes; until it is set, exceptions pass as they would.
  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Prompter* prompter_ = nullptr;
};

}  // namespace qdl
