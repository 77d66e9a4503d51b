#include "database/support/EngineFixture.h"
#include "database/support/TestTables.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace qdl {

// A long query started from the window: the window keeps painting and shows how far the
// reading is, Escape stops it, and the report is left as it was.
class QueryCancelWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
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
