// Writing the .MB file of a new Paradox table.
#include "database/paradox/ParadoxBlobWriter.h"

#include "database/io/Endian.h"

namespace qdl::db {

namespace {
// Builds the .MB file from front to back while handing out the pointers that records keep. Small
// blobs gather in a block held in memory, and large ones go straight to the file. Finish must
// follow the last Store, because it writes out the block still in memory and the final
// modification count.
constexpr int BlockSize = 4096;
constexpr int ChunkSize = 16;
constexpr int SubEntries = 64;
// The entries end at byte 332, and the next 16-byte boundary is 336, which is chunk 21.
constexpr int FirstDataChunk = 0x150 / ChunkSize;  // after the 12-byte head and 64 entries
constexpr int ChunksPerBlock = BlockSize / ChunkSize;
constexpr int MaxSubBlob = 2048;

QByteArray HeaderBlock(std::uint16_t modCount) {
  QByteArray block(BlockSize, '\0');
  char* p = block.data();
  p[0] = 0;
  StoreLe16(p + 1, 1);
  StoreLe16(p + 3, modCount);
  const unsigned char fixed[] = {0x82, 0x73, 0x02, 0x00, 0x29, 0x00};
  for (int i = 0; i < 6; ++i)
    p[5 + i] = static_cast<char>(fixed[i]);
  StoreLe16(p + 11, 0x1000);  // base size
  StoreLe16(p + 13, 0x1000);  // sub-block size
  p[15] = 0;
  p[16] = 0x10;               // sub-chunk size
  StoreLe16(p + 17, 0x0040);  // sub-allocations per block
  StoreLe16(p + 19, 0x0800);  // largest sub-allocated blob
  return block;
}

}  // namespace

ParadoxBlobWriter::ParadoxBlobWriter(const QString& hostPath) : file_(hostPath) {
  // This header holds the place of the final one, so the first blob block starts at byte 4096.
  file_.Append(HeaderBlock(0));
}

void ParadoxBlobWriter::FlushSubBlock() {
  if (sub_.isEmpty())
    return;
  // The block must land at subOffset_, which pointers already handed out refer to, so nothing else
  // may be appended while it is being filled.
  file_.Append(sub_);
  sub_.clear();
  subEntries_ = 0;
}

void ParadoxBlobWriter::Store(const QByteArray& data, char* pointer) {
  ++modCount_;
  const auto length = static_cast<std::uint32_t>(data.size());
  std::uint32_t offsetIndex = 0;
  if (data.size() <= MaxSubBlob) {
    const int chunks = static_cast<int>((data.size() + ChunkSize - 1) / ChunkSize);
    // A block is full when its entries run out or when the blob's chunks no longer fit before its
    // end.
    if (!sub_.isEmpty() && (subEntries_ == SubEntries || subNextChunk_ + chunks > ChunksPerBlock)) {
      FlushSubBlock();
    }
    if (sub_.isEmpty()) {
      sub_ = QByteArray(BlockSize, '\0');
      sub_[0] = 3;
      StoreLe16(sub_.data() + 1, 1);
      subOffset_ = file_.Size();
      subNextChunk_ = FirstDataChunk;
    }
    const int index = subEntries_++;
    char* entry = sub_.data() + 12 + 5 * index;
    entry[0] = static_cast<char>(subNextChunk_);
    entry[1] = static_cast<char>(chunks);
    StoreLe16(entry + 2, modCount_);
    // Bytes used in the last chunk, 1 to 16 for data that is not empty: 37 bytes take 3 chunks and
    // leave 5, while 32 bytes take 2 and leave 16.
    entry[4] = static_cast<char>(data.size() - (chunks - 1) * ChunkSize);
    std::memcpy(sub_.data() + subNextChunk_ * ChunkSize, data.constData(), data.size());
    subNextChunk_ += chunks;
    // Blocks start at multiples of 4096, so the low byte is free for the index: entry 3 of the
    // block at 8192 gives 0x2003.
    offsetIndex = static_cast<std::uint32_t>(subOffset_) | static_cast<std::uint32_t>(index);
  } else {
    // The pending block has to reach the file first, or this blob would take the position promised
    // to it.
    FlushSubBlock();
    // The 9-byte head counts too: 5000 bytes of data need 2 blocks, with 3183 bytes of padding.
    const qint64 blocks = (data.size() + 9 + BlockSize - 1) / BlockSize;
    QByteArray head(9, '\0');
    head[0] = 2;
    StoreLe16(head.data() + 1, static_cast<std::uint16_t>(blocks));
    StoreLe32(head.data() + 3, length);
    StoreLe16(head.data() + 7, modCount_);
    offsetIndex = static_cast<std::uint32_t>(file_.Size()) | 0xFFu;
    file_.Append(head);
    file_.Append(data);
    // Padding to whole blocks keeps the next block's offset a multiple of 4096.
    file_.Append(QByteArray(blocks * BlockSize - 9 - data.size(), '\0'));
  }
  StoreLe32(pointer, offsetIndex);
  StoreLe32(pointer + 4, length);
  StoreLe16(pointer + 8, modCount_);
}

void ParadoxBlobWriter::Finish() {
  FlushSubBlock();
  file_.Overwrite(0, HeaderBlock(modCount_));
  file_.Flush();
}

}  // namespace qdl::db
