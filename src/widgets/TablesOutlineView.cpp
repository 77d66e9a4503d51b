// The tables outline widget.
#include "widgets/TablesOutlineView.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace qdl {

// Shows a TablesOutline as a two-level tree and turns mouse presses into selections and field
// drags. Each change of the outline rebuilds all tree items, and a change of selection alone only
// moves the current item. Item numbers, counted from 1, link tree and outline: each tree item
// stores its number, and items_ finds the item for a number.
TablesOutlineView::TablesOutlineView(TablesOutline& outline, QWidget* parent)
    : QTreeWidget(parent), outline_(outline) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformRowHeights(true);
  connect(&outline_, &TablesOutline::Changed, this, [this] { Rebuild(); });
  connect(&outline_, &TablesOutline::SelectionChanged, this, [this] { ShowSelection(); });
  Rebuild();
}

QString TablesOutlineView::FieldDragMimeType() {
  return QStringLiteral("application/x-quendel-field");
}

int TablesOutlineView::ItemNumber(const QTreeWidgetItem* item) {
  return item == nullptr ? 0 : item->data(0, Qt::UserRole).toInt();
}

QTreeWidgetItem* TablesOutlineView::TreeItem(int itemNumber) const {
  // Numbers outside the list, such as 0 for no item, give null instead of making at() throw.
  if (itemNumber < 1 || itemNumber > static_cast<int>(items_.size()))
    return nullptr;
  return items_.at(static_cast<size_t>(itemNumber - 1));
}

void TablesOutlineView::Rebuild() {
  clear();
  // clear() has just deleted the tree items, so the pointers kept here are stale.
  items_.clear();
  QTreeWidgetItem* table = nullptr;
  // Levels 1, 2, 2, 1 give two tables, the first with two children. An item before the first table
  // goes to the top level.
  for (int n = 1; n <= outline_.ItemCount(); ++n) {
    // Tree items are owned by the tree widget.
    QTreeWidgetItem* item = (outline_.Level(n) == 1 || table == nullptr)
                                ? new QTreeWidgetItem(this)
                                : new QTreeWidgetItem(table);
    if (outline_.Level(n) == 1)
      table = item;
    item->setText(0, outline_.Text(n));
    item->setData(0, Qt::UserRole, n);
    items_.push_back(item);
  }
  expandAll();
  ShowSelection();
}

void TablesOutlineView::ShowSelection() {
  QTreeWidgetItem* item = TreeItem(outline_.Selected());
  if (item != nullptr && item != currentItem())
    setCurrentItem(item);
}

void TablesOutlineView::mousePressEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  // Presses on the expand arrows open and close tables as usual.
  QTreeWidget::mousePressEvent(event);
  if (item == nullptr || !pressHandler_)
    return;
  if (!pressHandler_(ItemNumber(item)))
    return;
  auto drag = new QDrag(this);
  auto* mime = new QMimeData;  // the drag takes it
  // The data is empty because StringGridView::Accepts looks only at the drag's source.
  mime->setData(FieldDragMimeType(), QByteArray());
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
}

}  // namespace qdl
