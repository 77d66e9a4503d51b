#pragma once

#include "database/DatabaseAccess.h"
#include "database/ExportKinds.h"
#include "output/ReportEngine.h"

#include <QString>

#include <optional>
#include <span>

namespace qdl {

class ReportSession;

// The table an export writes: its kind, the folder and the file name.
struct ExportTarget {
  db::ExportKind kind = db::ExportKind::Paradox;
  QString directory;  // up to and including the last separator ("C:\DATA\"), empty without one
  QString tableName;  // the rest, in the case the user typed it ("out.db")
};

// A type the export writes: the save dialog's filter for it and its extension.
using ExportType = db::ExportKindInfo;

// The export types in the order of the save dialog's filters.
std::span<const ExportType> ExportTypes();

// The file name the export dialog proposes: the report's file name (else the name the dialog
// last had) with the extension of the given type in place of its own; empty without either.
QString ProposedExportName(const QString& reportFile, const QString& lastName,
                           const ExportType& type);

// The kind an export path asks for by the extensions it contains (letters a to z compared
// without case): ".DB" Paradox, then ".DBF" dBase, then ".TXT" text, a later match replacing an
// earlier one, so "OUT.DBF" is dBase and "C:\DATA.DBX\OUT" Paradox; a file name ending in
// ".CSV" or ".XLSX" is a CSV file or a workbook whatever the folders hold. Nothing when none
// occurs.
// The folder ends at the last backslash, colon or (host path) slash.
std::optional<ExportTarget> ExportTargetFor(const QString& path);

// File > Export (mnuFileExportClick): asks for the file in the save dialog shared with report
// saving ("Export", the filters of the three table types, CSV and XLSX, the first selected, then
// "Excel Workbooks (as the report)", which writes the workbook as the report lays it out; the
// report's name with that type's extension proposed; a name typed without an extension takes
// the chosen type's), refuses a name without a known extension ("The exported file must contain
// a .DB, .DBF, .TXT, .CSV or .XLSX extension") before asking whether to replace an existing
// file, copies the whole query result into a new table, CSV file or workbook of the kind its
// name gives and tells how it went: "SALES.DB has been successfully created." or the error in
// the standard error box. Cancelling the dialog or the replace question does nothing. A
// workbook as the report takes its {date} and {time} from the environment's clock, as the
// pages do.
void ExportQueryResult(ReportSession& session,
                       const ReportEnvironment& environment = ReportEnvironment());

// The export to a path given in place of the dialog (batch use). True when the table was
// created; every failure has been shown through the session's prompter. asReport: a workbook
// is written as the report lays it out (WriteReportWorkbook), not as data.
bool ExportQueryResultTo(ReportSession& session, const QString& path, bool asReport = false,
                         const ReportEnvironment& environment = ReportEnvironment());

}  // namespace qdl
