#pragma once

namespace qdl {

class ReportSession;

// What the pages drawn from the query need: every page (the preview, which shows the count of
// pages), or a few from the first (a print of a page range), which a grouped report lays out only
// up to their end.
enum class ReportReading { EveryPage, FirstPages };

// Rebuilds the SQL view from the definition and, with run, runs it. A hand-edited view is
// overwritten only after the user agrees; No keeps the edited text (and still runs it), Cancel
// changes nothing. The report's parameters are asked first, every time with run (a cancelled
// dialog changes nothing either). The status label tells what happened: "Compiling SQL...", "SQL
// Error", "Searching...", "Query Error". reading says how the query is opened.
void RegenerateSql(ReportSession& session, bool run,
                   ReportReading reading = ReportReading::EveryPage);

// Runs the SQL view's lines as they are, as the preview does after a rebuild: the page box back
// to 1, "Searching..." and then a repaint; a failure is shown ("Query Error", "Query Canceled")
// and leaves the query closed.
void RunSqlView(ReportSession& session, ReportReading reading = ReportReading::EveryPage);

// Only the rebuild of the SQL lines, without questions or status texts: the statement that
// entering View SQL would show. False after a definition error (its message shown).
bool BuildSqlText(ReportSession& session);

}  // namespace qdl
