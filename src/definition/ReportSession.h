#pragma once

#include "definition/ReportDefinition.h"
#include "definition/ReportParameters.h"
#include "definition/ViewSwitches.h"
#include "platform/Prompter.h"

#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>

namespace qdl::db {
class DatabaseAccess;
}

namespace qdl {

// cmdPrint's caption: "&Print", or "&Cancel" while a print job runs.
QString PrintCaptionFor(bool printing);

// Everything the main window owns, without a widget: the report definition, the SQL view's text
// and modified flag, the status label, the page box, the current view, the window caption and
// the remembered state of the file dialogs. Operations work on it; the forms show it.
class ReportSession : public QObject {
  Q_OBJECT

 public:
  ReportSession(db::DatabaseAccess& database, Prompter& prompter, QObject* parent = nullptr);

  ReportDefinition& Definition() { return definition_; }
  StringGrid& FieldGrid() { return definition_.fieldGrid; }
  StringGrid& LinkGrid() { return definition_.linkGrid; }
  SettingsList& Settings() { return definition_.settings; }
  TablesOutline& Tables() { return definition_.tables; }
  const QString& Setting(SettingIndex index) const { return definition_.settings.Get(index); }
  db::DatabaseAccess& Database() { return database_; }
  Prompter& Ui() { return prompter_; }

  // The SQL view (memViewCode): its lines and whether the user edited them since the last rebuild.
  const QStringList& SqlLines() const { return sqlLines_; }
  bool SqlModified() const { return sqlModified_; }
  void SetSqlModified(bool modified);
  void ClearSql();
  // Adds a generated line, kept whole.
  void AddSqlLine(const QString& line);
  // Appends text to the last line (no effect on an empty view).
  void AppendToLastLine(const QString& text);
  // Takes the text the user typed or pasted: it counts as a manual change.
  void SetSqlFromEditor(const QString& text);
  // Puts the SQL view's caret at an offset into its text (the lines joined by line feeds), where
  // a statement that failed has its fault.
  void PlaceSqlCaret(int offset) { Q_EMIT SqlCaretPlaced(offset); }

  // The status label labPage; listeners repaint it at once.
  const QString& Status() const { return status_; }
  void SetStatus(const QString& text);
  // The hidden page box txtPage, holding the preview page number as decimal text.
  const QString& PageBox() const { return pageBox_; }
  void SetPageBox(const QString& text);
  // The integer value of the page box (0 when it holds no number).
  int CurrentPage() const;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Views. SelectView lays the view out; from the notebook (fromMenu false) it rebuilds the SQL
  // for View SQL and rebuilds and runs it for Preview Report; from the menu it then moves the
  // notebook, which regenerates only when the page actually changes.
  void SelectView(View view, bool fromMenu);
  // The notebook's page change event.
  void NotebookPageChanged(int page);
  View LaidOutView() const { return laidOutView_; }
  int NotebookPage() const { return notebookPage_; }
  const ViewSwitches& Switches() const { return switches_; }
  // Who rebuilds (and with true also runs) the SQL when a view asks for it.
  void SetSqlRegenerator(std::function<void(bool run)> regenerate) {
    regenerate_ = std::move(regenerate);
  }

  // Asks the preview to scroll back to its top left corner.
  void ResetPreviewScroll() { Q_EMIT PreviewScrollReset(); }
  // The size the preview paint box (pntCanvas) should have.
  QSize PreviewSize() const { return previewSize_; }
  void SetPreviewSize(QSize size);
  // Asks the preview to paint its current page again.
  void RequestPreviewRepaint() { Q_EMIT PreviewRepaintRequested(); }

  // The print controls: while a job runs, cmdPrint cancels it and File > Print Report is off.
  bool Printing() const { return printing_; }
  QString PrintCaption() const { return PrintCaptionFor(printing_); }
  bool PrintMenuEnabled() const { return !printing_; }
  void SetPrinting(bool printing);

  // The values last given to the report's parameters; a new or opened report starts without.
  ParameterValues& Parameters() { return parameters_; }
  // Takes the values the user gave in the parameter dialog.
  void GiveParameters(ParameterValues values);
  const ParameterValues& Parameters() const { return parameters_; }

  // The file dialogs keep their file name and directory between uses.
  FileDialogRequest& OpenDialog() { return openDialog_; }
  FileDialogRequest& SaveDialog() { return saveDialog_; }

 Q_SIGNALS:
  void SqlChanged();
  void SqlCaretPlaced(int offset);
  void StatusChanged();
  void PageBoxChanged();
  void CaptionChanged();
  void ViewLaidOut();
  void NotebookPageMoved();
  void PreviewScrollReset();
  void PreviewSizeChanged();
  void PreviewRepaintRequested();
  void PrintControlsChanged();
  // A report was saved to or opened from this file.
  void ReportFileNamed(const QString& path);
  // The user gave the report's parameters their values.
  void ParametersGiven();

 private:
  ReportDefinition definition_;
  db::DatabaseAccess& database_;
  Prompter& prompter_;
  QStringList sqlLines_;
  bool sqlModified_ = false;
  QString status_ = tr("Page");
  QString pageBox_;
  QString caption_;
  View laidOutView_ = View::DefineSearch;
  int notebookPage_ = 0;
  ViewSwitches switches_ = SwitchesFor(View::DefineSearch);
  std::function<void(bool)> regenerate_;
  QSize previewSize_{864, 1104};
  bool printing_ = false;
  FileDialogRequest openDialog_;
  FileDialogRequest saveDialog_;
  ParameterValues parameters_;
};

// Empties the definition and returns to a new, untitled report: every data cell of both grids
// becomes one space (the column count stays), the outline, hidden list and SQL view are emptied,
// the report settings take their defaults, the caption becomes "<product>: Untitled" and the
// Define Search view is shown. Never asks anything.
void ClearDefinition(ReportSession& session);

}  // namespace qdl
