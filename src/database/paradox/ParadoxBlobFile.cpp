// Reading the memos and blobs of a Paradox table from its records and .MB file.
#include "database/paradox/ParadoxBlobFile.h"

#include "database/io/ByteSource.h"
#include "database/io/Endian.h"

#include <QCoreApplication>

namespace qdl::db {

namespace {
// Fetches the value of a memo or blob field, from the record itself when it fits there and
// otherwise from the .MB file. Read splits the field into leader and pointer, and ReadFromMb
// follows the pointer into one of two block layouts. Both layouts keep a length of their own,
// which must agree with the record's before any data is read. The steps after each check count on
// Fail throwing.
constexpr qint64 MbBlockSize = 4096;
constexpr int GraphicPrefix = 8;
}  // namespace

ParadoxBlobFile::ParadoxBlobFile(std::unique_ptr<ByteSource> mb) : mb_(std::move(mb)) {}

ParadoxBlobFile::~ParadoxBlobFile() = default;

std::optional<QByteArray> ParadoxBlobFile::Read(const char* field, int size, bool graphic) {
  // The last 10 bytes of the field are the pointer, so size must be at least 10. In a 20-byte
  // field the leader takes bytes 0 to 9, the offset starts at 10 and the length at 14.
  const int leader = size - 10;
  const char* pointer = field + leader;
  const std::uint32_t offsetIndex = LoadLe32(pointer);
  const std::uint32_t length = LoadLe32(pointer + 4);
  // Length zero stands for blank, so an empty value cannot be told from a missing one.
  if (length == 0)
    return std::nullopt;
  QByteArray data;
  // A value that fits the leader never touches mb_, which may be null here. A longer one is read
  // whole from the file, and its leader is not used.
  if (length <= static_cast<std::uint32_t>(leader)) {
    data = QByteArray(field, length);
  } else if (!mb_) {
    missingUsed_ = true;
    return std::nullopt;
  } else {
    data = ReadFromMb(offsetIndex, length);
  }
  // This applies to values from the leader and from the file alike; data shorter than the prefix
  // is left as it is.
  if (graphic && data.size() >= GraphicPrefix)
    data.remove(0, GraphicPrefix);
  return data;
}

QByteArray ParadoxBlobFile::ReadFromMb(std::uint32_t offsetIndex, std::uint32_t length) {
  // The low byte selects the entry and the rest is the block's position: 0x1005 means entry 5 of
  // the block at byte 4096.
  const int index = static_cast<int>(offsetIndex & 0xFF);
  const qint64 block = offsetIndex & 0xFFFFFF00u;
  // Block 0 is the file header, so no blob can start there.
  if (block == 0 || block >= mb_->Size()) {
    mb_->Fail(QCoreApplication::translate(
                  "qdl::TableFiles",
                  "a blob pointer leads to byte %1, which is not a block of the file "
                  "(%2 bytes)")
                  .arg(block)
                  .arg(mb_->Size()));
  }
  char head[12];
  const qint64 got = mb_->ReadSome(block, head, sizeof head);
  // Nine bytes are the whole head of a single-blob block; its data starts right after them.
  if (got < 9)
    mb_->Fail(
        QCoreApplication::translate("qdl::TableFiles", "the file ends inside the block at byte %1")
            .arg(block));
  const int type = static_cast<unsigned char>(head[0]);
  // 0xFF is no entry number but marks a blob that has blocks to itself.
  if (index == 0xFF) {
    if (type != 2) {
      mb_->Fail(QCoreApplication::translate(
                    "qdl::TableFiles",
                    "a blob pointer leads to byte %1, a block of type %2 instead of a "
                    "single-blob block")
                    .arg(block)
                    .arg(type));
    }
    const std::uint32_t stored = LoadLe32(head + 3);
    if (stored != length) {
      mb_->Fail(QCoreApplication::translate(
                    "qdl::TableFiles", "the blob at byte %1 holds %2 bytes, its record says %3")
                    .arg(block)
                    .arg(stored)
                    .arg(length));
    }
    return mb_->ReadExactAs(block + 9, length, [&] {
      return QCoreApplication::translate("qdl::TableFiles", "the blob at byte %1").arg(block);
    });
  }
  if (type != 3) {
    mb_->Fail(QCoreApplication::translate(
                  "qdl::TableFiles",
                  "a blob pointer leads to byte %1, a block of type %2 instead of a "
                  "sub-allocated block")
                  .arg(block)
                  .arg(type));
  }
  if (index > 63) {
    mb_->Fail(
        QCoreApplication::translate(
            "qdl::TableFiles", "a blob pointer names entry %1 of the block at byte %2 (0 to 63)")
            .arg(index)
            .arg(block));
  }
  char entry[5];
  // Entries of 5 bytes follow the 12-byte block head, so entry 2 starts at byte 22 of the block.
  mb_->ReadExactAs(block + 12 + 5 * index, entry, sizeof entry, [&] {
    return QCoreApplication::translate("qdl::TableFiles", "entry %1 of the block at byte %2")
        .arg(index)
        .arg(block);
  });
  const int start = static_cast<unsigned char>(entry[0]) * 16;
  const int chunks = static_cast<unsigned char>(entry[1]);
  const int lastChunk = static_cast<unsigned char>(entry[4]);
  // All chunks but the last are full: 3 chunks with 5 bytes in the last hold 2 * 16 + 5 = 37
  // bytes.
  const std::int64_t stored = chunks == 0 ? 0 : (chunks - 1) * 16 + lastChunk;
  // Data must start after the entry table, which ends at byte 332, and must not run past the
  // block's end.
  if (stored != length || start + stored > MbBlockSize || start < 12 + 5 * 64) {
    mb_->Fail(QCoreApplication::translate(
                  "qdl::TableFiles",
                  "entry %1 of the block at byte %2 (start %3, %4 bytes) does not match "
                  "its record (%5 bytes)")
                  .arg(index)
                  .arg(block)
                  .arg(start)
                  .arg(stored)
                  .arg(length));
  }
  return mb_->ReadExactAs(block + start, length, [&] {
    return QCoreApplication::translate("qdl::TableFiles", "the blob at byte %1").arg(block + start);
  });
}

}  // namespace qdl::db
