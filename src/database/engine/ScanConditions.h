#pragma once

#include "database/TypeCode.h"
#include "database/engine/StoreCells.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qdl::db {

// The conditions of a statement a scan of a table file tests itself, before it gives SQLite a
// record: a record that fails one is skipped without turning its other fields into values.
// Each test is conservative: it fails a cell only where SQLite's own test surely would, and lets
// every cell through where SQLite would convert a value (affinity) before comparing it.

// How a column converts what it is compared with, from the type it is declared with.
enum class ColumnAffinity { Numeric, Text, None };
ColumnAffinity DeclaredAffinity(TypeCode type);

enum class ScanTest {
  Equal,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  IsNull,
  IsNotNull,
  In,
  LikePrefix
};

// The test for a constraint operator of sqlite3_index_info; nothing for the others. An equality
// that is an IN list gives Equal here: the caller asks sqlite3_vtab_in.
std::optional<ScanTest> TestOfOperator(unsigned char op);

// Whether the test is exactly SQLite's, so SQLite may leave it to the scan (omit).
bool TestIsExact(ScanTest test);

// A value that owns its bytes: a constant of a condition.
struct OwnedCell {
  int storage = SQLITE_NULL;
  std::int64_t whole = 0;
  double real = 0;
  std::string bytes;

  static OwnedCell Of(sqlite3_value* value);
  StoredCell View() const;
};

// Whether a column of that affinity compares with the constant as it is, without converting
// either (for a text constant, given that the collation is BINARY). A constant that does not is
// left to SQLite.
bool ComparesAsIs(ColumnAffinity affinity, const OwnedCell& constant);

// The text before the one trailing run of '%' of a LIKE pattern without other wildcards
// ("Nor%" gives "Nor"); nothing for any other pattern.
std::optional<std::string> LikePrefix(std::string_view pattern);

struct ScanCondition {
  int column = 0;  // of the virtual table
  ScanTest test = ScanTest::Equal;
  ColumnAffinity affinity = ColumnAffinity::None;
  // One constant for a comparison, the values of an IN list, the prefix of a LIKE.
  std::vector<OwnedCell> operands;
};

// False only when SQLite would drop a record whose column holds this cell.
bool MayPass(const ScanCondition& condition, const StoredCell& cell);

}  // namespace qdl::db
