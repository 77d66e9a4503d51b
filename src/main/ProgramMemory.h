#pragma once

#include "definition/ReportParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace qdl {

// What the program remembers between runs: the main window's geometry and splitter, the last
// directory of each dialog, the recent reports and the values last given to each report's
// parameters. Kept with QSettings in an INI file, by
// default quendel/quendel.ini in the XDG configuration directory.
class ProgramMemory {
 public:
  // The user's file ($XDG_CONFIG_HOME/quendel/quendel.ini).
  ProgramMemory();
  // A file of its own (tests, a second configuration).
  explicit ProgramMemory(const QString& iniPath);
  ~ProgramMemory();
  ProgramMemory(const ProgramMemory&) = delete;
  ProgramMemory& operator=(const ProgramMemory&) = delete;

  QByteArray WindowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);
  // The outline's width; 0 when none was kept.
  int OutlineWidth() const;
  void SetOutlineWidth(int width);

  // The last directory of a dialog ("open", "save", "addtables"), empty when none was kept.
  QString Directory(const QString& dialog) const;
  void SetDirectory(const QString& dialog, const QString& directory);
  // Any other short text a dialog keeps (Add Tables: the last alias).
  QString Text(const QString& key) const;
  void SetText(const QString& key, const QString& text);

  // The recent reports, the latest first, at most MaxRecent.
  static constexpr int MaxRecent = 8;
  QStringList RecentReports() const;
  // Puts a report first, dropping an older entry of the same file.
  void AddRecentReport(const QString& path);
  void RemoveRecentReport(const QString& path);

  // The values last given to the parameters of the report file at this path; none when never.
  ParameterValues ReportParameters(const QString& reportPath) const;
  void SetReportParameters(const QString& reportPath, const ParameterValues& values);

  // Writes what was set to the file; false when it could not be written.
  bool Sync();

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace qdl
