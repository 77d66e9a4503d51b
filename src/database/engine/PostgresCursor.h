#pragma once

#include "database/engine/Postgres.h"
#include "database/engine/ResultSet.h"

#include <map>
#include <memory>
#include <optional>

namespace qdl::db {

// The rows of a query kept on the server in a scrollable cursor of a read-only transaction: only
// the window of rows being read comes over, the record count and the column totals are formed by
// the server over the same statement. The first window of a sorted statement is asked with LIMIT,
// which lets the server keep only its top rows; with the count known, the last rows are asked the
// same way in the reverse order. The cursor, which sorts them all, is declared once a row between
// is read. Every read has the same order, made total by tie-breakers, so their rows agree. The
// transaction ends with the result.
class PgCursorResult : public ResultSet {
 public:
  // Throws DatabaseError with the server's message and the statement.
  PgCursorResult(std::shared_ptr<PgConnection> connection, const QString& statement);
  ~PgCursorResult() override;
  PgCursorResult(const PgCursorResult&) = delete;
  PgCursorResult& operator=(const PgCursorResult&) = delete;

  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override;
  Value Get(int row, int column) const override;
  bool HasRow(int row) const override;
  std::optional<double> ColumnTotal(int column) const override;

 private:
  // Brings the window holding the row; false when there is no such row.
  bool Fetch(int row) const;
  // The first window of a statement with a final ORDER BY through LIMIT; false when the
  // statement has none or the LIMIT cannot be asked, and the cursor is to give it.
  bool FetchTopRows();
  // The window holding a row among the first or, the count known, the last ones through LIMIT,
  // without the cursor; false when it is to give the row.
  bool FetchEdgeRows(int row) const;
  // The row's place in the window.
  int WindowIndex(int row) const;
  void Declare() const;
  int WindowRows() const;
  // The statement without its final ORDER BY: the count and the totals need no sorted rows.
  const QString& Unordered() const;

  std::shared_ptr<PgConnection> connection_;
  QString statement_;
  QString ordered_;  // the statement the cursor runs: its order made total when sorted
  mutable bool declared_ = false;
  std::vector<ResultColumn> columns_;
  mutable PgResultPtr window_;
  mutable int windowStart_ = 0;
  mutable bool windowReversed_ = false;  // the last rows, in the reverse order
  bool limited_ = false;                 // the first window came through LIMIT
  mutable int step_ = 0;  // rows of the next window: doubling while the rows are read in order
  mutable std::optional<QString> unordered_;
  mutable std::optional<int> count_;
  mutable std::map<int, std::optional<double>> totals_;
};

// Runs a statement of a server alias in a read-only transaction: a query as a cursor, any other
// statement whole (a statement that would change data gets the server's refusal).
std::unique_ptr<ResultSet> PgOpenStatement(std::shared_ptr<PgConnection> connection,
                                           const QString& text);

}  // namespace qdl::db
