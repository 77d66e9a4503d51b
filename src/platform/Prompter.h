#pragma once

#include "platform/StopToken.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace qdl {

enum class Answer { Yes, No, Cancel };

// The icon of a plain message box with an OK button.
enum class MessageIcon { None, Information };

// What a common open or save dialog is asked to show. The chosen path comes back whole.
struct FileDialogRequest {
  QString title;
  QString filter;            // "Report Files (*.QDL)|*.QDL": pairs of description and pattern
  int selectedFilter = 0;    // index of the pair selected at first
  QString fileName;          // proposed file name, without directory
  QString directory;         // initial directory
  QString defaultExtension;  // added when the user types a name without one
  bool overwritePrompt = false;
  bool showHelp = false;
  bool pathMustExist = false;
  bool fileMustExist = false;
};

struct FileDialogResult {
  QString path;  // the full path chosen
  int selectedFilter = 0;
};

// A font as the font dialog offers it: face, size in whole points, style flags.
struct FontChoice {
  QString face;
  int pointSize = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

enum class PrintRangeKind { All, Selection, Pages };

// What the print dialog returned: the range and the page numbers for Pages.
struct PrintChoice {
  PrintRangeKind range = PrintRangeKind::All;
  int fromPage = 1;
  int toPage = 1;
  // A range starting past the last page is refused instead of printing the last page (batch
  // printing, where nobody sees which page came out).
  bool refusePastEnd = false;
};

struct PrintDialogRequest {
  int fromPage = 1;
  int toPage = 1;
  int minPage = 1;
  int maxPage = 32767;
  bool allowPageNumbers = true;
  bool allowSelection = true;
};

// How a parameter's value is asked: a text (with a pick list), a number, a date.
enum class ParameterKind { Text, Number, Date };

// One value asked when a report runs.
struct ParameterQuestion {
  QString label;    // "From date"
  QString heading;  // the heading of the column it searches
  ParameterKind kind = ParameterKind::Text;
  // The value last given, in the form filter records keep ("1999-01-01", "1234.5"); empty: none.
  QString value;
  // What is wrong with a value (in that form), or nothing: the dialog keeps it open until none.
  std::function<std::optional<QString>(const QString&)> problem;
  // A text's pick list, the distinct values of its column (at most 1,000), read when first opened.
  std::function<QStringList()> distinctValues;
};

struct ParameterRequest {
  QString reportName;
  std::vector<ParameterQuestion> questions;
};

// Every interaction an operation needs from the user goes through here: the Qt implementation
// shows real dialogs, the test implementation records each call and answers from a script,
// and the console implementation of the batch commands writes messages to standard error.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A plain message box with an OK button.
  virtual void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None) = 0;
  // The application's standard error box, for errors of the engine, files and conversions.
  virtual void ShowError(const QString& text) = 0;
  virtual bool AskYesNo(const QString& text) = 0;
  // The default answer is the one Enter gives.
  virtual Answer AskYesNoCancel(const QString& text, Answer defaultAnswer = Answer::Yes) = 0;

  virtual std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogResult> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& preset) = 0;
  virtual std::optional<PrintChoice> ChoosePrintRange(const PrintDialogRequest& request) = 0;
  // One dialog for all the parameters of a report: the values in the questions' order and form,
  // or nothing when cancelled.
  virtual std::optional<std::vector<QString>> AskParameters(const ParameterRequest& request) = 0;
  virtual void ShowPrinterSetup() = 0;

  virtual void OpenHelp(const QString& helpFile, int context) = 0;
  virtual void SearchHelp(const QString& helpFile, const QString& keyword) = 0;

  // Busy cursor on or off; calls nest. Use BusyCursor rather than calling this directly.
  virtual void SetBusy(bool busy) = 0;
  // Lets pending user input be handled during a long job (the print job's abort callback).
  virtual void ProcessEvents() = 0;

  // Long work that the user may stop (a query): between its steps the window keeps painting,
  // other input waits, and Escape requests the work's stop. Use LongWork rather than calling
  // these.
  virtual void BeginLongWork(const StopToken& stop) { static_cast<void>(stop); }
  virtual void EndLongWork() {}
  // Called between steps: handles the input that waited, which may request the stop.
  virtual void HandleLongWorkInput() {}
  // Whether anyone sees progress and may stop long work; batch commands do without, and skip
  // what progress alone costs (counting a server's records).
  virtual bool WatchesLongWork() const { return false; }
};

// Marks long work for its lifetime and holds its stop, which the prompter requests on the
// user's word; the work is given Stop() to ask.
class LongWork {
 public:
  explicit LongWork(Prompter& prompter) : prompter_(prompter) { prompter_.BeginLongWork(stop_); }
  ~LongWork() { prompter_.EndLongWork(); }
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  const StopToken& Stop() const { return stop_; }

 private:
  Prompter& prompter_;
  StopToken stop_;
};

// Shows the busy cursor for its lifetime and restores the normal cursor on every path,
// exceptions included.
class BusyCursor {
 public:
  explicit BusyCursor(Prompter& prompter) : prompter_(&prompter) { prompter_->SetBusy(true); }
  ~BusyCursor() { Release(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // Restores the normal cursor before the guard ends (for messages shown after the work).
  void Release() {
    if (prompter_ != nullptr) {
      prompter_->SetBusy(false);
      prompter_ = nullptr;
    }
  }

 private:
  Prompter* prompter_;
};

}  // namespace qdl
