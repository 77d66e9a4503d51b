#pragma once

#include "database/engine/Odbc.h"
#include "database/engine/ResultSet.h"

#include <memory>
#include <optional>

namespace qdl::db {

// The rows of an ODBC query for one reading in order from the first (--query, a CSV or workbook
// export), handed on as the driver fetches them, a block at a time, with no copy of the whole
// result. Asked for its count before its end, it reads the rest of the same run into a
// MaterializedResult (in a file past its memory), so that every row still comes from one run. A
// row before the block at hand is read from the result open before (the preview's, in the same
// order) or, without one, from the statement read whole; every row comes from that from then on.
class OdbcStreamedResult final : public ResultSet {
 public:
  // statement: the server's text, whose rows stream gives; shown: the text messages name; before:
  // the result of the same rows in the same order already open, or nothing.
  OdbcStreamedResult(std::shared_ptr<OdbcConnection> connection, QString statement, QString shown,
                     std::unique_ptr<OdbcRowStream> stream,
                     std::unique_ptr<ResultSet> before = nullptr);

  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override;
  Value Get(int row, int column) const override;
  bool HasRow(int row) const override;
  std::optional<std::string_view> PlainText(int row, int column) const override;
  // Runs the statement again from its first row; a result read back is read by index as it is.
  void Restart(PassOrder order = PassOrder::Kept) const override;

  // Whether a row before the block at hand was asked, for tests.
  bool ReadBack() const { return again_ != nullptr; }

 private:
  // Fetches the next block; false at the end.
  bool Advance() const;
  const ResultSet& Again() const;

  std::shared_ptr<OdbcConnection> connection_;
  QString statement_;
  QString shown_;
  std::vector<ResultColumn> columns_;
  mutable std::unique_ptr<OdbcRowStream> stream_;
  mutable int blockStart_ = 0;  // the first row of the block at hand
  mutable int blockRows_ = 0;
  mutable bool done_ = false;
  mutable std::optional<int> count_;
  mutable std::unique_ptr<MaterializedResult> tail_;  // the rows from the block at hand on
  mutable std::unique_ptr<ResultSet> before_;
  mutable std::unique_ptr<ResultSet> again_;
};

// The rows of a statement of an ODBC alias for one reading in order: a result open for pages that
// has not read its rows whole is read again as a stream in its own order, and kept for reading
// back; any other open result as it is. Without one, the statement as written, streamed. open is
// taken only on success. Throws DatabaseError, CanceledError.
std::unique_ptr<ResultSet> OdbcReadInTurn(const std::shared_ptr<OdbcConnection>& connection,
                                          const QString& text, std::unique_ptr<ResultSet>& open);

}  // namespace qdl::db
