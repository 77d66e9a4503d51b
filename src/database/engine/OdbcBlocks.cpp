// Rows of an ODBC statement fetched a block at a time into bound column buffers.
#include "database/engine/OdbcBlocks.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstring>

namespace qdl::db {

namespace {

// A block's buffers stay about this size whatever the width of a row.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;
// Room for any number, date, time or timestamp a driver writes as text.
constexpr std::size_t ShortCell = 64;

bool IsText(SQLSMALLINT type) {
  return type == SQL_CHAR || type == SQL_VARCHAR || type == SQL_LONGVARCHAR || type == SQL_WCHAR ||
         type == SQL_WVARCHAR || type == SQL_WLONGVARCHAR;
}

bool IsBytes(SQLSMALLINT type) {
  return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

// Whole numbers a 64-bit integer holds: the driver writes no text and nothing reads one back.
bool IsWhole(const DescribedColumn& column) {
  switch (column.sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
      return true;
    case SQL_BIGINT:
      return !column.isUnsigned;
    default:
      return false;
  }
}

bool IsNumberOrTime(SQLSMALLINT type) {
  switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_TYPE_DATE:
    case SQL_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
      return true;
    default:
      return false;
  }
}

// The bytes a value of the column takes at most, a text's terminating zero included; nothing
// when the driver gives no bound. Narrow texts are UTF-8: four bytes a character at most.
std::optional<std::size_t> CellWidth(const DescribedColumn& column) {
  const SQLULEN most = OdbcBlocks::WidestCell;
  if (IsBytes(column.sqlType)) {
    if (column.size == 0 || column.size > most)
      return std::nullopt;
    return std::max<std::size_t>(column.size, 1);
  }
  if (IsNumberOrTime(column.sqlType)) {
    // A decimal's digits, its sign, point and zero.
    return std::max<std::size_t>(ShortCell, std::min<SQLULEN>(column.size, most) + 4);
  }
  if (column.size == 0 || column.size > (most - 1) / 4)
    return std::nullopt;
  if (!IsText(column.sqlType))
    return std::max<std::size_t>(ShortCell, column.size * 4 + 1);
  return column.size * 4 + 1;
}

}  // namespace

std::unique_ptr<OdbcBlocks> OdbcBlocks::Bind(SQLHSTMT statement,
                                             const std::vector<DescribedColumn>& columns,
                                             bool integers) {
  if (columns.empty())
    return nullptr;
  std::unique_ptr<OdbcBlocks> blocks(new OdbcBlocks());
  std::size_t rowBytes = 0;
  for (const DescribedColumn& column : columns) {
    const auto width = CellWidth(column);
    if (!width)
      return nullptr;
    Buffer buffer;
    buffer.type = IsBytes(column.sqlType)       ? SQL_C_BINARY
                  : integers && IsWhole(column) ? SQL_C_SBIGINT
                                                : SQL_C_CHAR;
    buffer.width = buffer.type == SQL_C_SBIGINT ? sizeof(std::int64_t) : *width;
    rowBytes += buffer.width + sizeof(SQLLEN);
    blocks->buffers_.push_back(std::move(buffer));
  }
  const SQLULEN wanted = std::clamp<SQLULEN>(BlockBytes / rowBytes, 1, MostRows);
  // ODBC takes an integer attribute in the place of its pointer.
  const auto size = reinterpret_cast<SQLPOINTER>(wanted);  // NOLINT(performance-no-int-to-ptr)
  if (!SQL_SUCCEEDED(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, size, 0)))
    return nullptr;
  // A driver may keep fewer rows than asked (01S02); it says how many it took.
  SQLULEN rows = 0;
  if (!SQL_SUCCEEDED(SQLGetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, &rows, 0, nullptr)) ||
      rows <= 1 || rows > wanted) {
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    return nullptr;
  }
  blocks->statement_ = statement;
  blocks->status_.resize(rows);
  SQLSetStmtAttr(statement, SQL_ATTR_ROW_BIND_TYPE,
                 reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
  SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, blocks->status_.data(), 0);
  SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &blocks->fetched_, 0);
  for (std::size_t c = 0; c < blocks->buffers_.size(); ++c) {
    Buffer& buffer = blocks->buffers_[c];
    buffer.data.resize(buffer.width * rows);
    buffer.lengths.resize(rows);
    if (!SQL_SUCCEEDED(SQLBindCol(statement, static_cast<SQLUSMALLINT>(c + 1), buffer.type,
                                  buffer.data.data(), static_cast<SQLLEN>(buffer.width),
                                  buffer.lengths.data()))) {
      return nullptr;  // the destructor unbinds what was bound
    }
  }
  return blocks;
}

OdbcBlocks::~OdbcBlocks() {
  if (statement_ == SQL_NULL_HSTMT)
    return;
  // The driver must not write into the buffers once they are gone.
  SQLFreeStmt(statement_, SQL_UNBIND);
  SQLSetStmtAttr(statement_, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
  SQLSetStmtAttr(statement_, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
  SQLSetStmtAttr(statement_, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
}

SQLRETURN OdbcBlocks::Fetch() {
  const SQLRETURN status = SQLFetch(statement_);
  if (!SQL_SUCCEEDED(status))
    fetched_ = 0;  // not every driver sets it at the end
  return status;
}

bool OdbcBlocks::RowFailed(int row) const {
  return status_[static_cast<std::size_t>(row)] == SQL_ROW_ERROR;
}

bool OdbcBlocks::Cut() const {
  for (const Buffer& buffer : buffers_) {
    const auto room = static_cast<SQLLEN>(buffer.width) - (buffer.type == SQL_C_CHAR ? 1 : 0);
    for (SQLULEN row = 0; row < fetched_; ++row) {
      const SQLLEN length = buffer.lengths[row];
      if (length == SQL_NO_TOTAL || length > room)
        return true;
    }
  }
  return false;
}

bool OdbcBlocks::Integers(int column) const {
  return buffers_[static_cast<std::size_t>(column)].type == SQL_C_SBIGINT;
}

std::optional<std::int64_t> OdbcBlocks::Integer(int row, int column) const {
  const Buffer& buffer = buffers_[static_cast<std::size_t>(column)];
  const auto at = static_cast<std::size_t>(row);
  if (buffer.lengths[at] == SQL_NULL_DATA)
    return std::nullopt;
  std::int64_t value = 0;
  std::memcpy(&value, buffer.data.data() + at * buffer.width, sizeof value);
  return value;
}

std::optional<std::string_view> OdbcBlocks::Cell(int row, int column) const {
  const Buffer& buffer = buffers_[static_cast<std::size_t>(column)];
  const auto at = static_cast<std::size_t>(row);
  const SQLLEN length = buffer.lengths[at];
  if (length == SQL_NULL_DATA)
    return std::nullopt;
  // A cut value (see Cut) holds what its buffer took.
  const std::size_t room = buffer.width - (buffer.type == SQL_C_CHAR ? 1 : 0);
  return std::string_view(buffer.data.data() + at * buffer.width,
                          std::min(static_cast<std::size_t>(length), room));
}

}  // namespace qdl::db
