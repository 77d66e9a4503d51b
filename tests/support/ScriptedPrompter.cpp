// A prompter that gives scripted answers and records what it was asked.
#include "support/ScriptedPrompter.h"

#include <utility>

namespace qdl::test {

namespace {
// Stands in for the user: each question or dialog is logged, then takes the front answer from the
// queue for its kind, and an empty queue throws std::logic_error through this helper. Dialog
// requests are also kept before the answer is looked up, so they can be inspected even after a
// throw. Hooks run inside certain calls to imitate outside activity. Long work is stopped through
// the token held between BeginLongWork and EndLongWork, once enough input steps have been counted.
[[noreturn]] void Unscripted(const QString& kind, const QString& text) {
  throw std::logic_error(QStringLiteral("unscripted %1: %2").arg(kind, text).toStdString());
}
}  // namespace

void ScriptedPrompter::AnswerFile(std::optional<QString> path, int selectedFilter) {
  if (path) {
    files_.push_back(FileDialogResult{*path, selectedFilter});
  } else {
    // An answer without a path is still queued, so the dialog returns nothing instead of throwing
    // as unscripted.
    files_.push_back(std::nullopt);
  }
}

QStringList ScriptedPrompter::Messages() const {
  QStringList texts;
  for (const Interaction& entry : log_) {
    if (entry.kind == QLatin1String("message") || entry.kind == QLatin1String("info") ||
        entry.kind == QLatin1String("error")) {
      texts.append(entry.text);
    }
  }
  return texts;
}

bool ScriptedPrompter::ScriptDone() const {
  // Also true when nothing was scripted. Hooks and the long work limit are not considered, so a
  // hook that never ran goes unnoticed here.
  return yesNo_.empty() && yesNoCancel_.empty() && files_.empty() && fonts_.empty() &&
         prints_.empty() && parameters_.empty();
}

void ScriptedPrompter::ShowMessage(const QString& text, MessageIcon icon) {
  log_.push_back(
      {icon == MessageIcon::Information ? QStringLiteral("info") : QStringLiteral("message"),
       text});
}

void ScriptedPrompter::ShowError(const QString& text) {
  log_.push_back({QStringLiteral("error"), text});
}

bool ScriptedPrompter::AskYesNo(const QString& text) {
  log_.push_back({QStringLiteral("yesno"), text});
  if (yesNo_.empty())
    Unscripted(QStringLiteral("Yes/No question"), text);
  const bool answer = yesNo_.front();
  yesNo_.pop_front();
  return answer;
}

Answer ScriptedPrompter::AskYesNoCancel(const QString& text, Answer defaultAnswer) {
  log_.push_back({QStringLiteral("yesnocancel"), text});
  lastDefault_ = defaultAnswer;
  // The hook is removed before it runs, so it fires once, and a question it asks itself does not
  // start it again. It runs before the queue is checked, so it can still script the answer to this
  // very question.
  if (onQuestion_)
    std::exchange(onQuestion_, nullptr)();
  if (yesNoCancel_.empty())
    Unscripted(QStringLiteral("Yes/No/Cancel question"), text);
  const Answer answer = yesNoCancel_.front();
  yesNoCancel_.pop_front();
  return answer;
}

// Save and open dialogs share one queue, so their answers must be scripted in the order the
// dialogs appear; the kind only affects the log and the exception text.
std::optional<FileDialogResult> ScriptedPrompter::NextFile(const QString& kind,
                                                           const FileDialogRequest& request) {
  log_.push_back({kind, request.title});
  lastFileRequest_ = request;
  if (files_.empty())
    Unscripted(kind + QStringLiteral(" dialog"), request.title);
  auto answer = files_.front();
  files_.pop_front();
  return answer;
}

std::optional<FileDialogResult> ScriptedPrompter::ChooseSaveFile(const FileDialogRequest& request) {
  return NextFile(QStringLiteral("save"), request);
}

std::optional<FileDialogResult> ScriptedPrompter::ChooseOpenFile(const FileDialogRequest& request) {
  return NextFile(QStringLiteral("open"), request);
}

std::optional<FontChoice> ScriptedPrompter::ChooseFont(const FontChoice& preset) {
  log_.push_back({QStringLiteral("font"), preset.face});
  lastFontPreset_ = preset;
  if (fonts_.empty())
    Unscripted(QStringLiteral("font dialog"), preset.face);
  auto answer = fonts_.front();
  fonts_.pop_front();
  return answer;
}

std::optional<PrintChoice> ScriptedPrompter::ChoosePrintRange(const PrintDialogRequest& request) {
  log_.push_back({QStringLiteral("print"), QString()});
  lastPrintRequest_ = request;
  if (prints_.empty())
    Unscripted(QStringLiteral("print dialog"), QString());
  auto answer = prints_.front();
  prints_.pop_front();
  return answer;
}

std::optional<std::vector<QString>> ScriptedPrompter::AskParameters(
    const ParameterRequest& request) {
  QStringList labels;
  for (const ParameterQuestion& question : request.questions)
    labels.append(question.label);
  log_.push_back({QStringLiteral("parameters"), labels.join(QLatin1Char(','))});
  lastParameterRequest_ = request;
  if (parameters_.empty())
    Unscripted(QStringLiteral("parameter dialog"), labels.join(QLatin1Char(',')));
  auto answer = parameters_.front();
  parameters_.pop_front();
  return answer;
}

void ScriptedPrompter::ShowPrinterSetup() {
  log_.push_back({QStringLiteral("setup"), QString()});
}

void ScriptedPrompter::OpenHelp(const QString& helpFile, int context) {
  // File and context are joined by a hash sign, so "guide.hlp" with context 12 is logged as
  // "guide.hlp#12". Logging comes first, so the entry remains if the hook throws.
  log_.push_back({QStringLiteral("help"), helpFile + QLatin1Char('#') + QString::number(context)});
  if (onOpenHelp_)
    onOpenHelp_();
}

void ScriptedPrompter::SearchHelp(const QString& helpFile, const QString& keyword) {
  log_.push_back({QStringLiteral("search"), helpFile + QLatin1Char('?') + keyword});
}

void ScriptedPrompter::SetBusy(bool busy) {
  if (busy) {
    // Depth tracks nesting and returns to 0 when calls balance, while the count only grows: two
    // starts and one end give depth 1 and count 2.
    ++busyDepth_;
    ++busyCount_;
  } else {
    --busyDepth_;
  }
}

void ScriptedPrompter::ProcessEvents() {
  ++processEvents_;
  if (onProcessEvents_)
    onProcessEvents_();
}

void ScriptedPrompter::BeginLongWork(const StopToken& stop) {
  longWork_ = stop;
  // A limit of 0 has to be handled here, since HandleLongWorkInput first compares after counting a
  // step.
  if (stopAfter_ && *stopAfter_ <= 0)
    longWork_->Request();
}

void ScriptedPrompter::HandleLongWorkInput() {
  ++longWorkSteps_;
  // With a limit of 3, steps 1 and 2 pass and the third and later ones request the stop. The step
  // count is not reset by BeginLongWork, so it runs on across several pieces of work.
  if (longWork_ && stopAfter_ && longWorkSteps_ >= *stopAfter_)
    longWork_->Request();
}

}  // namespace qdl::test
