// A query kept on the PostgreSQL server in a cursor, read in windows of rows.
#include "database/engine/PostgresCursor.h"

#include "database/DatabaseError.h"
#include "database/TypeCode.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/ServerStatement.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace qdl::db {

namespace {

// Read in order, the windows are rows 0 to 199, then 400 rows from 200, then 800 from 600, and so
// on up to largestWindow; a jump starts again at firstWindow.
constexpr int firstWindow = 200;
constexpr int largestWindow = 20000;

bool IsQuery(const QString& text) {
  // Leading blanks and opening parentheses are skipped, so (SELECT 1) counts as a query, while
  // EXPLAIN does not and runs whole.
  static const QRegularExpression query(QStringLiteral("^[\\s(]*(SELECT|WITH|VALUES|TABLE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return query.match(text).hasMatch();
}

// Ends the transaction of a failed or canceled statement; a connection that has gone ends it
// itself.
void RollBackQuietly(PgConnection& connection) {
  if (connection.IsBroken())
    return;
  // An interrupt check that still asks to stop would cancel the ROLLBACK too and leave the
  // transaction open.
  const PgConnection::Uninterrupted whole(connection);
  try {
    connection.ExecuteDirect(QStringLiteral("ROLLBACK"));
  } catch (const DatabaseError&) {
    // Nothing more to undo.
  }
}

// ", 1, 3" for the output columns of a result whose types have an order: after a statement's
// own keys they leave ties only between equal rows, so a LIMIT and the cursor give the same rows
// in the same order and no row shows twice, or never, across the first window and the next.
QString TieBreakers(const PGresult* shape) {
  static const std::set<Oid> ordered = {16 /* bool */,        17 /* bytea */,
                                        18 /* char */,        19 /* name */,
                                        20 /* int8 */,        21 /* int2 */,
                                        23 /* int4 */,        25 /* text */,
                                        26 /* oid */,         700 /* float4 */,
                                        701 /* float8 */,     790 /* money */,
                                        1042 /* bpchar */,    1043 /* varchar */,
                                        1082 /* date */,      1083 /* time */,
                                        1114 /* timestamp */, 1184 /* timestamptz */,
                                        1186 /* interval */,  1266 /* timetz */,
                                        1700 /* numeric */,   2950 /* uuid */};
  QString keys;
  for (int column = 0; column < PQnfields(shape); ++column) {
    if (ordered.contains(PQftype(shape, column)))
      keys += QStringLiteral(", %1").arg(column + 1);
  }
  return keys;
}

}  // namespace

PgCursorResult::PgCursorResult(std::shared_ptr<PgConnection> connection, const QString& statement)
    : connection_(std::move(connection)), statement_(BareStatement(statement)) {
  connection_->ExecuteDirect(QStringLiteral("BEGIN READ ONLY"));
  ordered_ = statement_;
  step_ = firstWindow;
  try {
    if (!FetchTopRows()) {
      Declare();
      window_ = connection_->ExecuteDirect(
          QStringLiteral("FETCH FORWARD %1 FROM qdl_rows").arg(firstWindow), statement_);
    }
  } catch (...) {
    RollBackQuietly(*connection_);  // canceled as well as failed
    throw;
  }
  columns_ = PgResultColumns(window_.get());
  if (WindowRows() < firstWindow)
    count_ = WindowRows();
}

bool PgCursorResult::FetchTopRows() {
  if (Unordered() == statement_)
    return false;
  try {
    // The columns first, at no cost: LIMIT 0 reads no row.
    const PgResultPtr shape =
        connection_->Execute(QStringLiteral("%1\nLIMIT 0").arg(statement_), {}, statement_);
    const QString ordered = statement_ + TieBreakers(shape.get());
    window_ = connection_->Execute(QStringLiteral("%1\nLIMIT %2").arg(ordered).arg(firstWindow), {},
                                   statement_);
    ordered_ = ordered;
    limited_ = true;
  } catch (const CanceledError&) {
    throw;
  } catch (const DatabaseError&) {
    if (connection_->IsBroken())
      throw;
    // The cursor gives the server's own answer.
    return false;
  }
  return true;
}

void PgCursorResult::Declare() const {
  connection_->ExecuteDirect(
      QStringLiteral("DECLARE qdl_rows SCROLL CURSOR FOR\n%1\n").arg(ordered_), statement_);
  declared_ = true;
}

PgCursorResult::~PgCursorResult() {
  RollBackQuietly(*connection_);
}

const QString& PgCursorResult::Unordered() const {
  if (!unordered_)
    unordered_ = WithoutFinalOrderBy(statement_);
  return *unordered_;
}

int PgCursorResult::WindowRows() const {
  return window_ ? PQntuples(window_.get()) : 0;
}

int PgCursorResult::WindowIndex(int row) const {
  return windowReversed_ ? WindowRows() - 1 - (row - windowStart_) : row - windowStart_;
}

bool PgCursorResult::FetchEdgeRows(int row) const {
  if (!limited_ || declared_)
    return false;
  if (row < firstWindow) {
    window_ = connection_->Execute(QStringLiteral("%1\nLIMIT %2").arg(ordered_).arg(firstWindow),
                                   {}, statement_);
    windowStart_ = 0;
    windowReversed_ = false;
    return true;
  }
  if (!count_ || *count_ - row > largestWindow)
    return false;
  const std::optional<QString> reversed = WithReversedOrder(ordered_);
  if (!reversed)
    return false;
  const int rows = std::min(*count_, std::max(*count_ - row, firstWindow));
  PgResultPtr last =
      connection_->Execute(QStringLiteral("%1\nLIMIT %2").arg(*reversed).arg(rows), {}, statement_);
  // Rows gone or come since the count: their places are the cursor's to say.
  if (PQntuples(last.get()) != rows)
    return false;
  window_ = std::move(last);
  windowStart_ = *count_ - rows;
  windowReversed_ = true;
  return true;
}

bool PgCursorResult::Fetch(int row) const {
  if (row < 0 || (count_ && row >= *count_))
    return false;
  if (row >= windowStart_ && row < windowStart_ + WindowRows())
    return true;
  if (FetchEdgeRows(row))
    return true;
  const int end = windowStart_ + WindowRows();
  bool inOrder = row == end;
  if (!declared_) {
    Declare();
    inOrder = false;
  }
  if (inOrder) {
    step_ = std::min(step_ * 2, largestWindow);
  } else {
    step_ = firstWindow;
    connection_->ExecuteDirect(QStringLiteral("MOVE ABSOLUTE %1 FROM qdl_rows").arg(row),
                               statement_);
  }
  window_ = connection_->ExecuteDirect(QStringLiteral("FETCH FORWARD %1 FROM qdl_rows").arg(step_),
                                       statement_);
  windowStart_ = row;
  windowReversed_ = false;
  const int got = WindowRows();
  // A short window ends the rows, unless the move went past the end already.
  if (got < step_ && (got > 0 || inOrder))
    count_ = row + got;
  return got > 0;
}

bool PgCursorResult::HasRow(int row) const {
  if (row < 0)
    return false;
  if (count_)
    return row < *count_;
  // Fetching comes before counting, so that paging forward does not make the server run the whole
  // query for a count.
  if (Fetch(row))
    return true;
  return row < RowCount();
}

int PgCursorResult::RowCount() const {
  if (!count_) {
    const PgResultPtr result = connection_->Execute(
        QStringLiteral("SELECT count(*) FROM (\n%1\n) qdl_rows").arg(Unordered()), {}, statement_);
    count_ = QString::fromLatin1(PQgetvalue(result.get(), 0, 0)).toInt();
  }
  return *count_;
}

Value PgCursorResult::Get(int row, int column) const {
  if (!Fetch(row))
    return Value();
  return PgCellValue(window_.get(), WindowIndex(row), column, columns_[column].type, true);
}

std::optional<double> PgCursorResult::ColumnTotal(int column) const {
  if (column < 0 || column >= static_cast<int>(columns_.size()) ||
      !IsNumeric(columns_[column].type)) {
    return std::nullopt;
  }
  if (const auto found = totals_.find(column); found != totals_.end())
    return found->second;
  QStringList names;
  for (size_t i = 0; i < columns_.size(); ++i)
    names << QStringLiteral("qdl_c%1").arg(i);
  std::optional<double> total;
  try {
    const PgResultPtr result = connection_->Execute(
        QStringLiteral(
            "SELECT coalesce(sum(qdl_c%1)::numeric, 0)::float8 FROM (\n%2\n) qdl_rows(%3)")
            .arg(column)
            .arg(Unordered(), names.join(QStringLiteral(", "))),
        {}, statement_);
    total = QString::fromLatin1(PQgetvalue(result.get(), 0, 0)).toDouble();
  } catch (const DatabaseError&) {
    if (connection_->IsBroken())
      throw;
    // The server cannot add this column: the caller adds the rows.
  }
  totals_[column] = total;
  return total;
}

std::unique_ptr<ResultSet> PgOpenStatement(std::shared_ptr<PgConnection> connection,
                                           const QString& text) {
  PgConnection& server = *connection;
  const QString statement = ServerStatementText(
      text, [&server](const QStringList& names) { return PgMatchingNames(server, names); });
  if (IsQuery(statement)) {
    try {
      return std::make_unique<PgCursorResult>(connection, statement);
    } catch (const DatabaseError&) {
      // A query no cursor can hold (one that changes data in WITH) runs whole, for the server's
      // own answer.
      if (server.IsBroken() || server.LastState() != QLatin1String("0A000"))
        throw;
    }
  }
  server.ExecuteDirect(QStringLiteral("BEGIN READ ONLY"));
  PgResultPtr result;
  try {
    result = server.ExecuteDirect(statement);
  } catch (...) {
    RollBackQuietly(server);  // canceled as well as failed
    throw;
  }
  RollBackQuietly(server);
  return std::make_unique<PostgresResult>(std::move(result));
}

}  // namespace qdl::db
