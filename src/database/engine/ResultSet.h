#pragma once

#include "database/TypeCode.h"
#include "database/Value.h"

#include <QString>
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qdl::db {

// A result column as the program sees it.
struct ResultColumn {
  QString label;
  TypeCode type = TypeCode::Expression;
  int size = 0;
  // The digits after the point of a fixed-decimal column (numeric(10,2), N(10,2)); -1 where
  // they vary from value to value.
  int scale = -1;
};

// What a pass over a result needs of the order of its rows: the result's own, or any order (a
// pass that only measures the values).
enum class PassOrder { Kept, Any };

// The rows of an open query, reachable in any order at the same cost.
class ResultSet {
 public:
  virtual ~ResultSet() = default;
  virtual const std::vector<ResultColumn>& Columns() const = 0;
  virtual int RowCount() const = 0;
  // The value at a row and column, both counted from 0 and within range.
  virtual Value Get(int row, int column) const = 0;
  // Whether there is a row at this index; a result that learns its end while its rows are read
  // in order answers without counting them all first.
  virtual bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
  // A cell of a row HasRow has found as the UTF-8 text the CSV writes for its value (before
  // quoting), where the result holds it in that form already (see PlainDate, PlainDecimal and
  // PlainUtf8 of ServerValues); nothing for any other cell, NULL included. Valid until the
  // result reads further.
  virtual std::optional<std::string_view> PlainText(int /*row*/, int /*column*/) const {
    return std::nullopt;
  }
  // The sum of a column's numbers over every row when the place that holds the rows forms it
  // (a server); nothing means the caller adds the rows itself.
  virtual std::optional<double> ColumnTotal(int /*column*/) const { return std::nullopt; }
  // Starts another pass from the first row: a result that takes its rows from its statement as
  // they are read runs the statement again, rather than keep the rows for a read back; for a
  // pass in any order, without its ORDER BY, so that it need not sort, and such a pass is read
  // forward only. Any other result needs nothing.
  virtual void Restart(PassOrder /*order*/ = PassOrder::Kept) const {}
};

// How a MaterializedResult keeps its rows: in blocks of blockRows rows, packed once full; the
// blocks beyond memoryBytes go to a temporary file and come back a few at a time when read.
struct ResultStorage {
  int blockRows = 65536;
  std::size_t memoryBytes = std::size_t{64} << 20;
  int cachedBlocks = 4;
};

// Rows column by column: a kind byte and eight bytes per value (numbers, logicals, dates and
// times packed), texts (as UTF-8 with their length in four bytes) and bytes apart. A million
// rows of three number columns take about 27 MB; past the storage's memory the rows go to a
// temporary file, so memory stays bounded however many rows there are.
class MaterializedResult : public ResultSet {
 public:
  explicit MaterializedResult(std::vector<ResultColumn> columns, ResultStorage storage = {});
  ~MaterializedResult() override;
  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override { return rows_; }
  Value Get(int row, int column) const override;
  // Appends one value of the current row; after the last column the next row begins.
  void Append(const Value& value);
  // Appends a text of the current row given as UTF-8, as Append of its QString would.
  void AppendUtf8(std::string_view text);
  // Blocks of rows kept in the temporary file, for tests.
  int SpilledBlocks() const;

 private:
  // The values of one column of the block being filled.
  struct ColumnData {
    std::vector<std::uint8_t> kinds;   // the Value alternative of each row
    std::vector<std::int64_t> packed;  // the value, or its place in texts or bytes
    std::string texts;                 // each text: its length in four bytes, then its UTF-8
    std::vector<QByteArray> bytes;
  };
  // Where the parts of one column start in a packed block.
  struct ColumnPlace {
    std::size_t kinds = 0, packed = 0, texts = 0, byteOffsets = 0, bytes = 0;
  };
  // A full block: its bytes in memory, or where they are in the file.
  struct Block {
    std::vector<ColumnPlace> places;
    std::shared_ptr<const std::string> data;  // null when in the file
    qint64 fileOffset = -1;
    std::size_t size = 0;
  };

  void EndValue();
  void PackBlock();
  std::shared_ptr<const std::string> BlockData(std::size_t block) const;

  std::vector<ResultColumn> columns_;
  ResultStorage storage_;
  std::vector<ColumnData> data_;  // the block being filled
  std::vector<Block> blocks_;
  std::size_t memoryUsed_ = 0;
  std::unique_ptr<QTemporaryFile> file_;
  mutable std::vector<std::pair<std::size_t, std::shared_ptr<const std::string>>> cache_;
  int rows_ = 0;
  int blockFill_ = 0;  // rows in the block being filled
  size_t next_ = 0;    // the column the next appended value belongs to
};

}  // namespace qdl::db
