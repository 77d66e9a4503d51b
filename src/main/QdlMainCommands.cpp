// The commands of the main window's toolbar buttons and menu items, each a call of an operation.
#include "definition/FieldColumns.h"
#include "definition/QdlTable.h"
#include "definition/TableLinks.h"
#include "definition/TableOperations.h"
#include "editor/QdlEdit.h"
#include "files/ReportFlows.h"
#include "format/QdlFormt.h"
#include "main/QdlMain.h"
#include "main/Qdlabout.h"
#include "platform/UserError.h"
#include "widgets/StringGridView.h"
#include "widgets/TablesOutlineView.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qdl {

void TfrmQdlMain::RunCommand(const std::function<void()>& command) {
  RunReportingErrors(session_.Ui(), command);
}

void TfrmQdlMain::Connect(const char* name, std::function<void()> command) {
  QObject* control = findChild<QObject*>(QString::fromLatin1(name));
  Q_ASSERT(control != nullptr);
  auto run = [this, command = std::move(command)] { RunCommand(command); };
  if (auto* action = qobject_cast<QAction*>(control)) {
    connect(action, &QAction::triggered, this, run);
  } else if (auto* button = qobject_cast<QToolButton*>(control)) {
    connect(button, &QToolButton::clicked, this, run);
  }
}

TfrmQdlTable& TfrmQdlMain::AddTablesDialog() {
  if (!addTables_)
    addTables_ = std::make_unique<TfrmQdlTable>(session_, this);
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

void TfrmQdlMain::ConnectCommands() {
  Connect("cmdNew", [this] { ClearReport(session_, true); });
  Connect("mnuFileNew", [this] { ClearReport(session_, true); });
  Connect("cmdOpen", [this] { OpenReport(session_); });
  Connect("mnuFileOpen", [this] { OpenReport(session_); });
  Connect("cmdSave", [this] { SaveReport(session_, true); });
  Connect("mnuFileSave", [this] { SaveReport(session_, false); });
  Connect("mnuFileSaveAs", [this] { SaveReport(session_, true); });

  auto format = [this] { FormatDialog().exec(); };
  Connect("cmdFormat", format);
  Connect("mnuEditFormat", format);
  auto editField = [this] {
    if (session_.LaidOutView() == View::DefineSearch)
      FieldEditor().exec();
  };
  Connect("cmdEditCol", editField);
  Connect("mnuEditProperties", editField);
  connect(grdQuery_, &StringGridView::CellDoubleClicked, this,
          [this, editField] { RunCommand(editField); });

  Connect("mnuHelpContents",
          [this] { session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1002); });
  Connect("mnuHelpSearch",
          [this] { session_.Ui().SearchHelp(QStringLiteral("QDLHELP.HLP"), QString()); });
  Connect("mnuHelpAbout", [this] { ShowAbout(); });

  auto addTables = [this] { AddTablesDialog().exec(); };
  Connect("cmdAddTable", addTables);
  Connect("mnuEditAddTable", addTables);
  Connect("cmdDropTable", [this] { DropTable(session_); });
  Connect("mnuEditDropTable", [this] { DropTable(session_); });
  Connect("cmdInsertCol", [this] { InsertCommand(); });
  Connect("mnuEditInsertCol", [this] { InsertCommand(); });
  Connect("cmdDeleteCol", [this] { DeleteCommand(); });
  Connect("mnuEditDeleteCol", [this] { DeleteCommand(); });

  Connect("mnuEditCut", [this] { memViewCode_->cut(); });
  Connect("mnuEditCopy", [this] { memViewCode_->copy(); });
  Connect("mnuEditPaste", [this] { memViewCode_->paste(); });

  outTables_->SetPressHandler([this](int item) { return OutlineMousePress(session_, item); });
  grdQuery_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropField(session_, x, y); }); });
  grdLink_->SetDropHandler(
      [this](int x, int y) { RunCommand([this, x, y] { DropLink(session_, x, y); }); });
  grdQuery_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
  grdLink_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
}

}  // namespace qdl
