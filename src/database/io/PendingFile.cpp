#include "database/io/PendingFile.h"

#include "database/DatabaseError.h"

namespace qdl::db {

PendingFile::PendingFile(const QString& hostPath) : path_(hostPath), file_(hostPath) {
  // Never write over the old file directly: a failed copy must leave it whole.
  file_.setDirectWriteFallback(false);
  if (!file_.open(QIODevice::WriteOnly))
    Fail(QStringLiteral("create"));
}

void PendingFile::Fail(const QString& action) {
  const QString reason = file_.errorString();
  file_.cancelWriting();
  throw TableError(QStringLiteral("Cannot %1 %2: %3").arg(action, path_, reason));
}

void PendingFile::Append(const char* data, qint64 size) {
  if (size <= 0)
    return;
  if (file_.write(data, size) != size)
    Fail(QStringLiteral("write"));
  size_ += size;
}

void PendingFile::Overwrite(qint64 offset, const QByteArray& bytes) {
  if (!file_.seek(offset) || file_.write(bytes) != bytes.size() || !file_.seek(size_)) {
    Fail(QStringLiteral("write"));
  }
}

void PendingFile::Flush() {
  if (!file_.flush())
    Fail(QStringLiteral("write"));
}

void PendingFile::Commit() {
  if (!file_.commit()) {
    throw TableError(QStringLiteral("Cannot write %1: %2").arg(path_, file_.errorString()));
  }
}

}  // namespace qdl::db
