// Printing a page range of the open report to a PDF file, for --pdf.
#include "output/BatchOutput.h"

#include "database/DatabaseAccess.h"
#include "definition/ReportSession.h"
#include "output/PageMeasures.h"
#include "output/pdf/PdfFileDevice.h"

#include <QCoreApplication>

#include <QGuiApplication>

namespace qdl {

bool PrintReportToPdf(ReportSession& session, const QString& pdfPath, int fromPage, int toPage,
                      ReportEnvironment environment) {
  Prompter& ui = session.Ui();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    ui.ShowError(QCoreApplication::translate(
        "qdl::BatchOutput",
        "Printing to a PDF file needs the graphical platform (QGuiApplication)."));
    return false;
  }
  if (!session.Database().QueryIsOpen()) {
    ui.ShowMessage(QCoreApplication::translate("qdl::BatchOutput",
                                               "The report has no open query result to print."));
    return false;
  }
  pdf::PdfPageSetup setup;
  setup.paper = LocalePaper();
  pdf::PdfFileDevice device(pdfPath, setup);
  environment.printer = &device;
  ReportEngine engine(session, std::move(environment));
  try {
    const RenderOutcome outcome =
        engine.PrintRange(PrintChoice{PrintRangeKind::Pages, fromPage, toPage, true});
    // A refused report writes its reason on the preview page, which batch use has not.
    if (outcome.result == RenderResult::Refused && !outcome.messageShown)
      ui.ShowMessage(outcome.message);
    return outcome.result == RenderResult::Drawn;
  } catch (const std::exception& error) {
    ui.ShowError(QString::fromUtf8(error.what()));
    return false;
  }
}

}  // namespace qdl
