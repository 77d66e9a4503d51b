#pragma once

#include "database/DatabaseAccess.h"
#include "output/DisplayedColumn.h"
#include "output/FieldCodes.h"
#include "output/PageMeasures.h"
#include "output/ReportEngine.h"
#include "output/SpreadsheetExport.h"

#include <QString>

#include <optional>
#include <vector>

namespace qdl {

class ReportSession;

// What a workbook "as the report" is written from: the shown columns with their field types,
// the page settings, the values of the titles' field codes and whether each outer group gets
// its own sheet.
struct ReportWorkbookInput {
  std::vector<DisplayedColumn> columns;
  PageSettings page;
  FieldCodeValues codes;
  bool pagePerGroup = false;
  std::optional<SheetHeaderImage> headerImage;  // the logo, in every sheet's page header
};

// The input of the session's report over its open result; codes as on page 1, the date and
// time from the environment's clock, as the pages take theirs.
ReportWorkbookInput ReportWorkbookInputOf(ReportSession& session,
                                          const ReportEnvironment& environment);

// The rows a worksheet holds.
inline constexpr int MaxSheetRows = MaxSpreadsheetRecords + 1;

// Writes the open result as the report lays it out: the title and subtitle, the bold column
// headings with an autofilter and repeated on every printed page, the group headings and
// subtotal rows the group walk forms, and the grand totals row, the totals as SUBTOTAL
// formulas over their rows (so that they skip what the filter hides) cached with the figures
// the report shows; highlights as on the page; the report's orientation and margins, fitted to
// the page width. With pagePerGroup each outer group gets a sheet named by its value. A sheet
// that would pass rowsPerSheet rows continues on a new one, the totals then adding up the
// pieces. Written under a temporary name like ExportQueryXlsx; the same errors. Returns how
// many cells lost characters XML cannot carry.
int WriteReportWorkbook(db::DatabaseAccess& database, const ReportWorkbookInput& input,
                        const QString& hostPath, const StopToken& stop = StopToken(),
                        int rowsPerSheet = MaxSheetRows);

// A sheet name from a group value: the characters []:*?/\ and controls become spaces, blanks
// are trimmed, at most 31 characters, "Sheet" plus number when nothing is left, and a name
// already taken (compared without case) gets " (2)", " (3)"...
QString SheetNameFor(const QString& value, int number, const std::vector<QString>& taken);

}  // namespace qdl
