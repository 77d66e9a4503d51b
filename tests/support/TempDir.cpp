// Temporary directories of the tests.
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace qdl::test {

// Gives tests host paths in a fresh temporary directory, whose path is read once dir_ exists;
// failures throw std::runtime_error, ending the setup.
TempDir::TempDir() : path_(dir_.path()) {
  if (!dir_.isValid())
    throw std::runtime_error("cannot create a temporary directory");
}

QString TempDir::File(const QString& name) const {
  return QDir(path_).filePath(name);
}

QString TempDir::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = File(name);
  QFile file(path);
  // A short write fails too, as does write's -1 on error.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  return path;
}

}  // namespace qdl::test
