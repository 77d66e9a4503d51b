#pragma once

#include "definition/ReportParameters.h"

#include <QString>

#include <cstdio>

namespace qdl::db {
class DatabaseAccess;
}

namespace qdl {

// The batch commands: no window; what would be a message box goes to standard error and a
// failure gives a non-zero exit code.

// What the command line adds to running a report.
struct ReportRunOptions {
  // --param NAME=VALUE: every parameter of the report needs one; a missing, unknown or unusable
  // one is exit code 2, with its name.
  ParameterValues parameters;
  // --burst COLUMN: one file per value of this group column (its heading or field name), the
  // output name a template holding {value}; the exit code is then the number of files that
  // failed (at most 125).
  QString burst;
  // --skip-if-empty: no file for a value without records.
  bool skipIfEmpty = false;
  // --as-report: an .XLSX export is laid out as the report (WriteReportWorkbook).
  bool asReport = false;
};

// Prints the SQL text that entering View SQL would give for a report file, one line per line.
int PrintReportSql(db::DatabaseAccess& database, const QString& reportFile, std::FILE* out,
                   std::FILE* err, const ReportRunOptions& run = {});

// Runs a report's query and prints pages fromPage to toPage (0 and 0: all) to a PDF file.
int PrintReportPdf(db::DatabaseAccess& database, const QString& reportFile, const QString& pdfFile,
                   int fromPage, int toPage, std::FILE* err, const ReportRunOptions& run = {});

// Runs a statement in a database (an alias, a directory, or empty for tables named by path)
// and prints the result as CSV.
int RunQuery(db::DatabaseAccess& database, const QString& sql, const QString& databaseName,
             std::FILE* out, std::FILE* err);

// Prints a table (a DOS path, a host path or :ALIAS:TABLE) as CSV, or with schemaOnly its fields.
int DumpTable(db::DatabaseAccess& database, const QString& location, bool schemaOnly,
              std::FILE* out, std::FILE* err);

// Runs a report's query and copies the result into a new table (.DB, .DBF or .TXT).
int ExportReport(db::DatabaseAccess& database, const QString& reportFile, const QString& tableFile,
                 std::FILE* err, const ReportRunOptions& run = {});

}  // namespace qdl
