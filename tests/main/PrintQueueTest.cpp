// Printing from the window to a real print queue: the cups-pdf queue of with-print-queue.sh
// (QDL_TEST_PRINT_OUTPUT, QDL_TEST_PRINT_LOG). The report goes through the print dialog, the
// job arrives under the report's title, and the PDF the queue writes holds the report's pages.
#include "database/engine/EngineAccess.h"
#include "files/ReportFlows.h"
#include "main/PreviewController.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "output/QtPrinterDevice.h"
#include "output/ReportEngine.h"
#include "support/SampleEngine.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace qdl {

namespace {

// The text of each page of a PDF, as pdftotext gives it.
QStringList PdfPages(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(60000);
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  // pdftotext ends the last page with a form feed too.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  return pages;
}

// The first file the queue wrote, once it is whole (the page log names the job), or nothing.
QString PrintedPdf(const QString& title, int waitMs) {
  const QString output = qEnvironmentVariable("QDL_TEST_PRINT_OUTPUT");
  const QString log = qEnvironmentVariable("QDL_TEST_PRINT_LOG");
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < waitMs) {
    QFile pageLog(log);
    const bool logged =
        pageLog.open(QIODevice::ReadOnly) &&
        QString::fromUtf8(pageLog.readAll()).contains(title + QStringLiteral(" total"));
    const QStringList files = QDir(output).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (logged && !files.isEmpty())
      return QDir(output).filePath(files.first());
    QTest::qWait(100);
  }
  return {};
}

}  // namespace

class PrintQueueTest : public QObject {
  Q_OBJECT

  test::TempDir dir;
  std::unique_ptr<db::EngineAccess> engine;
  std::unique_ptr<QtPrompter> prompter;
  std::unique_ptr<ReportSession> session;
  std::unique_ptr<TfrmQdlMain> form;
  std::unique_ptr<QtPrinterDevice> printer;
  std::unique_ptr<ReportEngine> reports;

 private Q_SLOTS:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("QDL_TEST_PRINT_OUTPUT"))
      QSKIP("no print queue of with-print-queue.sh");
    engine = test::SampleEngine(dir);
    prompter = std::make_unique<QtPrompter>();
    session = std::make_unique<ReportSession>(*engine, *prompter);
    form = std::make_unique<TfrmQdlMain>(*session);
    printer = std::make_unique<QtPrinterDevice>(prompter->Printer());
    reports = std::make_unique<ReportEngine>(*session, ReportEnvironment{printer.get(), 96});
    auto* preview = new PreviewController(*form, *reports);
    preview->setParent(form.get());
    prompter->SetParentWindow(form.get());
    form->resize(900, 600);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }

  void printsTheReportsPagesUnderItsTitle() {
    QVERIFY(OpenReportFile(*session, QStringLiteral(QDL_FIXTURE_DIR "/ITEMS.QDL")));
    form->findChild<QTabWidget*>(QStringLiteral("tabMain"))->setCurrentIndex(3);
    auto* labPage = form->findChild<QLabel*>(QStringLiteral("labPage"));
    QTRY_VERIFY(labPage->text().startsWith(QStringLiteral("Page 1 of ")));
    const int pageCount = labPage->text().section(QLatin1Char(' '), 3).toInt();
    QVERIFY(pageCount > 1);

    // The user accepts the print dialog as it comes: all pages, the default queue.
    QString chosenPrinter;
    QTimer::singleShot(0, [&chosenPrinter] {
      QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr);
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      chosenPrinter = dialog->printer()->printerName();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      QVERIFY(buttons != nullptr);
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QCOMPARE(chosenPrinter, QStringLiteral("quendel-test"));
    QTRY_COMPARE(labPage->text(), QStringLiteral("Report Printed"));

    const QString pdf = PrintedPdf(QStringLiteral("Order Items"), 60000);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF under the report's title");
    QVERIFY2(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Order_Items")), qPrintable(pdf));
    const QStringList pages = PdfPages(pdf);
    QVERIFY(pages.size() > 1);
    QVERIFY(pages.first().contains(QStringLiteral("Order Items")));
    QVERIFY(pages.first().contains(QStringLiteral("Every item of every order")));
    // Every page is the report's own, in order, with its footer and number, and together they
    // hold every record once, the first and the last of the sort where they belong.
    static const QRegularExpression row(
        QStringLiteral("^\\s+(\\d+)\\s+(\\d+)\\s+\\d+\\s+\\d+\\s*$"),
        QRegularExpression::MultilineOption);
    QStringList rows;
    for (int page = 1; page <= pages.size(); ++page) {
      const QString& text = pages.at(page - 1);
      QVERIFY2(text.contains(QStringLiteral("Printed through the test queue")), qPrintable(text));
      QVERIFY2(QRegularExpression(QStringLiteral("Page %1\\s*$").arg(page)).match(text).hasMatch(),
               qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text.right(200))));
      for (auto match = row.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        rows.append(found.captured(1) + QLatin1Char('/') + found.captured(2));
      }
    }
    QCOMPARE(rows.size(), engine->RecordCount());
    QCOMPARE(rows.first(), QStringLiteral("1001/1"));
    QCOMPARE(rows.removeDuplicates(), 0);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::PrintQueueTest)
#include "PrintQueueTest.moc"
