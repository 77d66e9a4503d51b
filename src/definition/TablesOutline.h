#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace qdl {

// The tables outline with its hidden table list. Level 1 items are the report's tables (their
// text is the table alias), level 2 items their fields. Items are numbered from 1 in display
// order; the hidden list holds one line per item, at position n - 1 for item n: the table
// location for a table item, the field descriptor "type:size" for a field item. Keeping the two
// in one list makes it impossible to change one without the other.
class TablesOutline : public QObject {
  Q_OBJECT

 public:
  explicit TablesOutline(QObject* parent = nullptr);

  int ItemCount() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  // Item numbers run from 1 to ItemCount().
  int Level(int item) const { return At(item).level; }
  const QString& Text(int item) const { return At(item).text; }
  // The hidden list line at a position from 0: line n - 1 belongs to item n.
  const QString& HiddenLine(int position) const { return At(position + 1).line; }
  int HiddenLineCount() const { return ItemCount(); }

  // The parent text, ":" and the item text for a field item; the text alone for a table item.
  QString FullPath(int item) const;
  // The table item a field item belongs to (the nearest level 1 item at or before it), or 0.
  int TableItemOf(int item) const;

  // Appends a table item and its hidden line at the end; returns its item number.
  int AddTable(const QString& alias, const QString& location);
  // Appends a field item under the last table item.
  int AddField(const QString& name, const QString& descriptor);
  // Removes a table item together with its field items and their hidden lines.
  void RemoveTable(int tableItem);
  void Clear();

  // The selected item; while the outline has items the topmost counts as selected until the
  // user picks one. 0 when empty.
  int Selected() const;
  void Select(int item);

  // The table items in outline order.
  std::vector<int> TableItems() const;

 Q_SIGNALS:
  void Changed();
  void SelectionChanged();

 private:
  struct Item {
    int level = 1;
    QString text;
    QString line;
  };
  const Item& At(int item) const { return items_.at(static_cast<size_t>(item - 1)); }

  std::vector<Item> items_;
  int selected_ = 0;
};

}  // namespace qdl
