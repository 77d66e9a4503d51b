#pragma once

#include "definition/SettingIndex.h"

#include <QObject>
#include <QStringList>

namespace qdl {

// The hidden settings list: numbered lines addressed by position, never sorted.
class SettingsList : public QObject {
  Q_OBJECT

 public:
  explicit SettingsList(QObject* parent = nullptr);

  int Count() const { return static_cast<int>(lines_.size()); }
  void Clear();
  void Add(const QString& text);

  const QString& Get(int index) const { return lines_.at(index); }
  const QString& Get(SettingIndex index) const { return Get(static_cast<int>(index)); }
  // Texts are cut to 255 characters when stored.
  void Set(int index, const QString& text);
  void Set(SettingIndex index, const QString& text) { Set(static_cast<int>(index), text); }

  // Editing operations mark the definition changed.
  void MarkChanged() { Set(SettingIndex::ChangedFlag, QStringLiteral("Y")); }

 Q_SIGNALS:
  void SettingChanged(int index);

 private:
  QStringList lines_;
};

}  // namespace qdl
