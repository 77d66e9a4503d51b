#pragma once

#include "output/ReportEngine.h"

#include <QString>

namespace qdl {

class ReportSession;

// Prints pages fromPage to toPage of the report whose query is open in the session to a PDF
// file, through the same print path as the Print command with this range in place of the print
// dialog (0 and 0: every page; a range past the end stops at the last page). The file is
// written by the program's own PDF writer (PdfFileDevice), on the locale's paper (Letter where
// the system measures in inches, else A4). Fonts are sized for
// environment.screenResolution before they are scaled to the printer, as on screen; its
// printer is ignored. True when the report was printed; every failure and refusal has been
// shown through the session's prompter. Needs a QGuiApplication (the offscreen platform will do).
bool PrintReportToPdf(ReportSession& session, const QString& pdfPath, int fromPage, int toPage,
                      ReportEnvironment environment = ReportEnvironment());

}  // namespace qdl
