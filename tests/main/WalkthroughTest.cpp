// A report built the way a new user builds it, on the sample tables and the real engine:
// add two tables, drag fields, link them, set a filter and a sum, look at the SQL, preview,
// change the title font, save, open again and print to PDF. With QDL_SCREENSHOT_DIR set, each
// step leaves a picture of the window there.
#include "database/engine/EngineAccess.h"
#include "definition/GridLayout.h"
#include "definition/QdlTable.h"
#include "editor/QdlEdit.h"
#include "format/QdlFormt.h"
#include "main/PreviewController.h"
#include "main/QdlMain.h"
#include "output/BatchOutput.h"
#include "output/ReportEngine.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "widgets/StringGridView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace qdl {

// Qt Test runs the slots in the order they are declared, and they share one engine, session and
// window. Each step starts from what the one before left behind, so a step cannot be moved,
// removed or run alone without breaking those after it.
class WalkthroughTest : public QObject {
  Q_OBJECT

  test::TempDir dir;
  // The declaration order is also the order of dependence: the session uses the engine and the
  // prompter, and the form uses the session. Destruction runs the other way, with the temporary
  // folder going last.
  std::unique_ptr<db::EngineAccess> engine;
  test::ScriptedPrompter prompter;
  std::unique_ptr<ReportSession> session;
  std::unique_ptr<TfrmQdlMain> form;
  std::unique_ptr<ReportEngine> reports;
  // Not owned here: it becomes a child of the form, which deletes it.
  PreviewController* preview = nullptr;
  int step = 0;

  // Does nothing unless the folder is set, so ordinary runs do not depend on it. Pending events
  // are processed first, so the picture shows the finished layout.
  void Shot(const char* name) {
    const QByteArray folder = qgetenv("QDL_SCREENSHOT_DIR");
    if (folder.isEmpty())
      return;
    QApplication::processEvents();
    QWidget* shown =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : form.get();
    // Looks for a dialog that is open without being modal, which activeModalWidget does not
    // report. If several are visible, the last one in the list is drawn.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top != form.get() && top->inherits("QDialog"))
        shown = top;
    }
    // A dialog is a window of its own and is missing from the form's picture, so it is painted on
    // top, centred across and 60 pixels down. With a form 900 wide and a dialog 400 wide, its left
    // edge is at 450 - 200 = 250.
    QPixmap picture = form->grab();
    if (shown != form.get()) {
      QPainter painter(&picture);
      painter.drawPixmap(form->width() / 2 - shown->width() / 2, 60, shown->grab());
    }
    // The counter rises only when a picture is saved, and two digits keep the files sorted by
    // step: the first is 01-start.png.
    picture.save(
        QString::fromLocal8Bit(folder) +
        QStringLiteral("/%1-%2.png").arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(name)));
  }
  template <typename T>
  T* Find(QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    // Ends the whole run and names the control, so callers can use the result without a null
    // check.
    if (widget == nullptr)
      qFatal("no control named %s", name);
    return widget;
  }
  // Outline items are numbered from 1. The match is on the whole path, such as "CUSTOMER:State",
  // so a field name that occurs in both tables still finds the right one. An unknown field ends
  // the run.
  int FieldItem(const QString& alias, const QString& field) {
    const TablesOutline& outline = session->Tables();
    for (int n = 1; n <= outline.ItemCount(); ++n) {
      if (outline.FullPath(n) == alias + QLatin1Char(':') + field)
        return n;
    }
    qFatal("no field item");
  }
  // Stands in for a mouse drag. The drop receives only a point, so the field has to be selected in
  // the outline first; column and row must name a cell whose centre the view can give.
  void DropOnGrid(const char* grid, const QString& alias, const QString& field, int column,
                  int row) {
    OutlineMousePress(alias, field);
    auto* view = Find<StringGridView>(form.get(), grid);
    view->DropAt(*view->CellCentre(column, row));
  }
  void OutlineMousePress(const QString& alias, const QString& field) {
    session->Tables().Select(FieldItem(alias, field));
  }

 private Q_SLOTS:
  void initTestCase() {
    engine = test::SampleEngine(dir);
    session = std::make_unique<ReportSession>(*engine, prompter);
    form = std::make_unique<TfrmQdlMain>(*session);
    reports = std::make_unique<ReportEngine>(*session, ReportEnvironment{nullptr, 96});
    preview = new PreviewController(*form, *reports);
    preview->setParent(form.get());
    form->resize(900, 600);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    Shot("start");
  }

  void addTwoSampleTables() {
    TfrmQdlTable& dialog = form->AddTablesDialog();
    dialog.show();
    auto* database = Find<QComboBox>(&dialog, "cmbDatabase");
    QCOMPARE(database->itemText(0), QStringLiteral("DEMO"));
    database->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand.
    Q_EMIT database->activated(0);
    auto* tables = Find<QListWidget>(&dialog, "lstTables");
    QCOMPARE(tables->count(), 5);
    // The order counts: the checks below expect CUSTOMER as the first item and ORDERS as the last
    // table.
    for (const char* table : {"CUSTOMER.DB", "ORDERS.DBF"}) {
      tables->setCurrentItem(
          tables->findItems(QString::fromLatin1(table), Qt::MatchExactly).first());
      QTest::mouseClick(Find<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
    }
    Shot("add-tables");
    dialog.close();
    QCOMPARE(session->Tables().Text(1), QStringLiteral("CUSTOMER"));
    QCOMPARE(session->Tables().HiddenLine(0), QStringLiteral(":DEMO:CUSTOMER.DB"));
    QCOMPARE(session->Tables().Text(session->Tables().TableItems().back()),
             QStringLiteral("ORDERS"));
    QVERIFY(prompter.Messages().isEmpty());
  }

  void dragFieldsAndLinkThem() {
    // The columns chosen here fix the order of the SELECT list checked later: State, Company, then
    // AMOUNT.
    DropOnGrid("grdQuery", QStringLiteral("CUSTOMER"), QStringLiteral("State"), 1, 1);
    DropOnGrid("grdQuery", QStringLiteral("CUSTOMER"), QStringLiteral("Company"), 2, 1);
    DropOnGrid("grdQuery", QStringLiteral("ORDERS"), QStringLiteral("AMOUNT"), 3, 1);
    QCOMPARE(session->FieldGrid().Cell(3, FieldRow::Type), QStringLiteral("6"));
    Shot("fields");
    Find<QTabWidget>(form.get(), "tabMain")->setCurrentIndex(1);
    // Two drops on the same row make one link, with its sides in columns 1 and 3. It comes back in
    // the SQL as CUSTOMER.CustNo = ORDERS.CUSTNO.
    DropOnGrid("grdLink", QStringLiteral("CUSTOMER"), QStringLiteral("CustNo"), 1, 1);
    DropOnGrid("grdLink", QStringLiteral("ORDERS"), QStringLiteral("CUSTNO"), 3, 1);
    QCOMPARE(session->LinkGrid().Cell(1, 1), QStringLiteral("CUSTOMER.CustNo"));
    QCOMPARE(session->LinkGrid().Cell(3, 1), QStringLiteral("ORDERS.CUSTNO"));
    QVERIFY(prompter.Messages().isEmpty());  // Integer and Integer link
    Shot("links");
    Find<QTabWidget>(form.get(), "tabMain")->setCurrentIndex(0);
  }

  void setAFilterAndASum() {
    TfrmQdlEdit& editor = form->FieldEditor();
    // Makes the State column current before the editor opens. The two clicks on the next-field
    // button then lead to Company and AMOUNT, so starting elsewhere would put the settings on the
    // wrong fields.
    session->FieldGrid().SetCurrent(1, 5);
    editor.show();
    Find<QComboBox>(&editor, "cmbShow")->setCurrentIndex(1);  // Group
    Find<QComboBox>(&editor, "cmbSort")->setCurrentIndex(1);  // A-Z
    QTest::keyClicks(Find<QLineEdit>(&editor, "txtValue1"), QStringLiteral("CA"));
    Shot("field-editor");
    // Moving on keeps what was entered: OK is pressed only on the third field, yet the filter of
    // the first is checked below.
    QTest::mouseClick(Find<QToolButton>(&editor, "cmdNextField"), Qt::LeftButton);
    Find<QComboBox>(&editor, "cmbShow")->setCurrentIndex(1);  // Company: Group
    QTest::mouseClick(Find<QToolButton>(&editor, "cmdNextField"), Qt::LeftButton);
    auto* heading = Find<QLineEdit>(&editor, "txtHeading");
    // Typed keys are added to the text already there, so the old heading is removed first.
    heading->clear();
    QTest::keyClicks(heading, QStringLiteral("Total Amount"));
    Find<QComboBox>(&editor, "cmbShow")->setCurrentIndex(3);   // Sum
    Find<QComboBox>(&editor, "cmbTotal")->setCurrentIndex(1);  // Column
    QTest::mouseClick(Find<QPushButton>(&editor, "cmdOk"), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(session->FieldGrid().Cell(1, FieldRow::FilterSummary(1)),
             QStringLiteral("Equals 'CA'"));
    QCOMPARE(session->FieldGrid().Cell(3, FieldRow::Show), QStringLiteral("Sum"));
    Shot("settings");
  }

  void lookAtTheSql() {
    Find<QTabWidget>(form.get(), "tabMain")->setCurrentIndex(2);
    // Every clause traces back to an earlier step. The link and the filter on CA are joined in
    // WHERE, the two Group columns fill GROUP BY, the summed column stays out of it and carries
    // the typed heading, and A-Z on State gives ORDER BY.
    const QStringList expected = {"  SELECT CUSTOMER.State,",
                                  "         CUSTOMER.Company,",
                                  "         SUM(ORDERS.AMOUNT) ORDERS.\"Total Amount\"",
                                  "    FROM \":DEMO:CUSTOMER.DB\" CUSTOMER,",
                                  "         \":DEMO:ORDERS.DBF\" ORDERS",
                                  "   WHERE ((CUSTOMER.CustNo = ORDERS.CUSTNO)",
                                  "     AND (CUSTOMER.State = 'CA'))",
                                  "GROUP BY CUSTOMER.State,",
                                  "         CUSTOMER.Company",
                                  "ORDER BY CUSTOMER.State ASC"};
    QCOMPARE(session->SqlLines(), expected);
    QCOMPARE(Find<QPlainTextEdit>(form.get(), "memViewCode")->toPlainText(),
             expected.join(QLatin1Char('\n')));
    Shot("sql");
  }

  void previewTheReport() {
    Find<QTabWidget>(form.get(), "tabMain")->setCurrentIndex(3);
    // Checked without waiting, so switching to the preview tab has to open the query before it
    // returns.
    QVERIFY(engine->QueryIsOpen());
    QVERIFY(engine->RecordCount() > 0);
    // Column labels count from 0, so 2 is the third column, grid column 3.
    QCOMPARE(engine->ColumnLabel(2), QStringLiteral("Total Amount"));
    // The page text may arrive after the tab switch has returned, so this check keeps processing
    // events until it does.
    QTRY_VERIFY(
        Find<QLabel>(form.get(), "labPage")->text().startsWith(QStringLiteral("Page 1 of ")));
    QVERIFY(!preview->PageImage().isNull());
    QVERIFY(prompter.Messages().isEmpty());
    Shot("preview");
  }

  void changeTheTitleAndItsFont() {
    TfrmQdlFormat& format = form->FormatDialog();
    format.show();
    Find<QTabBar>(&format, "tabMain")->setCurrentIndex(1);
    auto* title = Find<QLineEdit>(&format, "txtTitle");
    title->clear();
    QTest::keyClicks(title, QStringLiteral("Sales in California"));
    FontChoice font;
    font.face = QStringLiteral("Liberation Serif");
    font.pointSize = 24;
    font.bold = true;
    // The answer has to be queued before the click, because the click is what asks for the font.
    prompter.AnswerFont(font);
    QTest::mouseClick(Find<QPushButton>(&format, "cmdTitle"), Qt::LeftButton);
    Shot("format");
    // Read before OK is clicked, so the wait below sees a new rendering and is not satisfied by
    // the one from the previous step.
    const int before = preview->RenderCount();
    QTest::mouseClick(Find<QPushButton>(&format, "cmdOk"), Qt::LeftButton);
    QTRY_VERIFY(preview->RenderCount() > before);
    // The font is stored as one text of size, face and style separated by backslashes; the bold
    // font chosen above gives 2 as its last part.
    QCOMPARE(session->Setting(SettingIndex::FontTitle), QStringLiteral("24\\Liberation Serif\\2"));
    Shot("preview-titled");
  }

  void saveAndOpenAgain() {
    const QString path = dir.File(QStringLiteral("CALIFORNIA.QDL"));
    prompter.AnswerFile(path);
    QTest::mouseClick(Find<QToolButton>(form.get(), "cmdSave"), Qt::LeftButton);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quendel: CALIFORNIA.QDL"));
    QTest::mouseClick(Find<QToolButton>(form.get(), "cmdNew"), Qt::LeftButton);
    // Shows that the session really was emptied, so the values checked after opening can only have
    // come from the file.
    QVERIFY(session->Tables().IsEmpty());
    prompter.AnswerFile(path);
    QTest::mouseClick(Find<QToolButton>(form.get(), "cmdOpen"), Qt::LeftButton);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quendel: CALIFORNIA.QDL"));
    QCOMPARE(session->Tables().ItemCount(), 17 + 1 + 15 + 1);
    QCOMPARE(session->FieldGrid().Cell(3, FieldRow::Header), QStringLiteral("Total Amount"));
    QCOMPARE(session->Setting(SettingIndex::Title), QStringLiteral("Sales in California"));
    // Filling the session from a file must not count as an edit.
    QCOMPARE(session->Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
    QVERIFY(prompter.Messages().isEmpty());
    Shot("opened");
  }

  void printToPdf() {
    // The report was loaded afresh in the step before, so the preview tab is opened again to have
    // its query open before printing.
    Find<QTabWidget>(form.get(), "tabMain")->setCurrentIndex(3);
    QVERIFY(engine->QueryIsOpen());
    const QString pdf = dir.File(QStringLiteral("CALIFORNIA.pdf"));
    QVERIFY(PrintReportToPdf(*session, pdf, 0, 0));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF"));
    QCOMPARE(session->Status(), QStringLiteral("Report Printed"));
    const QByteArray folder = qgetenv("QDL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      QFile::copy(pdf, QString::fromLocal8Bit(folder) + QStringLiteral("/report.pdf"));
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::WalkthroughTest)
#include "WalkthroughTest.moc"
