#pragma once

#include "database/engine/Sqlite.h"
#include "database/io/FileIdentity.h"
#include "database/localsql/EscapedSql.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace qdl::db {

// Loaded tables kept on disk between processes: one SQLite file per table file and set of
// loaded fields, named for a hash of the file's path and identity and of those fields. A file is
// written whole under a name of its own and renamed into place, so a process never sees another's
// half-written file; one that fails its check (damaged, truncated, written for something else) is
// deleted and the table loaded again. Past the size limit the files used longest ago are deleted.
class LoadCache {
 public:
  LoadCache(QString directory, qint64 maxBytes);

  const QString& Directory() const { return directory_; }

  // The name of the cache file of a table file loaded with those fields, its texts read in
  // that code page when the file names none; identity is that of the file and its companions.
  static QString Key(const QString& hostPath, const TableIdentity& identity,
                     const std::vector<bool>& loaded, std::optional<int> codePage);

  // Copies the cached rows into the new, empty table of the connection; false (and the table
  // left empty) when nothing sound is cached under that key.
  bool Restore(SqliteConnection& connection, const QString& key, const QString& table);
  // Writes the rows of a loaded table under the key (its indexes are made again after a restore,
  // which copies the rows anyway). A failure (a full disk, a folder that cannot be made) only
  // leaves the cache without it.
  void Store(SqliteConnection& connection, const QString& key, const QString& table,
             const sql::EscapedSql& create);

 private:
  // A cache file is named for its key and the hash of its bytes.
  QString FilePath(const QString& key, const QString& sum) const;
  void Prune();

  QString directory_;
  qint64 maxBytes_;
};

// $XDG_CACHE_HOME/quendel, with ~/.cache when XDG_CACHE_HOME is unset or empty.
QString DefaultCacheDirectory();

// The smallest table file worth a cache file: smaller ones load faster than a cache file checks.
inline constexpr qint64 cachedFileBytes = 1 << 20;

}  // namespace qdl::db
