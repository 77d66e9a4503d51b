// The commands of the main window's toolbar buttons and menu items, each a call of an operation.
#include "database/DatabaseError.h"
#include "definition/FieldColumns.h"
#include "definition/QdlTable.h"
#include "definition/TableLinks.h"
#include "definition/TableOperations.h"
#include "files/ReportFlows.h"
#include "main/QdlMain.h"
#include "main/StringGridView.h"
#include "main/TablesOutlineView.h"
#include "platform/Conversion.h"
#include "platform/DosPath.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qdl {

void TfrmQdlMain::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const ConversionError& error) {
    session_.Ui().ShowError(error.Message());
  } catch (const db::DatabaseError& error) {
    session_.Ui().ShowError(error.Message());
  } catch (const PathError& error) {
    session_.Ui().ShowError(error.Message());
  }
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
  if (!addTables_) addTables_ = std::make_unique<TfrmQdlTable>(session_, this);
  return *addTables_;
}

void TfrmQdlMain::InsertCommand() {
  if (session_.LaidOutView() == View::DefineSearch) InsertColumn(session_);
  if (session_.LaidOutView() == View::LinkTables) InsertLink(session_);
}

void TfrmQdlMain::DeleteCommand() {
  if (session_.LaidOutView() == View::DefineSearch) DeleteColumn(session_, true);
  if (session_.LaidOutView() == View::LinkTables) DeleteLink(session_, true);
}

void TfrmQdlMain::ConnectCommands() {
  Connect("cmdNew", [this] { ClearReport(session_, true); });
  Connect("mnuFileNew", [this] { ClearReport(session_, true); });
  Connect("cmdOpen", [this] { OpenReport(session_); });
  Connect("mnuFileOpen", [this] { OpenReport(session_); });
  Connect("cmdSave", [this] { SaveReport(session_, true); });
  Connect("mnuFileSave", [this] { SaveReport(session_, false); });
  Connect("mnuFileSaveAs", [this] { SaveReport(session_, true); });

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
  grdQuery_->SetDropHandler([this](int x, int y) { RunCommand([this, x, y] { DropField(session_, x, y); }); });
  grdLink_->SetDropHandler([this](int x, int y) { RunCommand([this, x, y] { DropLink(session_, x, y); }); });
  grdQuery_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
  grdLink_->SetMovedHandler([this] { session_.Settings().MarkChanged(); });
}

}  // namespace qdl
