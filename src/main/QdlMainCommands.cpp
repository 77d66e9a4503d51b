// The main window's command table and the one loop that builds its menus and toolbar from it.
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
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include <vector>

namespace qdl {

// Menu items, toolbar buttons, the field grid's double click and drops on both grids pass through
// here, so an error from any of them is reported by the same handler, through the session's Ui. A
// new event that can fail should be wrapped the same way instead of calling its operation
// directly.
void TfrmQdlMain::RunCommand(const std::function<void()>& command) {
  RunReportingErrors(session_.Ui(), command);
}

// The window does not own the preview. The pointer is a QPointer, so it turns null by itself when
// the controller is destroyed, and passing null detaches it. In both cases OnPreview then does
// nothing.
void TfrmQdlMain::AttachPreview(PreviewController* preview) {
  preview_ = preview;
}

// The unique_ptr owns the dialog although the window is also passed as its parent. Members are
// destroyed before the QObject base deletes its children, and a destroyed child leaves its
// parent's list, so the dialog is deleted once. Callers get a reference and must not keep it past
// the window's life.
TfrmQdlTable& TfrmQdlMain::AddTablesDialog() {
  if (!addTables_) {
    addTables_ = std::make_unique<TfrmQdlTable>(session_, this);
    // memory_ stays null until UseMemory supplies one; without it the dialog opens with its own
    // starting values. The resume happens at creation only, because a dialog that is kept still
    // holds what was last entered.
    if (memory_ != nullptr) {
      addTables_->Resume(memory_->Text(QStringLiteral("addTablesDatabase")),
                         memory_->Directory(QStringLiteral("addTables")));
    }
    // The connection sits inside the creation block so that it is made once; made on each call, it
    // would store the values once more for every earlier opening. QDialog emits finished for
    // accept and reject alike, so the database and directory are remembered after a cancel too.
    connect(addTables_.get(), &QDialog::finished, this, [this] {
      // This is tested again because the lambda reads the member when the dialog finishes, not
      // when the connection was made.
      if (memory_ == nullptr)
        return;
      memory_->SetText(QStringLiteral("addTablesDatabase"), addTables_->Database());
      memory_->SetDirectory(QStringLiteral("addTables"), addTables_->Directory());
      // Sync comes last so that both values set above are covered by the one call.
      memory_->Sync();
    });
  }
  return *addTables_;
}

// Created on the first call and then reused, so the same dialog object serves every later edit.
// Deleting it elsewhere would leave fieldEditor_ pointing at a dead object.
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

// The dialog lives on the stack: exec blocks until it is closed and it is destroyed on return, so
// the lambda's captured window outlives it. Its help callback opens the same file and topic number
// as the Contents command, so the two should be changed together.
void TfrmQdlMain::ShowAbout() {
  TfrmQdlAbout about(
      session_.Setting(SettingIndex::Version),
      [this] { session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1002); }, this);
  about.exec();
}

// The test looks at the view the session has laid out and makes the command a silent no-op in the
// others. It has to stay here even though the menu item has an enabling switch, because a double
// click in the field grid reaches this method without going through the action.
void TfrmQdlMain::EditFieldCommand() {
  if (session_.LaidOutView() == View::DefineSearch)
    FieldEditor().exec();
}

// One command serves two grids: in the Define Search view it inserts a column, in Link Tables a
// link, and in the SQL and preview views it does nothing.
void TfrmQdlMain::InsertCommand() {
  if (session_.LaidOutView() == View::DefineSearch)
    InsertColumn(session_);
  if (session_.LaidOutView() == View::LinkTables)
    InsertLink(session_);
}

// Mirrors InsertCommand: the laid-out view decides whether a column or a link is deleted, and the
// other views ignore the command.
void TfrmQdlMain::DeleteCommand() {
  if (session_.LaidOutView() == View::DefineSearch)
    DeleteColumn(session_, true);
  if (session_.LaidOutView() == View::LinkTables)
    DeleteLink(session_, true);
}

// The caller names a PreviewController method by member pointer, so one null check covers the
// page, print, setup and export commands. QPointer has no operator->* of its own, hence the call
// to data() before the handler is applied.
void TfrmQdlMain::OnPreview(void (PreviewController::*handler)()) {
  if (preview_)
    (preview_.data()->*handler)();
}

std::span<const MenuEntry> TfrmQdlMain::MenuTable() {
  // QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens at tr() in
  // CreateCommands. The context string must remain this class's qualified name, or tr() would not
  // find the translations. The rows' order is the order of the menus on the bar.
  static const MenuEntry menus[] = {
      {MainMenu::File, "mnuFile", QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&File")},
      {MainMenu::Edit, "mnuEdit", QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Edit")},
      {MainMenu::View, "mnuView", QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&View")},
      {MainMenu::Help, "mnuHelp", QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Help")},
  };
  return menus;
}

// A row names only what its command has; the other fields keep their defaults, which GCC would
// warn about even for designated initializers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::span<const CommandEntry> TfrmQdlMain::CommandTable() {
  using Window = TfrmQdlMain;
  // These are pointers to members, not values: a row records which flag of a ViewSwitches governs
  // it, and the flag can be read only through a ViewSwitches object. The two visibility flags also
  // share out toolbar space. Add and First both start at x 256, Insert and Next at 448, Delete and
  // Print at 512, so buttons shown by editingButtons and by previewControls would cover each other
  // if both flags were true at once.
  constexpr bool ViewSwitches::*previewControls = &ViewSwitches::previewControlsVisible;
  constexpr bool ViewSwitches::*editingButtons = &ViewSwitches::editingButtonsVisible;
  constexpr bool ViewSwitches::*tableCommands = &ViewSwitches::tableCommandsEnabled;
  constexpr bool ViewSwitches::*clipboard = &ViewSwitches::clipboardEnabled;
  // Made on the first call, which needs the application: the standard keys are the platform's.
  static const CommandEntry commands[] = {
      {.command = Command::FileNew,
       .menu = MainMenu::File,
       .name = "mnuFileNew",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&New"),
       .keys = {QKeySequence(QKeySequence::New)},
       .button = {.name = "cmdNew",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&New"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Clear current report"),
                  .x = 0,
                  .width = 65,
                  .icon = ToolbarIcon::New},
       .run = [](Window& w) { ClearReport(w.session_, true); }},
      {.command = Command::FileOpen,
       .menu = MainMenu::File,
       .name = "mnuFileOpen",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Open"),
       .keys = {QKeySequence(QKeySequence::Open)},
       .button = {.name = "cmdOpen",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Open"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Load a saved report"),
                  .x = 64,
                  .width = 65,
                  .icon = ToolbarIcon::Open},
       .run = [](Window& w) { OpenReport(w.session_); }},
      {.command = Command::FileSave,
       .menu = MainMenu::File,
       .name = "mnuFileSave",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Save"),
       .keys = {QKeySequence(QKeySequence::Save)},
       .run = [](Window& w) { SaveReport(w.session_, false); }},
      // The toolbar's Save always asks for the file name, as Save As does.
      {.command = Command::FileSaveAs,
       .menu = MainMenu::File,
       .name = "mnuFileSaveAs",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Save &As"),
       .button = {.name = "cmdSave",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Save"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Store current report in a file"),
                  .x = 128,
                  .width = 65,
                  .icon = ToolbarIcon::Save},
       .run = [](Window& w) { SaveReport(w.session_, true); }},
      {.command = Command::FileExport,
       .menu = MainMenu::File,
       .separatorBefore = true,
       .name = "mnuFileExport",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Export"),
       .enabledBy = previewControls,
       .run = [](Window& w) { w.OnPreview(&PreviewController::Export); }},
      // While a job runs the button cancels it and the session disables the menu item.
      {.command = Command::FilePrintReport,
       .menu = MainMenu::File,
       .separatorBefore = true,
       .name = "mnuFilePrintReport",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Print Report"),
       .keys = {QKeySequence(QKeySequence::Print)},
       .button = {.name = "cmdPrint",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Print"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Print report"),
                  .x = 512,
                  .width = 65,
                  .icon = ToolbarIcon::Print,
                  .action = ButtonAction::Own,
                  .shownBy = previewControls},
       .run = [](Window& w) { w.OnPreview(&PreviewController::PrintOrCancel); }},
      {.command = Command::FilePrinterSetup,
       .menu = MainMenu::File,
       .name = "mnuFilePrinterSetup",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Printer Setup"),
       .run = [](Window& w) { w.OnPreview(&PreviewController::PrinterSetup); }},
      {.command = Command::FileClose,
       .menu = MainMenu::File,
       .separatorBefore = true,
       .name = "mnuFileClose",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Close Report"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)},  // not every platform binds Quit
       .run = [](Window& w) { w.close(); }},
      {.command = Command::EditCut,
       .menu = MainMenu::Edit,
       .name = "mnuEditCut",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Cu&t"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_X)},
       .enabledBy = clipboard,
       .run = [](Window& w) { w.memViewCode_->cut(); }},
      {.command = Command::EditCopy,
       .menu = MainMenu::Edit,
       .name = "mnuEditCopy",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Copy"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_C)},
       .enabledBy = clipboard,
       .run = [](Window& w) { w.memViewCode_->copy(); }},
      {.command = Command::EditPaste,
       .menu = MainMenu::Edit,
       .name = "mnuEditPaste",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Paste"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_V)},
       .enabledBy = clipboard,
       .run = [](Window& w) { w.memViewCode_->paste(); }},
      {.command = Command::EditFormat,
       .menu = MainMenu::Edit,
       .separatorBefore = true,
       .name = "mnuEditFormat",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Format Report"),
       .button = {.name = "cmdFormat",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Format"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Change report settings"),
                  .x = 192,
                  .width = 65,
                  .icon = ToolbarIcon::Format},
       .run = [](Window& w) { w.FormatDialog().exec(); }},
      {.command = Command::EditProperties,
       .menu = MainMenu::Edit,
       .name = "mnuEditProperties",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Edit Field"),
       .enabledBy = &ViewSwitches::editFieldEnabled,
       .button = {.name = "cmdEditCol",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Edit"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Edit current field's properties"),
                  .x = 384,
                  .width = 65,
                  .icon = ToolbarIcon::Edit,
                  .shownBy = editingButtons},
       .run = [](Window& w) { w.EditFieldCommand(); }},
      {.command = Command::EditAddTable,
       .menu = MainMenu::Edit,
       .separatorBefore = true,
       .name = "mnuEditAddTable",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Add Table"),
       .enabledBy = tableCommands,
       .button = {.name = "cmdAddTable",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Add"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Select tables included in report"),
                  .x = 256,
                  .width = 65,
                  .icon = ToolbarIcon::AddTable,
                  .shownBy = editingButtons},
       .run = [](Window& w) { w.AddTablesDialog().exec(); }},
      {.command = Command::EditDropTable,
       .menu = MainMenu::Edit,
       .name = "mnuEditDropTable",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "D&rop Table"),
       .enabledBy = tableCommands,
       .button = {.name = "cmdDropTable",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Drop"),
                  .hint =
                      QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Remove highlighted table from report"),
                  .x = 320,
                  .width = 65,
                  .icon = ToolbarIcon::DropTable,
                  .shownBy = editingButtons},
       .run = [](Window& w) { DropTable(w.session_); }},
      {.command = Command::EditInsertCol,
       .menu = MainMenu::Edit,
       .separatorBefore = true,
       .name = "mnuEditInsertCol",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Insert Column"),
       .enabledBy = tableCommands,
       .button = {.name = "cmdInsertCol",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Insert"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Add a blank field"),
                  .x = 448,
                  .width = 65,
                  .icon = ToolbarIcon::Insert,
                  .shownBy = editingButtons},
       .run = [](Window& w) { w.InsertCommand(); }},
      {.command = Command::EditDeleteCol,
       .menu = MainMenu::Edit,
       .name = "mnuEditDeleteCol",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Delete Column"),
       .enabledBy = tableCommands,
       .button = {.name = "cmdDeleteCol",
                  .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Delete"),
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Remove the current field"),
                  .x = 512,
                  .width = 65,
                  .icon = ToolbarIcon::Delete,
                  .shownBy = editingButtons},
       .run = [](Window& w) { w.DeleteCommand(); }},
      {.command = Command::ViewDefine,
       .menu = MainMenu::View,
       .name = "mnuViewDefine",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Define Search"),
       .run = [](Window& w) { w.session_.SelectView(View::DefineSearch, true); }},
      {.command = Command::ViewLink,
       .menu = MainMenu::View,
       .name = "mnuViewLink",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Link Tables"),
       .run = [](Window& w) { w.session_.SelectView(View::LinkTables, true); }},
      {.command = Command::ViewSql,
       .menu = MainMenu::View,
       .name = "mnuViewSql",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "View &SQL"),
       .run = [](Window& w) { w.session_.SelectView(View::ViewSql, true); }},
      {.command = Command::ViewPreview,
       .menu = MainMenu::View,
       .name = "mnuViewPreview",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Preview Report"),
       .run = [](Window& w) { w.session_.SelectView(View::PreviewReport, true); }},
      {.command = Command::ViewFirst,
       .menu = MainMenu::View,
       .separatorBefore = true,
       .name = "mnuViewFirst",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&First Page"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_Home)},
       .enabledBy = previewControls,
       .button = {.name = "cmdFirst",
                  .caption = "",
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "View first page"),
                  .x = 256,
                  .width = 33,
                  .icon = ToolbarIcon::First,
                  .shownBy = previewControls},
       .run = [](Window& w) { w.OnPreview(&PreviewController::FirstPage); }},
      {.command = Command::ViewNext,
       .menu = MainMenu::View,
       .name = "mnuViewNext",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Next Page"),
       .keys = {QKeySequence(Qt::Key_PageDown)},
       .enabledBy = previewControls,
       .button = {.name = "cmdNext",
                  .caption = "",
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "View next page"),
                  .x = 448,
                  .width = 33,
                  .icon = ToolbarIcon::Next,
                  .shownBy = previewControls},
       .run = [](Window& w) { w.OnPreview(&PreviewController::NextPage); }},
      {.command = Command::ViewPrevious,
       .menu = MainMenu::View,
       .name = "mnuViewPrevious",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Pre&vious Page"),
       .keys = {QKeySequence(Qt::Key_PageUp)},
       .enabledBy = previewControls,
       .button = {.name = "cmdPrevious",
                  .caption = "",
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "View previous page"),
                  .x = 288,
                  .width = 33,
                  .icon = ToolbarIcon::Previous,
                  .shownBy = previewControls},
       .run = [](Window& w) { w.OnPreview(&PreviewController::PreviousPage); }},
      {.command = Command::ViewLast,
       .menu = MainMenu::View,
       .name = "mnuViewLast",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "L&ast Page"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_End)},
       .enabledBy = previewControls,
       .button = {.name = "cmdLast",
                  .caption = "",
                  .hint = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "View last page"),
                  .x = 480,
                  .width = 33,
                  .icon = ToolbarIcon::Last,
                  .shownBy = previewControls},
       .run = [](Window& w) { w.OnPreview(&PreviewController::LastPage); }},
      {.command = Command::ViewZoomIn,
       .menu = MainMenu::View,
       .separatorBefore = true,
       .name = "mnuViewZoomIn",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Zoom &In"),
       .keys = {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       .enabledBy = previewControls,
       .run = [](Window& w) { w.Zoom(ZoomChange::In); }},
      {.command = Command::ViewZoomOut,
       .menu = MainMenu::View,
       .name = "mnuViewZoomOut",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Zoom &Out"),
       .keys = {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
       .enabledBy = previewControls,
       .run = [](Window& w) { w.Zoom(ZoomChange::Out); }},
      {.command = Command::ViewFitPage,
       .menu = MainMenu::View,
       .name = "mnuViewFitPage",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Fit Pa&ge"),
       .enabledBy = previewControls,
       .run = [](Window& w) { w.Zoom(ZoomChange::FitPage); }},
      {.command = Command::ViewFitWidth,
       .menu = MainMenu::View,
       .name = "mnuViewFitWidth",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "Fit &Width"),
       .enabledBy = previewControls,
       .run = [](Window& w) { w.Zoom(ZoomChange::FitWidth); }},
      {.command = Command::HelpContents,
       .menu = MainMenu::Help,
       .name = "mnuHelpContents",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Contents"),
       .keys = {QKeySequence(QKeySequence::HelpContents)},
       .run = [](Window& w) { w.session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1002); }},
      {.command = Command::HelpSearch,
       .menu = MainMenu::Help,
       .name = "mnuHelpSearch",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&Search Help"),
       .run =
           [](Window& w) { w.session_.Ui().SearchHelp(QStringLiteral("QDLHELP.HLP"), QString()); }},
      {.command = Command::HelpAbout,
       .menu = MainMenu::Help,
       .separatorBefore = true,
       .name = "mnuHelpAbout",
       .caption = QT_TRANSLATE_NOOP("qdl::TfrmQdlMain", "&About"),
       .run = [](Window& w) { w.ShowAbout(); }},
  };
  // This catches a missing or surplus row at compile time, but not two rows in the wrong order;
  // the assertion in CreateCommands checks that, in builds where Q_ASSERT is active. A new command
  // therefore needs its enum value and its row at the same position.
  static_assert(std::size(commands) == kCommandCount);
  // The span points into a static array, so it stays valid after the return and callers may hold
  // on to references to its rows.
  return commands;
}
#pragma GCC diagnostic pop

// The row is found by the command's number, which relies on the table being in enum order. The
// action's enabled state is not consulted here: Qt does that for menus, keys and buttons, while a
// direct caller such as the double click depends on the command's own tests.
void TfrmQdlMain::RunCommandOf(Command command) {
  RunCommand([this, command] { CommandTable()[Index(command)].run(*this); });
}

// Works in two passes: the menus first, then one pass over the commands that makes each action,
// hangs it in its menu and, where the row describes one, adds a toolbar button. The menus must
// exist before the second pass, since the rows refer to them by number. CommandAction returns null
// for a command until its row has been handled here.
void TfrmQdlMain::CreateCommands() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mnuMain"));
  std::array<QMenu*, kMainMenuCount> menus{};
  for (const MenuEntry& entry : MenuTable()) {
    QMenu* menu = bar->addMenu(tr(entry.caption));
    menu->setObjectName(QString::fromLatin1(entry.name));
    // Stored by enum value and not by position in the table, so reordering MenuTable moves the
    // menus on the bar without sending commands to the wrong one.
    menus.at(static_cast<std::size_t>(entry.menu)) = menu;
  }
  fileMenu_ = menus.at(static_cast<std::size_t>(MainMenu::File));
  // Letters the menus and tabs use stay theirs: those buttons keep the underline only.
  const QString takenLetters = TakenAccessLetters();
  std::vector<QToolButton*> captioned;
  bool cutShort = false;
  for (const CommandEntry& entry : CommandTable()) {
    // The table is in the order of the commands, so a command finds its row by its number.
    Q_ASSERT(&entry == &CommandTable()[Index(entry.command)]);
    QMenu* menu = menus.at(static_cast<std::size_t>(entry.menu));
    // The separator has to be added before the action, because a menu appends its entries in the
    // order they arrive.
    if (entry.separatorBefore)
      menu->addSeparator();
    QAction* action = AddAction(menu, QString::fromLatin1(entry.name), tr(entry.caption));
    // A row without keys clears nothing and binds nothing, while Zoom In binds two sequences to
    // one action. The keys belong to this action alone, so they keep working for commands that
    // have no button or whose button is hidden.
    action->setShortcuts(entry.keys);
    // Only the command number is captured; the row is looked up again at each trigger.
    connect(action, &QAction::triggered, this,
            [this, command = entry.command] { RunCommandOf(command); });
    actions_.at(Index(entry.command)) = action;
    // A null button name marks a command that lives in the menu only, such as Save.
    if (entry.button.name == nullptr)
      continue;
    QToolButton* button = AddCommandButton(entry, action, takenLetters);
    // The page buttons have an empty caption and show an icon alone, so they are left out of both
    // the measuring and the switch to icons below.
    if (*entry.button.caption != 0) {
      captioned.push_back(button);
      // The icon, the words and the button's margins, as the style lays them out.
      const QString words = tr(entry.button.caption).remove(u'&');
      // The ampersand is removed first because it is drawn as an underline and takes no width. For
      // a button 65 wide with a 16 pixel icon, words of 39 pixels need 39 + 16 + 10 = 65 and still
      // fit; words of 40 need 66 and set cutShort.
      const int needed =
          button->fontMetrics().horizontalAdvance(words) + button->iconSize().width() + 10;
      // The flag is sticky: a single caption that is too wide is enough to switch the whole row,
      // so the loop has to finish before the buttons are restyled.
      cutShort = cutShort || needed > entry.button.width;
    }
  }
  // A translation too long for the classic buttons would be cut in the middle: then the whole
  // row shows its icons alone, the words stay in the tips and the keys still work.
  if (cutShort) {
    for (QToolButton* widget : captioned)
      widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
}

// Builds the button with its own texts, copies those onto the action, and only then makes it the
// default action, which writes the action's texts back to the button. In the opposite order the
// button for Add Table would show the menu's longer "&Add Table" instead of "&Add".
QToolButton* TfrmQdlMain::AddCommandButton(const CommandEntry& command, QAction* action,
                                           const QString& takenLetters) {
  const ToolbarButtonEntry& entry = command.button;
  const QString caption = *entry.caption != 0 ? tr(entry.caption) : QString();
  QToolButton* button = AddButton(QString::fromLatin1(entry.name), caption, tr(entry.hint), entry.x,
                                  entry.width, MakeToolbarIcon(entry.icon));
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  // For "&Edit" the ampersand is at index 0 and the letter tested is E. The comparison is in upper
  // case, so takenLetters must hold capitals. Clearing the shortcut leaves the text, and with it
  // the underline, untouched.
  if (amp >= 0 && takenLetters.contains(caption.at(amp + 1).toUpper()))
    button->setShortcut(QKeySequence());
  QAction* shown = action;
  // A separate action gives the button an enabled state and text independent of the menu item,
  // while both still run the same command. It gets no keys, because the same sequence on two
  // active actions would be ambiguous in Qt and trigger neither. printButtonAction_ holds one
  // action, so the table can have just one row of this kind; a second would overwrite the first.
  if (entry.action == ButtonAction::Own) {
    shown = new QAction(this);
    connect(shown, &QAction::triggered, this, [this, id = command.command] { RunCommandOf(id); });
    printButtonAction_ = shown;
  }
  // The action takes the button's caption, hint and picture; the menu keeps its own text.
  shown->setIconText(button->text());
  shown->setToolTip(button->toolTip());
  shown->setStatusTip(button->statusTip());
  shown->setIcon(button->icon());
  // The shortcut is saved and restored around setDefaultAction, because setting the button's text
  // derives a new shortcut from its ampersand. Without this, a letter cleared above as taken would
  // come back and clash with a menu or tab.
  const QKeySequence mnemonic = button->shortcut();
  button->setDefaultAction(shown);
  button->setShortcut(mnemonic);
  return button;
}

// The grids and the outline must already exist, as their pointers start out null and are used here
// unchecked.
void TfrmQdlMain::ConnectViews() {
  // Runs the same table row as the Edit Field menu item, so both ways get the view test in
  // EditFieldCommand and the same error reporting.
  connect(grdQuery_, &StringGridView::CellDoubleClicked, this,
          [this] { RunCommandOf(Command::EditProperties); });
  // Unlike the drop handlers, this one returns a result to the outline, so it calls the operation
  // directly; RunCommand takes a function that returns nothing.
  outTables_->SetPressHandler([this](int item) { return OutlineMousePress(session_, item); });
  // The grid's x and y are passed on unchanged, and copied into the inner lambda so that it does
  // not depend on the handler's parameters. An error in DropField ends the drop with a message
  // instead of escaping into Qt's event loop.
  grdQuery_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropField(session_, x, y); }); });
  grdLink_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropLink(session_, x, y); }); });
  // The handler receives no details of the move; it only marks the report's settings as changed.
  grdQuery_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
  grdLink_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
}

}  // namespace qdl
