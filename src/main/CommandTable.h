#pragma once

#include "definition/ViewSwitches.h"
#include "main/ToolbarIcons.h"

#include <QKeySequence>
#include <QList>

#include <cstddef>

namespace qdl {

class TfrmQdlMain;

// Every command of the main window's menus and toolbar, in menu order.
enum class Command {
  FileNew,
  FileOpen,
  FileSave,
  FileSaveAs,
  FileExport,
  FilePrintReport,
  FilePrinterSetup,
  FileClose,
  EditCut,
  EditCopy,
  EditPaste,
  EditFormat,
  EditProperties,
  EditAddTable,
  EditDropTable,
  EditInsertCol,
  EditDeleteCol,
  ViewDefine,
  ViewLink,
  ViewSql,
  ViewPreview,
  ViewFirst,
  ViewNext,
  ViewPrevious,
  ViewLast,
  ViewZoomIn,
  ViewZoomOut,
  ViewFitPage,
  ViewFitWidth,
  HelpContents,
  HelpSearch,
  HelpAbout,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::HelpAbout) + 1;

// The menus of the menu bar, left to right.
enum class MainMenu { File, Edit, View, Help };
inline constexpr std::size_t kMainMenuCount = static_cast<std::size_t>(MainMenu::Help) + 1;

struct MenuEntry {
  MainMenu menu;
  const char* name;     // object name
  const char* caption;  // English source text, translated in the context of TfrmQdlMain
};

// How a toolbar button takes part in its command.
enum class ButtonAction {
  Shares,  // the button shows the menu item's action: one enabled state, one trigger
  Own,     // the button has an action of its own, wired to the same command
};

struct ToolbarButtonEntry {
  const char* name = nullptr;  // object name; nullptr: the command has no button
  const char* caption = "";    // empty: the button shows its icon only
  const char* hint = "";
  int x = 0;
  int width = 0;
  ToolbarIcon icon = ToolbarIcon::New;
  ButtonAction action = ButtonAction::Shares;
  bool ViewSwitches::*shownBy = nullptr;  // nullptr: shown in every view
};

// One command: its menu item, its keys, its toolbar button, where it is enabled and what it does.
// The texts are English source texts, translated in the context of TfrmQdlMain.
struct CommandEntry {
  Command command;
  MainMenu menu;
  bool separatorBefore;
  const char* name;  // the menu item's object name
  const char* caption;
  QList<QKeySequence> keys;
  bool ViewSwitches::*enabledBy;  // nullptr: enabled in every view
  ToolbarButtonEntry button;
  void (*run)(TfrmQdlMain& window);
};

}  // namespace qdl
