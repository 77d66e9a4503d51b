// Reading the rows of a SQLite statement as values of their type codes.
#include "database/engine/StatementRows.h"

#include "database/DatabaseError.h"
#include "database/engine/StoreCells.h"

#include <utility>

namespace qdl::db {

// Serves a running SQLite statement as a result that is cheap to read forwards. HasRow and Get
// call Step until current_ reaches the wanted row, and StatementValue turns a column of that row
// into a StoredCell and then a Value. A read of a row already passed goes to Again, which gives up
// the statement and its tables and leaves later reads to again_. Restart begins another pass,
// through a statement or a RecordScan. The cursor members are mutable because the reading methods
// are const.
Value StatementValue(sqlite3_stmt* statement, int column, TypeCode type) {
  StoredCell cell;
  cell.storage = sqlite3_column_type(statement, column);
  switch (cell.storage) {
    case SQLITE_INTEGER:
      cell.whole = sqlite3_column_int64(statement, column);
      break;
    case SQLITE_FLOAT:
      cell.real = sqlite3_column_double(statement, column);
      break;
    default:
      break;
  }
  // A number in a column of texts or bytes reads as SQLite writes it.
  const bool textual = type == TypeCode::String || type == TypeCode::Memo ||
                       type == TypeCode::Byte || type == TypeCode::VarByte ||
                       type == TypeCode::Blob || type == TypeCode::Graphic;
  if (cell.storage == SQLITE_TEXT || cell.storage == SQLITE_BLOB ||
      (textual && cell.storage != SQLITE_NULL)) {
    // The pointer is fetched before the length, since asking for text may convert the cell and the
    // length must be that of the converted form: the integer 42 in a Memo column gives "42" and 2
    // bytes.
    const auto* bytes = cell.storage == SQLITE_BLOB
                            ? static_cast<const char*>(sqlite3_column_blob(statement, column))
                            : reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    cell.bytes = std::string_view(bytes ? bytes : "",
                                  static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    // The storage class was read before the conversion, so a converted number is marked as text
    // here; otherwise ReadStoredCell would not use its bytes.
    if (cell.storage != SQLITE_BLOB)
      cell.storage = SQLITE_TEXT;
  }
  return ReadStoredCell(cell, type);
}

StatementRows::StatementRows(LocalStore& store, std::vector<ResultColumn> columns,
                             const sql::EscapedSql& sql, const sql::EscapedSql& countSql,
                             const sql::EscapedSql& unorderedSql, Reopen reopen)
    : store_(store),
      columns_(std::move(columns)),
      sql_(sql),
      countSql_(countSql),
      unorderedSql_(unorderedSql),
      reopen_(std::move(reopen)),
      statement_(std::make_unique<SqliteStatement>(store.Connection(), sql)) {}

StatementRows::~StatementRows() {
  // A table cannot be dropped while a statement reads it.
  statement_.reset();
  // Again clears the flag when it drops the tables itself, so they are not dropped a second time
  // here.
  if (holdsTables_)
    store_.DropTransient();
}

// Moves to the next row, or notes the end and the count. After three rows current_ is 2, so the
// end sets count_ to 3; with no rows it is still -1, which gives 0.
bool StatementRows::Step() const {
  if (scan_) {
    if (!scan_->Next()) {
      done_ = true;
      count_ = current_ + 1;
      scan_.reset();
      return false;
    }
    ++current_;
    return true;
  }
  try {
    if (!statement_->Step()) {
      done_ = true;
      count_ = current_ + 1;
      // Done, it lets go of what it read: another statement may drop or evict those tables.
      statement_.reset();
      return false;
    }
  } catch (const DatabaseError&) {
    // SQLite's "interrupted" when the progress handler stopped the statement.
    if (store_.TakeCanceled())
      throw CanceledError();
    // If this returns, SQLite's own error goes on unchanged.
    store_.RethrowScanFailure();
    throw;
  }
  ++current_;
  return true;
}

// Moves the cursor as it looks ahead: once a later row has been asked for, the one before it can
// be read only through Again.
bool StatementRows::HasRow(int row) const {
  if (again_)
    return again_->HasRow(row);
  if (row < 0)
    return false;
  if (row < current_)
    return Again().HasRow(row);
  while (current_ < row) {
    if (done_ || !Step())
      return false;
  }
  return true;
}

// With three rows read and the end found, row 2 is still current_, but the statement is gone, so
// it too comes from Again.
Value StatementRows::Get(int row, int column) const {
  // Past its last row the statement holds none.
  if (again_ || row < current_ || (done_ && row == current_))
    return Again().Get(row, column);
  if (!HasRow(row))
    return Value();
  if (scan_)
    return scan_->Get(column);
  return StatementValue(statement_->Handle(), column,
                        columns_.at(static_cast<size_t>(column)).type);
}

int StatementRows::RowCount() const {
  if (again_)
    return again_->RowCount();
  if (!count_) {
    // A statement of its own does the counting, so the row being read stays where it is.
    SqliteStatement counting(store_.Connection(), countSql_);
    try {
      count_ = counting.Step() ? sqlite3_column_int(counting.Handle(), 0) : 0;
    } catch (const DatabaseError&) {
      if (store_.TakeCanceled())
        throw CanceledError();
      store_.RethrowScanFailure();
      throw;
    }
  }
  return *count_;
}

// A total comes only from the remade result; before that there is none to give.
std::optional<double> StatementRows::ColumnTotal(int column) const {
  return again_ ? again_->ColumnTotal(column) : std::nullopt;
}

void StatementRows::Restart(PassOrder order) const {
  // A pass that has not begun is kept if its order fits. An empty result read to its end also has
  // current_ at -1, so the test for an open statement or scan is what makes it run again.
  if (again_ || (current_ < 0 && (statement_ || scan_) && order_ == order))
    return;
  scan_.reset();
  statement_.reset();
  if (order == PassOrder::Any && makeScan_)
    scan_ = makeScan_();
  else
    statement_ = std::make_unique<SqliteStatement>(store_.Connection(),
                                                   order == PassOrder::Any ? unorderedSql_ : sql_);
  order_ = order;
  current_ = -1;
  done_ = false;
}

const ResultSet& StatementRows::Again() const {
  if (!again_) {
    // The readers go before the tables they read, and the flag is cleared so that the destructor
    // leaves the tables alone. If reopen_ throws, again_ stays empty and the next call tries once
    // more.
    statement_.reset();
    scan_.reset();
    if (std::exchange(holdsTables_, false))
      store_.DropTransient();
    again_ = reopen_();
  }
  return *again_;
}

}  // namespace qdl::db
