#pragma once

#include "database/DatabaseAccess.h"

#include <QIODevice>
#include <QString>

namespace qdl::db {

// Runs a statement and writes its result as RFC 4180 CSV: a header line of column labels,
// then one line per record, lines ended by CR LF, fields quoted when they hold a comma, a quote
// or a line break. NULL is an empty field, dates YYYY-MM-DD, times HH:MM:SS, timestamps
// YYYY-MM-DD HH:MM:SS, numbers with a point and no thousands separator, logicals TRUE/FALSE.
// database is an alias or a directory, empty when the statement names its tables by path.
// Example: "SELECT Name, Born FROM T" gives "Name,Born\r\nAda,1815-12-10\r\n".
// Throws DatabaseError from the engine, TableError when the output cannot be written.
void RunQueryToCsv(DatabaseAccess& access, const QString& sql, const QString& database,
                   QIODevice& out);

// How texts go into CSV: exactly (--query, --dump-table), or for a spreadsheet, where a text
// that would run as a formula ("=HYPERLINK(...)", "@SUM(...)") gets a leading apostrophe so it
// opens as text. Numbers stay exact either way.
enum class CsvTexts { Exact, AsSpreadsheetText };

// Writes the open query of access as CSV (as RunQueryToCsv, without running anything);
// progress is told every few thousand records, and stop, requested before the first record or
// then, throws CanceledError.
void WriteQueryCsv(DatabaseAccess& access, QIODevice& out, const RowProgress& progress = {},
                   const StopToken& stop = StopToken(), CsvTexts texts = CsvTexts::Exact);

}  // namespace qdl::db
