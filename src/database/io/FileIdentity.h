#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qdl::db {

// What tells one state of a file from another: its device and inode (a file renamed in is
// another file), size, and modification and change times in nanoseconds. The change time is
// set by the system on every write and cannot be put back by a user, so a file rewritten with
// its size and modification time restored still shows.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file a path names now (links followed); nothing when there is none.
std::optional<FileIdentity> IdentityOf(const QString& hostPath);

// A table file with the companion files a reader opens with it (memo, code page, schema).
struct TableIdentity {
  std::optional<FileIdentity> table;
  std::vector<std::pair<QString, std::optional<FileIdentity>>> companions;
  friend bool operator==(const TableIdentity&, const TableIdentity&) = default;

  // One line per file, for a key that changes whenever any of them does.
  QString Text() const;
};

// The identity of these files as they are now, each looked up by its path again.
TableIdentity IdentityAgain(const TableIdentity& earlier, const QString& hostPath);

}  // namespace qdl::db
