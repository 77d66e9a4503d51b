#pragma once

#include "database/TypeCode.h"
#include "database/Value.h"

#include <QString>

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
};

// Rows held in memory, one flat array of values.
class MaterializedResult : public ResultSet {
 public:
  explicit MaterializedResult(std::vector<ResultColumn> columns) : columns_(std::move(columns)) {}
  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override {
    return columns_.empty() ? 0 : static_cast<int>(values_.size() / columns_.size());
  }
  Value Get(int row, int column) const override {
    return values_[static_cast<size_t>(row) * columns_.size() + column];
  }
  // Appends one value of the next row; rows fill column by column.
  void Append(Value value) { values_.push_back(std::move(value)); }
  void Reserve(size_t rows) { values_.reserve(rows * columns_.size()); }

 private:
  std::vector<ResultColumn> columns_;
  std::vector<Value> values_;
};

}  // namespace qdl::db
