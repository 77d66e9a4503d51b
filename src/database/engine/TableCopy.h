#pragma once

#include "database/DatabaseAccess.h"
#include "database/Field.h"
#include "database/engine/ResultSet.h"
#include "database/engine/TableFormats.h"

#include <QString>

namespace qdl::db {

// The fields a new table of that kind gets for a result: the column labels made into valid
// field names (dBase: at most 10 characters, Paradox 25, unique), and types and widths chosen
// from the values so that nothing is cut (a text column as wide as its longest text).
// Throws DatabaseError naming the column when a value cannot be held by the format: a text
// longer than its text fields allow (Paradox 255, dBase 254 characters), bytes in a text table.
FieldList ExportFields(const ResultSet& result, ExportKind kind);

// Writes every record and every column of a result into a new table in a host directory;
// tableName may leave out the extension of its kind ("ANSWER" becomes ANSWER.DB). The writer
// fills a temporary file that replaces an older table only when complete.
// Throws DatabaseError for a name of another kind (ANSWER.DBF for a Paradox table), for values
// the format cannot hold, and for write failures, naming the file.
void CopyResultToTable(const ResultSet& result, TableFormats& formats, ExportKind kind,
                       const QString& hostDirectory, const QString& tableName);

}  // namespace qdl::db
