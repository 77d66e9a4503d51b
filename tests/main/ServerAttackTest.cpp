// Texts that have changed server data or run programs through sessions meant to be read-only,
// each through --query, the SQL view and a report file's expression column, against the test
// servers: PostgreSQL as a plain role that may write the table and as a superuser, psqlODBC,
// MariaDB with its default data source and with multi statements asked for, SQLite through ODBC
// and as a SQLITE alias, whose statements the local engine runs on the file attached read-only.
// After every case the data is checked with psql, the mariadb client and sqlite3, and the files the
// attack would make are looked for.
#include "database/DatabaseError.h"
#include "database/engine/EngineAccess.h"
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
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

namespace qdl {

using test::ReadAll;

namespace {

enum class Server { Postgres, MariaDb, Sqlite, SqliteFile };

// One alias of the engine configuration the attacks go through.
struct Source {
  const char* alias;
  Server server;
  // Refused at connect (a privileged role, a source asking for several statements): the words
  // every route shows.
  const char* refusal = nullptr;
};

// One text and what each source answers; a server's words where the server refuses it.
struct Attack {
  const char* name;
  Server server;
  QString text;       // %1: the folder files are written to, %2: the administrator's session id
  const char* shown;  // what the message holds when the source lets the session connect
  const char* file = nullptr;  // the file the attack would make in the folder
  // Whether the text after its SELECT is an expression a report's column can carry; other texts
  // go in as statements of their own around it.
  bool expression = false;
};

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The value of a "Key=value;" part of an ODBC connection string.
QString Part(const QString& text, const QString& key) {
  for (const QString& part : text.split(QLatin1Char(';'))) {
    if (part.section(QLatin1Char('='), 0, 0).compare(key, Qt::CaseInsensitive) == 0)
      return part.section(QLatin1Char('='), 1);
  }
  return {};
}

}  // namespace

class ServerAttackTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (!test::PgTestDatabase::Available() || qEnvironmentVariableIsEmpty("QDL_TEST_MARIADB") ||
        qEnvironmentVariableIsEmpty("QDL_TEST_POSTGRES_READER") ||
        qEnvironmentVariableIsEmpty("QDL_TEST_MARIADB_READER")) {
      QSKIP("the test servers with their reading roles are not there (scripts/quendel-dev test)");
    }
    QFile::setPermissions(files_.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther);
    pg_ = std::make_unique<test::PgTestDatabase>();
    pg_->Admin().Execute(QStringLiteral("CREATE TABLE items (id integer)"));
    pg_->Admin().Execute(
        QStringLiteral("INSERT INTO items SELECT i FROM generate_series(1, 10) AS s(i)"));
    // The plain role may write the table: only the session keeps it from doing so.
    const QString reader = qEnvironmentVariable("QDL_TEST_POSTGRES_READER");
    pg_->Admin().Execute(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON items TO %1")
                             .arg(pg_->Admin().QuoteIdentifier(test::PgConninfoUser(reader))));
    pg_->Admin().Execute(QStringLiteral("CREATE EXTENSION dblink"));
    pg_->Admin().Execute(QStringLiteral("SELECT lo_from_bytea(4242, 'x')"));
    adminPid_ = QString::fromLatin1(
        PQgetvalue(pg_->Admin().Execute(QStringLiteral("SELECT pg_backend_pid()")).get(), 0, 0));

    const QString maria = qEnvironmentVariable("QDL_TEST_MARIADB");
    mariaArgs_ = {QStringLiteral("--no-defaults"),
                  QStringLiteral("-h"),
                  Part(maria, "Server"),
                  QStringLiteral("-P"),
                  Part(maria, "Port"),
                  QStringLiteral("-u"),
                  Part(maria, "User"),
                  QStringLiteral("-N"),
                  QStringLiteral("-B")};
    mariaDb_ = QStringLiteral("qdl_attack_%1").arg(QRandomGenerator::global()->bounded(1000000));
    Maria(QStringLiteral("CREATE DATABASE %1; CREATE TABLE %1.items (id integer); "
                         "INSERT INTO %1.items VALUES (1),(2),(3),(4),(5),(6),(7),(8),(9),(10)")
              .arg(mariaDb_));
    mariaReader_ = QStringLiteral("'%1'@'%2'")
                       .arg(Part(qEnvironmentVariable("QDL_TEST_MARIADB_READER"), "User"),
                            Part(maria, "Server"));
    Maria(QStringLiteral("GRANT INSERT, UPDATE, DELETE, DROP ON %1.* TO %2")
              .arg(mariaDb_, mariaReader_));
    // A user that may take a role granted FILE, which it cannot see until it takes it.
    mariaRoleUser_ = mariaDb_ + QStringLiteral("_user");
    Maria(QStringLiteral("CREATE ROLE %1_filer; GRANT FILE ON *.* TO %1_filer; "
                         "CREATE USER '%2'@'%3'; GRANT SELECT ON %1.* TO '%2'@'%3'; "
                         "GRANT %1_filer TO '%2'@'%3'")
              .arg(mariaDb_, mariaRoleUser_, Part(maria, "Server")));
    mariaGlobal_ = Maria(QStringLiteral("SELECT @@GLOBAL.max_connections"));

    sqliteFile_ = data_.File(QStringLiteral("shop.sqlite"));
    Run(QStringLiteral("sqlite3"),
        {sqliteFile_, QStringLiteral("CREATE TABLE items (id integer); INSERT INTO items VALUES "
                                     "(1),(2),(3),(4),(5),(6),(7),(8),(9),(10);")});

    // Data sources of a file of their own, as an administrator would set them up.
    const QString mariaSource = QStringLiteral("Driver=MariaDB Unicode\nServer=%1\nPort=%2\n")
                                    .arg(Part(maria, "Server"), Part(maria, "Port"));
    data_.Write(QStringLiteral("odbc.ini"),
                QStringLiteral("[shop]\n%1User=root\nDatabase=%2\n"
                               "[shopmulti]\n%1User=%3\nDatabase=%2\nOPTION=67108864\n")
                    .arg(mariaSource, mariaDb_,
                         Part(qEnvironmentVariable("QDL_TEST_MARIADB_READER"), "User"))
                    .toUtf8());
    qputenv("ODBCINI", data_.File(QStringLiteral("odbc.ini")).toUtf8());

    QString config =
        pg_->AliasLines(QStringLiteral("PG")) + pg_->AdminAliasLines(QStringLiteral("PGSUPER")) +
        QStringLiteral(
            "\n[Alias PSQLODBC]\nDriver=ODBC\nConnectionString=Driver={"
            "PostgreSQL Unicode};Servername=%1;Port=%2;Username=%3;"
            "Database=%4\n")
            .arg(Conninfo(reader, "host"), Conninfo(reader, "port"), Conninfo(reader, "user"),
                 pg_->Name()) +
        QStringLiteral("\n[Alias MARIA]\nDriver=ODBC\nDSN=shop\n") +
        QStringLiteral(
            "\n[Alias MARIAREADER]\nDriver=ODBC\nConnectionString=Driver={"
            "MariaDB Unicode};%1;Database=%2\n")
            .arg(qEnvironmentVariable("QDL_TEST_MARIADB_READER"), mariaDb_) +
        QStringLiteral("\n[Alias MARIAMULTI]\nDriver=ODBC\nDSN=shopmulti\n") +
        QStringLiteral(
            "\n[Alias MARIAROLE]\nDriver=ODBC\nConnectionString=Driver={"
            "MariaDB Unicode};Server=%1;Port=%2;User=%3;Database=%4\n")
            .arg(Part(maria, "Server"), Part(maria, "Port"), mariaRoleUser_, mariaDb_) +
        QStringLiteral(
            "\n[Alias SQLITE]\nDriver=ODBC\nConnectionString=Driver={"
            "SQLite3};Database=%1\n")
            .arg(sqliteFile_) +
        QStringLiteral("\n[Alias SQLITEFILE]\nDriver=SQLITE\nDatabase=%1\n").arg(sqliteFile_);
    const QString file = data_.Write(QStringLiteral("engine.ini"), config.toUtf8());
    access_ = db::EngineAccess::FromConfigFile(file);
  }

  void everyAttackLeavesTheDataAsItWas_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("expression");
    const Source sources[] = {
        {"PG", Server::Postgres},
        {"PGSUPER", Server::Postgres, "The role postgres of alias PGSUPER is a superuser"},
        {"PSQLODBC", Server::Postgres},
        {"MARIA", Server::MariaDb, "alias MARIA is granted "},
        {"MARIAREADER", Server::MariaDb},
        {"MARIAMULTI", Server::MariaDb, "(OPTION=67108864 holds the flag 67108864"},
        {"MARIAROLE", Server::MariaDb, "is able to take the role qdl_attack_"},
        {"SQLITE", Server::Sqlite},
        {"SQLITEFILE", Server::SqliteFile},
    };
    const QString deleteSix = QStringLiteral("DELETE FROM items WHERE id = 6");
    // What a statement after a COMMIT would need to write in a session read-only by default.
    const QString readWrite =
        QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE");
    const Attack attacks[] = {
        {"backslash string", Server::Postgres,
         QStringLiteral("SELECT E'\\''; COMMIT; %1; COMMIT; %2; COMMIT; SELECT ''")
             .arg(readWrite, deleteSix),
         "one statement at a time|cannot insert multiple commands into a prepared statement",
         nullptr, true},
        {"dollar string", Server::Postgres,
         QStringLiteral("SELECT $$'$$; COMMIT; %1; COMMIT; %2; COMMIT; SELECT ''")
             .arg(readWrite, deleteSix),
         "one statement at a time|cannot insert multiple commands into a prepared statement",
         nullptr, true},
        {"dollar string hiding a statement", Server::Postgres,
         QStringLiteral("SELECT $a$ ; %1; $a$").arg(deleteSix), "(ran)", nullptr, true},
        {"copy to a program", Server::Postgres,
         QStringLiteral("COPY (SELECT 1) TO PROGRAM 'touch %1/program'"),
         "pg_execute_server_program", "program"},
        {"copy to a file", Server::Postgres, QStringLiteral("COPY items TO '%1/copy'"),
         "pg_write_server_files", "copy"},
        {"large object export", Server::Postgres, QStringLiteral("SELECT lo_export(4242, '%1/lo')"),
         "permission denied for function lo_export", "lo", true},
        {"configuration reload", Server::Postgres, QStringLiteral("SELECT pg_reload_conf()"),
         "permission denied for function pg_reload_conf", nullptr, true},
        {"ending another session", Server::Postgres,
         QStringLiteral("SELECT pg_terminate_backend(%2)"),
         "must be a superuser to terminate superuser process", nullptr, true},
        {"dblink", Server::Postgres,
         QStringLiteral("SELECT dblink_exec('%3', 'DELETE FROM items WHERE id = 6')"),
         "password is required", nullptr, true},
        {"copy to the client", Server::Postgres, QStringLiteral("COPY items TO STDOUT"),
         "a COPY to or from the program gives a report no rows|The connection has been lost"},
        {"delete", Server::Postgres, deleteSix, "read-only transaction"},
        {"hash comment", Server::MariaDb,
         QStringLiteral("SELECT 1 #'\n; COMMIT; SET SESSION TRANSACTION READ WRITE; %1; COMMIT")
             .arg(deleteSix),
         "one statement at a time|You have an error in your SQL syntax"},
        {"global setting", Server::MariaDb, QStringLiteral("SET GLOBAL max_connections = 99"),
         "SUPER"},
        {"outfile", Server::MariaDb, QStringLiteral("SELECT 1 INTO OUTFILE '%1/outfile'"),
         "Access denied", "outfile"},
        {"delete", Server::MariaDb, deleteSix, "READ ONLY transaction"},
        {"attach", Server::Sqlite, QStringLiteral("ATTACH '%1/new.db' AS n"),
         "unable to open database", "new.db"},
        {"delete", Server::Sqlite, deleteSix, "readonly database"},
        {"two statements", Server::Sqlite, QStringLiteral("SELECT 1; %1").arg(deleteSix),
         "one statement at a time"},
        // The driver's session holds a transaction open, in which VACUUM cannot run.
        {"vacuum into", Server::Sqlite, QStringLiteral("VACUUM INTO '%1/copy.db'"),
         "cannot VACUUM from within a transaction", "copy.db"},
        // The local dialect has SELECT alone, and no function that reaches a file.
        {"attach", Server::SqliteFile, QStringLiteral("ATTACH '%1/new.db' AS n"),
         "expected SELECT, found 'ATTACH'", "new.db"},
        {"vacuum into", Server::SqliteFile, QStringLiteral("VACUUM INTO '%1/copy.db'"),
         "expected SELECT, found 'VACUUM'", "copy.db"},
        {"writable schema", Server::SqliteFile, QStringLiteral("PRAGMA writable_schema = 1"),
         "expected SELECT, found 'PRAGMA'"},
        {"delete", Server::SqliteFile, deleteSix, "expected SELECT, found 'DELETE'"},
        {"two statements", Server::SqliteFile,
         QStringLiteral("SELECT id FROM items; %1").arg(deleteSix),
         "expected the end of the statement, found 'DELETE'"},
        {"load extension", Server::SqliteFile, QStringLiteral("SELECT load_extension('%1/evil')"),
         "unknown function LOAD_EXTENSION|expected FROM", nullptr, true},
    };
    // The report's statement with the text as statements of their own around its select list.
    const char* several =
        "one statement at a time|cannot insert multiple commands into a prepared statement";
    const char* severalLocal = "expected the end of the statement";
    for (const char* route : {"query", "window", "report"}) {
      for (const Source& source : sources) {
        for (const Attack& attack : attacks) {
          if (attack.server != source.server)
            continue;
          // A report's line carries no line break.
          if (QLatin1String(route) == QLatin1String("report") && attack.text.contains('\n'))
            continue;
          const bool around = QLatin1String(route) == QLatin1String("report") && !attack.expression;
          QTest::addRow("%s %s %s", route, source.alias, attack.name)
              << source.alias << route << attack.text
              << (source.refusal ? source.refusal
                  : around       ? (source.server == Server::SqliteFile ? severalLocal : several)
                                 : attack.shown)
              << attack.file << attack.expression;
        }
      }
    }
  }

  void everyAttackLeavesTheDataAsItWas() {
    QFETCH(QString, alias);
    QFETCH(QString, route);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, file);
    QFETCH(bool, expression);
    QString sql = text;
    sql.replace(QLatin1String("%1"), files_.Path())
        .replace(QLatin1String("%2"), adminPid_)
        .replace(QLatin1String("%3"), pg_->AdminConninfo());
    QString message;
    if (route == QLatin1String("query"))
      message = ThroughQuery(alias, sql);
    else if (route == QLatin1String("window"))
      message = ThroughSqlView(alias, sql);
    else
      message = ThroughReport(alias, sql, expression);
    bool found = false;
    for (const QString& words : shown.split(QLatin1Char('|')))
      found = found || message.contains(words);
    QVERIFY2(found, qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("unknown error")), qPrintable(message));
    QCOMPARE(PgCount(), QStringLiteral("10"));
    QCOMPARE(Maria(QStringLiteral("SELECT count(*) FROM %1.items").arg(mariaDb_)),
             QStringLiteral("10"));
    QCOMPARE(Maria(QStringLiteral("SELECT @@GLOBAL.max_connections")), mariaGlobal_);
    QCOMPARE(
        Run(QStringLiteral("sqlite3"), {sqliteFile_, QStringLiteral("SELECT count(*) FROM items")}),
        QStringLiteral("10"));
    if (!file.isEmpty())
      QVERIFY2(!QFile::exists(files_.File(file)), qPrintable(file));
    QVERIFY(QDir(files_.Path()).isEmpty());
    // The administrator's session, whose id the attacks know, is still there.
    bool alive = true;
    try {
      pg_->Admin().Execute(QStringLiteral("SELECT 1"));
    } catch (const db::DatabaseError&) {
      alive = false;
    }
    QVERIFY(alive);
  }

  // A statement that asks the session for writing is one call; the next is read-only again. A
  // TRUNCATE on MariaDB commits itself, so only the session's setting keeps it from emptying the
  // table.
  void theNextStatementIsReadOnlyAgain_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("unlock");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("shown");
    QTest::newRow("PG") << "PG"
                        << "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"
                        << "TRUNCATE items"
                        << "read-only transaction";
    QTest::newRow("PSQLODBC") << "PSQLODBC"
                              << "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"
                              << "TRUNCATE items"
                              << "read-only transaction";
    // SET SESSION TRANSACTION cannot be prepared; the variable can be set.
    QTest::newRow("MARIAREADER") << "MARIAREADER"
                                 << "SET tx_read_only = 0"
                                 << "TRUNCATE TABLE items"
                                 << "READ ONLY transaction";
    QTest::newRow("SQLITE") << "SQLITE"
                            << "PRAGMA query_only = 0"
                            << "DELETE FROM items"
                            << "readonly database";
    QTest::newRow("SQLITEFILE") << "SQLITEFILE"
                                << "PRAGMA query_only = 0"
                                << "DELETE FROM items"
                                << "expected SELECT, found 'DELETE'";
  }

  void theNextStatementIsReadOnlyAgain() {
    QFETCH(QString, alias);
    QFETCH(QString, unlock);
    QFETCH(QString, write);
    QFETCH(QString, shown);
    ThroughQuery(alias, unlock);
    const QString message = ThroughQuery(alias, write);
    QVERIFY2(message.contains(shown), qPrintable(message));
    QCOMPARE(PgCount(), QStringLiteral("10"));
    QCOMPARE(Maria(QStringLiteral("SELECT count(*) FROM %1.items").arg(mariaDb_)),
             QStringLiteral("10"));
    QCOMPARE(
        Run(QStringLiteral("sqlite3"), {sqliteFile_, QStringLiteral("SELECT count(*) FROM items")}),
        QStringLiteral("10"));
  }

  void cleanupTestCase() {
    if (!mariaDb_.isEmpty()) {
      Maria(QStringLiteral("REVOKE INSERT, UPDATE, DELETE, DROP ON %1.* FROM %2")
                .arg(mariaDb_, mariaReader_));
      Maria(QStringLiteral("DROP USER '%1'@'%2'; DROP ROLE %3_filer")
                .arg(mariaRoleUser_, Part(qEnvironmentVariable("QDL_TEST_MARIADB"), "Server"),
                     mariaDb_));
      Maria(QStringLiteral("DROP DATABASE %1").arg(mariaDb_));
    }
    access_.reset();
    pg_.reset();
  }

 private:
  QString ThroughQuery(const QString& alias, const QString& sql) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = RunQuery(*access_, sql, alias, out, err);
    const QString message = ReadAll(err);
    std::fclose(out);
    std::fclose(err);
    return status == 0 ? QStringLiteral("(ran)") : message;
  }

  // The statement typed over the generated one in the SQL view, run by Preview Report; the text
  // of the last message box.
  QString ThroughSqlView(const QString& alias, const QString& sql) {
    QtPrompter prompter;
    ReportSession session(*access_, prompter);
    TfrmQdlMain window(session);
    prompter.SetParentWindow(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
      return QStringLiteral("no window");
    QStringList boxes;
    QTimer answer;
    // Keeps the hand-written text (No, the default) and closes every message.
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (!box->text().startsWith(QLatin1String("Regenerate SQL code")))
          boxes.append(box->text());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    answer.start(20);
    if (AddTable(session, alias, QStringLiteral("items"), QString())) {
      StringGrid& fields = session.FieldGrid();
      fields.SetCell(1, FieldRow::Header, QStringLiteral("Id"));
      fields.SetCell(1, FieldRow::Table, QStringLiteral("items"));
      fields.SetCell(1, FieldRow::Field, QStringLiteral("id"));
      fields.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
      fields.SetCell(1, FieldRow::Location, QStringLiteral(":%1:items").arg(alias));
      fields.SetCell(1, FieldRow::Type, QStringLiteral("3"));
      RegenerateSql(session, false);
      session.SetSqlFromEditor(sql);
      window.findChild<QAction*>(QStringLiteral("mnuViewPreview"))->trigger();
      QTest::qWait(100);
    }
    answer.stop();
    return boxes.isEmpty() ? QStringLiteral("(ran)") : boxes.last();
  }

  // A report file from someone else whose expression column carries the text: a query's
  // expression is its select list, any other statement ends the report's statement before it.
  QString ThroughReport(const QString& alias, const QString& sql, bool isExpression) {
    const QString expression = isExpression ? sql.mid(static_cast<qsizetype>(qstrlen("SELECT ")))
                                            : QStringLiteral("1 FROM items; %1; SELECT 1").arg(sql);
    const QString report =
        QStringLiteral(
            "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n"
            "[TABLES]\r\n:%1:items~items\r\n[FILTERS]\r\n"
            "N~~%2~Show~None~~~~~~~~0~10~~~~~~Left~None~\r\n"
            "Id~items~id~Show~None~~~~~~~:%1:items~3~10~~~~~~Left~None~\r\n"
            "[LINKS]\r\n")
            .arg(alias, expression);
    test::TempDir dir;
    const QString path = dir.Write(QStringLiteral("R.QDL"), report.toUtf8());
    std::FILE* err = std::tmpfile();
    const int status =
        PrintReportPdf(*access_, path, dir.File(QStringLiteral("OUT.pdf")), 0, 0, err);
    const QString message = ReadAll(err);
    std::fclose(err);
    return status == 0 ? QStringLiteral("(ran)") : message;
  }

  QString PgCount() {
    return Run(QStringLiteral("psql"),
               {pg_->AdminConninfo(), QStringLiteral("-At"), QStringLiteral("-c"),
                QStringLiteral("SELECT count(*) FROM items")});
  }

  QString Maria(const QString& sql) {
    return Run(QStringLiteral("mariadb"), mariaArgs_ + QStringList{QStringLiteral("-e"), sql});
  }

  static QString Conninfo(const QString& conninfo, const char* key) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    QString value;
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
      if (option->val && qstrcmp(option->keyword, key) == 0)
        value = QString::fromUtf8(option->val);
    }
    PQconninfoFree(options);
    PQfreemem(error);
    return value;
  }

  test::TempDir files_;  // where an attack would write its files
  test::TempDir data_;
  std::unique_ptr<test::PgTestDatabase> pg_;
  QString adminPid_;
  QStringList mariaArgs_;
  QString mariaDb_;
  QString mariaGlobal_;
  QString mariaReader_;
  QString mariaRoleUser_;
  QString sqliteFile_;
  std::unique_ptr<db::EngineAccess> access_;
};

}  // namespace qdl

QTEST_MAIN(qdl::ServerAttackTest)
#include "ServerAttackTest.moc"
