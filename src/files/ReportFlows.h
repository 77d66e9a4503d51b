#pragma once

#include <QString>

namespace qdl {

class ReportSession;

// New: with ask, offers to save unsaved changes first (Yes saves, Cancel stops), then clears.
void ClearReport(ReportSession& session, bool ask);

// Before the window closes: offers to save unsaved changes as New does. False when the user
// cancels (or the save failed) and the window stays open.
bool ConfirmClose(ReportSession& session);

// Saves the report; asks for a file name when forced (Save As, the toolbar's Save) or while the
// report has none. True when the file was written; a failed save shows why and is never
// reported as saved.
bool SaveReport(ReportSession& session, bool forceDialog);

// Open: offers to save unsaved changes, asks for a report file and opens it.
void OpenReport(ReportSession& session);

// A report of the recent list: offers to save unsaved changes as Open does, then opens it.
// True when it was read.
bool OpenRecentReport(ReportSession& session, const QString& path);

// Clears the report and reads a report file into it; on any failure the message is shown and
// the report is left cleared. True when the file was read.
bool OpenReportFile(ReportSession& session, const QString& path);

}  // namespace qdl
