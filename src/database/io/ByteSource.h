#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace qdl::db {

// Random access to the bytes of one table file, with every read checked against the file's
// end. Failures throw TableError with the file's name, the byte offset and what was being read.
class ByteSource {
 public:
  // Takes a device that is open for reading (a file, or a buffer in the fuzz targets).
  ByteSource(std::unique_ptr<QIODevice> device, QString name);
  // Opens a host file; throws TableError "Cannot open NAME: reason".
  static std::unique_ptr<ByteSource> Open(const QString& hostPath);
  // A source over bytes in memory, named for messages.
  static std::unique_ptr<ByteSource> FromBytes(const QByteArray& bytes, const QString& name);

  const QString& Name() const { return name_; }
  qint64 Size() const { return size_; }

  // Reads exactly size bytes at offset into buffer; throws when the file ends before, for
  // example "ORDERS.DBF: the file ends at byte 1000 inside record 7 (bytes 980 to 1030)".
  void ReadExact(qint64 offset, char* buffer, qint64 size, const QString& what);
  QByteArray ReadExact(qint64 offset, qint64 size, const QString& what);
  // Reads as many of size bytes as the file holds; returns the count read. Small reads come
  // from a window of the file read in one piece, so many small reads near each other (the blobs
  // of a memo file) cost few calls to the system.
  qint64 ReadSome(qint64 offset, char* buffer, qint64 size);
  // Reads as many of size bytes as the file holds at offset, past the window: one record of a
  // result read in another order than the file's.
  qint64 ReadApart(qint64 offset, char* buffer, qint64 size);
  // ReadExact with the description made only for the message, for the per-record paths.
  template <typename Describe>
  void ReadExactAs(qint64 offset, char* buffer, qint64 size, Describe&& describe) {
    if (!InRange(offset, size) || ReadSome(offset, buffer, size) != size)
      ReadExact(offset, buffer, size, describe());
  }
  template <typename Describe>
  QByteArray ReadExactAs(qint64 offset, qint64 size, Describe&& describe) {
    if (!InRange(offset, size))
      return ReadExact(offset, size, describe());
    QByteArray bytes(size, Qt::Uninitialized);
    ReadExactAs(offset, bytes.data(), size, describe);
    return bytes;
  }

  // Throws TableError "NAME: message".
  [[noreturn]] void Fail(const QString& message) const;

 private:
  bool InRange(qint64 offset, qint64 size) const {
    return offset >= 0 && size >= 0 && offset <= size_ && size <= size_ - offset;
  }
  qint64 ReadDevice(qint64 offset, char* buffer, qint64 size);

  std::unique_ptr<QIODevice> device_;
  QString name_;
  qint64 size_ = 0;
  QByteArray window_;
  qint64 windowStart_ = 0;
};

}  // namespace qdl::db
