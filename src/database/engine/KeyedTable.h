#pragma once

#include "database/engine/Sqlite.h"

#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qdl::db {

// The rows of a loaded table kept once more in memory, found by a key of distinct whole numbers
// through a hash: a join probes it with one lookup where a b-tree seek would walk its pages.
// Each is a virtual table of the connection whose columns are those of the loaded table.
class KeyedTables {
 public:
  // Registers the module on the connection, which must outlive it.
  explicit KeyedTables(SqliteConnection& connection);
  ~KeyedTables();
  KeyedTables(const KeyedTables&) = delete;
  KeyedTables& operator=(const KeyedTables&) = delete;

  // Copies the rows of a table of the connection into a new virtual table keyed by one of its
  // columns; false (and nothing made) when that column holds a NULL, a value that is no whole
  // number, or one value twice. Throws DatabaseError when SQLite fails.
  bool Create(const QString& name, const QString& source, int keyColumn);
  void Drop(const QString& name);
  // Makes a keyed table of this connection a virtual table of another too, of the same name,
  // reading the same rows: they are only read while both connections live. Throws
  // DatabaseError.
  void ShareWith(SqliteConnection& other, const QString& name);

  // What a virtual table of the module holds.
  struct Cell {
    int type = SQLITE_NULL;
    int length = 0;  // of a text or a blob
    union {
      sqlite3_int64 whole;
      double real;
      size_t offset;  // into the bytes, of a text or a blob
    };
    Cell() : whole(0) {}
  };
  struct Rows {
    int columnCount = 0;
    int keyColumn = 0;
    QString declaration;      // CREATE TABLE x(...) of the columns
    std::vector<Cell> cells;  // row after row
    std::string bytes;        // of the texts and blobs
    // Keys close together (numbered records) find their row straight from the key: slot
    // key - lowest holds row + 1, 0 for none. Others go through a hash of open addressing.
    bool direct = false;
    sqlite3_int64 lowest = 0;
    std::vector<std::uint32_t> slots;
    struct Slot {
      sqlite3_int64 key = 0;
      std::uint32_t row = 0;  // row + 1, 0 when free
    };
    std::vector<Slot> hashed;
    size_t RowCount() const { return columnCount == 0 ? 0 : cells.size() / columnCount; }
    const Cell& At(size_t row, int column) const { return cells[row * columnCount + column]; }
    // The row whose key is the number, or -1.
    std::int64_t Find(sqlite3_int64 key) const;
  };
  const Rows* Find(const QString& name) const;

 private:
  SqliteConnection& connection_;
  std::map<QString, std::unique_ptr<Rows>> tables_;
};

}  // namespace qdl::db
