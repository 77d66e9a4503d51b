// What the program remembers between runs.
#include "main/ProgramMemory.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace qdl {

// Keeps what the program remembers as keys of a single QSettings store, grouped by a prefix such
// as "window/" or "dialogs/". The constructors differ only in where the INI file lies. A setter
// changes the store in memory; Sync and the destructor push it to the file, and Qt may also write
// by itself from the event loop. A getter reads the store directly and yields an empty value or 0
// when the key is absent, so callers need no separate check for a first run.
ProgramMemory::ProgramMemory()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("quendel"), QStringLiteral("quendel"))) {
}

ProgramMemory::ProgramMemory(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

ProgramMemory::~ProgramMemory() {
  settings_->sync();
}

QByteArray ProgramMemory::WindowGeometry() const {
  return settings_->value(QStringLiteral("window/geometry")).toByteArray();
}

void ProgramMemory::SetWindowGeometry(const QByteArray& geometry) {
  settings_->setValue(QStringLiteral("window/geometry"), geometry);
}

int ProgramMemory::OutlineWidth() const {
  return settings_->value(QStringLiteral("window/outlineWidth"), 0).toInt();
}

void ProgramMemory::SetOutlineWidth(int width) {
  settings_->setValue(QStringLiteral("window/outlineWidth"), width);
}

QString ProgramMemory::Directory(const QString& dialog) const {
  return settings_->value(QStringLiteral("directories/") + dialog).toString();
}

void ProgramMemory::SetDirectory(const QString& dialog, const QString& directory) {
  // An empty directory leaves the kept one in place, so a dialog that was not used does not wipe
  // it.
  if (!directory.isEmpty())
    settings_->setValue(QStringLiteral("directories/") + dialog, directory);
}

QString ProgramMemory::Text(const QString& key) const {
  return settings_->value(QStringLiteral("dialogs/") + key).toString();
}

void ProgramMemory::SetText(const QString& key, const QString& text) {
  settings_->setValue(QStringLiteral("dialogs/") + key, text);
}

namespace {

// A report's key: its path may hold any character, a key may not.
QString ParametersKey(const QString& reportPath) {
  // The digest gives 40 hex digits whatever the path's length. It depends on the exact spelling: a
  // report that is moved or renamed starts without values.
  return QStringLiteral("parameters/") +
         QString::fromLatin1(
             QCryptographicHash::hash(reportPath.toUtf8(), QCryptographicHash::Sha1).toHex());
}

}  // namespace

ParameterValues ProgramMemory::ReportParameters(const QString& reportPath) const {
  ParameterValues values;
  // A missing key or broken JSON parses to a null document, whose object is empty, so the result
  // is simply no values.
  const QJsonObject stored =
      QJsonDocument::fromJson(settings_->value(ParametersKey(reportPath)).toString().toUtf8())
          .object();
  for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
    if (entry.value().isString())
      values[entry.key()] = entry.value().toString();
  }
  return values;
}

void ProgramMemory::SetReportParameters(const QString& reportPath, const ParameterValues& values) {
  QJsonObject stored;
  // The new object replaces the old one whole: a label not in values is forgotten.
  for (const auto& entry : values)
    stored.insert(entry.first, entry.second);
  settings_->setValue(ParametersKey(reportPath),
                      QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

QStringList ProgramMemory::RecentReports() const {
  QStringList recent = settings_->value(QStringLiteral("recent/reports")).toStringList();
  recent.removeAll(QString());
  while (recent.size() > MaxRecent)
    recent.removeLast();
  return recent;
}

void ProgramMemory::AddRecentReport(const QString& path) {
  // Entries are stored as absolute paths, so a relative and a full spelling of one file match in
  // removeAll below. Symbolic links are not resolved.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentReports();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  // With eight entries kept, a new path makes nine and the oldest falls off the end.
  while (recent.size() > MaxRecent)
    recent.removeLast();
  settings_->setValue(QStringLiteral("recent/reports"), recent);
}

void ProgramMemory::RemoveRecentReport(const QString& path) {
  QStringList recent = RecentReports();
  // The path is compared as given, so it must be spelled as RecentReports returned it.
  recent.removeAll(path);
  settings_->setValue(QStringLiteral("recent/reports"), recent);
}

bool ProgramMemory::Sync() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace qdl
