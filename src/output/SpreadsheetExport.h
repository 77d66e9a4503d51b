#pragma once

#include "database/DatabaseAccess.h"
#include "output/Highlights.h"
#include "output/PendingWorkbook.h"

#include <QString>

#include <optional>

#include <vector>

namespace qdl {

// Writes every record of the open query as RFC 4180 CSV in UTF-8, the form of --query, into a
// host file, a text that a spreadsheet would run as a formula with a leading apostrophe. The file
// is written under a temporary name and replaces an older one only when complete. progress is
// told every few thousand records. Throws db::TableError naming the file when it cannot be
// written, and db::CanceledError, leaving any older file whole, once stop is requested.
void ExportQueryCsv(db::DatabaseAccess& database, const QString& hostPath,
                    const db::RowProgress& progress = {}, const StopToken& stop = StopToken());

// The most records a worksheet holds below its heading row.
inline constexpr int MaxSpreadsheetRecords = 1048575;

// Writes every record of the open query into an XLSX workbook of one worksheet: the column
// labels in a bold first row with the panes frozen below it, numbers as numbers, currency with a
// currency format, dates, times and timestamps as spreadsheet dates with their formats (dates
// before 1900, which spreadsheets cannot hold, as ISO text), logicals as logicals, every other
// value as text, NULL as an empty cell. Column widths are in characters, one per result column
// (missing ones 10). Written under a temporary name like ExportQueryCsv.
// A text holding characters XML cannot carry (NUL, other C0 controls) is written without them;
// returns how many cells that changed.
// Throws db::TableError naming the file for more than MaxSpreadsheetRecords records and for
// write failures, and db::CanceledError as ExportQueryCsv. highlights: the report's rules of each
// result column (none when empty); a cell they mark gets their bold, text colour and background,
// as on the page. headerImage names a PNG or JPEG file drawn in the page header's left or right
// section.
int ExportQueryXlsx(db::DatabaseAccess& database, const QString& hostPath,
                    const std::vector<int>& columnWidths, const db::RowProgress& progress = {},
                    const StopToken& stop = StopToken(),
                    const std::optional<SheetHeaderImage>& headerImage = std::nullopt,
                    const std::vector<std::vector<ColumnHighlight>>& highlights = {});

}  // namespace qdl
