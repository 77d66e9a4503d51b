#pragma once

#include <QString>

#include <cstdio>

namespace qdl::db {
class DatabaseAccess;
}

namespace qdl {

// The batch commands: no window; what would be a message box goes to standard error and a
// failure gives a non-zero exit code.

// Prints the SQL text that entering View SQL would give for a report file, one line per line.
int PrintReportSql(db::DatabaseAccess& database, const QString& reportFile, std::FILE* out, std::FILE* err);

}  // namespace qdl
