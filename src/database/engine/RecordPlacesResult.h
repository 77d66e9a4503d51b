#pragma once

#include "database/TableReader.h"
#include "database/engine/RecordOrder.h"
#include "database/engine/ResultSet.h"
#include "database/engine/StoreCells.h"
#include "database/io/FileIdentity.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qdl::db {

// The rows of a statement over one table file as the places of its records, in the statement's
// order: a row is read from the file when it is asked for, each value as the store would give
// it back. The order holds the places, and of a sort only its ends until a row between them is
// asked for, so a large result costs one pass over its keys and no copy of its rows. The file is
// watched: a change to it after the statement ran fails the next read instead of mixing old and new
// rows.
class RecordPlacesResult final : public ResultSet {
 public:
  // fields: the table field of each column; order: the rows' places, as RecordPlace gives them;
  // identity: the file's and its companions' as the statement read them; opener: a new reader
  // of the file, from its start.
  RecordPlacesResult(std::vector<ResultColumn> columns, std::vector<int> fields, RecordOrder order,
                     QString hostPath, TableIdentity identity,
                     std::function<std::unique_ptr<TableReader>()> opener);
  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override { return static_cast<int>(order_.Count()); }
  Value Get(int row, int column) const override;
  // The sum over the rows, read in file order in one pass.
  std::optional<double> ColumnTotal(int column) const override;

 private:
  void CheckUnchanged() const;
  // Reads a row's record; a failing read of a file that changed says so.
  void MoveTo(int row) const;

  std::vector<ResultColumn> columns_;
  std::vector<int> fields_;
  std::vector<StoreAffinity> affinities_;
  mutable RecordOrder order_;
  QString hostPath_;
  TableIdentity identity_;
  std::function<std::unique_ptr<TableReader>()> opener_;
  mutable std::unique_ptr<TableReader> reader_;
  mutable int current_ = -1;  // the row the reader is on
  mutable std::map<int, double> totals_;
  mutable std::string buffer_;
};

}  // namespace qdl::db
