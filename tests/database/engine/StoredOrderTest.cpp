// The program's own sort must put the cells of a result where SQLite's ORDER BY puts them: the
// pages of a sorted report come from it, an export of the same statement from SQLite.
#include "database/engine/StoredOrder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qdl::test {
namespace {

db::StoredCell Whole(std::int64_t value) {
  db::StoredCell cell;
  cell.storage = SQLITE_INTEGER;
  cell.whole = value;
  return cell;
}
db::StoredCell Real(double value) {
  db::StoredCell cell;
  cell.storage = SQLITE_FLOAT;
  cell.real = value;
  return cell;
}
db::StoredCell Bytes(int storage, std::string_view bytes) {
  db::StoredCell cell;
  cell.storage = storage;
  cell.bytes = bytes;
  return cell;
}

// Every pair of a table of cells that sit close together in SQLite's order, against SQLite's
// own comparison of the same values.
TEST(StoredOrder, CellsCompareAsSqliteOrdersThem) {
  constexpr std::int64_t big = std::int64_t{1} << 53;
  const std::vector<db::StoredCell> cells = {
      db::StoredCell{},
      Whole(std::numeric_limits<std::int64_t>::min()),
      Real(-9223372036854775808.0),
      Real(-1e300),
      Whole(-1),
      Real(-0.5),
      Whole(0),
      Real(0.0),
      Real(-0.0),
      Real(0.5),
      Whole(1),
      Real(1.0),
      Whole(big),
      Whole(big + 1),
      Real(static_cast<double>(big)),
      Real(static_cast<double>(big) + 2),
      Whole(std::numeric_limits<std::int64_t>::max()),
      Real(9223372036854775808.0),
      Real(1e300),
      Bytes(SQLITE_TEXT, ""),
      Bytes(SQLITE_TEXT, "1"),
      Bytes(SQLITE_TEXT, "A"),
      Bytes(SQLITE_TEXT, "a"),
      Bytes(SQLITE_TEXT, "ab"),
      Bytes(SQLITE_TEXT, "a\xc3\xa4"),
      Bytes(SQLITE_TEXT, "b"),
      Bytes(SQLITE_BLOB, ""),
      Bytes(SQLITE_BLOB, std::string_view("\0", 1)),
      Bytes(SQLITE_BLOB, "a"),
  };
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  sqlite3_stmt* rawStatement = nullptr;
  // A comparison of bound values has no affinity and the BINARY collation, as the sort's has.
  ASSERT_EQ(
      sqlite3_prepare_v2(raw, "SELECT (?1 > ?2) - (?1 < ?2), ?1 IS ?2", -1, &rawStatement, nullptr),
      SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement,
                                                                             &sqlite3_finalize);
  for (size_t a = 0; a < cells.size(); ++a) {
    for (size_t b = 0; b < cells.size(); ++b) {
      SCOPED_TRACE(testing::Message() << "cells " << a << " and " << b);
      sqlite3_reset(rawStatement);
      db::BindStoredCell(rawStatement, 1, cells[a]);
      db::BindStoredCell(rawStatement, 2, cells[b]);
      ASSERT_EQ(sqlite3_step(rawStatement), SQLITE_ROW);
      // NULL against anything compares to NULL; IS tells NULL against NULL apart.
      int expected = sqlite3_column_int(rawStatement, 0);
      if (sqlite3_column_type(rawStatement, 0) == SQLITE_NULL) {
        expected = sqlite3_column_int(rawStatement, 1) == 1
                       ? 0
                       : (cells[a].storage == SQLITE_NULL ? -1 : 1);
      }
      const int order = db::CompareStored(cells[a], cells[b]);
      EXPECT_EQ((order > 0) - (order < 0), expected);
    }
  }
}

// Keys in turn, each in its direction, and the places last.
TEST(StoredOrder, RowsSortByEachKeyInItsDirectionThenByPlace) {
  const std::vector<db::SortDirection> directions = {{false}, {true}};
  const std::vector<db::StoredCell> low = {Whole(1), Bytes(SQLITE_TEXT, "b")};
  const std::vector<db::StoredCell> high = {Whole(1), Bytes(SQLITE_TEXT, "a")};
  const std::vector<db::StoredCell> nulls = {Whole(1), db::StoredCell{}};
  EXPECT_TRUE(db::SortsBefore(low, 9, high, 1, directions));
  EXPECT_FALSE(db::SortsBefore(high, 1, low, 9, directions));
  // A NULL comes last in a descending key.
  EXPECT_TRUE(db::SortsBefore(high, 9, nulls, 1, directions));
  EXPECT_TRUE(db::SortsBefore(low, 1, low, 2, directions));
  EXPECT_FALSE(db::SortsBefore(low, 2, low, 2, directions));
}

}  // namespace
}  // namespace qdl::test
