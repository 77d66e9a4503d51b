// The conditions a scan of a table file tests before SQLite sees a record, as SQLite compares.
#include "database/engine/ScanConditions.h"

#include "database/engine/LocalStore.h"
#include "database/engine/StoredOrder.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qdl::db {

namespace {

bool IsNull(const StoredCell& cell) {
  // SQLite keeps a NaN as NULL.
  return cell.storage == SQLITE_NULL || (cell.storage == SQLITE_FLOAT && std::isnan(cell.real));
}

bool IsNumber(int storage) {
  return storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
}

// SQLite's order of the storage classes: numbers, then texts, then blobs.
int ClassRank(int storage) {
  return IsNumber(storage) ? 1 : storage == SQLITE_TEXT ? 2 : 3;
}

int Sign(auto a, auto b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int CompareNumbers(const StoredCell& a, const StoredCell& b) {
  if (a.storage == SQLITE_INTEGER && b.storage == SQLITE_INTEGER)
    return Sign(a.whole, b.whole);
  if (a.storage == SQLITE_FLOAT && b.storage == SQLITE_FLOAT)
    return Sign(a.real, b.real);
  if (a.storage == SQLITE_INTEGER)
    return CompareWholeReal(a.whole, b.real);
  return -CompareWholeReal(b.whole, a.real);
}

// Texts by their bytes (the BINARY collation), blobs by theirs.
int CompareBytes(std::string_view a, std::string_view b) {
  const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return common != 0 ? Sign(common, 0) : Sign(a.size(), b.size());
}

// Two cells neither of which is NULL, as SQLite orders them without converting either.
int Compare(const StoredCell& a, const StoredCell& b) {
  const int rankA = ClassRank(a.storage);
  const int rankB = ClassRank(b.storage);
  if (rankA != rankB)
    return Sign(rankA, rankB);
  return rankA == 1 ? CompareNumbers(a, b) : CompareBytes(a.bytes, b.bytes);
}

// Whether SQLite would convert the cell before comparing it in a column of that affinity: a
// numeric column turns texts that look like numbers into numbers, a text column numbers into
// texts.
bool Converts(ColumnAffinity affinity, const StoredCell& cell) {
  return (affinity == ColumnAffinity::Numeric && cell.storage == SQLITE_TEXT) ||
         (affinity == ColumnAffinity::Text && IsNumber(cell.storage));
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text starts with the prefix, ASCII letters in either case: SQLite's LIKE folds
// ASCII letters unless case_sensitive_like is on, so this keeps every text either way matches.
bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool Holds(ScanTest test, int order) {
  switch (test) {
    case ScanTest::Equal:
      return order == 0;
    case ScanTest::Less:
      return order < 0;
    case ScanTest::LessOrEqual:
      return order <= 0;
    case ScanTest::Greater:
      return order > 0;
    case ScanTest::GreaterOrEqual:
      return order >= 0;
    default:
      return true;
  }
}

}  // namespace

ColumnAffinity DeclaredAffinity(TypeCode type) {
  const QLatin1StringView declared(SqliteStorageType(type));
  if (declared == QLatin1StringView("INTEGER") || declared == QLatin1StringView("REAL"))
    return ColumnAffinity::Numeric;
  if (declared == QLatin1StringView("TEXT"))
    return ColumnAffinity::Text;
  return ColumnAffinity::None;
}

std::optional<ScanTest> TestOfOperator(unsigned char op) {
  switch (op) {
    case SQLITE_INDEX_CONSTRAINT_EQ:
      return ScanTest::Equal;
    case SQLITE_INDEX_CONSTRAINT_LT:
      return ScanTest::Less;
    case SQLITE_INDEX_CONSTRAINT_LE:
      return ScanTest::LessOrEqual;
    case SQLITE_INDEX_CONSTRAINT_GT:
      return ScanTest::Greater;
    case SQLITE_INDEX_CONSTRAINT_GE:
      return ScanTest::GreaterOrEqual;
    case SQLITE_INDEX_CONSTRAINT_ISNULL:
      return ScanTest::IsNull;
    case SQLITE_INDEX_CONSTRAINT_ISNOTNULL:
      return ScanTest::IsNotNull;
    case SQLITE_INDEX_CONSTRAINT_LIKE:
      return ScanTest::LikePrefix;
    default:
      return std::nullopt;
  }
}

bool TestIsExact(ScanTest test) {
  // Comparisons may meet a cell SQLite would convert first; those pass and SQLite decides.
  return test == ScanTest::IsNull || test == ScanTest::IsNotNull;
}

OwnedCell OwnedCell::Of(sqlite3_value* value) {
  OwnedCell cell;
  cell.storage = sqlite3_value_type(value);
  switch (cell.storage) {
    case SQLITE_INTEGER:
      cell.whole = sqlite3_value_int64(value);
      break;
    case SQLITE_FLOAT:
      cell.real = sqlite3_value_double(value);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* data = cell.storage == SQLITE_TEXT
                             ? static_cast<const void*>(sqlite3_value_text(value))
                             : sqlite3_value_blob(value);
      const int size = sqlite3_value_bytes(value);
      if (data != nullptr && size > 0)
        cell.bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
      break;
    }
    default:
      break;
  }
  return cell;
}

StoredCell OwnedCell::View() const {
  StoredCell cell;
  cell.storage = storage;
  cell.whole = whole;
  cell.real = real;
  cell.bytes = bytes;
  return cell;
}

bool ComparesAsIs(ColumnAffinity affinity, const OwnedCell& constant) {
  return !Converts(affinity, constant.View());
}

std::optional<std::string> LikePrefix(std::string_view pattern) {
  const size_t wildcard = pattern.find_first_of("%_");
  if (wildcard == std::string_view::npos || wildcard == 0)
    return std::nullopt;
  if (pattern.find_first_not_of('%', wildcard) != std::string_view::npos)
    return std::nullopt;
  return std::string(pattern.substr(0, wildcard));
}

bool MayPass(const ScanCondition& condition, const StoredCell& cell) {
  const bool null = IsNull(cell);
  switch (condition.test) {
    case ScanTest::IsNull:
      return null;
    case ScanTest::IsNotNull:
      return !null;
    case ScanTest::LikePrefix:
      if (null)
        return false;
      // LIKE reads a number as its text, which this does not form.
      return cell.storage != SQLITE_TEXT || condition.operands.empty() ||
             StartsWithFolded(cell.bytes, condition.operands.front().bytes);
    default:
      break;
  }
  if (null)
    return false;
  if (Converts(condition.affinity, cell))
    return true;
  for (const OwnedCell& operand : condition.operands) {
    const StoredCell constant = operand.View();
    if (IsNull(constant))
      continue;  // a comparison with NULL never holds
    if (Holds(condition.test == ScanTest::In ? ScanTest::Equal : condition.test,
              Compare(cell, constant)))
      return true;
  }
  return false;
}

}  // namespace qdl::db
