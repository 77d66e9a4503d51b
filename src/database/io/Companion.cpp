// The companion files of a table file, found without letter case.
#include "database/io/Companion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qdl::db {

// Tries the exact spelling before listing the directory, while the path for a new sibling is built
// from the table's path alone, without looking for a file.
QString FindCompanion(const QString& hostPath, const QString& extension) {
  const QFileInfo info(hostPath);
  // Only the last extension is swapped: "a.b.dbf" with "dbt" looks for "a.b.dbt".
  const QString wanted = info.completeBaseName() + QLatin1Char('.') + extension;
  const QDir directory = info.absoluteDir();
  const QString exact = directory.filePath(wanted);
  if (QFileInfo(exact).isFile())
    return exact;
  const QStringList entries = directory.entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : entries) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
      return directory.filePath(entry);
  }
  return QString();
}

QString CompanionPath(const QString& hostPath, const QString& extension) {
  const QFileInfo info(hostPath);
  const QString suffix = info.suffix();
  // A suffix without letters, such as "123", equals its own upper case and gives an upper-case
  // extension; no suffix gives lower case.
  const bool upper = !suffix.isEmpty() && suffix == suffix.toUpper();
  return info.absoluteDir().filePath(info.completeBaseName() + QLatin1Char('.') +
                                     (upper ? extension.toUpper() : extension.toLower()));
}

}  // namespace qdl::db
