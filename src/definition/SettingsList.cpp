// The hidden settings list of a report.
#include "definition/SettingsList.h"

#include "platform/Text.h"

namespace qdl {

SettingsList::SettingsList(QObject* parent) : QObject(parent) {}

void SettingsList::Clear() {
  lines_.clear();
}

void SettingsList::Add(const QString& text) {
  lines_.append(CutText(text));
}

void SettingsList::Set(int index, const QString& text) {
  const QString stored = CutText(text);
  // Compared after cutting, so unchanged stored text sends no signal.
  if (lines_.at(index) == stored)
    return;
  lines_[index] = stored;
  Q_EMIT SettingChanged(index);
}

}  // namespace qdl
