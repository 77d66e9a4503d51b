// A grouped report on the sample tables in the main window's preview, paged with the page
// buttons. With QDL_SCREENSHOT_DIR set, the pages shown are saved there as pictures.
#include "database/engine/EngineAccess.h"
#include "files/ReportFile.h"
#include "main/PreviewController.h"
#include "main/QdlMain.h"
#include "output/ReportEngine.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace qdl {

namespace {

// Customers grouped by state and, inside a state, by city, with their credit limits totalled.
const QByteArray GroupedReport =
    "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n"
    "Title=Customers by State and City\r\nSubTitle=Credit limits with subtotals\r\n"
    "Footer=Quendel sample report\r\nPageTop=0.50\r\nPageBottom=0.50\r\nPageLeft=0.60\r\n"
    "PageRight=0.60\r\nColumnCount=30\r\nDatesAs=System\r\n[TABLES]\r\n"
    ":DEMO:CUSTOMER.DB~CUSTOMER\r\n[FILTERS]\r\n"
    "State~CUSTOMER~State~Show~A-Z~ ~ ~ ~ ~ ~Group~:DEMO:CUSTOMER.DB~1~5~ ~ ~ ~ ~ ~Left~None~\r\n"
    "City~CUSTOMER~City~Show~A-Z~ ~ ~ ~ ~ ~Group~:DEMO:CUSTOMER.DB~1~16~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Company~CUSTOMER~Company~Show~A-Z~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~1~30~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Phone~CUSTOMER~Phone~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~1~14~ ~ ~ ~ ~ ~Left~None~\r\n"
    "Credit Limit~CUSTOMER~CreditLimit~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~7~13~ ~ ~ ~ ~ "
    "~Right~Column~\r\n[LINKS]\r\n";

}  // namespace

// Qt Test runs each private slot as a test. The objects are members rather than locals so that
// Shot can reach the window.
class GroupedPreviewTest : public QObject {
  Q_OBJECT

  test::TempDir dir;
  // The order of these members matters: the session is built on the engine and the prompter, the
  // window and the report engine on the session. Destruction runs in reverse, so what was built
  // last goes first.
  std::unique_ptr<db::EngineAccess> engine;
  test::ScriptedPrompter prompter;
  std::unique_ptr<ReportSession> session;
  std::unique_ptr<TfrmQdlMain> form;
  std::unique_ptr<ReportEngine> reports;

  // Does nothing unless the folder variable is set. Pending events are handled first so that the
  // picture shows the page as it now stands.
  void Shot(const char* name) {
    const QByteArray folder = qgetenv("QDL_SCREENSHOT_DIR");
    if (folder.isEmpty())
      return;
    QApplication::processEvents();
    form->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
  }

 private Q_SLOTS:
  void previewPagesThroughTheGroups() {
    engine = test::SampleEngine(dir);
    session = std::make_unique<ReportSession>(*engine, prompter);
    form = std::make_unique<TfrmQdlMain>(*session);
    reports = std::make_unique<ReportEngine>(*session, ReportEnvironment{nullptr, 96});
    auto* preview = new PreviewController(*form, *reports);
    // The window takes ownership, so the controller needs no delete here.
    preview->setParent(form.get());
    form->resize(1000, 900);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // The definition is emptied before the file is read into the same session.
    ClearDefinition(*session);
    QVERIFY(ReadReportFile(*session, dir.Write(QStringLiteral("GROUPED.QDL"), GroupedReport)));
    QCOMPARE(session->Definition().options.dates, DateForm::SystemShort);
    // Tab 3 is the preview. Turning to it is what runs the query and lays out the pages, as the
    // open query and the page status below show.
    form->findChild<QTabWidget*>(QStringLiteral("tabMain"))->setCurrentIndex(3);
    QApplication::processEvents();
    QVERIFY(engine->QueryIsOpen());
    QVERIFY2(session->Status().startsWith(QStringLiteral("Page 1 of ")),
             qPrintable(session->Status()));
    // Splitting "Page 1 of 4" at the spaces makes the total item 3, so pages is 4. Text that is no
    // number gives 0 and fails the next check.
    const int pages = session->Status().section(QLatin1Char(' '), 3).toInt();
    // The Next button needs a second page to go to.
    QVERIFY(pages >= 2);
    Shot("grouped-preview-1.png");
    auto* next = form->findChild<QWidget*>(QStringLiteral("cmdNext"));
    QVERIFY(next != nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    // Paging moves the page number and must leave the total as it was.
    QCOMPARE(session->Status(), QStringLiteral("Page 2 of %1").arg(pages));
    Shot("grouped-preview-2.png");
    // The whole run must pass without a single logged prompt.
    QVERIFY(prompter.Log().empty());
  }
};

}  // namespace qdl

// Supplies main with a QApplication, which the widgets need. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(qdl::GroupedPreviewTest)
#include "GroupedPreviewTest.moc"
