#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl::db {

// A result column as the driver describes it, for choosing its buffer.
struct DescribedColumn {
  SQLSMALLINT sqlType = 0;
  SQLULEN size = 0;  // characters of a text, digits of a number, bytes of a binary; 0 unknown
  bool isUnsigned = false;
};

// The rows of an executed statement fetched a block at a time into bound column buffers
// (SQL_ATTR_ROW_ARRAY_SIZE with SQLBindCol, column-wise): one driver call a block instead of one
// a cell. Whole numbers that fit come as 64-bit integers, texts and other numbers as the driver's
// narrow characters, bytes as they are.
class OdbcBlocks {
 public:
  // Binds buffers on the statement, or nothing when a column has no bounded size (long texts and
  // bytes) or the driver keeps one row a fetch: such a statement is read cell by cell. integers:
  // whether whole numbers come as integers, where every value of a column is of its type.
  static std::unique_ptr<OdbcBlocks> Bind(SQLHSTMT statement,
                                          const std::vector<DescribedColumn>& columns,
                                          bool integers);
  ~OdbcBlocks();
  OdbcBlocks(const OdbcBlocks&) = delete;
  OdbcBlocks& operator=(const OdbcBlocks&) = delete;

  // The next block: SQL_NO_DATA at the end, a failure as SQLFetch gives it.
  SQLRETURN Fetch();
  // The rows of the block fetched last.
  int Rows() const { return static_cast<int>(fetched_); }
  // Whether a row of the block is in error (the driver's diagnostics say why).
  bool RowFailed(int row) const;
  // Whether a value of the block was longer than its buffer: the column size the driver gave is
  // no true bound (SQLite keeps any length in a VARCHAR(5)), so the block is no use.
  bool Cut() const;
  // A cell's bytes, without a text's terminating zero; nothing for NULL. Not for a column of
  // integers.
  std::optional<std::string_view> Cell(int row, int column) const;
  // Whether a column comes as integers; then its cell, nothing for NULL.
  bool Integers(int column) const;
  std::optional<std::int64_t> Integer(int row, int column) const;

  // Rows a block holds at most; the largest number of bytes a column's buffer may take.
  static constexpr SQLULEN MostRows = 1024;
  static constexpr std::size_t WidestCell = 16384;

 private:
  struct Buffer {
    SQLSMALLINT type = SQL_C_CHAR;
    std::size_t width = 0;  // bytes a row, a text's terminating zero included
    std::vector<char> data;
    std::vector<SQLLEN> lengths;
  };
  OdbcBlocks() = default;

  SQLHSTMT statement_ = SQL_NULL_HSTMT;
  std::vector<Buffer> buffers_;
  std::vector<SQLUSMALLINT> status_;
  SQLULEN fetched_ = 0;
};

}  // namespace qdl::db
