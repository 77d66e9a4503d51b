// A file written under a temporary name and put in place only when whole.
#include "database/io/PendingFile.h"

#include "database/DatabaseError.h"
#include "platform/WriteFailure.h"

#include <cerrno>

#include <unistd.h>

#include <QCoreApplication>

namespace qdl::db {

namespace {
// Bytes gathered before they go to the file: few system calls, and a failing one still reports
// the system's reason, which Qt's own buffer loses.
constexpr qsizetype BufferSize = 1 << 16;
}  // namespace

PendingFile::PendingFile(const QString& hostPath)
    : path_(hostPath), output_(hostPath), file_(output_.File()) {
  if (const QString reason = output_.Create(); !reason.isEmpty())
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "Cannot create %1: %2").arg(path_, reason));
  buffer_.reserve(BufferSize);
}

void PendingFile::Fail(int systemError) {
  const QString reason = WriteFailureReason(file_, systemError);
  output_.Discard();
  throw TableError(
      QCoreApplication::translate("qdl::TableFiles", "Cannot write %1: %2").arg(path_, reason));
}

void PendingFile::Write(const char* data, qint64 size) {
  qint64 written = 0;
  while (written < size) {
    errno = 0;
    const qint64 count = file_.write(data + written, size - written);
    if (count <= 0)
      Fail(errno);
    written += count;
  }
}

void PendingFile::WriteBuffer() {
  if (buffer_.isEmpty())
    return;
  Write(buffer_.constData(), buffer_.size());
  buffer_.clear();
}

void PendingFile::Append(const char* data, qint64 size) {
  if (size <= 0)
    return;
  buffer_.append(data, static_cast<qsizetype>(size));
  if (buffer_.size() >= BufferSize)
    WriteBuffer();
  size_ += size;
}

void PendingFile::Overwrite(qint64 offset, const QByteArray& bytes) {
  WriteBuffer();
  if (!file_.seek(offset))
    Fail(errno);
  Write(bytes.constData(), bytes.size());
  if (!file_.seek(size_))
    Fail(errno);
}

void PendingFile::Flush() {
  WriteBuffer();
}

void PendingFile::Sync() {
  WriteBuffer();
  errno = 0;
  if (::fsync(file_.handle()) != 0)
    Fail(errno);
}

void PendingFile::Commit() {
  WriteBuffer();
  if (const QString reason = output_.Commit(); !reason.isEmpty())
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "Cannot write %1: %2").arg(path_, reason));
}

}  // namespace qdl::db
