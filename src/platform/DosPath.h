#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/UserError.h"

namespace qdl {

// A DOS-style path that does not lead to an existing file or directory.
class PathError : public UserError {
 public:
  explicit PathError(const QString& message) : UserError(ErrorKind::Path, message) {}
};

// Maps drive letters to host directories. Without other entries, C: is the host root "/".
class DriveMap {
 public:
  DriveMap();

  // Maps a letter (any case) to a host directory; replaces an earlier mapping.
  void Set(QChar letter, const QString& hostDirectory);
  // The host directory of a drive letter, or an empty text when it is not mapped.
  QString HostRoot(QChar letter) const;
  // The mapped letters in upper case, in alphabetical order.
  QList<QChar> Letters() const;

 private:
  QMap<QChar, QString> roots_;
};

// True when characters 2 and 3 of the text are ":\" (a drive path such as C:\DATA).
bool IsDrivePath(const QString& text);

// Turns a DOS-style path (C:\DATA\CUSTOMER.DB, also with forward slashes) or a host path
// (/srv/data/customer.db) into the host path of an existing file or directory. Each component
// is matched exactly first, then without letter case.
// Throws PathError naming the DOS path and the component that is missing, for example
// "Path not found: C:\DATA\CUSTOMER.DB (no DATA in C:\)".
QString ResolveExistingPath(const DriveMap& drives, const QString& path);

// Like ResolveExistingPath for a file that is about to be created: the directory must exist,
// the last component is matched without letter case when such a file exists, else kept as given.
QString ResolvePathForWrite(const DriveMap& drives, const QString& path);

// The DOS form of a host path under the drive whose root is the longest prefix of it, in upper
// case: "/usr/share/quendel" gives "C:\USR\SHARE\QUENDEL". An empty text when no drive holds it.
QString HostToDosPath(const DriveMap& drives, const QString& hostPath);

// The table files of a host directory whose names match a DOS mask ("*.DB", "*.*"), in upper
// case and sorted. Only regular files are listed.
QStringList ListDirectoryFiles(const QString& hostDirectory, const QString& mask);

// The sub-directories of a host directory, in upper case and sorted.
QStringList ListSubdirectories(const QString& hostDirectory);

}  // namespace qdl
