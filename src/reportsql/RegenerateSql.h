#pragma once

namespace qdl {

class ReportSession;

// Rebuilds the SQL view from the definition and, with run, runs it. A hand-edited view is
// overwritten only after the user agrees; No keeps the edited text (and still runs it), Cancel
// changes nothing. The report's parameters are asked first, every time with run (a cancelled
// dialog changes nothing either). The status label tells what happened: "Compiling SQL...", "SQL
// Error", "Searching...", "Query Error".
void RegenerateSql(ReportSession& session, bool run);

// Only the rebuild of the SQL lines, without questions or status texts: the statement that
// entering View SQL would show. False after a definition error (its message shown).
bool BuildSqlText(ReportSession& session);

}  // namespace qdl
