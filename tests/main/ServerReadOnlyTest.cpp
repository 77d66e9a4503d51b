// Text that would change a server's data, typed into the SQL view or carried by a report file,
// gets the server's refusal and leaves the data as it was. Against the test server of
// QDL_TEST_POSTGRES.
#include "database/support/EngineFixture.h"
#include "database/support/PgTestServer.h"
#include "definition/GridLayout.h"
#include "definition/TableOperations.h"
#include "main/BatchCommands.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "reportsql/RegenerateSql.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

namespace qdl {

using test::ReadAll;

class ServerReadOnlyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (!test::PgTestDatabase::Available())
      QSKIP(test::NoPostgresServer);
    server_ = std::make_unique<test::PgTestDatabase>();
    server_->Admin().Execute(QStringLiteral("CREATE TABLE plain (id integer)"));
    server_->Admin().Execute(
        QStringLiteral("INSERT INTO plain SELECT i FROM generate_series(1, 50) AS s(i)"));
    server_->Admin().Execute(QStringLiteral("CREATE SEQUENCE counter"));
  }

  // The window: a hand-written DELETE in the SQL view, run by Preview Report.
  void theSqlViewCannotChangeTheData() {
    test::EngineFixture fixture(server_->AliasLines(QStringLiteral("SERVER")));
    QtPrompter prompter;
    ReportSession session(fixture.Access(), prompter);
    TfrmQdlMain window(session);
    prompter.SetParentWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(AddTable(session, QStringLiteral("SERVER"), QStringLiteral("plain"), QString()));
    // A generated statement first, as the user sees it, then overwritten by hand.
    StringGrid& fields = session.FieldGrid();
    fields.SetCell(1, FieldRow::Header, QStringLiteral("Id"));
    fields.SetCell(1, FieldRow::Table, QStringLiteral("plain"));
    fields.SetCell(1, FieldRow::Field, QStringLiteral("id"));
    fields.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
    fields.SetCell(1, FieldRow::Location, QStringLiteral(":SERVER:plain"));
    fields.SetCell(1, FieldRow::Type, QStringLiteral("3"));
    RegenerateSql(session, false);
    QVERIFY(session.SqlLines().join(QLatin1Char(' ')).contains(QStringLiteral("FROM plain")));
    session.SetSqlFromEditor(QStringLiteral("DELETE FROM plain"));

    QStringList boxes;
    // Keeps the hand-written text (No, the default), then reads and closes the error box.
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        QTimer::singleShot(20, answer);
        return;
      }
      boxes.append(box->text());
      QTest::keyClick(box, Qt::Key_Return);
      if (boxes.size() < 2)
        QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(0, answer);
    window.findChild<QAction*>(QStringLiteral("mnuViewPreview"))->trigger();
    QTRY_COMPARE(boxes.size(), 2);
    QVERIFY2(boxes.last().contains(QStringLiteral("read-only transaction")),
             qPrintable(boxes.last()));
    QCOMPARE(Count(QStringLiteral("SELECT count(*) FROM plain")), QStringLiteral("50"));
  }

  // A report file from someone else: a custom expression that writes (nextval) through --pdf.
  void aReportFileCannotChangeTheData() {
    test::EngineFixture fixture(server_->AliasLines(QStringLiteral("SERVER")));
    test::TempDir dir;
    const QByteArray report =
        "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n"
        "[TABLES]\r\n:SERVER:plain~plain\r\n[FILTERS]\r\n"
        "N~~nextval('counter')~Show~None~~~~~~~~0~10~~~~~~Left~None~\r\n"
        "Id~plain~id~Show~None~~~~~~~:SERVER:plain~3~10~~~~~~Left~None~\r\n[LINKS]\r\n";
    const QString path = dir.Write(QStringLiteral("R.QDL"), report);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    QCOMPARE(PrintReportSql(fixture.Access(), path, out, err), 0);
    QVERIFY2(ReadAll(out).contains(QStringLiteral("nextval('counter')")), qPrintable(ReadAll(out)));
    QCOMPARE(PrintReportPdf(fixture.Access(), path, dir.File(QStringLiteral("OUT.pdf")), 0, 0, err),
             1);
    QVERIFY2(ReadAll(err).contains(QStringLiteral("read-only transaction")),
             qPrintable(ReadAll(err)));
    QCOMPARE(Count(QStringLiteral("SELECT last_value || '/' || is_called FROM counter")),
             QStringLiteral("1/false"));
    std::fclose(out);
    std::fclose(err);
  }

  void cleanupTestCase() { server_.reset(); }

 private:
  QString Count(const QString& sql) {
    const db::PgResultPtr result = server_->Admin().Execute(sql);
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
  }

  std::unique_ptr<test::PgTestDatabase> server_;
};

}  // namespace qdl

QTEST_MAIN(qdl::ServerReadOnlyTest)
#include "ServerReadOnlyTest.moc"
