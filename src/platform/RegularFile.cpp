// Why a path to be read as a file is not a regular file.
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace qdl {

QString NotARegularFile(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0)
    return QString();
  if (S_ISREG(status.st_mode))
    return QString();
  if (S_ISDIR(status.st_mode))
    return QCoreApplication::translate("qdl::Platform", "it is a directory");
  return QCoreApplication::translate("qdl::Platform",
                                     "it is not a regular file (a pipe, a device or a socket)");
}

}  // namespace qdl
