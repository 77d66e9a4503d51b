#pragma once

#include "database/engine/Odbc.h"
#include "database/engine/ResultSet.h"

#include <map>
#include <memory>
#include <optional>

namespace qdl::db {

// The rows of a query of a known server through ODBC, read as a page needs them: the first rows
// through LIMIT (the server keeps only its top rows), the record count and the column totals
// formed by the server over the statement without its final ORDER BY, and the rows whole, in
// blocks, only once a row past the first ones is asked for. Both reads are ordered also on every
// output column whose values order fully, so that rows tied on the statement's keys come in one
// order from both; from the whole read on every row comes from it. A statement without an order
// of its own gets the order of those columns alone, and only when every output column orders
// fully: rows tied on all of them then show alike. With the count known, a row among the last
// ones comes the same way from the reverse order and a LIMIT, so the last page needs no sort of
// every row either.
//
// The result shares its connection: a session made again after the server went leaves it the
// old one, whose later statements then fail with the driver's words.
class OdbcWindowResult : public ResultSet {
 public:
  static constexpr int windowRows = 200;
  // How far from the end a row is read through the reverse order.
  static constexpr int lastRowsReach = 20000;

  // statement: the server's text of a query; shown: the text messages name. Nothing when its
  // output columns give it no order. Throws DatabaseError (the statement takes no LIMIT or
  // tie-breakers: the caller reads it whole) and CanceledError.
  static std::unique_ptr<OdbcWindowResult> Open(std::shared_ptr<OdbcConnection> connection,
                                                const QString& statement, const QString& shown);

  const std::vector<ResultColumn>& Columns() const override { return window_->Columns(); }
  int RowCount() const override;
  Value Get(int row, int column) const override;
  bool HasRow(int row) const override;
  std::optional<double> ColumnTotal(int column) const override;

  // Whether the rows have been read whole, for tests.
  bool ReadWhole() const { return whole_ != nullptr; }
  // The statement both reads run, tie-breakers included, for tests.
  const QString& OrderedStatement() const { return ordered_; }

 private:
  OdbcWindowResult(std::shared_ptr<OdbcConnection> connection, QString shown, QString ordered,
                   QString unordered);

  // The rows holding this one: the window while no later row was asked for, else the whole.
  const ResultSet& RowsFor(int row) const;
  // The last rows, in the reverse order, when they hold this one; null when it is to come from
  // the window or the whole read.
  const ResultSet* LastRows(int row) const;
  const ResultSet& Whole() const;

  std::shared_ptr<OdbcConnection> connection_;
  QString shown_;
  QString ordered_;    // the statement with its tie-breakers
  QString unordered_;  // without its final ORDER BY, for the count and the totals
  std::unique_ptr<MaterializedResult> window_;
  mutable std::unique_ptr<MaterializedResult> whole_;
  mutable std::unique_ptr<MaterializedResult> last_;
  mutable int lastStart_ = 0;  // the row the last rows begin at
  mutable std::optional<int> count_;
  mutable std::map<int, std::optional<double>> totals_;
};

// Runs a statement of an ODBC alias: a query of a server whose facts are known as an
// OdbcWindowResult where its columns give it an order, anything else read whole. Throws
// DatabaseError, CanceledError.
std::unique_ptr<ResultSet> OdbcOpenStatement(const std::shared_ptr<OdbcConnection>& connection,
                                             const QString& text);

}  // namespace qdl::db
