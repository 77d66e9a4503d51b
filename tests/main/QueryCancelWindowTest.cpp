// Tests of long queries and exports started from the window, and their cancel.
#include "database/support/EngineFixture.h"
#include "database/support/TestTables.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "output/DataExport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace qdl {

// A long query or export started from the window: the window keeps painting and shows how far
// the work is, Escape or a click on the Cancel button stops it, and the report is left as it was.
class QueryCancelWindowTest : public QObject {
  Q_OBJECT

  // A window over an engine with C:\DATA\BIG.DB of 30,000 numbers.
  struct Window {
    // Declaration order matters: the session takes the fixture's access and the prompter, and the
    // window takes the session. Members are destroyed in reverse, so each user goes before what it
    // uses.
    test::EngineFixture fixture;
    QtPrompter prompter;
    ReportSession session{fixture.Access(), prompter};
    TfrmQdlMain window{session};
    QLabel* label = nullptr;
    QPushButton* cancel = nullptr;

    Window() {
      std::vector<test::Row> rows;
      // The values 0 to 29999 are distinct, so a self-join on A.N < B.N counts 30000 * 29999 / 2 =
      // 449,985,000 pairs. That is what makes the query slow enough to be stopped halfway.
      for (int i = 0; i < 30000; ++i)
        rows.push_back({db::Value(std::int64_t{i})});
      test::WriteTable(fixture.Dir().File(QStringLiteral("DATA/BIG.DB")),
                       {test::MakeField(QStringLiteral("N"), db::TypeCode::Integer)}, rows);
      prompter.SetParentWindow(&window);
      prompter.SetCancelButton(window.CancelButton());
      label = window.findChild<QLabel*>(QStringLiteral("labPage"));
      cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    }
    // Returns a bool instead of verifying here, because QVERIFY leaves only the function it stands
    // in; the calling slot has to do the check for the test to end.
    bool Show() {
      window.show();
      if (!QTest::qWaitForWindowExposed(&window))
        return false;
      window.activateWindow();
      return QTest::qWaitForWindowActive(&window);
    }
    // A real click through the window on the Cancel button.
    void ClickCancel() {
      // The click goes to the native window, so Qt itself looks up the widget under the point. The
      // position must therefore be in window coordinates, which is why the button's centre is
      // mapped.
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                        cancel->mapTo(&window, cancel->rect().center()));
    }
  };

 private Q_SLOTS:
  void theCancelButtonStopsALongQuery() {
    Window w;
    QVERIFY(w.Show());
    QVERIFY(!w.cancel->isVisible());
    const QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM \"C:\\DATA\\BIG.DB\" A, \"C:\\DATA\\BIG.DB\" B WHERE A.N < B.N");
    w.session.SetSqlFromEditor(sql);
    bool shownWhileRunning = false;
    auto* tabs = w.window.findChild<QTabWidget*>(QStringLiteral("tabMain"));
    int tabWhileRunning = -1;
    // Armed before trigger(), which does not return until the query has ended. The lambda runs
    // when events are next processed, so it can capture the locals by reference while this
    // function is still blocked.
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
      // The delay lets the query get under way after the box closes. This timer can fire only
      // because events are processed while the query runs.
      QTimer::singleShot(400, [&] {
        shownWhileRunning = w.cancel->isVisible();
        // A click elsewhere waits with the rest of the input: the view stays.
        tabWhileRunning = tabs->currentIndex();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&w.window, bar->tabRect(0).center()));
        // Gives the click on the first tab time to take effect if it were going to; comparing at
        // once could pass merely because nothing had been handled yet.
        QTest::qWait(100);
        QCOMPARE(tabs->currentIndex(), tabWhileRunning);
        w.ClickCancel();
      });
    });
    // Times the whole blocking trigger() call, including the box, the 400 ms delay and the 100 ms
    // wait, so the limit of 5000 ms leaves ample room for a stopped query.
    QElapsedTimer clock;
    clock.start();
    w.window.findChild<QAction*>(QStringLiteral("mnuViewPreview"))->trigger();
    QVERIFY2(clock.elapsed() < 5000, "the query was not stopped");
    QVERIFY(shownWhileRunning);
    QVERIFY(!w.cancel->isVisible());
    QCOMPARE(w.label->text(), QStringLiteral("Query Canceled"));
    QVERIFY(!w.fixture.Access().QueryIsOpen());
    QCOMPARE(w.session.SqlLines(), QStringList{sql});
  }

  // Escape or the button, pressed when the first records are written, stops the export; the
  // earlier file of the name stays as it was and nothing else is left in the folder.
  void escapeOrTheCancelButtonStopsAnExport() {
    // Each output format is paired with one way of stopping: the CSV export gets Escape and the DB
    // export gets the click.
    const struct {
      const char* file;
      bool click;
    } cases[] = {{"OUT.CSV", false}, {"OUT.DB", true}};
    for (const auto& c : cases) {
      const QString file = QString::fromLatin1(c.file);
      Window w;
      QVERIFY(w.Show());
      // The query is opened directly on the engine, so no message box needs answering before the
      // export starts.
      w.fixture.Access().SetQueryText({QStringLiteral("SELECT N FROM \"C:\\DATA\\BIG.DB\"")});
      w.fixture.Access().OpenQuery();
      const QString target = w.fixture.Dir().File(QStringLiteral("DATA/") + file);
      {
        // The inner block closes the file, so its text is on disk before the folder is listed and
        // the export begins.
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
      }
      // Taken after the earlier file exists, so the comparison at the end catches both a lost
      // target and a leftover extra file.
      const QStringList before = QDir(w.fixture.DataDir()).entryList(QDir::Files);
      QStringList statuses;
      bool shownWhileRunning = false;
      bool stopped = false;
      connect(&w.session, &ReportSession::StatusChanged, this, [&] {
        statuses.append(w.session.Status());
        // The input is sent once, at the first status beginning with "Exporting"; later statuses
        // are still recorded for the progress check.
        if (stopped || !w.session.Status().startsWith(QStringLiteral("Exporting")))
          return;
        stopped = true;
        shownWhileRunning = w.cancel->isVisible();
        if (c.click)
          w.ClickCancel();
        else
          QTest::keyClick(w.window.windowHandle(), Qt::Key_Escape);
      });
      QVERIFY(!ExportQueryResultTo(w.session, QStringLiteral("C:\\DATA\\") + file));
      QVERIFY(shownWhileRunning);
      QVERIFY(!w.cancel->isVisible());
      QVERIFY(statuses.contains(QStringLiteral("Exporting %1: 4096 of 30000").arg(file)));
      QCOMPARE(w.label->text(), QStringLiteral("Export Canceled"));
      QFile earlier(target);
      QVERIFY(earlier.open(QIODevice::ReadOnly));
      QCOMPARE(earlier.readAll(), QByteArray("earlier"));
      QCOMPARE(QDir(w.fixture.DataDir()).entryList(QDir::Files), before);
      // Unlike a canceled query, a canceled export leaves the query it was reading open.
      QVERIFY(w.fixture.Access().QueryIsOpen());
      QVERIFY(QApplication::overrideCursor() == nullptr);
    }
  }

  // Builds its objects by hand and never gives the prompter a cancel button, so Escape has to work
  // without one.
  void escapeStopsALongQuery() {
    test::EngineFixture fixture;
    std::vector<test::Row> rows;
    for (int i = 0; i < 30000; ++i)
      rows.push_back({db::Value(std::int64_t{i})});
    test::WriteTable(fixture.Dir().File(QStringLiteral("DATA/BIG.DB")),
                     {test::MakeField(QStringLiteral("N"), db::TypeCode::Integer)}, rows);
    QtPrompter prompter;
    ReportSession session(fixture.Access(), prompter);
    TfrmQdlMain window(session);
    prompter.SetParentWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A hand-written statement that runs for many seconds.
    const QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM \"C:\\DATA\\BIG.DB\" A, \"C:\\DATA\\BIG.DB\" B WHERE A.N < B.N");
    session.SetSqlFromEditor(sql);

    QStringList statuses;
    connect(&session, &ReportSession::StatusChanged, this,
            [&] { statuses.append(session.Status()); });
    int progressShown = 0;
    auto* label = window.findChild<QLabel*>(QStringLiteral("labPage"));
    // Enter keeps the hand-written text (No); then Escape, pressed while the query runs.
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
      QTimer::singleShot(400, [&] {
        // Counted just before Escape is sent, so a value above zero proves that progress was
        // reported during the run and not only at its end.
        progressShown = statuses.count(QStringLiteral("Searching..."));
        label->update();
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
      });
    });
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction*>(QStringLiteral("mnuViewPreview"))->trigger();
    QVERIFY2(clock.elapsed() < 5000, "the query was not stopped");
    QVERIFY(progressShown > 0);
    QCOMPARE(session.Status(), QStringLiteral("Query Canceled"));
    QCOMPARE(label->text(), QStringLiteral("Query Canceled"));
    QVERIFY(!fixture.Access().QueryIsOpen());
    QCOMPARE(session.SqlLines(), QStringList{sql});
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::QueryCancelWindowTest)
#include "QueryCancelWindowTest.moc"
