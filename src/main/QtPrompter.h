#pragma once

#include "platform/Prompter.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace qdl {

// The prompter of the windowed program: real message boxes, file, font, print and printer
// setup dialogs, the busy cursor and the help window.
class QtPrompter final : public Prompter {
 public:
  QtPrompter();
  ~QtPrompter() override;

  // Dialogs are centred on this window.
  void SetParentWindow(QWidget* window) { parent_ = window; }
  // Shown while long work runs; a click on it stops the work as Escape does.
  void SetCancelButton(QAbstractButton* button) { cancel_ = button; }
  // The printer the print dialog and printer setup configure, and the print job uses.
  QPrinter& Printer();
  // Opens the help file at a context (positive) or at its keyword search (context 0).
  void SetHelpHandler(
      std::function<void(const QString& file, int context, const QString& keyword)> handler) {
    helpHandler_ = std::move(handler);
  }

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
  void EndLongWork() override;
  void HandleLongWorkInput() override;
  bool WatchesLongWork() const override { return true; }

 private:
  std::optional<FileDialogResult> RunFileDialog(const FileDialogRequest& request, bool save);

  QPointer<QWidget> parent_;
  QPointer<QAbstractButton> cancel_;
  std::unique_ptr<QPrinter> printer_;
  std::function<void(const QString&, int, const QString&)> helpHandler_;
  class LongWorkFilter;
  std::unique_ptr<LongWorkFilter> longWork_;
};

// Turns "Desc (*.A)|*.A|Other|*.B" into the filters of a Qt file dialog.
QStringList QtFileFilters(const QString& filter);

// The extension of each filter whose pattern is one "*.EXT" (empty for the others).
QStringList FilterExtensions(const QString& filter);

// A file name with its extension, when that is one of the extensions (any case), replaced by
// the one at index; other names come back as they are.
QString WithExtension(const QString& name, const QStringList& extensions, qsizetype index);

}  // namespace qdl
