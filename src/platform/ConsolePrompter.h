#pragma once

#include "platform/Prompter.h"

#include <cstdio>

namespace qdl {

// The prompter of the batch commands: messages go to standard error, questions take the
// answer that changes nothing on disk (No, Cancel) and dialogs are cancelled.
class ConsolePrompter final : public Prompter {
 public:
  explicit ConsolePrompter(std::FILE* out = stderr) : out_(out) {}

  void ShowMessage(const QString& text, MessageIcon icon) override;
  void ShowError(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  Answer AskYesNoCancel(const QString& text, Answer defaultAnswer) override;
  std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<FileDialogResult> ChooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<FontChoice> ChooseFont(const FontChoice&) override { return {}; }
  std::optional<PrintChoice> ChoosePrintRange(const PrintDialogRequest&) override { return {}; }
  // Nobody can type: the values given on the command line stand, a parameter without one is
  // cancelled.
  std::optional<std::vector<QString>> AskParameters(const ParameterRequest& request) override;
  void ShowPrinterSetup() override {}
  void OpenHelp(const QString&, int) override {}
  void SearchHelp(const QString&, const QString&) override {}
  void SetBusy(bool) override {}
  void ProcessEvents() override {}

  // Number of messages and errors written; the batch commands exit non-zero when any.
  int MessageCount() const { return messageCount_; }

 private:
  void Write(const QString& text);
  std::FILE* out_;
  int messageCount_ = 0;
};

}  // namespace qdl
