#pragma once

namespace qdl {

// The four views of the main window; the view number is the notebook page.
enum class View : int { DefineSearch = 0, LinkTables = 1, ViewSql = 2, PreviewReport = 3 };

// Which toolbar buttons and menu items a view shows and enables.
struct ViewSwitches {
  bool editingButtonsVisible = true;  // Add, Drop, Edit, Insert, Delete buttons
  bool previewControlsVisible =
      false;                         // page buttons, Print, the page label; Export and page items
  bool tableCommandsEnabled = true;  // Add, Drop, Insert, Delete buttons and menu items
  bool clipboardEnabled = false;     // Cut, Copy, Paste
  bool editFieldEnabled = true;      // Edit button and Edit Field item
  bool operator==(const ViewSwitches&) const = default;
};

inline ViewSwitches SwitchesFor(View view) {
  ViewSwitches s;
  s.editingButtonsVisible = view != View::PreviewReport;
  s.previewControlsVisible = view == View::PreviewReport;
  s.tableCommandsEnabled = view == View::DefineSearch || view == View::LinkTables;
  s.clipboardEnabled = view == View::ViewSql;
  s.editFieldEnabled = view == View::DefineSearch;
  return s;
}

}  // namespace qdl
