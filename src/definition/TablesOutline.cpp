// The tables outline and its hidden table list.
#include "definition/TablesOutline.h"

#include "platform/Text.h"

#include <stdexcept>

namespace qdl {

TablesOutline::TablesOutline(QObject* parent) : QObject(parent) {}

QString TablesOutline::FullPath(int item) const {
  if (Level(item) == 1)
    return Text(item);
  const int table = TableItemOf(item);
  return table > 0 ? Text(table) + QLatin1Char(':') + Text(item) : Text(item);
}

int TablesOutline::TableItemOf(int item) const {
  for (int n = item; n >= 1; --n) {
    if (Level(n) == 1)
      return n;
  }
  return 0;
}

int TablesOutline::AddTable(const QString& alias, const QString& location) {
  items_.push_back(Item{1, CutText(alias), CutText(location)});
  Q_EMIT Changed();
  return ItemCount();
}

int TablesOutline::AddField(const QString& name, const QString& descriptor) {
  if (items_.empty())
    throw std::logic_error("a field item needs a table item before it");
  items_.push_back(Item{2, CutText(name), CutText(descriptor)});
  Q_EMIT Changed();
  return ItemCount();
}

void TablesOutline::RemoveTable(int tableItem) {
  // With a table at 1, fields at 2 and 3 and a table at 4, removing item 1 gives end 3 and removes
  // three items. A selected item 4 becomes 1, and a selected 2 or 3 becomes 0. tableItem must be
  // the number of a table item.
  int end = tableItem;  // one past the last field item, as an item number
  while (end + 1 <= ItemCount() && Level(end + 1) == 2)
    ++end;
  items_.erase(items_.begin() + (tableItem - 1), items_.begin() + end);
  const int removed = end - tableItem + 1;
  if (selected_ > end) {
    selected_ -= removed;
  } else if (selected_ >= tableItem) {
    selected_ = 0;
  }
  Q_EMIT Changed();
  Q_EMIT SelectionChanged();
}

void TablesOutline::Clear() {
  if (items_.empty() && selected_ == 0)
    return;
  items_.clear();
  selected_ = 0;
  Q_EMIT Changed();
  Q_EMIT SelectionChanged();
}

int TablesOutline::Selected() const {
  if (items_.empty())
    return 0;
  // A stored selection out of range, 0 included, reads as item 1.
  return (selected_ >= 1 && selected_ <= ItemCount()) ? selected_ : 1;
}

void TablesOutline::Select(int item) {
  // Compares with the stored value, not with Selected(), so a first pick of item 1 is still
  // signalled.
  if (item == selected_)
    return;
  selected_ = item;
  Q_EMIT SelectionChanged();
}

std::vector<int> TablesOutline::TableItems() const {
  std::vector<int> tables;
  for (int n = 1; n <= ItemCount(); ++n) {
    if (Level(n) == 1)
      tables.push_back(n);
  }
  return tables;
}

}  // namespace qdl
