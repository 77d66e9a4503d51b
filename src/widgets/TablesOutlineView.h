#pragma once

#include "definition/TablesOutline.h"

#include <QTreeWidget>

#include <functional>

namespace qdl {

// The tables outline widget: tables with their fields as children, shown from the state. A
// mouse press hands the item number under the pointer to a handler, which selects it and says
// whether a field drag starts.
class TablesOutlineView final : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TablesOutlineView(TablesOutline& outline, QWidget* parent = nullptr);

  void SetPressHandler(std::function<bool(int item)> handler) {
    pressHandler_ = std::move(handler);
  }
  // The item number of a tree item, 0 for none.
  static int ItemNumber(const QTreeWidgetItem* item);
  QTreeWidgetItem* TreeItem(int itemNumber) const;

  // The MIME type of a field drag; it carries nothing but its source.
  static QString FieldDragMimeType();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Rebuild();
  void ShowSelection();

  TablesOutline& outline_;
  std::vector<QTreeWidgetItem*> items_;  // by item number - 1, owned by the tree
  std::function<bool(int)> pressHandler_;
};

}  // namespace qdl
