// An ODBC query read as its pages need it: a LIMIT window, the server's count and totals.
#include "database/engine/OdbcWindowResult.h"

#include "database/DatabaseError.h"
#include "database/TypeCode.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/ServerStatement.h"

#include <QRegularExpression>

#include <algorithm>

namespace qdl::db {

namespace {

bool IsQuery(const QString& text) {
  static const QRegularExpression query(QStringLiteral("^[\\s(]*(SELECT|WITH)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return query.match(text).hasMatch();
}

// Long texts and bytes order on a prefix only (MariaDB's max_sort_length) or not at all.
bool OrdersFully(TypeCode type) {
  return type != TypeCode::Memo && type != TypeCode::Blob && type != TypeCode::Graphic;
}

// "1, 3" for the output columns whose values order fully: after the statement's own keys they
// leave ties only between rows that show alike, so the LIMIT window and the whole read give the
// same rows in the same order. Counts them in ordered.
QString TieBreakers(const std::vector<ResultColumn>& columns, std::size_t& ordered) {
  QStringList keys;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (OrdersFully(columns[c].type))
      keys << QString::number(c + 1);
  }
  ordered = static_cast<std::size_t>(keys.size());
  return keys.join(QStringLiteral(", "));
}

// The statement's own ORDER BY keys ("name DESC, 2") when each is an output column's number or
// its label alone, so that they order the same over a derived table of its rows; nothing else.
std::optional<QString> KeysOfOutputColumns(const QString& bare, const QString& unordered,
                                           const std::vector<ResultColumn>& columns) {
  static const QRegularExpression orderBy(
      QStringLiteral("^ORDER\\s+BY\\s+(.+)$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression key(
      QStringLiteral(
          "^\\s*(?:([0-9]+)|([A-Za-z_][A-Za-z0-9_]*)|\"([^\"]+)\")(\\s+(?:ASC|DESC))?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const qsizetype at = bare.indexOf(unordered);
  if (unordered.isEmpty() || at < 0)
    return std::nullopt;
  const auto own = orderBy.match(bare.mid(at + unordered.size()).trimmed());
  if (!own.hasMatch())
    return std::nullopt;
  const QStringList keys = own.captured(1).split(QLatin1Char(','));
  for (const QString& text : keys) {
    const auto found = key.match(text);
    if (!found.hasMatch())
      return std::nullopt;
    if (!found.captured(1).isEmpty())
      continue;  // the server checks the number
    const QString name = found.captured(2).isEmpty() ? found.captured(3) : found.captured(2);
    if (std::none_of(columns.begin(), columns.end(), [&](const ResultColumn& column) {
          return column.label.compare(name, Qt::CaseInsensitive) == 0;
        })) {
      return std::nullopt;
    }
  }
  return own.captured(1).trimmed();
}

// The ordered statement over a derived table of the rows, whose texts are ordered by their bytes
// last, so that no two rows that show differently tie (MariaDB's collations tie 'Smith' and
// 'SMITH '): "SELECT * FROM (SELECT ...) qdl_rows ORDER BY own, 1, 2, BINARY qdl_rows."name"".
// Nothing where no text needs it or the derived table cannot name every column once.
std::optional<QString> WithTextsInBytes(const OdbcConnection& connection, const QString& bare,
                                        const QString& unordered, const QString& keys,
                                        const std::vector<ResultColumn>& columns) {
  const QString& bytes = connection.Behavior().bytesOrder;
  if (bytes.isEmpty())
    return std::nullopt;
  QString quote = connection.Dialect().identifierQuote;
  if (quote.isEmpty())
    quote = QStringLiteral("\"");
  QStringList texts;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const QString& label = columns[c].label;
    if (label.isEmpty())
      return std::nullopt;
    for (std::size_t other = 0; other < c; ++other) {
      if (columns[other].label.compare(label, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    }
    if (columns[c].type == TypeCode::String) {
      QString name = label;
      name.replace(quote, quote + quote);
      texts << bytes.arg(QStringLiteral("qdl_rows.%1%2%1").arg(quote, name));
    }
  }
  if (texts.isEmpty())
    return std::nullopt;
  QStringList order;
  if (unordered != bare) {
    const auto own = KeysOfOutputColumns(bare, unordered, columns);
    if (!own)
      return std::nullopt;
    order << *own;
  }
  if (!keys.isEmpty())
    order << keys;
  order << texts;
  return QStringLiteral("SELECT * FROM (\n%1\n) qdl_rows\nORDER BY %2")
      .arg(unordered, order.join(QStringLiteral(", ")));
}

}  // namespace

std::unique_ptr<OdbcWindowResult> OdbcWindowResult::Open(std::shared_ptr<OdbcConnection> connection,
                                                         const QString& statement,
                                                         const QString& shown) {
  const QString bare = BareStatement(statement);
  const QString unordered = WithoutFinalOrderBy(bare);
  // The columns first, at no cost: LIMIT 0 reads no row.
  const auto shape = connection->Query(QStringLiteral("%1\nLIMIT 0").arg(bare), shown);
  std::size_t sortable = 0;
  const QString keys = TieBreakers(shape->Columns(), sortable);
  QString ordered;
  if (unordered != bare) {
    ordered = keys.isEmpty() ? bare : bare + QStringLiteral(", ") + keys;
  } else {
    // No order of its own: the program's, which is total only where every column orders fully.
    if (sortable == 0 || sortable != shape->Columns().size())
      return nullptr;
    ordered = bare + QStringLiteral("\nORDER BY ") + keys;
  }
  // The constructor is private: only a statement with an order gets a window.
  if (const auto total = WithTextsInBytes(*connection, bare, unordered, keys, shape->Columns())) {
    try {
      return std::unique_ptr<OdbcWindowResult>(
          new OdbcWindowResult(connection, shown, *total, unordered));
    } catch (const CanceledError&) {
      throw;
    } catch (const DatabaseError&) {
      if (connection->IsBroken())
        throw;
      // A derived table the server refuses: the statement's own shape.
    }
  }
  return std::unique_ptr<OdbcWindowResult>(
      new OdbcWindowResult(std::move(connection), shown, ordered, unordered));
}

OdbcWindowResult::OdbcWindowResult(std::shared_ptr<OdbcConnection> connection, QString shown,
                                   QString ordered, QString unordered)
    : connection_(std::move(connection)),
      shown_(std::move(shown)),
      ordered_(std::move(ordered)),
      unordered_(std::move(unordered)) {
  window_ =
      connection_->Query(QStringLiteral("%1\nLIMIT %2").arg(ordered_).arg(windowRows), shown_);
  if (window_->RowCount() < windowRows)
    count_ = window_->RowCount();
}

const ResultSet& OdbcWindowResult::Whole() const {
  if (!whole_) {
    whole_ = connection_->Query(ordered_, shown_);
    count_ = whole_->RowCount();
  }
  return *whole_;
}

const ResultSet& OdbcWindowResult::RowsFor(int row) const {
  if (whole_)
    return *whole_;
  if (row < window_->RowCount() || window_->RowCount() < windowRows)
    return *window_;
  return Whole();
}

const ResultSet* OdbcWindowResult::LastRows(int row) const {
  if (whole_ || !count_ || row < window_->RowCount() || *count_ - row > lastRowsReach)
    return nullptr;
  if (last_ && row >= lastStart_)
    return last_.get();
  const std::optional<QString> reversed = WithReversedOrder(ordered_);
  if (!reversed)
    return nullptr;
  const int rows = std::min(*count_, std::max(*count_ - row, windowRows));
  try {
    last_ = connection_->Query(QStringLiteral("%1\nLIMIT %2").arg(*reversed).arg(rows), shown_);
  } catch (const CanceledError&) {
    throw;
  } catch (const DatabaseError&) {
    if (connection_->IsBroken())
      throw;
    // The whole read gives the row.
    last_.reset();
    return nullptr;
  }
  // Rows gone or come since the count: their places are the whole read's to say.
  if (last_->RowCount() != rows) {
    last_.reset();
    return nullptr;
  }
  lastStart_ = *count_ - rows;
  return last_.get();
}

int OdbcWindowResult::RowCount() const {
  if (!count_) {
    try {
      const auto counted = connection_->Query(
          QStringLiteral("SELECT count(*) FROM (\n%1\n) qdl_rows").arg(unordered_), shown_);
      count_ = static_cast<int>(ValueNumber(counted->Get(0, 0)));
    } catch (const CanceledError&) {
      throw;
    } catch (const DatabaseError&) {
      if (connection_->IsBroken())
        throw;
      // A derived table the server refuses (two columns of one name): the rows are counted.
      return Whole().RowCount();
    }
  }
  return *count_;
}

bool OdbcWindowResult::HasRow(int row) const {
  if (row < 0)
    return false;
  if (count_)
    return row < *count_;
  return row < RowsFor(row).RowCount();
}

Value OdbcWindowResult::Get(int row, int column) const {
  if (row < 0)
    return Value();
  if (const ResultSet* last = LastRows(row))
    return last->Get(*count_ - 1 - row, column);
  const ResultSet& rows = RowsFor(row);
  if (row < 0 || row >= rows.RowCount())
    return Value();
  return rows.Get(row, column);
}

std::optional<double> OdbcWindowResult::ColumnTotal(int column) const {
  const std::vector<ResultColumn>& columns = Columns();
  // Money comes back from the server in its own text; the rows at hand add up as before.
  if (column < 0 || column >= static_cast<int>(columns.size()) ||
      !IsNumeric(columns[column].type) || columns[column].type == TypeCode::Currency || whole_) {
    return std::nullopt;
  }
  if (const auto found = totals_.find(column); found != totals_.end())
    return found->second;
  // The derived table names its columns by their labels; a label given twice names no one column.
  const QString& label = columns[column].label;
  for (int other = 0; other < static_cast<int>(columns.size()); ++other) {
    if (other != column && columns[other].label.compare(label, Qt::CaseInsensitive) == 0)
      return totals_[column] = std::nullopt;
  }
  QString quote = connection_->Dialect().identifierQuote;
  if (quote.isEmpty())
    quote = QStringLiteral("\"");
  QString name = label;
  name.replace(quote, quote + quote);
  std::optional<double> total;
  try {
    const auto summed = connection_->Query(
        QStringLiteral("SELECT sum(%1%2%1) FROM (\n%3\n) qdl_rows").arg(quote, name, unordered_),
        shown_);
    // No rows, or only NULLs: nothing to add, as the rows added up give.
    total = ValueNumber(summed->Get(0, 0));
  } catch (const CanceledError&) {
    throw;
  } catch (const DatabaseError&) {
    if (connection_->IsBroken())
      throw;
    // The server cannot add this column: the caller adds the rows.
  }
  return totals_[column] = total;
}

std::unique_ptr<ResultSet> OdbcOpenStatement(const std::shared_ptr<OdbcConnection>& connection,
                                             const QString& text) {
  const QString statement = connection->ServerText(text);
  const ServerBehavior& behavior = connection->Behavior();
  // The drivers read a result whole as it runs (Connector/ODBC before 3.1.17), so the first page
  // comes sooner only from a statement the server cuts short: a LIMIT under an order.
  const QString bare = BareStatement(statement);
  if (&behavior != &GenericBehavior() && behavior.limit == LimitForm::Limit && IsQuery(bare) &&
      !ChoosesItsRows(bare)) {
    try {
      if (auto window = OdbcWindowResult::Open(connection, statement, text))
        return window;
    } catch (const CanceledError&) {
      throw;
    } catch (const DatabaseError&) {
      if (connection->IsBroken())
        throw;
      // The server's own answer to the statement as written.
    }
  }
  return connection->Query(statement, text);
}

}  // namespace qdl::db
