#pragma once

#include <cstdint>
#include <optional>

namespace qdl::db {

// A Paradox table has at most 65,535 blocks of at most 32 KB, each starting with a 6-byte
// header, and a 32-bit record count.

// The most records of that size a table can hold, in blocks of the largest size.
std::int64_t ParadoxRecordCapacity(int recordSize);

// The block size in KB for records of that size: the one Paradox and pxlib take for it when
// the records to come fit (or are not known), else the smallest larger one that holds them.
// Nothing when a record does not fit a block, or the records no table; see
// ParadoxRecordCapacity.
std::optional<int> ParadoxBlockKb(int recordSize, std::optional<std::int64_t> records);

}  // namespace qdl::db
