#pragma once

#include "database/DatabaseAccess.h"
#include "database/Field.h"
#include "database/engine/ResultSet.h"
#include "database/engine/TableFormats.h"

#include <QString>
#include <QStringList>

namespace qdl::db {

// The fields a new table of that kind gets for a result: one per column, named after its label
// and chosen from every value of the column so that nothing is cut (ChooseCopyFields).
// Throws DatabaseError naming the column when the format cannot hold it.
FieldList ExportFields(const ResultSet& result, ExportKind kind, const RowProgress& progress = {},
                       const StopToken& stop = StopToken());

// Writes every record and every column of a result into a new table in a host directory;
// tableName may leave out the extension of its kind ("ANSWER" becomes ANSWER.DB). The result is
// read in two passes from its first row (ResultSet::Restart): one in any order measures the
// fields, one in order writes them. The writer fills temporary files that replace an older
// table only when complete.
// Throws DatabaseError for a name of another kind (ANSWER.DBF for a Paradox table), for values
// the format cannot hold, for a second pass of other rows than the first (a table changed in
// between), and for write failures, naming the file; and, before anything is
// written, for a table that is one of sourceFiles (the files the result was read from).
// progress is told while the records are measured (with 0) and written; stop, requested before
// or then, throws CanceledError before the writer commits, so an earlier table stays whole. The
// texts are written in codePage, a single-byte page.
void CopyResultToTable(const ResultSet& result, TableFormats& formats, ExportKind kind,
                       const QString& hostDirectory, const QString& tableName,
                       const QStringList& sourceFiles = {}, const RowProgress& progress = {},
                       const StopToken& stop = StopToken(), int codePage = 1252);

}  // namespace qdl::db
