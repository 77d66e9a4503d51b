#pragma once

#include "definition/ReportSession.h"
#include "main/CommandTable.h"
#include "main/PreviewZoom.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <array>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace qdl {

class PreviewController;
class ProgramMemory;
class PreviewPaintBox;
class SplitterBar;
class StringGridView;
class TablesOutlineView;
class TfrmQdlEdit;
class TfrmQdlFormat;
class TfrmQdlTable;

// The main window: the toolbar, the notebook of four views and the view panel with the tables
// outline, the field and link grids, the SQL view and the preview. It shows the session and
// forwards every event to an operation; it holds no report state of its own.
// The grey around the preview's page.
QColor PreviewDeskColor();

class TfrmQdlMain final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmQdlMain(ReportSession& session, QWidget* parent = nullptr);
  ~TfrmQdlMain() override;

  ReportSession& Session() { return session_; }

  StringGridView* FieldGridView() const { return grdQuery_; }
  StringGridView* LinkGridView() const { return grdLink_; }
  TablesOutlineView* OutlineView() const { return outTables_; }
  QWidget* ViewPanel() const { return panTab_; }
  // The button that stops a long query or export (for the prompter to show while one runs).
  QPushButton* CancelButton() const { return cmdCancel_; }
  int OutlineWidth() const { return outlineWidth_; }

  // Offers a splitter drag to a pointer position in view panel coordinates.
  void DragSplitterTo(int panelX);

  // The zoom of the preview.
  enum class ZoomChange { In, Out, FitWidth, FitPage };
  void Zoom(ZoomChange change);
  double PreviewZoomFactor() const;

  // The menus and the commands the window builds its menu bar and toolbar from.
  static std::span<const MenuEntry> MenuTable();
  static std::span<const CommandEntry> CommandTable();
  // The action of a command's menu item (a button that shares it shows the same action).
  QAction* CommandAction(Command command) const { return actions_.at(Index(command)); }

  // Lets the preview commands (page buttons, print, printer setup, export) reach the preview.
  void AttachPreview(PreviewController* preview);

  // Runs a command as the program's general error handler does: an error that escapes it is
  // shown in the standard error box and ends the command.
  void RunCommand(const std::function<void()>& command);

  // The dialogs, created on first use and kept until the window closes.
  TfrmQdlTable& AddTablesDialog();
  TfrmQdlEdit& FieldEditor();
  TfrmQdlFormat& FormatDialog();
  // Takes the remembered window geometry, splitter, dialog directories and recent reports, and
  // keeps them there from now on.
  void UseMemory(ProgramMemory& memory);

  // Shows the About box modally, then destroys it.
  void ShowAbout();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  static QStringList TabCaptions();
  QString TakenAccessLetters() const;
  static std::size_t Index(Command command) { return static_cast<std::size_t>(command); }
  // Builds the menus, and from the command table each action, menu item and toolbar button.
  void CreateCommands();
  QToolButton* AddCommandButton(const CommandEntry& command, QAction* action,
                                const QString& takenLetters);
  // The page label, the Cancel button and the page box among the command buttons.
  void CreateToolbar();
  void CreateViews();
  // The grids' and the outline's own events: drops, moves, a double click that edits the field.
  void ConnectViews();
  // Runs a command's row of the table through RunCommand.
  void RunCommandOf(Command command);
  void OnPreview(void (PreviewController::*handler)());
  void EditFieldCommand();
  void InsertCommand();
  void DeleteCommand();
  void ApplySwitches();
  // Shows the laid-out view's controls and hides the others; a control that stays shown is
  // never hidden on the way, so a drag in progress keeps its mouse grab.
  void LayoutViewPanel();
  void PlaceViewControls();
  bool OutlineShown() const;
  QWidget* ViewFiller() const;
  void ShowSqlText();
  void ShowStatus();
  void ShowRecentReports();
  void ApplyZoom();
  void OpenRecent(const QString& path);
  void StoreMemory();

  QAction* AddAction(QMenu* menu, const QString& name, const QString& caption);
  QToolButton* AddButton(const QString& name, const QString& caption, const QString& hint, int x,
                         int width, const QIcon& icon);

  ReportSession& session_;
  QWidget* panTools_ = nullptr;
  QTabWidget* tabMain_ = nullptr;
  QWidget* panTab_ = nullptr;
  TablesOutlineView* outTables_ = nullptr;
  SplitterBar* panSplit_ = nullptr;
  StringGridView* grdQuery_ = nullptr;
  StringGridView* grdLink_ = nullptr;
  QPlainTextEdit* memViewCode_ = nullptr;
  QScrollArea* scrCanvas_ = nullptr;
  PreviewPaintBox* pntCanvas_ = nullptr;
  QLabel* labPage_ = nullptr;
  QLineEdit* txtPage_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QAction* printButtonAction_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QList<QAction*> recentActions_;
  ProgramMemory* memory_ = nullptr;
  PreviewZoom zoom_;
  QPointer<PreviewController> preview_;
  std::array<QAction*, kCommandCount> actions_{};
  std::unique_ptr<TfrmQdlTable> addTables_;
  std::unique_ptr<TfrmQdlEdit> fieldEditor_;
  std::unique_ptr<TfrmQdlFormat> formatDialog_;
  int outlineWidth_ = 160;
  bool syncing_ = false;
  bool closeQuestionOpen_ = false;  // the close event is asking whether to save
  QPointer<QWindow> filteredWindow_;
};

}  // namespace qdl
