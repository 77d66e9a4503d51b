// The prompter of the batch commands: messages go to standard error.
#include "platform/ConsolePrompter.h"

#include <QCoreApplication>

namespace qdl {

// Answers for a user who is not there: each text goes out through Write in the local encoding, is
// flushed at once and is counted. Questions and missing parameters pass through it too, so they
// raise the message count just as errors do.
void ConsolePrompter::Write(const QString& text) {
  ++messageCount_;
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void ConsolePrompter::ShowMessage(const QString& text, MessageIcon) {
  Write(text);
}
void ConsolePrompter::ShowError(const QString& text) {
  Write(text);
}

// Stops at the first question without a value and names it; values collected before it are
// dropped. No questions give an empty list, which differs from the cancelled result.
std::optional<std::vector<QString>> ConsolePrompter::AskParameters(
    const ParameterRequest& request) {
  std::vector<QString> values;
  for (const ParameterQuestion& question : request.questions) {
    if (question.value.isEmpty()) {
      Write(QCoreApplication::translate("qdl::Platform", "Missing parameter: %1")
                .arg(question.label));
      return std::nullopt;
    }
    values.push_back(question.value);
  }
  return values;
}

bool ConsolePrompter::AskYesNo(const QString& text) {
  Write(text + QCoreApplication::translate("qdl::Platform", " [No]"));
  return false;
}

// The caller's default answer is ignored.
Answer ConsolePrompter::AskYesNoCancel(const QString& text, Answer) {
  Write(text + QCoreApplication::translate("qdl::Platform", " [Cancel]"));
  return Answer::Cancel;
}

}  // namespace qdl
