#pragma once

#include "platform/Prompter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>

namespace qdl::test {

// One recorded interaction: its kind ("message", "info", "error", "yesno", "yesnocancel",
// "save", "open", "font", "print", "parameters", "setup", "help", "search") and its text.
struct Interaction {
  QString kind;
  QString text;
  bool operator==(const Interaction&) const = default;
};

// Records every interaction and answers questions and dialogs from a script. A question or
// dialog without a scripted answer fails the test with an exception naming it.
class ScriptedPrompter final : public Prompter {
 public:
  // Scripting answers, consumed in order.
  void AnswerYesNo(bool yes) { yesNo_.push_back(yes); }
  void AnswerYesNoCancel(Answer answer) { yesNoCancel_.push_back(answer); }
  void AnswerFile(std::optional<QString> path, int selectedFilter = 0);
  void AnswerFont(std::optional<FontChoice> font) { fonts_.push_back(std::move(font)); }
  void AnswerPrint(std::optional<PrintChoice> choice) { prints_.push_back(choice); }
  void AnswerParameters(std::optional<std::vector<QString>> values) {
    parameters_.push_back(std::move(values));
  }

  // What happened, in order.
  const std::vector<Interaction>& Log() const { return log_; }
  // Only the texts of the messages and errors shown.
  QStringList Messages() const;
  void ClearLog() { log_.clear(); }

  // The last file dialog request, to check titles, filters and proposals.
  const FileDialogRequest& LastFileRequest() const { return lastFileRequest_; }
  const FontChoice& LastFontPreset() const { return lastFontPreset_; }
  const PrintDialogRequest& LastPrintRequest() const { return lastPrintRequest_; }
  const ParameterRequest& LastParameterRequest() const { return lastParameterRequest_; }

  // The default answer of the last Yes/No/Cancel question.
  Answer LastDefaultAnswer() const { return lastDefault_; }

  int BusyDepth() const { return busyDepth_; }
  int BusyCount() const { return busyCount_; }
  int ProcessEventsCount() const { return processEvents_; }
  // Runs during ProcessEvents, standing in for user input handled while a job runs.
  void OnProcessEvents(std::function<void()> action) { onProcessEvents_ = std::move(action); }
  // Runs while a Yes/No/Cancel question is open, standing in for what the user does meanwhile.
  void OnQuestion(std::function<void()> action) { onQuestion_ = std::move(action); }
  // Runs during OpenHelp, standing in for a help viewer that fails.
  void OnOpenHelp(std::function<void()> action) { onOpenHelp_ = std::move(action); }
  // True when every scripted answer was used.
  bool ScriptDone() const;

  void ShowMessage(const QString& text, MessageIcon icon) override;
  void ShowError(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  Answer AskYesNoCancel(const QString& text, Answer defaultAnswer) override;
  std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& preset) override;
  std::optional<PrintChoice> ChoosePrintRange(const PrintDialogRequest& request) override;
  std::optional<std::vector<QString>> AskParameters(const ParameterRequest& request) override;
  void ShowPrinterSetup() override;
  void OpenHelp(const QString& helpFile, int context) override;
  void SearchHelp(const QString& helpFile, const QString& keyword) override;
  void SetBusy(bool busy) override;
  void ProcessEvents() override;
  void BeginLongWork(const StopToken& stop) override;
  void EndLongWork() override { longWork_.reset(); }
  void HandleLongWorkInput() override;
  bool WatchesLongWork() const override { return true; }
  // Long work goes on for this many steps, then the user requests its stop (0: before the first
  // step).
  void StopLongWorkAfter(int steps) { stopAfter_ = steps; }
  int LongWorkSteps() const { return longWorkSteps_; }
  bool InLongWork() const { return longWork_.has_value(); }

 private:
  std::optional<FileDialogResult> NextFile(const QString& kind, const FileDialogRequest& request);

  std::vector<Interaction> log_;
  std::deque<bool> yesNo_;
  std::deque<Answer> yesNoCancel_;
  std::deque<std::optional<FileDialogResult>> files_;
  std::deque<std::optional<FontChoice>> fonts_;
  std::deque<std::optional<PrintChoice>> prints_;
  std::deque<std::optional<std::vector<QString>>> parameters_;
  ParameterRequest lastParameterRequest_;
  FileDialogRequest lastFileRequest_;
  FontChoice lastFontPreset_;
  PrintDialogRequest lastPrintRequest_;
  Answer lastDefault_ = Answer::Yes;
  std::optional<StopToken> longWork_;  // the stop of the long work running
  int longWorkSteps_ = 0;
  std::optional<int> stopAfter_;
  int busyDepth_ = 0;
  int busyCount_ = 0;
  int processEvents_ = 0;
  std::function<void()> onProcessEvents_;
  std::function<void()> onQuestion_;
  std::function<void()> onOpenHelp_;
};

}  // namespace qdl::test
