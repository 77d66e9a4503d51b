#pragma once

#include "platform/OutputFile.h"

#include <QByteArray>
#include <QString>

namespace qdl::db {

// A file being written under a temporary name (OutputFile). Commit puts it in place; without
// Commit (an error, an exception) the temporary file is removed and an earlier file of the same
// name stays whole. Write errors throw TableError naming the file.
class PendingFile {
 public:
  explicit PendingFile(const QString& hostPath);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const QString& Path() const { return path_; }
  // Where the bytes are until Commit, and the file Commit replaces (links followed).
  const QString& TemporaryPath() const { return output_.WritePath(); }
  const QString& TargetPath() const { return output_.Target(); }
  // Whether Commit renames (false for a device or pipe, which is written through).
  bool CommitsByRename() const { return !output_.ThroughDevice(); }
  // Bytes written so far (the end of the file).
  qint64 Size() const { return size_; }

  void Append(const char* data, qint64 size);
  void Append(const QByteArray& bytes) { Append(bytes.constData(), bytes.size()); }
  // Overwrites bytes already written (a header finished at the end); later appends continue at
  // the end.
  void Overwrite(qint64 offset, const QByteArray& bytes);
  // Writes everything gathered so far under the temporary name; throws on failure.
  void Flush();
  // Writes everything and puts it on the disk, still under the temporary name; throws on
  // failure. A table and its memo file are both synced before either is renamed, so the two
  // renames follow each other with no disk write between them.
  void Sync();
  // Renames the file into place.
  void Commit();

 private:
  // Throws TableError with the reason; systemError is errno after the failing call.
  [[noreturn]] void Fail(int systemError);
  void Write(const char* data, qint64 size);
  void WriteBuffer();

  QString path_;
  OutputFile output_;
  QFile& file_;
  QByteArray buffer_;
  qint64 size_ = 0;
};

}  // namespace qdl::db
