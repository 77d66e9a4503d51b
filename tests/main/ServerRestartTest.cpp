// A server restarted in the middle of a window session: the next Preview Report connects again and
// shows the rows, through the POSTGRES driver, psqlODBC and MariaDB's ODBC driver. The servers are
// restarted by the commands of QDL_TEST_POSTGRES_RESTART and QDL_TEST_MARIADB_RESTART.
#include "database/engine/EngineAccess.h"
#include "database/support/PgTestServer.h"
#include "definition/GridLayout.h"
#include "definition/TableOperations.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "reportsql/RegenerateSql.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <libpq-fe.h>

#include <memory>

namespace qdl {

namespace {

// The value of a "Key=value;" part of an ODBC connection string.
QString Part(const QString& text, const char* key) {
  // The value is everything after the first equals sign, so one that holds an equals sign itself
  // stays whole: a part "Key=a=b" gives "a=b". Keys are compared without regard to case, and the
  // first match wins.
  for (const QString& part : text.split(QLatin1Char(';'))) {
    if (part.section(QLatin1Char('='), 0, 0).compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
      return part.section(QLatin1Char('='), 1);
  }
  // A key that does not occur gives an empty string.
  return {};
}

// Takes the name of an environment variable, not the command itself, and runs the variable's value
// through sh, so the command may have arguments and shell syntax. Blocks for up to two minutes. A
// shell that does not start, a timeout and a nonzero exit code all count as failure.
bool Restart(const char* variable) {
  QProcess process;
  process.start(QStringLiteral("sh"), {QStringLiteral("-c"), qEnvironmentVariable(variable)});
  return process.waitForFinished(120000) && process.exitCode() == 0;
}

}  // namespace

class ServerRestartTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A skip in here skips the test rows too, but cleanupTestCase still runs and has to cope with
  // members that were never filled.
  void initTestCase() {
    for (const char* variable :
         {"QDL_TEST_POSTGRES", "QDL_TEST_POSTGRES_READER", "QDL_TEST_POSTGRES_RESTART",
          "QDL_TEST_MARIADB", "QDL_TEST_MARIADB_READER", "QDL_TEST_MARIADB_RESTART"}) {
      if (qEnvironmentVariableIsEmpty(variable))
        QSKIP("the test servers are not there (scripts/quendel-dev test)");
    }
    pg_ = std::make_unique<test::PgTestDatabase>();
    pg_->Admin().Execute(QStringLiteral("CREATE TABLE items (id integer)"));
    pg_->Admin().Execute(
        QStringLiteral("INSERT INTO items SELECT i FROM generate_series(1, 10) AS s(i)"));
    const QString maria = qEnvironmentVariable("QDL_TEST_MARIADB");
    // The random number, 0 to 999999, keeps runs that share one server from meeting in the same
    // database.
    mariaDb_ = QStringLiteral("qdl_restart_%1").arg(QRandomGenerator::global()->bounded(1000000));
    // One arg() call fills in every %1, so the database, the table and its ten rows all get the
    // same name.
    Maria(QStringLiteral("CREATE DATABASE %1; CREATE TABLE %1.items (id integer); "
                         "INSERT INTO %1.items VALUES (1),(2),(3),(4),(5),(6),(7),(8),(9),(10)")
              .arg(mariaDb_));
    // PSQLODBC leads to the same database as pg_, only through ODBC, so its rows are the ten
    // inserted above. The values go into each arg() call together, so a percent sign in one of
    // them is not taken for a further placeholder.
    const QString reader = qEnvironmentVariable("QDL_TEST_POSTGRES_READER");
    const QString config =
        pg_->AliasLines(QStringLiteral("PG")) +
        QStringLiteral(
            "\n[Alias PSQLODBC]\nDriver=ODBC\nConnectionString=Driver={PostgreSQL "
            "Unicode};Servername=127.0.0.1;Port=%1;Username=%2;Database=%3\n")
            .arg(Conninfo(reader, "port"), Conninfo(reader, "user"), pg_->Name()) +
        QStringLiteral(
            "\n[Alias MARIA]\nDriver=ODBC\nConnectionString=Driver={MariaDB "
            "Unicode};%1;Database=%2\n")
            .arg(qEnvironmentVariable("QDL_TEST_MARIADB_READER"), mariaDb_);
    access_ =
        db::EngineAccess::FromConfigFile(dir_.Write(QStringLiteral("engine.ini"), config.toUtf8()));
  }

  // Each row pairs an alias of engine.ini with the name of the variable that holds its server's
  // restart command. Two rows restart the same PostgreSQL server.
  void theNextPreviewAfterARestartWorks_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("restart");
    QTest::newRow("POSTGRES") << "PG"
                              << "QDL_TEST_POSTGRES_RESTART";
    QTest::newRow("psqlODBC") << "PSQLODBC"
                              << "QDL_TEST_POSTGRES_RESTART";
    QTest::newRow("MariaDB ODBC") << "MARIA"
                                  << "QDL_TEST_MARIADB_RESTART";
  }

  // Runs once per row, with a new session and window but the one access_ of the class. The first
  // preview makes sure that the alias worked before its server goes down; the second has to
  // succeed without any message box.
  void theNextPreviewAfterARestartWorks() {
    QFETCH(QString, alias);
    QFETCH(QString, restart);
    QtPrompter prompter;
    ReportSession session(*access_, prompter);
    TfrmQdlMain window(session);
    prompter.SetParentWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList boxes;
    // A modal message box runs its own event loop inside trigger(), and this timer keeps firing
    // there. Every 20 ms it notes the text of an open box and closes it with Return, so an
    // unexpected error fails the checks on boxes instead of blocking the test.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.append(box->text());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    answer.start(20);
    QVERIFY(AddTable(session, alias, QStringLiteral("items"), QString()));
    StringGrid& fields = session.FieldGrid();
    fields.SetCell(1, FieldRow::Header, QStringLiteral("Id"));
    fields.SetCell(1, FieldRow::Table, QStringLiteral("items"));
    fields.SetCell(1, FieldRow::Field, QStringLiteral("id"));
    fields.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
    fields.SetCell(1, FieldRow::Location, QStringLiteral(":%1:items").arg(alias));
    fields.SetCell(1, FieldRow::Type, QStringLiteral("3"));
    RegenerateSql(session, false);
    const auto preview = [&] {
      window.findChild<QAction*>(QStringLiteral("mnuViewPreview"))->trigger();
      // Leaves the timer several turns to catch a box that opens only after trigger() has
      // returned.
      QTest::qWait(100);
    };
    preview();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    QCOMPARE(access_->RecordCount(), 10);

    window.findChild<QAction*>(QStringLiteral("mnuViewDefine"))->trigger();
    // The converted variable name is a temporary that lives until the end of this statement, which
    // covers the whole call.
    QVERIFY(Restart(qPrintable(restart)));
    // Another heading: the statement is new and runs on the server.
    fields.SetCell(1, FieldRow::Header, QStringLiteral("Number"));
    RegenerateSql(session, false);
    preview();
    answer.stop();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    QVERIFY(access_->QueryIsOpen());
    QCOMPARE(access_->RecordCount(), 10);
    // The new heading shows that the open result belongs to the second preview; one left from the
    // first would still say "Id".
    QCOMPARE(access_->ColumnLabel(0), QStringLiteral("Number"));
  }

  void cleanupTestCase() {
    // The engine goes first, so that its connections are not in the way when the databases they
    // use are given up.
    access_.reset();
    // Empty when initTestCase skipped before choosing a name; then there is nothing to drop.
    if (!mariaDb_.isEmpty())
      Maria(QStringLiteral("DROP DATABASE %1").arg(mariaDb_));
    pg_.reset();
  }

 private:
  void Maria(const QString& sql) {
    const QString maria = qEnvironmentVariable("QDL_TEST_MARIADB");
    QProcess process;
    // The client accepts --no-defaults only as its first argument; it keeps option files on the
    // machine from changing the connection. The text after -e may hold several statements
    // separated by semicolons.
    process.start(QStringLiteral("mariadb"),
                  {QStringLiteral("--no-defaults"), QStringLiteral("-h"), Part(maria, "Server"),
                   QStringLiteral("-P"), Part(maria, "Port"), QStringLiteral("-u"),
                   Part(maria, "User"), QStringLiteral("-e"), sql});
    process.waitForFinished(30000);
  }

  // Lets libpq take the connection string apart, so quoting and spacing follow its own rules. A
  // key that the string does not set has a null val and gives an empty result.
  static QString Conninfo(const QString& conninfo, const char* key) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    QString value;
    // The array ends with an entry whose keyword is null. If the string cannot be parsed, options
    // itself is null and the loop does not run.
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
      if (option->val && qstrcmp(option->keyword, key) == 0)
        value = QString::fromUtf8(option->val);
    }
    // The value was copied into a QString above, so the array can go. Both release calls accept
    // null.
    PQconninfoFree(options);
    PQfreemem(error);
    return value;
  }

  // Holds engine.ini. As the first member it is destroyed last, after the engine that was set up
  // from it.
  test::TempDir dir_;
  std::unique_ptr<test::PgTestDatabase> pg_;
  QString mariaDb_;
  std::unique_ptr<db::EngineAccess> access_;
};

}  // namespace qdl

QTEST_MAIN(qdl::ServerRestartTest)
#include "ServerRestartTest.moc"
