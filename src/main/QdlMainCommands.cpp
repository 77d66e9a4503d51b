// The commands of the main window's toolbar buttons and menu items, each a call of an operation.
#include "definition/FieldColumns.h"
#include "definition/QdlTable.h"
#include "definition/TableLinks.h"
#include "definition/TableOperations.h"
#include "editor/QdlEdit.h"
#include "files/ReportFlows.h"
#include "format/QdlFormt.h"
#include "main/PreviewController.h"
#include "main/ProgramMemory.h"
#include "main/QdlMain.h"
#include "main/Qdlabout.h"
#include "platform/UserError.h"
#include "widgets/StringGridView.h"
#include "widgets/TablesOutlineView.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qdl {

// Hands the command to RunReportingErrors together with the session's Ui. The menu actions, grid
// double clicks and drops wired in ConnectCommands go through here, because an exception must not
// travel out of a slot into Qt's event loop. Code that calls ShowAbout or a dialog getter directly
// gets no such wrapping.
void TfrmQdlMain::RunCommand(const std::function<void()>& command) {
  RunReportingErrors(session_.Ui(), command);
}

// Searches the window's children by object name, so the menus must exist before it runs. A name
// without a match is recorded in unmatchedCommands_ and gives nullptr, which the caller has to
// test.
QAction* TfrmQdlMain::CommandAction(const char* menuItem) {
  auto* action = findChild<QAction*>(QString::fromLatin1(menuItem));
  if (action == nullptr)
    unmatchedCommands_.append(QString::fromLatin1(menuItem));
  return action;
}

// The window does not own the controller. preview_ is a QPointer, so it turns null by itself when
// the controller is destroyed, and the preview commands then do nothing.
void TfrmQdlMain::AttachPreview(PreviewController* preview) {
  preview_ = preview;
}

TfrmQdlTable& TfrmQdlMain::AddTablesDialog() {
  if (!addTables_) {
    // The dialog has two owners, the unique_ptr and its Qt parent. That works because the window's
    // members are destroyed before the QWidget base deletes its remaining children, and a deleted
    // dialog removes itself from its parent.
    addTables_ = std::make_unique<TfrmQdlTable>(session_, this);
    // The remembered database and directory are read here only once, when the dialog is created;
    // later calls return the dialog as the user left it.
    if (memory_ != nullptr) {
      addTables_->Resume(memory_->Text(QStringLiteral("addTablesDatabase")),
                         memory_->Directory(QStringLiteral("addTables")));
    }
    // QDialog::finished is emitted after accepting and after rejecting alike, so the last database
    // and directory are stored even when the user cancels. memory_ is tested at that moment, so
    // memory attached after the dialog was created is still written.
    connect(addTables_.get(), &QDialog::finished, this, [this] {
      if (memory_ == nullptr)
        return;
      memory_->SetText(QStringLiteral("addTablesDatabase"), addTables_->Database());
      memory_->SetDirectory(QStringLiteral("addTables"), addTables_->Directory());
      memory_->Sync();
    });
  }
  return *addTables_;
}

TfrmQdlEdit& TfrmQdlMain::FieldEditor() {
  if (!fieldEditor_)
    fieldEditor_ = std::make_unique<TfrmQdlEdit>(session_, this);
  return *fieldEditor_;
}

TfrmQdlFormat& TfrmQdlMain::FormatDialog() {
  if (!formatDialog_)
    formatDialog_ = std::make_unique<TfrmQdlFormat>(session_, this);
  return *formatDialog_;
}

void TfrmQdlMain::ShowAbout() {
  TfrmQdlAbout about(
      session_.Setting(SettingIndex::Version),
      [this] { session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1002); }, this);
  about.exec();
}

// One command serves both grids, and the laid-out view decides between a column and a link. In the
// SQL and preview views it does nothing.
void TfrmQdlMain::InsertCommand() {
  if (session_.LaidOutView() == View::DefineSearch)
    InsertColumn(session_);
  if (session_.LaidOutView() == View::LinkTables)
    InsertLink(session_);
}

void TfrmQdlMain::DeleteCommand() {
  if (session_.LaidOutView() == View::DefineSearch)
    DeleteColumn(session_, true);
  if (session_.LaidOutView() == View::LinkTables)
    DeleteLink(session_, true);
}

namespace {

// How a toolbar button takes part in its command.
enum class Button {
  Shares,  // the button shows the menu item's action: one enabled state, one trigger
  Own,     // the button has an action of its own, wired to the same command
};

}  // namespace

// Wires menu items, toolbar buttons and grid handlers from one table. Menus, toolbar and views
// must already be created, since items are found by object name and the grids and outline are
// dereferenced without a test.
void TfrmQdlMain::ConnectCommands() {
  // Turns a PreviewController method into a command. The lambda reads preview_ when it is
  // triggered, not when it is built, so the controller may be attached after the wiring.
  auto preview = [this](void (PreviewController::*handler)()) {
    return [this, handler] {
      if (preview_)
        (preview_.data()->*handler)();
    };
  };
  // Shared by the menu item and the double click on the field grid; the test of the view keeps the
  // editor closed elsewhere.
  auto editField = [this] {
    if (session_.LaidOutView() == View::DefineSearch)
      FieldEditor().exec();
  };
  auto view = [this](View shown) { return [this, shown] { session_.SelectView(shown, true); }; };
  struct Command {
    const char* menuItem;
    const char* button;  // nullptr: the command has no toolbar button
    Button share;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"mnuFileNew", "cmdNew", Button::Shares, [this] { ClearReport(session_, true); }},
      {"mnuFileOpen", "cmdOpen", Button::Shares, [this] { OpenReport(session_); }},
      {"mnuFileSave", nullptr, Button::Shares, [this] { SaveReport(session_, false); }},
      // The toolbar's Save always asks for the file name, as Save As does.
      {"mnuFileSaveAs", "cmdSave", Button::Shares, [this] { SaveReport(session_, true); }},
      {"mnuFileExport", nullptr, Button::Shares, preview(&PreviewController::Export)},
      // While a job runs the button cancels it and the menu item is disabled.
      {"mnuFilePrintReport", "cmdPrint", Button::Own, preview(&PreviewController::PrintOrCancel)},
      {"mnuFilePrinterSetup", nullptr, Button::Shares, preview(&PreviewController::PrinterSetup)},
      {"mnuFileClose", nullptr, Button::Shares, [this] { close(); }},
      {"mnuEditCut", nullptr, Button::Shares, [this] { memViewCode_->cut(); }},
      {"mnuEditCopy", nullptr, Button::Shares, [this] { memViewCode_->copy(); }},
      {"mnuEditPaste", nullptr, Button::Shares, [this] { memViewCode_->paste(); }},
      {"mnuEditFormat", "cmdFormat", Button::Shares, [this] { FormatDialog().exec(); }},
      {"mnuEditProperties", "cmdEditCol", Button::Shares, editField},
      {"mnuEditAddTable", "cmdAddTable", Button::Shares, [this] { AddTablesDialog().exec(); }},
      {"mnuEditDropTable", "cmdDropTable", Button::Shares, [this] { DropTable(session_); }},
      {"mnuEditInsertCol", "cmdInsertCol", Button::Shares, [this] { InsertCommand(); }},
      {"mnuEditDeleteCol", "cmdDeleteCol", Button::Shares, [this] { DeleteCommand(); }},
      {"mnuViewDefine", nullptr, Button::Shares, view(View::DefineSearch)},
      {"mnuViewLink", nullptr, Button::Shares, view(View::LinkTables)},
      {"mnuViewSql", nullptr, Button::Shares, view(View::ViewSql)},
      {"mnuViewPreview", nullptr, Button::Shares, view(View::PreviewReport)},
      {"mnuViewFirst", "cmdFirst", Button::Shares, preview(&PreviewController::FirstPage)},
      {"mnuViewPrevious", "cmdPrevious", Button::Shares, preview(&PreviewController::PreviousPage)},
      {"mnuViewNext", "cmdNext", Button::Shares, preview(&PreviewController::NextPage)},
      {"mnuViewLast", "cmdLast", Button::Shares, preview(&PreviewController::LastPage)},
      {"mnuViewZoomIn", nullptr, Button::Shares, [this] { Zoom(ZoomChange::In); }},
      {"mnuViewZoomOut", nullptr, Button::Shares, [this] { Zoom(ZoomChange::Out); }},
      {"mnuViewFitPage", nullptr, Button::Shares, [this] { Zoom(ZoomChange::FitPage); }},
      {"mnuViewFitWidth", nullptr, Button::Shares, [this] { Zoom(ZoomChange::FitWidth); }},
      {"mnuHelpContents", nullptr, Button::Shares,
       [this] { session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1002); }},
      {"mnuHelpSearch", nullptr, Button::Shares,
       [this] { session_.Ui().SearchHelp(QStringLiteral("QDLHELP.HLP"), QString()); }},
      {"mnuHelpAbout", nullptr, Button::Shares, [this] { ShowAbout(); }},
  };
  for (const Command& command : commands) {
    QAction* action = CommandAction(command.menuItem);
    // A missing menu item skips the whole row, so its toolbar button is left unwired too and only
    // the menu name is recorded.
    if (action == nullptr)
      continue;
    // The command is copied into the lambda because the table is a local array that is gone when
    // this function returns; a reference to it would dangle.
    auto run = [this, run = command.run] { RunCommand(run); };
    connect(action, &QAction::triggered, this, run);
    if (command.button == nullptr)
      continue;
    auto* button = findChild<QToolButton*>(QString::fromLatin1(command.button));
    if (button == nullptr) {
      unmatchedCommands_.append(QString::fromLatin1(command.button));
      continue;
    }
    QAction* shown = action;
    // An action of its own gives the button an enabled state apart from the menu item's, while
    // both run the same command. printButtonAction_ holds a single action, so a second row marked
    // Own would overwrite the first.
    if (command.share == Button::Own) {
      shown = new QAction(this);
      connect(shown, &QAction::triggered, this, run);
      printButtonAction_ = shown;
    }
    // The action takes the button's caption, hint and picture; the menu keeps its own text.
    shown->setIconText(button->text());
    shown->setToolTip(button->toolTip());
    shown->setStatusTip(button->statusTip());
    shown->setIcon(button->icon());
    // setDefaultAction replaces the button's text, and setting a text resets the button's
    // shortcut. The shortcut is therefore read before the call and put back after it. The caption,
    // hints and icon are copied to the action first for the same reason: the button takes them
    // back from it.
    const QKeySequence mnemonic = button->shortcut();
    button->setDefaultAction(shown);
    button->setShortcut(mnemonic);
  }
  // The double click bypasses the menu action, so a disabled action does not stop it; only the
  // view test in editField does.
  connect(grdQuery_, &StringGridView::CellDoubleClicked, this,
          [this, editField] { RunCommand(editField); });

  // The outline needs the result of the press, which RunCommand cannot return, so this operation
  // is called directly.
  outTables_->SetPressHandler([this](int item) { return OutlineMousePress(session_, item); });
  grdQuery_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropField(session_, x, y); }); });
  grdLink_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropLink(session_, x, y); }); });
  // These handlers only mark the settings as changed; they move nothing themselves.
  grdQuery_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
  grdLink_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
}

}  // namespace qdl
