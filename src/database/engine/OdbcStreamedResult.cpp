// An ODBC query's rows handed on in order as the driver fetches them, for a CSV or --query.
#include "database/engine/OdbcStreamedResult.h"

#include "database/engine/OdbcWindowResult.h"

namespace qdl::db {

// The member order in this list matters only for the stream: its columns are copied while the
// parameter still owns it, so Columns() keeps working after Again() or RowCount() has dropped the
// stream.
OdbcStreamedResult::OdbcStreamedResult(std::shared_ptr<OdbcConnection> connection,
                                       QString statement, QString shown,
                                       std::unique_ptr<OdbcRowStream> stream,
                                       std::unique_ptr<ResultSet> before)
    : connection_(std::move(connection)),
      statement_(std::move(statement)),
      shown_(std::move(shown)),
      columns_(stream->Columns()),
      stream_(std::move(stream)),
      before_(std::move(before)) {}

bool OdbcStreamedResult::Advance() const {
  if (done_)
    return false;
  // Steps past the block just read. With blocks of 100, 100 and 50 rows blockStart_ goes 0, 100,
  // 200, and the empty fetch at the end leaves it at 250, which is then the count.
  blockStart_ += blockRows_;
  blockRows_ = stream_->Next();
  if (blockRows_ == 0) {
    done_ = true;
    count_ = blockStart_;
  }
  return blockRows_ > 0;
}

const ResultSet& OdbcStreamedResult::Again() const {
  if (!again_) {
    // The connection runs one statement at a time: the stream goes first.
    stream_.reset();
    tail_.reset();
    // From here again_ answers for all rows, and before_ is empty once moved. The statement runs a
    // second time only when no earlier result was handed over.
    again_ = before_ ? std::move(before_) : connection_->Query(statement_, shown_);
  }
  return *again_;
}

// Not a mere test: it may fetch blocks until the row is at hand or switch to again_, which is why
// Get calls it before choosing where to read.
bool OdbcStreamedResult::HasRow(int row) const {
  if (row < 0)
    return false;
  if (again_)
    return again_->HasRow(row);
  if (row < blockStart_)
    return Again().HasRow(row);
  if (tail_)
    return row - blockStart_ < tail_->RowCount();
  while (row >= blockStart_ + blockRows_) {
    if (!Advance())
      return false;
  }
  return true;
}

Value OdbcStreamedResult::Get(int row, int column) const {
  if (!HasRow(row))
    return Value();
  if (again_)
    return again_->Get(row, column);
  if (tail_)
    return tail_->Get(row - blockStart_, column);
  return stream_->Get(row - blockStart_, column);
}

std::optional<std::string_view> OdbcStreamedResult::PlainText(int row, int column) const {
  // Only the block at hand holds the driver's texts.
  if (again_ || tail_ || row < blockStart_ || row >= blockStart_ + blockRows_)
    return std::nullopt;
  return stream_->PlainText(row - blockStart_, column);
}

int OdbcStreamedResult::RowCount() const {
  if (count_)
    return *count_;
  if (again_)
    return again_->RowCount();
  // The rest of this run, kept: another run could give other rows.
  tail_ = std::make_unique<MaterializedResult>(columns_);
  // Stream rows are numbered within their block, so each block has to be copied before Next()
  // moves on.
  const auto keep = [this] {
    for (int row = 0; row < blockRows_; ++row) {
      for (int column = 0; column < static_cast<int>(columns_.size()); ++column)
        tail_->Append(stream_->Get(row, column));
    }
  };
  keep();
  // Next() is called directly, not through Advance(), because blockStart_ must stay at the first
  // row of tail_. Counting at block 200 to 299 of 1050 rows puts 850 rows in tail_, and 200 + 850
  // gives the count.
  for (int rows = stream_->Next(); rows > 0; rows = stream_->Next()) {
    blockRows_ = rows;
    keep();
  }
  stream_.reset();
  done_ = true;
  count_ = blockStart_ + tail_->RowCount();
  return *count_;
}

void OdbcStreamedResult::Restart(PassOrder /*order*/) const {
  if (again_)
    return;
  stream_.reset();
  tail_.reset();
  stream_ = connection_->Stream(statement_, shown_);
  blockStart_ = 0;
  blockRows_ = 0;
  done_ = false;
  // The new run may have another number of rows, so the old count must not outlive it.
  count_.reset();
}

std::unique_ptr<ResultSet> OdbcReadInTurn(const std::shared_ptr<OdbcConnection>& connection,
                                          const QString& text, std::unique_ptr<ResultSet>& open) {
  if (!open) {
    const QString statement = connection->ServerText(text);
    auto stream = connection->Stream(statement, text);
    return std::make_unique<OdbcStreamedResult>(connection, statement, text, std::move(stream));
  }
  const auto* window = dynamic_cast<const OdbcWindowResult*>(open.get());
  // Rows read whole are at hand already.
  if (!window || window->ReadWhole())
    return std::move(open);
  const QString ordered = window->OrderedStatement();
  // Opened before open is moved from: if this throws, the caller still has its result.
  auto stream = connection->Stream(ordered, text);
  return std::make_unique<OdbcStreamedResult>(connection, ordered, text, std::move(stream),
                                              std::move(open));
}

}  // namespace qdl::db
