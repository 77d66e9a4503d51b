#pragma once

#include <QIcon>

namespace qdl {

enum class ToolbarIcon {
  New,
  Open,
  Save,
  Format,
  AddTable,
  DropTable,
  Edit,
  Insert,
  Delete,
  First,
  Previous,
  Next,
  Last,
  Print
};

// The picture of a toolbar button, drawn at 16 by 16 pixels; the disabled look comes from QIcon.
QIcon MakeToolbarIcon(ToolbarIcon icon);

// The program's own icon for its windows: a report page with a table and a "Q".
QIcon MakeApplicationIcon();

}  // namespace qdl
