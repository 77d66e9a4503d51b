#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace qdl::db {

class ByteSource;

// Reads memos and blobs of a Paradox table: from the leader stored in the record, or from the
// .MB file the 10-byte pointer after the leader points into.
class ParadoxBlobFile {
 public:
  // mb may be null when the table has no .MB file: values kept whole in their leader still
  // read, the others read as NULL and MissingFile() tells.
  explicit ParadoxBlobFile(std::unique_ptr<ByteSource> mb);
  ~ParadoxBlobFile();

  // The bytes of a memo or blob field (size bytes of the record); nothing when blank. Graphic
  // values lose the 8-byte prefix Paradox keeps before the image. Throws TableError naming the
  // .MB file when the pointer leads outside it or to a block of the wrong kind.
  std::optional<QByteArray> Read(const char* field, int size, bool graphic);

  bool MissingFile() const { return missingUsed_; }

 private:
  QByteArray ReadFromMb(std::uint32_t offsetIndex, std::uint32_t length);

  std::unique_ptr<ByteSource> mb_;
  bool missingUsed_ = false;
};

}  // namespace qdl::db
