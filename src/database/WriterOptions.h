#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>

namespace qdl::db {

// Choices a table writer takes beyond the fields.
struct WriterOptions {
  // The code page texts are encoded in; a character it cannot encode is an error naming the
  // field. Single-byte pages; a dBase table also takes UTF-8 (65001), named by a .cpg file.
  int codePage = 1252;
  // The modification time stored in headers; now when not given (fixed for reproducible files).
  std::optional<QDateTime> modified;
  // The number of records to come, when known: a Paradox table takes blocks large enough to
  // hold them, and refuses more than any table holds before it writes anything.
  std::optional<std::int64_t> records;
};

}  // namespace qdl::db
