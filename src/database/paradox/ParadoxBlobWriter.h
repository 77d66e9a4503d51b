#pragma once

#include "database/io/PendingFile.h"

#include <QByteArray>

#include <cstdint>

namespace qdl::db {

// Writes the .MB file of a new Paradox table: the header block, then blobs of up to 2048 bytes
// packed 64 to a sub-allocated block (type 3) and longer ones in blocks of their own (type 2).
class ParadoxBlobWriter {
 public:
  explicit ParadoxBlobWriter(const QString& hostPath);

  // Stores a blob and fills the 10-byte pointer of its field (after the leader) with it.
  void Store(const QByteArray& data, char* pointer);
  // Writes the last partly filled block and the final header; the table's commit then puts
  // File() in place.
  void Finish();
  PendingFile& File() { return file_; }

 private:
  void FlushSubBlock();

  PendingFile file_;
  QByteArray sub_;  // the sub-allocated block being filled, or empty
  qint64 subOffset_ = 0;
  int subEntries_ = 0;
  int subNextChunk_ = 0;
  std::uint16_t modCount_ = 0;
};

}  // namespace qdl::db
