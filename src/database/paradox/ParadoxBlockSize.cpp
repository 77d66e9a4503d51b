// The block size a new Paradox table needs for its rows, and the largest it may have.
#include "database/paradox/ParadoxBlockSize.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qdl::db {

namespace {

constexpr std::int64_t MaxBlocks = 65535;
constexpr int BlockHeaderSize = 6;
// The sizes Paradox itself offers; pxlib reads each.
constexpr std::array<int, 6> BlockSizesKb = {1, 2, 4, 8, 16, 32};

std::int64_t RecordsPerBlock(int recordSize, int blockKb) {
  return recordSize <= 0 ? 0 : (blockKb * 1024 - BlockHeaderSize) / recordSize;
}

std::int64_t Capacity(int recordSize, int blockKb) {
  return std::min<std::int64_t>(MaxBlocks * RecordsPerBlock(recordSize, blockKb),
                                std::numeric_limits<std::uint32_t>::max());
}

}  // namespace

std::int64_t ParadoxRecordCapacity(int recordSize) {
  return Capacity(recordSize, BlockSizesKb.back());
}

std::optional<int> ParadoxBlockKb(int recordSize, std::optional<std::int64_t> records) {
  const int usual = recordSize < 80 ? 2 : recordSize < 140 ? 3 : 16;
  const std::int64_t wanted = std::max<std::int64_t>(records.value_or(0), 1);
  if (Capacity(recordSize, usual) >= wanted)
    return usual;
  for (const int kb : BlockSizesKb) {
    if (kb > usual && Capacity(recordSize, kb) >= wanted)
      return kb;
  }
  return std::nullopt;
}

}  // namespace qdl::db
