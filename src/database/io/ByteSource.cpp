// Checked random access to the bytes of a table file.
#include "database/io/ByteSource.h"

#include "database/DatabaseError.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>

#include <algorithm>
#include <cstring>

namespace qdl::db {

// Serves bytes by offset from a file or from memory. ReadSome answers small reads from a window of
// buffered bytes and ReadApart goes past it; both end in ReadDevice, and ReadExact turns a short
// count into a TableError. The size is taken once, through device_, which must be initialized
// before size_. Calls share the device's position, so they must not overlap.
ByteSource::ByteSource(std::unique_ptr<QIODevice> device, QString name)
    : device_(std::move(device)), name_(std::move(name)), size_(device_->size()) {}

std::unique_ptr<ByteSource> ByteSource::Open(const QString& hostPath) {
  // Checked before the open, which on a FIFO could block until a writer comes.
  if (const QString problem = NotARegularFile(hostPath); !problem.isEmpty())
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "Cannot open %1: %2")
                         .arg(hostPath, problem));
  auto file = std::make_unique<QFile>(hostPath);
  // Unbuffered: every read is a large one or goes through the window already.
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "Cannot open %1: %2")
                         .arg(hostPath, file->errorString()));
  }
  return std::make_unique<ByteSource>(std::move(file), hostPath);
}

std::unique_ptr<ByteSource> ByteSource::FromBytes(const QByteArray& bytes, const QString& name) {
  auto buffer = std::make_unique<QBuffer>();
  // Set before the open, as QBuffer ignores setData while it is open.
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  return std::make_unique<ByteSource>(std::move(buffer), name);
}

namespace {

constexpr qint64 windowBytes = 256 * 1024;
constexpr qint64 smallRead = 16 * 1024;

}  // namespace

qint64 ByteSource::ReadSome(qint64 offset, char* buffer, qint64 size) {
  if (offset < 0 || size <= 0 || offset >= size_)
    return 0;
  if (size > smallRead)
    return ReadDevice(offset, buffer, size);
  const auto inWindow = [&] {
    return offset >= windowStart_ && offset < windowStart_ + window_.size();
  };
  // The read must lie wholly in the window, or the window is refilled from offset. With bytes 0 to
  // 262143 held, 100 bytes at 262100 would end at 262200, so the window moves to start at 262100.
  if (!inWindow() || offset + size > windowStart_ + window_.size()) {
    window_.resize(windowBytes);
    const qint64 got = ReadDevice(offset, window_.data(), windowBytes);
    // Cut to what arrived, so bytes the device did not fill are not handed out; an empty window
    // fails the next test and gives 0.
    window_.resize(std::max<qint64>(got, 0));
    windowStart_ = offset;
    if (!inWindow())
      return 0;
  }
  const qint64 count = std::min(size, windowStart_ + window_.size() - offset);
  std::memcpy(buffer, window_.constData() + (offset - windowStart_), count);
  return count;
}

qint64 ByteSource::ReadApart(qint64 offset, char* buffer, qint64 size) {
  if (offset < 0 || size <= 0 || offset >= size_)
    return 0;
  // Clamped to the size at opening: 100 bytes asked at 950 of 1000 give 50. The window stays as it
  // was.
  return ReadDevice(offset, buffer, std::min(size, size_ - offset));
}

qint64 ByteSource::ReadDevice(qint64 offset, char* buffer, qint64 size) {
  if (!device_->seek(offset))
    return 0;
  qint64 total = 0;
  // One read may give less than asked, so it goes on until the end or an error; both show only as
  // a short total.
  while (total < size) {
    const qint64 got = device_->read(buffer + total, size - total);
    if (got <= 0)
      break;
    total += got;
  }
  return total;
}

void ByteSource::ReadExact(qint64 offset, char* buffer, qint64 size, const QString& what) {
  if (size == 0)
    return;
  // Compared by subtraction, since offset + size could overflow with numbers from a damaged file;
  // offset is known to be within size_ by then.
  if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset) {
    Fail(QCoreApplication::translate("qdl::TableFiles",
                                     "the file ends at byte %1 inside %2 (bytes %3 to %4)")
             .arg(size_)
             .arg(what)
             .arg(offset)
             .arg(offset + size));
  }
  if (ReadSome(offset, buffer, size) != size) {
    // Cut short since it was opened: the file changed under its reader, not a damaged file.
    if (const auto* file = qobject_cast<const QFileDevice*>(device_.get());
        file != nullptr && file->size() != size_) {
      throw TableError(QCoreApplication::translate(
                           "qdl::TableFiles", "%1 changed after the statement ran; run it again")
                           .arg(name_));
    }
    Fail(QCoreApplication::translate("qdl::TableFiles", "cannot read %1 at byte %2: %3")
             .arg(what)
             .arg(offset)
             .arg(device_->errorString()));
  }
}

QByteArray ByteSource::ReadExact(qint64 offset, qint64 size, const QString& what) {
  // Tested before the allocation, so an absurd size gives the message and not a huge buffer. The
  // null buffer is not touched, as the same test throws first.
  if (offset < 0 || size < 0 || offset > size_ || size > size_ - offset) {
    ReadExact(offset, nullptr, size, what);  // throws with the message
  }
  QByteArray bytes(size, Qt::Uninitialized);
  ReadExact(offset, bytes.data(), size, what);
  return bytes;
}

void ByteSource::Fail(const QString& message) const {
  throw TableError(QCoreApplication::translate("qdl::TableFiles", "%1: %2").arg(name_, message));
}

}  // namespace qdl::db
