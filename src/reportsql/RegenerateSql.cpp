// Rebuilding the SQL view from the definition and running it.
#include "reportsql/RegenerateSql.h"

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportSession.h"
#include "platform/Conversion.h"
#include "platform/Text.h"
#include "reportsql/ParameterQuestions.h"
#include "reportsql/SqlBuilders.h"

#include <QCoreApplication>

namespace qdl {

bool BuildSqlText(ReportSession& session) {
  // The view must be empty because BuildSelectList recognizes its first line by that, and
  // LocalTables must be set before the builders read it. The first builder that fails stops the
  // chain, leaving the lines written so far.
  session.ClearSql();
  DetermineLocalTables(session);
  return BuildSelectList(session) && BuildFromClause(session) &&
         BuildFilterConditions(session, FilterMode::Where) && BuildGroupBy(session) &&
         BuildFilterConditions(session, FilterMode::Having) && BuildOrderBy(session);
}

namespace {

// Whether a shown column starts a group: laying the groups out for every page reads every
// record, and the whole result is then best stored at once; the first pages read only the
// records up to their end, which the result of a page reading gives without a sort of them all.
bool Grouped(ReportSession& session) {
  const StringGrid& grid = session.FieldGrid();
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    const QString& show = grid.Cell(column, FieldRow::Show);
    if (!IsBlank(show) && show != QLatin1String("Hide") && StartsGroup(grid, column))
      return true;
  }
  return false;
}

// Opens the query while the window keeps painting and shows how far the reading is; Escape
// requests the work's stop, which ends it with CanceledError.
void RunStoppableQuery(ReportSession& session, ReportReading reading) {
  db::DatabaseAccess& database = session.Database();
  LongWork work(session.Ui());
  struct ClearHandler {
    db::DatabaseAccess& database;
    ~ClearHandler() {
      database.SetProgressHandler(nullptr);
      database.SetStopToken(std::nullopt);
    }
  } clear{database};
  database.SetProgressHandler([&session](const QString& table, qint64 rows) {
    session.SetStatus(
        table.isEmpty()
            ? QCoreApplication::translate("qdl::ReportSql", "Searching...")
            : QCoreApplication::translate("qdl::ReportSql", "Reading %1: %2").arg(table).arg(rows));
    session.Ui().HandleLongWorkInput();
  });
  database.SetStopToken(work.Stop());
  database.OpenQuery(reading == ReportReading::EveryPage && Grouped(session)
                         ? db::ReadIntent::EveryRecord
                         : db::ReadIntent::Pages);
}

}  // namespace

void RegenerateSql(ReportSession& session, bool run, ReportReading reading) {
  bool rebuild = true;
  if (session.SqlModified()) {
    switch (session.Ui().AskYesNoCancel(
        QCoreApplication::translate(
            "qdl::ReportSql",
            "Regenerate SQL code from Define Search and Link Tables, overwriting manual changes?"),
        Answer::No)) {
      case Answer::Cancel:
        return;
      case Answer::No:
        rebuild = false;
        break;
      case Answer::Yes:
        break;
    }
  }
  if (rebuild) {
    // Asked before anything changes: cancelling keeps the statement, and the result shown unless
    // a pick list was read meanwhile (which closes it).
    if (!AskReportParameters(session, run)) {
      if (run && !session.Database().QueryIsOpen()) {
        session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "Query Canceled"));
        session.RequestPreviewRepaint();
      }
      return;
    }
    session.Database().CloseQuery();
    session.ClearSql();
    session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "Compiling SQL..."));
    bool built = false;
    try {
      built = BuildSqlText(session);
    } catch (const ConversionError& error) {
      // A damaged filter record: the rebuild ends here, the label still reading "Compiling SQL...".
      session.Ui().ShowError(error.Message());
      return;
    }
    session.SetSqlModified(false);
    if (!built) {
      session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "SQL Error"));
      return;
    }
  }
  if (run)
    RunSqlView(session, reading);
}

void RunSqlView(ReportSession& session, ReportReading reading) {
  BusyCursor busy(session.Ui());
  session.SetPageBox(QStringLiteral("1"));
  session.ResetPreviewScroll();
  session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "Searching..."));
  db::DatabaseAccess& database = session.Database();
  try {
    database.CloseQuery();
    database.SetQueryText(session.SqlLines());
    RunStoppableQuery(session, reading);
  } catch (const db::CanceledError&) {
    database.CloseQuery();
    busy.Release();
    session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "Query Canceled"));
    session.RequestPreviewRepaint();
    return;
  } catch (const db::DatabaseError& error) {
    database.CloseQuery();
    busy.Release();
    session.SetStatus(QCoreApplication::translate("qdl::ReportSql", "Query Error"));
    if (const auto& place = error.Place())
      session.PlaceSqlCaret(place->offset);
    session.Ui().ShowError(error.Message());
    session.RequestPreviewRepaint();
    return;
  }
  busy.Release();
  session.RequestPreviewRepaint();
}

}  // namespace qdl
