#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qdl::test {

// A fresh directory removed at the end of the test.
class TempDir {
 public:
  TempDir();
  const QString& Path() const { return path_; }
  // The host path of a file inside the directory.
  QString File(const QString& name) const;
  // Writes bytes into a file inside the directory and returns its path.
  QString Write(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
  QString path_;
};

}  // namespace qdl::test
