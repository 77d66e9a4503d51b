#pragma once

#include "database/TypeCode.h"
#include "database/Value.h"

#include <QString>

#include <cstdint>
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
};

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
  // The sum of a column's numbers over every row when the place that holds the rows forms it
  // (a server); nothing means the caller adds the rows itself.
  virtual std::optional<double> ColumnTotal(int /*column*/) const { return std::nullopt; }
};

// Rows held in memory, column by column: a kind byte and eight bytes per value (numbers,
// logicals, dates and times packed), texts (as UTF-8, one run of bytes a column) and bytes
// apart. A million rows of three number columns take about 27 MB; a text adds its UTF-8 bytes
// and four.
class MaterializedResult : public ResultSet {
 public:
  explicit MaterializedResult(std::vector<ResultColumn> columns);
  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override { return rows_; }
  Value Get(int row, int column) const override;
  // Appends one value of the current row; after the last column the next row begins.
  void Append(const Value& value);
  // Appends a text of the current row given as UTF-8, as Append of its QString would.
  void AppendUtf8(std::string_view text);

 private:
  struct ColumnData {
    std::vector<std::uint8_t> kinds;   // the Value alternative of each row
    std::vector<std::int64_t> packed;  // the value, or its place in texts or bytes
    std::string texts;                 // each text: its length in four bytes, then its UTF-8 bytes
    std::vector<QByteArray> bytes;
  };
  std::vector<ResultColumn> columns_;
  std::vector<ColumnData> data_;
  void EndValue();
  int rows_ = 0;
  size_t next_ = 0;  // the column the next appended value belongs to
};

}  // namespace qdl::db
