#pragma once

#include "database/engine/LocalStore.h"
#include "database/engine/RecordScan.h"
#include "database/engine/ResultSet.h"
#include "database/engine/Sqlite.h"
#include "database/localsql/EscapedSql.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qdl::db {

// One cell of a SQLite result as the value its type code stores.
Value StatementValue(sqlite3_stmt* statement, int column, TypeCode type);

// The rows of a statement the store runs, taken from it as they come: reading them in order
// from the first holds one row and no copy of the result, so an export or a CSV goes in one
// forward pass. A read further back makes the result again the usual way (reopen) and reads
// from that from then on. The result keeps the statement's tables in the store until it goes.
class StatementRows final : public ResultSet {
 public:
  using Reopen = std::function<std::unique_ptr<ResultSet>()>;
  // The store holds the tables the statement reads, loaded for it; they are dropped with this.
  // countSql gives the number of its rows, unorderedSql its rows in any order.
  StatementRows(LocalStore& store, std::vector<ResultColumn> columns, const sql::EscapedSql& sql,
                const sql::EscapedSql& countSql, const sql::EscapedSql& unorderedSql,
                Reopen reopen);
  ~StatementRows() override;
  // For a statement whose rows are every record of one table file: a pass in any order reads
  // them from the file (RecordScan) rather than through the statement.
  void ScanUnorderedWith(std::function<std::unique_ptr<RecordScan>()> scan) {
    makeScan_ = std::move(scan);
  }
  StatementRows(const StatementRows&) = delete;
  StatementRows& operator=(const StatementRows&) = delete;

  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  // Counted by a second statement, unless the rows were read to their end.
  int RowCount() const override;
  Value Get(int row, int column) const override;
  bool HasRow(int row) const override;
  std::optional<double> ColumnTotal(int column) const override;
  // Runs the statement again from its first row, over the tables it holds; a result already
  // made again is read by index as it is.
  void Restart(PassOrder order = PassOrder::Kept) const override;

 private:
  bool Step() const;
  // Lets go of the statement and its tables, and makes the result again.
  const ResultSet& Again() const;

  LocalStore& store_;
  std::vector<ResultColumn> columns_;
  sql::EscapedSql sql_;
  sql::EscapedSql countSql_;
  sql::EscapedSql unorderedSql_;
  mutable PassOrder order_ = PassOrder::Kept;  // of the statement being read
  Reopen reopen_;
  mutable std::unique_ptr<SqliteStatement> statement_;  // until its last row is read
  std::function<std::unique_ptr<RecordScan>()> makeScan_;
  mutable std::unique_ptr<RecordScan> scan_;  // a pass in any order, read from the file
  mutable bool holdsTables_ = true;
  mutable int current_ = -1;  // the row the statement is on
  mutable bool done_ = false;
  mutable std::optional<int> count_;
  mutable std::unique_ptr<ResultSet> again_;
};

}  // namespace qdl::db
