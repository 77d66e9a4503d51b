#pragma once

#include "database/TypeCode.h"
#include "database/Value.h"

#include <QDate>
#include <QStringView>

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace qdl::db {

// Values on their way into and out of the local store, without the per-cell allocations of
// QString::toUtf8 and QDate::toString: the store reads and writes millions of them a statement.

// Appends the UTF-8 form of a text; a lone surrogate becomes '?' as in QString::toUtf8.
void AppendUtf8(QStringView text, std::string& out);

// Binds a value as the store keeps it: dates, times and timestamps as ISO text, logicals as 1
// and 0. The buffer is scratch space reused between calls.
void BindStoreValue(sqlite3_stmt* statement, int position, const Value& value, std::string& buffer);

// How a column's declared type converts numbers on insert.
enum class StoreAffinity { Integer, Real, Other };
StoreAffinity AffinityOf(TypeCode type);

// A value as the store holds it: SQLite's storage class and what it holds.
struct StoredCell {
  int storage = SQLITE_NULL;
  std::int64_t whole = 0;
  double real = 0;
  std::string_view bytes;  // the UTF-8 of a text, the bytes of a blob
};

// Binds a cell as it is stored; its bytes are copied.
void BindStoredCell(sqlite3_stmt* statement, int position, const StoredCell& cell);

// The cell a value becomes in a column of that affinity, as an insert converts it. A text or
// date is written into buffer; a blob's bytes stay in the value.
StoredCell StoreCellOf(const Value& value, StoreAffinity affinity, std::string& buffer);

// Gives a cell as the result of a virtual table column; its bytes are copied unless they stay
// put until the statement is done.
void ResultStoredCell(sqlite3_context* context, const StoredCell& cell, bool bytesStay = false);

// What a cell reads back as in a result column of that type: what the engine gives for every
// row of a statement the store runs.
Value ReadStoredCell(const StoredCell& cell, TypeCode type);

// Gives a value as the result of a virtual table column, converted as a stored column of that
// affinity would convert it on insert.
void ResultStoreValue(sqlite3_context* context, const Value& value, StoreAffinity affinity,
                      std::string& buffer);

// A date written YYYY-MM-DD (anything after the tenth character is ignored); nothing for any
// other text or a date that does not exist.
std::optional<QDate> ParseIsoDate(std::string_view text);

}  // namespace qdl::db
