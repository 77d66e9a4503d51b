#pragma once

#include <QString>

namespace qdl::test {

// A small tmpfs mounted on a directory for the life of the object, so that writes meet a full
// or read-only file system. Mounting needs root; without it Mounted() is false and the caller
// skips (or falls back to a file size limit).
class SmallFileSystem {
 public:
  SmallFileSystem(const QString& directory, int kilobytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  // Fills the free space with a file, leaving about `leave` bytes.
  void Fill(qint64 leave = 0);
  // Remounts it read-only; false when that fails.
  bool MakeReadOnly();

 private:
  QString directory_;
  bool mounted_ = false;
};

}  // namespace qdl::test
