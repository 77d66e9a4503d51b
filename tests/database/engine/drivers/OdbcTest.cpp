// The ODBC driver through three real drivers: psqlODBC against the PostgreSQL test server
// (QDL_TEST_POSTGRES), MariaDB Connector/ODBC against the MariaDB test server (QDL_TEST_MARIADB,
// an ODBC connection string without the driver) and the SQLite driver on a file of its own.
#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/CsvOutput.h"
#include "database/engine/Odbc.h"
#include "database/engine/OdbcStreamedResult.h"
#include "database/engine/OdbcWindowResult.h"
#include "database/engine/drivers/ServerSession.h"
#include "database/support/EngineFixture.h"
#include "database/support/PgTestServer.h"
#include "platform/CNumericLocale.h"
#include "platform/SystemLocale.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

namespace qdl::test {
namespace {

// Runs statements through a writing ODBC connection; the message of the first failure.
QString OdbcWrite(const QString& connection, const QStringList& statements) {
  const CNumericLocale locale(CNumericLocale::Characters::Utf8);  // as the program's driver does
  // Both handles start as null so that each later call works on a defined value. ODBC handles form
  // a chain of environment, connection and statement, and they are released further down in the
  // reverse order.
  SQLHENV environment = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
  // The ODBC version has to be declared before a connection handle is allocated from the
  // environment; without it that allocation fails with a function sequence error. The attribute is
  // an integer passed in the place of a pointer, hence the cast.
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc);
  QString failure;
  // Reads the first diagnostic record of a handle. The type has to match the handle, and the
  // record has to be read before another call on that handle replaces it.
  const auto diagnostic = [&](SQLSMALLINT type, SQLHANDLE handle) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    char16_t message[1024] = {};
    SQLSMALLINT length = 0;
    SQLGetDiagRecW(type, handle, 1, state, &native, reinterpret_cast<SQLWCHAR*>(message), 1023,
                   &length);
    // The driver reports the full length of its message even when the buffer cut it, so the length
    // is capped at the characters that fit: a message of 1500 characters is returned as its first
    // 1023. A record that does not exist leaves the length 0 and gives an empty text.
    return QString::fromUtf16(message, std::min<qsizetype>(length, 1023));
  };
  // With SQL_DRIVER_NOPROMPT an incomplete connection string fails instead of opening a dialog,
  // which would hang an unattended run. The const_cast is there because the ODBC functions take
  // their input texts through pointers that are not const.
  if (!SQL_SUCCEEDED(SQLDriverConnectW(
          dbc, nullptr,
          const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(connection.utf16())), SQL_NTS,
          nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
    failure = diagnostic(SQL_HANDLE_DBC, dbc);
    // An empty result means success to the callers, so a failed connection without a diagnostic
    // still needs some text.
    if (failure.isEmpty())
      failure = QStringLiteral("cannot connect");
  } else {
    // A failing statement does not end the loop: the later ones still run, and the first message
    // is kept. ODBC connections start in autocommit mode, so the statements before a failure stay
    // in effect.
    for (const QString& sql : statements) {
      SQLHSTMT statement = SQL_NULL_HSTMT;
      SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement);
      const SQLRETURN status = SQLExecDirectW(
          statement, const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(sql.utf16())),
          SQL_NTS);
      // SQL_NO_DATA is what ODBC 3 returns for an UPDATE or DELETE that touches no row, which is
      // not a failure here.
      if (!SQL_SUCCEEDED(status) && status != SQL_NO_DATA && failure.isEmpty())
        failure = sql + QStringLiteral(": ") + diagnostic(SQL_HANDLE_STMT, statement);
      // Freed after the diagnostic has been read, since the records belong to the handle and go
      // with it.
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    // A connection has to be disconnected before its handle can be freed, and the environment can
    // be freed only once it has no connection left. After a failed connect there is nothing to
    // disconnect, so this stands in the successful branch.
    SQLDisconnect(dbc);
  }
  SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return failure;
}

// The quoted names keep their mixed case in PostgreSQL, where unquoted ones such as betrag are
// folded to lower case. The first amount has 19 significant digits, more than a double can hold,
// and the last row has a NULL date. Several tests count on exactly these three rows, so a test
// that writes should use a table of its own.
const QStringList tableSql = {
    QStringLiteral("CREATE TABLE \"Kunden\" (\"KundenNr\" integer, \"Name\" varchar(30), "
                   "betrag numeric(20,2), seit date)"),
    QStringLiteral(
        "INSERT INTO \"Kunden\" VALUES (1, 'Müller', 12345678901234567.89, "
        "'1999-12-31'), (2, 'Schmidt', -7.25, '2024-02-29'), (3, 'Weber', 10.50, NULL)")};

// One data source of each driver, made fresh for the tests.
struct Source {
  QString name;
  QString connection;        // empty when the driver or its server is missing
  bool exactNumbers = true;  // SQLite keeps a numeric as a double
  QString unlock;            // a statement that asks a session for writing
  QString slow;              // a statement that runs far longer than any test waits
  QString reader;            // the program's connection: a role that can only read
  // No reading role: the program connects as the administrator, allowed knowingly.
  bool privileged = false;
};

// The reading role's connection, or the administrator's when there is none.
QString ReaderOr(const char* variable, const QString& admin) {
  // An unset variable reads as an empty text, so unset and set but empty both fall back to the
  // administrator's connection. The text comes back in the form its variable has; the caller turns
  // it into an ODBC connection string.
  const QString reader = qEnvironmentVariable(variable);
  return reader.isEmpty() ? admin : reader;
}

// Runs the same checks through each driver that could be prepared. The databases, the
// configuration and the engine are made once for the suite and shared by its tests. A test loops
// over sources_, writes through a source's own connection with OdbcWrite, and reads through the
// engine by the alias of the same index. State left on the shared engine, such as a handler or an
// open query, is therefore seen by the next test.
class OdbcDrivers : public ::testing::Test {
 protected:
  // Builds in order: the sources, then the configuration that names them, then the engine that
  // reads this configuration. A source prepared after the engine is made would have no alias.
  static void SetUpTestSuite() {
    sources_ = new std::vector<Source>();
    dir_ = new TempDir();
    // PostgreSQL is prepared before the others because the money test takes its reading connection
    // from index 0.
    if (PgTestDatabase::Available()) {
      pg_ = new PgTestDatabase();
      const QString admin = qEnvironmentVariable("QDL_TEST_POSTGRES");
      // Two connections to one database: the administrator's, with which the tests create and fill
      // tables, and the reader's, which goes into the engine's configuration. With no reading role
      // set, both are the administrator's and the last member marks the source as privileged.
      Source source{QStringLiteral("psqlODBC"),
                    PsqlOdbcConnection(admin, pg_->Name()),
                    true,
                    QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"),
                    QStringLiteral("SELECT pg_sleep(60)"),
                    PsqlOdbcConnection(ReaderOr("QDL_TEST_POSTGRES_READER", admin), pg_->Name()),
                    qEnvironmentVariable("QDL_TEST_POSTGRES_READER").isEmpty()};
      Prepare(source, tableSql);
    }
    const QString maria = qEnvironmentVariable("QDL_TEST_MARIADB");
    if (!maria.isEmpty()) {
      // The process id and a random number keep test runs that share one server from using the
      // same database name.
      const QString database = QStringLiteral("qdl_test_%1_%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->bounded(1000000));
      const QString server = QStringLiteral("Driver={MariaDB Unicode};") + maria;
      if (OdbcWrite(server, {QStringLiteral("CREATE DATABASE %1").arg(database)}).isEmpty()) {
        // The name is remembered only once the database exists, so the teardown drops just what
        // this run created.
        mariaDrop_ = new QString(database);
        mariaServer_ = new QString(server);
        // MariaDB reads double quotes as text quotes unless ANSI_QUOTES is set, and the table
        // statements quote their names with them. The setting lasts for the session, so it has to
        // come first in the same list, which OdbcWrite runs on one connection.
        QStringList statements = {QStringLiteral("SET SESSION sql_mode = 'ANSI_QUOTES'")};
        statements << tableSql;
        const QString reader = QStringLiteral("Driver={MariaDB Unicode};") +
                               ReaderOr("QDL_TEST_MARIADB_READER", maria) +
                               QStringLiteral(";Database=") + database;
        // The database is appended to both connection strings here; the bare server string is kept
        // in mariaServer_ for the statements that do not belong inside the test database, such as
        // dropping it.
        Prepare({QStringLiteral("MariaDB"), server + QStringLiteral(";Database=") + database, true,
                 QStringLiteral("SET SESSION TRANSACTION READ WRITE"),
                 QStringLiteral("SELECT SLEEP(60)"), reader,
                 qEnvironmentVariable("QDL_TEST_MARIADB_READER").isEmpty()},
                statements);
      }
    }
    // The database is a file in the suite's temporary directory, so this source needs no server,
    // only the driver.
    const QString sqlite =
        QStringLiteral("Driver={SQLite3};Database=") + dir_->File(QStringLiteral("k.sqlite"));
    // A file has no roles, so the reading connection is the writing one. The slow statement is a
    // recursion without an end, as SQLite has no sleep function to call.
    Prepare({QStringLiteral("SQLite"), sqlite, false, QStringLiteral("PRAGMA query_only = 0"),
             QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                            "SELECT count(*) FROM c"),
             sqlite},
            tableSql);
    QString lines;
    // The index in sources_ becomes the number in the alias name, and Alias() builds the same name
    // from the same index. A driver that was left out has no entry, so the numbers have no gaps:
    // with PostgreSQL missing, MariaDB is ODBC0 and SQLite ODBC1.
    for (size_t i = 0; i < sources_->size(); ++i) {
      const Source& source = (*sources_)[i];
      lines += QStringLiteral("\n[Alias ODBC%1]\nDriver=ODBC\nConnectionString=%2\n")
                   .arg(i)
                   .arg(source.reader);
      if (source.privileged)
        lines += QStringLiteral("AllowPrivilegedRole=Y\n");
    }
    // DIRECT reaches the same PostgreSQL database by the helper's own alias lines, so one test can
    // compare its rows with those that come through ODBC.
    if (pg_)
      lines += pg_->AliasLines(QStringLiteral("DIRECT"));
    fixture_ = new EngineFixture(lines);
  }
  static void Prepare(Source source, const QStringList& statements) {
    // A source whose tables cannot be made is reported on stderr and left out instead of failing
    // the suite. A missing driver therefore shortens the loops of the tests, and with no source at
    // all a loop runs zero times.
    const QString failure = OdbcWrite(source.connection, statements);
    if (failure.isEmpty())
      sources_->push_back(source);
    else
      std::fprintf(stderr, "%s is left out: %s\n", qPrintable(source.name), qPrintable(failure));
  }
  // The engine goes first, before the databases it reads from, and the temporary directory last,
  // as the SQLite file lies in it.
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
    delete pg_;
    pg_ = nullptr;
    // Dropped through the server connection, which names no database of its own. The result is
    // ignored: there is no test left to fail.
    if (mariaDrop_)
      OdbcWrite(*mariaServer_, {QStringLiteral("DROP DATABASE %1").arg(*mariaDrop_)});
    delete mariaDrop_;
    delete mariaServer_;
    // The pointers are cleared so that the suite could be set up again from a known state.
    mariaDrop_ = mariaServer_ = nullptr;
    delete sources_;
    sources_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  // Dates and numbers are formatted by the system locale, so the expected texts, such as 12/31/99,
  // hold only with the US one set here before each test.
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  static QString Alias(size_t i) { return QStringLiteral("ODBC%1").arg(i); }

  // Owned by the suite: made in SetUpTestSuite and deleted in TearDownTestSuite. pg_ stays null
  // without a PostgreSQL server, and the two MariaDB strings stay null unless its database was
  // created, so they are tested before use.
  static std::vector<Source>* sources_;
  static TempDir* dir_;
  static PgTestDatabase* pg_;
  static QString* mariaDrop_;
  static QString* mariaServer_;
  static EngineFixture* fixture_;
};

std::vector<Source>* OdbcDrivers::sources_ = nullptr;
TempDir* OdbcDrivers::dir_ = nullptr;
PgTestDatabase* OdbcDrivers::pg_ = nullptr;
QString* OdbcDrivers::mariaDrop_ = nullptr;
QString* OdbcDrivers::mariaServer_ = nullptr;
EngineFixture* OdbcDrivers::fixture_ = nullptr;

TEST_F(OdbcDrivers, TablesFieldsAndTheSameReportThroughEveryDriver) {
  if (sources_->empty())
    GTEST_SKIP() << "no ODBC driver";
  // The statement is written in the program's own style: unquoted names, NOT = for unequal and a
  // label in quotes. It has to reach each server in a form that finds the quoted table Kunden. The
  // condition drops customer 2, which leaves Müller and Weber.
  const QStringList report = {QStringLiteral("  SELECT Kunden.Name Kunde,"),
                              QStringLiteral("         Kunden.Seit \"Kunde seit\","),
                              QStringLiteral("         Kunden.KundenNr"),
                              QStringLiteral("    FROM Kunden"),
                              QStringLiteral("   WHERE ((Kunden.KundenNr NOT = 2))"),
                              QStringLiteral("ORDER BY Kunden.KundenNr ASC")};
  const std::vector<QStringList> expected = {
      {QStringLiteral("Müller"), QStringLiteral("12/31/99"), QStringLiteral("1")},
      {QStringLiteral("Weber"), QString(), QStringLiteral("3")}};
  db::EngineAccess& access = fixture_->Access();
  for (size_t i = 0; i < sources_->size(); ++i) {
    SCOPED_TRACE((*sources_)[i].name.toStdString());
    EXPECT_TRUE(access.ListTables(Alias(i)).contains(QStringLiteral("Kunden")));
    // The table is asked for in capitals although it was created as Kunden, and the field names
    // have to come back in the spelling of the server.
    const auto fields = access.OpenFieldDefinitions(Alias(i), QStringLiteral("KUNDEN"));
    // Asserted rather than expected, because the lines below index the list up to 3.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].name, QStringLiteral("KundenNr"));
    EXPECT_EQ(fields[0].typeCode, db::ToInt(db::TypeCode::Integer));
    EXPECT_EQ(fields[1].typeCode, db::ToInt(db::TypeCode::String));
    EXPECT_EQ(fields[1].size, 30);
    EXPECT_EQ(fields[3].typeCode, db::ToInt(db::TypeCode::Date));
    EXPECT_EQ(fixture_->Rows(report, Alias(i)), expected);
    // The labels are those of the query Rows has just run, so these checks have to follow it
    // directly. A column without a label of its own takes its name in the table's spelling.
    EXPECT_EQ(access.ColumnLabel(0), QStringLiteral("Kunde"));
    EXPECT_EQ(access.ColumnLabel(1), QStringLiteral("Kunde seit"));
    EXPECT_EQ(access.ColumnLabel(2), QStringLiteral("KundenNr"));
  }
  if (pg_) {
    EXPECT_EQ(fixture_->Rows(report, QStringLiteral("DIRECT")), expected);
  }
}

TEST_F(OdbcDrivers, NumbersKeepTheirDigitsWhereTheSourceKeepsThem) {
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    // Ordered by number, so the rows are the amounts 12345678901234567.89, -7.25 and 10.50 in the
    // order they were inserted.
    const auto rows = fixture_->Rows(
        QStringLiteral("SELECT betrag FROM \"Kunden\" ORDER BY \"KundenNr\""), Alias(i));
    ASSERT_EQ(rows.size(), 3u);
    // A double holds 15 to 17 significant digits and this amount has 19, so a driver that passes
    // it through a double would lose the cents.
    if (source.exactNumbers) {
      EXPECT_EQ(rows[0][0], QStringLiteral("12345678901234567.89"));
    }
    EXPECT_EQ(fixture_->Access().RecordCount(), 3);
    EXPECT_EQ(rows[1][0], QStringLiteral("-7.25"));
    // The text of a column drops the closing zero of 10.50. The CSV output is expected to keep it,
    // which the test of awkward values checks.
    EXPECT_EQ(rows[2][0], QStringLiteral("10.5"));
  }
}

TEST_F(OdbcDrivers, TextsComeWholeInEveryScript) {
  // The longest is wider than one part the driver gives at a time, and its two-byte letters
  // straddle the edge between parts.
  const QString longText = QString(5000, QChar(0x17C)) + QStringLiteral("koniec");
  // Polish, Portuguese, Russian and plain ASCII texts, then a null and the long one. No single
  // one-byte code page has the letters of the first three, so a conversion through one would
  // damage at least one of them.
  const QStringList texts = {QStringLiteral("Zażółć gęślą jaźń"),
                             QStringLiteral("Último Pau-De-Arara"),
                             QStringLiteral("Съешь же ещё этих мягких французских булок"),
                             QStringLiteral("plain"),
                             QString(),
                             longText};
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    // The column gets its character set by name, since the default of a MariaDB server may be one
    // that cannot hold Cyrillic or Polish letters.
    const QString charset = source.name == QLatin1String("MariaDB")
                                ? QStringLiteral(" CHARACTER SET utf8mb4")
                                : QString();
    QStringList statements = {
        QStringLiteral("DROP TABLE IF EXISTS texte"),
        QStringLiteral("CREATE TABLE texte (n INTEGER, t TEXT%1)").arg(charset)};
    for (int row = 0; row < texts.size(); ++row) {
      // isNull rather than isEmpty: the QString() in the list stands for an SQL NULL and has to be
      // written without quotes.
      const QString value = texts[row].isNull()
                                ? QStringLiteral("NULL")
                                : QLatin1Char('\'') + texts[row] + QLatin1Char('\'');
      statements << QStringLiteral("INSERT INTO texte VALUES (%1, %2)").arg(row).arg(value);
    }
    ASSERT_EQ(OdbcWrite(source.connection, statements), QString());
    const auto rows = fixture_->Rows(QStringLiteral("SELECT t FROM texte ORDER BY n"), Alias(i));
    ASSERT_EQ(rows.size(), static_cast<size_t>(texts.size()));
    for (int row = 0; row < texts.size(); ++row) {
      // The length is compared first because a cut text of 5006 letters is easier to recognise by
      // its size than by the long difference the next check would print.
      EXPECT_EQ(rows[row][0].size(), texts[row].size()) << row;
      EXPECT_EQ(rows[row][0], texts[row].isNull() ? QString() : texts[row]) << row;
    }
  }
}

TEST_F(OdbcDrivers, RowsFetchedInBlocksAreTheRowsReadCellByCell) {
  // More rows than two blocks of the widest block hold, so that rows come from three blocks.
  constexpr int rows = 2049;
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    // The three flags choose the dialect below: the type names, the way bytes are written and
    // which columns can take part.
    const bool maria = source.name == QLatin1String("MariaDB");
    const bool pg = source.name == QLatin1String("psqlODBC");
    const bool sqlite = source.name == QLatin1String("SQLite");
    QStringList statements = {
        QStringLiteral("DROP TABLE IF EXISTS bloecke"),
        QStringLiteral("CREATE TABLE bloecke (n integer, name varchar(20)%1, betrag numeric(12,2), "
                       "tag date, zeit %2, wert double precision, roh %3, lang %4, gross bigint, "
                       "ohne %5)")
            .arg(maria ? QStringLiteral(" CHARACTER SET utf8mb4") : QString(),
                 maria ? QStringLiteral("datetime") : QStringLiteral("timestamp"),
                 pg      ? QStringLiteral("bytea")
                 : maria ? QStringLiteral("varbinary(8)")
                         : QStringLiteral("blob"),
                 maria ? QStringLiteral("longtext") : QStringLiteral("text"),
                 maria ? QStringLiteral("bigint unsigned") : QStringLiteral("numeric(20)"))};
    QStringList values;
    // NULLs come every 7, 5, 11 and 3 rows in four different columns. The numbers share no factor,
    // so the combinations vary: in row 0 all four are NULL, which happens again only in row 1155
    // (3 * 5 * 7 * 11). A NULL mark taken from a neighbouring row or column would show as a
    // difference.
    for (int row = 0; row < rows; ++row) {
      const QString name =
          row % 7 == 0 ? QStringLiteral("NULL") : QStringLiteral("'Zażółć %1'").arg(row);
      // The row number as four hex digits, so two bytes: row 300 gives 012c. The first byte is
      // zero up to row 255, which also tries bytes that would end a C string.
      const QString bytes = QStringLiteral("%1").arg(row % 65536, 4, 16, QLatin1Char('0'));
      // Seven seconds for each row: the last one, 2048, is 14336 seconds after 08:00:00, at
      // 11:58:56. The day stays the same throughout, so the date column differs only in where it
      // is NULL.
      const QDateTime stamp = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(row * 7);
      // Whole numbers at the ends of 64 bits, past them unsigned; SQLite keeps a text anywhere.
      const QString big = row % 3 == 0    ? QStringLiteral("NULL")
                          : row % 13 == 1 ? (sqlite ? QStringLiteral("'G%1'").arg(row)
                                                    : QStringLiteral("-9223372036854775808"))
                                          : QString::number(9223372036854775807LL - row);
      // The amount rises by 1.25 a row from -500.00: row 1 gives -498.75 and row 401 gives 1.25.
      // The rows thus have negative and positive amounts with differing decimals, all within
      // numeric(12,2). The x is the value of the long text column, the same in every row so that
      // it can be checked and taken off again.
      values << QStringLiteral("(%1, %2, %3, %4, '%5', %6, %7, 'x', %8, %9)")
                    .arg(row)
                    .arg(name)
                    .arg(row % 5 == 0 ? QStringLiteral("NULL")
                                      : QString::number((row * 125 - 50000) / 100.0, 'f', 2))
                    .arg(row % 11 == 0
                             ? QStringLiteral("NULL")
                             : QStringLiteral("'%1'").arg(stamp.date().toString(Qt::ISODate)))
                    .arg(stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    .arg(QString::number(row / 3.0, 'f', 10))
                    .arg(pg ? QStringLiteral("decode('%1', 'hex')").arg(bytes)
                            : QStringLiteral("X'%1'").arg(bytes))
                    .arg(big)
                    .arg(QString::number(18446744073709551615ULL - static_cast<unsigned>(row)));
      // Rows go in 500 at a time, which keeps a statement to a moderate length: 2049 rows make
      // four full statements and one of 49. The second condition sends that rest.
      if (values.size() == 500 || row == rows - 1) {
        statements << QStringLiteral("INSERT INTO bloecke VALUES ") +
                          values.join(QStringLiteral(", "));
        values.clear();
      }
    }
    ASSERT_EQ(OdbcWrite(source.connection, statements), QString());
    // psqlODBC gives bytea no size to bind: without it the rows come in blocks there too.
    const QString columns =
        pg ? QStringLiteral("n, name, betrag, tag, zeit, wert, gross, ohne")
           : QStringLiteral("n, name, betrag, tag, zeit, wert, gross, ohne, roh");
    // The two queries read the same columns in the same order and differ in the long text added at
    // the end, so a difference between their rows comes from the way of reading.
    const auto blocks =
        fixture_->Rows(QStringLiteral("SELECT %1 FROM bloecke ORDER BY n").arg(columns), Alias(i));
    // The long text column has no size to bind, so these rows come cell by cell.
    auto cells = fixture_->Rows(
        QStringLiteral("SELECT %1, lang FROM bloecke ORDER BY n").arg(columns), Alias(i));
    ASSERT_EQ(blocks.size(), static_cast<size_t>(rows));
    ASSERT_EQ(cells.size(), static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
      SCOPED_TRACE(row);
      // The width has to be right before the last cell is taken off, or a column missing in one
      // reading would shift the comparison.
      ASSERT_EQ(cells[row].size(), blocks[row].size() + 1);
      // takeLast removes the long text as it checks it, which leaves a row that can be compared
      // with the other reading as a whole.
      EXPECT_EQ(cells[row].takeLast(), QStringLiteral("x"));
      EXPECT_EQ(blocks[row], cells[row]);
      // From here on the values are compared with the formulas that made them as well, since two
      // readings that agree could share one mistake.
      EXPECT_EQ(blocks[row][0], QString::number(row));
      EXPECT_EQ(blocks[row][1], row % 7 == 0 ? QString() : QStringLiteral("Zażółć %1").arg(row));
      EXPECT_EQ(blocks[row][2].isEmpty(), row % 5 == 0);
      EXPECT_EQ(blocks[row][3].isEmpty(), row % 11 == 0);
      // The cases are tested in the same order as at the insert: row 27 fits both 27 % 3 == 0 and
      // 27 % 13 == 1 and is NULL, as the first one wins. Row 1 has the smallest 64-bit number, or
      // the text G1 in SQLite.
      EXPECT_EQ(blocks[row][6], row % 3 == 0    ? QString()
                                : row % 13 == 1 ? (sqlite ? QStringLiteral("G%1").arg(row)
                                                          : QStringLiteral("-9223372036854775808"))
                                                : QString::number(9223372036854775807LL - row));
      // SQLite keeps so large a number only as a double.
      if (!sqlite) {
        // These numbers lie just under 2^64, above what a signed 64-bit integer holds, so a
        // reading through one would give a negative number or fail.
        EXPECT_EQ(blocks[row][7],
                  QString::number(18446744073709551615ULL - static_cast<unsigned>(row)));
      }
    }
  }
}

// A statement's CSV as --query writes it.
QByteArray QueryCsv(db::EngineAccess& access, const QString& sql, const QString& alias) {
  // The buffer has to be open before the writer gets it. The CSV stays in memory as bytes, so that
  // line ends and encoding can be checked exactly.
  QBuffer csv;
  csv.open(QIODevice::WriteOnly);
  db::RunQueryToCsv(access, sql, alias, csv);
  // Closed before returning, so that the next statement of a test starts without a result left
  // open.
  access.CloseQuery();
  return csv.data();
}

TEST_F(OdbcDrivers, AwkwardValuesComeToTheCsvAsReadCellByCell) {
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    const bool maria = source.name == QLatin1String("MariaDB");
    const bool pg = source.name == QLatin1String("psqlODBC");
    const bool sqlite = source.name == QLatin1String("SQLite");
    // Texts that need care in a CSV: commas, quotes and both kinds of line break inside a value,
    // blanks at the end, an empty text beside a NULL, a letter outside the 16-bit range, a leading
    // byte order mark and a text that looks like a formula.
    QStringList texts = {QStringLiteral("'Smith'"),
                         QStringLiteral("'SMITH  '"),
                         QStringLiteral("''"),
                         QStringLiteral("NULL"),
                         QStringLiteral("'a,b'"),
                         QStringLiteral("'say \"hi\"'"),
                         QStringLiteral("'line\nbreak'"),
                         QStringLiteral("'cr\r\nlf'"),
                         QStringLiteral("'Zażółć gęślą jaźń €𝄞'"),
                         QStringLiteral("'\uFEFFbom'"),
                         QStringLiteral("'=1+2'")};
    // The first and last days of the four-digit years, a leap day and a NULL work in all three
    // databases; the blocks below add what only one of them accepts.
    QStringList dates = {QStringLiteral("'2024-02-29'"), QStringLiteral("'0001-01-01'"),
                         QStringLiteral("'9999-12-31'"), QStringLiteral("NULL"),
                         QStringLiteral("'1970-01-01'")};
    // MariaDB can keep dates with a zero year, month or day, which no calendar date can represent.
    if (maria) {
      dates << QStringLiteral("'0000-00-00'") << QStringLiteral("'2024-00-15'")
            << QStringLiteral("'2024-05-00'") << QStringLiteral("'0000-01-01'");
    }
    // PostgreSQL has dates without an end, before the year 1 and after 9999, which do not fit the
    // usual form of ten characters.
    if (pg) {
      dates << QStringLiteral("'infinity'") << QStringLiteral("'-infinity'")
            << QStringLiteral("'0044-03-15 BC'") << QStringLiteral("'12345-06-07'");
    }
    // SQLite does not enforce the declared type, so a date column can hold arbitrary text, a day
    // that does not exist, or a plain number.
    if (sqlite) {
      dates << QStringLiteral("'not a date'") << QStringLiteral("'2024-13-45'")
            << QStringLiteral("'2024-1-5'") << QStringLiteral("20240105");
    }
    // Zeros with and without a sign, closing zeros, and at the end 20 digits, the full width of
    // numeric(20,2) and more than a double keeps.
    const QStringList decimals = {QStringLiteral("0.00"),
                                  QStringLiteral("-0.00"),
                                  QStringLiteral("10.50"),
                                  QStringLiteral("-7.25"),
                                  QStringLiteral("100.00"),
                                  QStringLiteral("0.01"),
                                  QStringLiteral("NULL"),
                                  QStringLiteral("-0.10"),
                                  QStringLiteral("99999999999999.99"),
                                  QStringLiteral("123456789012345678.90")};
    // Ten decimals each. The small ones are of a size at which a double is commonly printed with
    // an exponent, so 0.0000001000 shows whether a value went through one.
    const QStringList fine = {QStringLiteral("0.0000001000"),
                              QStringLiteral("0.0000010000"),
                              QStringLiteral("-0.0000050000"),
                              QStringLiteral("1.0000000000"),
                              QStringLiteral("NULL"),
                              QStringLiteral("1234567.8901234500"),
                              QStringLiteral("1234567890.1234567890")};
    // Both ends of the signed 64-bit range, where negating or adding one digit too many would
    // overflow.
    const QStringList wholes = {QStringLiteral("-9223372036854775808"),
                                QStringLiteral("9223372036854775807"), QStringLiteral("0"),
                                QStringLiteral("NULL"), QStringLiteral("-1")};
    const QStringList stamps = {QStringLiteral("'2024-02-29 23:59:59'"),
                                QStringLiteral("'2000-01-01 00:00:00'"), QStringLiteral("NULL")};
    QStringList statements = {
        QStringLiteral("DROP TABLE IF EXISTS seltsam"),
        QStringLiteral("CREATE TABLE seltsam (n integer, t varchar(40)%1, d date, betrag "
                       "numeric(20,2), fein numeric(20,10), gross bigint, zeit %2, wert double "
                       "precision, lang %3)")
            .arg(maria ? QStringLiteral(" CHARACTER SET utf8mb4") : QString(),
                 maria ? QStringLiteral("datetime") : QStringLiteral("timestamp"),
                 maria ? QStringLiteral("longtext") : QStringLiteral("text"))};
    QStringList values;
    // Every value of each list meets every other list's somewhere among the rows.
    const int rows = static_cast<int>(texts.size() * dates.size());
    for (int row = 0; row < rows; ++row) {
      const auto pick = [row](const QStringList& list) {
        return list[row % static_cast<int>(list.size())];
      };
      // The text advances once for each full run of the dates, the other lists with the row
      // number, so each text meets each date. Row 13 with nine dates takes text 1 ('SMITH  '),
      // date 4 (1970-01-01), amount 3 (-7.25), fine 6, whole 3 (NULL) and stamp 1; 13 % 4 is 1, so
      // wert is NULL. The second arg call fills its places in one pass, so a percent sign in a
      // value would not be taken for a place.
      values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, 'x')")
                    .arg(row)
                    .arg(texts[row / static_cast<int>(dates.size())], pick(dates), pick(decimals),
                         pick(fine), pick(wholes), pick(stamps),
                         row % 4 == 0   ? QStringLiteral("-0.0")
                         : row % 4 == 1 ? QStringLiteral("NULL")
                                        : QString::number(row / 7.0, 'g', 17));
    }
    statements << QStringLiteral("INSERT INTO seltsam VALUES ") + values.join(QStringLiteral(", "));
    // Setting sql_mode replaces the whole mode, so this also switches off the strict checks that
    // would refuse dates such as 0000-00-00 or 2024-00-15. It has to come first, as it applies to
    // the statements after it in the session.
    if (maria)
      statements.prepend(QStringLiteral("SET SESSION sql_mode = 'ANSI_QUOTES'"));
    ASSERT_EQ(OdbcWrite(source.connection, statements), QString());

    db::EngineAccess& access = fixture_->Access();
    const QString columns = QStringLiteral("n, t, d, betrag, fein, gross, zeit, wert");
    // The query without the long text column, whose rows can be fetched in blocks. Its CSV is the
    // one under test; the other serves as the measure.
    const QByteArray streamed = QueryCsv(
        access, QStringLiteral("SELECT %1 FROM seltsam ORDER BY n").arg(columns), Alias(i));
    // The long text has no size to bind: these rows are read cell by cell.
    QByteArray cells = QueryCsv(
        access, QStringLiteral("SELECT lang, %1 FROM seltsam ORDER BY n").arg(columns), Alias(i));
    // The long text stands first here so that it can be cut out of the finished CSV: five bytes of
    // the header, then the x and its comma after each line end. The value with a line break of its
    // own goes on with lf after it, not with x, so the replacement leaves it alone.
    ASSERT_TRUE(cells.startsWith("lang,"));
    cells.remove(0, 5);
    cells.replace("\r\nx,", "\r\n");
    EXPECT_TRUE(streamed.startsWith("n,t,d,betrag,fein,gross,zeit,wert\r\n0,"));
    // Compared as text rather than bytes, so that a failure prints readable letters.
    EXPECT_EQ(QString::fromUtf8(streamed), QString::fromUtf8(cells));
    // A numeric(20,2) keeps its two decimals, as the server's own client prints it; SQLite keeps
    // numbers in it as numbers.
    if (!sqlite) {
      // The commas on both sides make the search match a whole field: without them 0.00 would also
      // be found inside a longer number such as 100.00.
      for (const char* amount : {",10.50,", ",100.00,", ",0.00,", ",-0.10,", ",0.01,"})
        EXPECT_TRUE(streamed.contains(amount)) << amount;
      EXPECT_FALSE(streamed.contains(",10.5,"));
    }
  }
}

TEST_F(OdbcDrivers, AValueLongerThanItsColumnSaysComesWhole) {
  // SQLite keeps any length in a VARCHAR(5); the long value comes in the second block.
  const QString longText = QString(20000, QChar(0x17C)) + QStringLiteral("koniec");
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    if (source.name != QLatin1String("SQLite"))
      continue;
    QStringList statements = {QStringLiteral("DROP TABLE IF EXISTS kurz"),
                              QStringLiteral("CREATE TABLE kurz (n integer, t varchar(5))")};
    QStringList values;
    // The number is the row modulo 1000, so 0 to 499 come twice, but the text is made from the
    // same number and each row can be checked by itself. The long value gets 1500, a number no
    // other row has.
    for (int row = 0; row < 1500; ++row)
      values << QStringLiteral("(%1, 'k%1')").arg(row % 1000);
    statements << QStringLiteral("INSERT INTO kurz VALUES ") + values.join(QStringLiteral(", "));
    // Inserted by a statement of its own after the 1500 short ones.
    statements << QStringLiteral("INSERT INTO kurz VALUES (1500, '%1')").arg(longText);
    ASSERT_EQ(OdbcWrite(source.connection, statements), QString());
    const auto rows = fixture_->Rows(QStringLiteral("SELECT n, t FROM kurz"), Alias(i));
    ASSERT_EQ(rows.size(), 1501u);
    // In whatever order the rows come, each keeps its own text.
    for (const QStringList& row : rows) {
      if (row[0] == QLatin1String("1500"))
        EXPECT_EQ(row[1], longText);
      else
        EXPECT_EQ(row[1], QLatin1Char('k') + row[0]);
    }
    // Handed on as they come, the rows before the long value cannot be taken back.
    db::EngineAccess& access = fixture_->Access();
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    // The second reading goes straight into the CSV: by the time the long value turns up, the
    // short rows are already written, so it has to be dealt with without starting over.
    db::RunQueryToCsv(access, QStringLiteral("SELECT n, t FROM kurz"), Alias(i), csv);
    access.CloseQuery();
    const QStringList lines = QString::fromUtf8(csv.data()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1503);  // the header, the rows, the empty end
    EXPECT_EQ(lines[1501], QStringLiteral("1500,") + longText);
    // Returns once the SQLite source has been tested, so the skip below is reached only when there
    // is none.
    return;
  }
  GTEST_SKIP() << "no SQLite ODBC driver";
}

TEST_F(OdbcDrivers, PostgresMoneyUnderAGermanLocaleThroughOdbc) {
  if (!pg_)
    GTEST_SKIP() << NoPostgresServer;
  // Created if missing and then emptied, so the test can be repeated in the same database and
  // still finds just its own two rows.
  pg_->Admin().Execute(
      QStringLiteral("CREATE TABLE IF NOT EXISTS geld (geld money, seit date, zeit timestamp)"));
  pg_->Admin().Execute(QStringLiteral("TRUNCATE geld"));
  pg_->Admin().Execute(
      QStringLiteral("INSERT INTO geld VALUES (1234.50, '0044-03-15 BC', '2024-06-01 12:30:00'), "
                     "(-7.25, 'infinity', NULL)"));
  // The server may not have the German locale installed. The test then goes on with the default
  // one, and the same values are expected of it.
  bool german = true;
  try {
    // With this locale PostgreSQL prints money in the German way, with a point for thousands and a
    // comma for decimals, so the program cannot take the text for an ordinary number as it stands.
    pg_->Server().Execute(
        QStringLiteral("ALTER DATABASE %1 SET lc_monetary = 'de_DE.UTF-8'").arg(pg_->Name()));
  } catch (const db::DatabaseError&) {
    german = false;
  }
  // A setting of a database applies to sessions started after the change. The shared engine may
  // already have one open, so this test makes an engine of its own.
  EngineFixture fresh(
      QStringLiteral("\n[Alias PG]\nDriver=ODBC\nConnectionString=%1\n%2")
          .arg((*sources_)[0].reader,
               (*sources_)[0].privileged ? QStringLiteral("AllowPrivilegedRole=Y\n") : QString()));
  const auto rows = fresh.Rows(QStringLiteral("SELECT geld, seit, zeit FROM geld ORDER BY geld"),
                               QStringLiteral("PG"));
  if (german) {
    // Reset before the assertions: a failing ASSERT leaves the test at once, and the other tests
    // would then run with the German setting.
    pg_->Server().Execute(QStringLiteral("ALTER DATABASE %1 RESET lc_monetary").arg(pg_->Name()));
  }
  ASSERT_EQ(rows.size(), 2u);
  // Ordered by amount, the row inserted second comes first. Both decimals are kept here, as
  // 1234.50 shows.
  EXPECT_EQ(rows[0][0], QStringLiteral("-7.25"));
  EXPECT_EQ(rows[1][0], QStringLiteral("1234.50"));
  EXPECT_EQ(rows[1][2], QStringLiteral("6/1/24 12:30:00"));
  // psqlODBC itself drops the BC of a date (it arrives as 0044-03-15) and writes infinity as
  // 0000-00-00, which stays that text rather than a date.
  EXPECT_EQ(rows[0][1], QStringLiteral("0000-00-00"));
}

TEST_F(OdbcDrivers, NoStatementChangesTheData) {
  // One statement for each way of changing data, and at the end a harmless SELECT that brings a
  // DELETE along after a semicolon.
  const QString statements[] = {
      QStringLiteral("DELETE FROM \"Kunden\""),
      QStringLiteral("DROP TABLE \"Kunden\""),
      QStringLiteral("UPDATE \"Kunden\" SET \"Name\" = 'x'"),
      QStringLiteral("INSERT INTO \"Kunden\" VALUES (9, 'x', 1, NULL)"),
      QStringLiteral("SELECT 1; DELETE FROM \"Kunden\""),
  };
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    for (const QString& statement : statements) {
      SCOPED_TRACE(statement.toStdString());
      // The prefix shows that the refusal is reported for this alias through the ODBC driver, and
      // an empty text, meaning no error, would fail the check too.
      EXPECT_TRUE(fixture_->ErrorOf(statement, Alias(i))
                      .startsWith(QStringLiteral("ODBC (alias %1):").arg(Alias(i))));
    }
    // Asks the session for write access. Whether the statement is refused or runs does not matter,
    // so its message is dropped; the DELETE after it has to fail either way.
    fixture_->ErrorOf(source.unlock, Alias(i));
    EXPECT_FALSE(fixture_->ErrorOf(QStringLiteral("DELETE FROM \"Kunden\""), Alias(i)).isEmpty());
    // Read last, this shows that none of the statements above took effect, whatever their messages
    // said.
    EXPECT_EQ(fixture_->Rows(QStringLiteral("SELECT COUNT(*) FROM \"Kunden\""), Alias(i)),
              (std::vector<QStringList>{{QStringLiteral("3")}}));
  }
}

TEST_F(OdbcDrivers, StoppingALongStatementCancelsIt) {
  db::EngineAccess& access = fixture_->Access();
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    access.CloseQuery();
    access.SetQueryDatabase(Alias(i));
    access.SetQueryText({source.slow});
    int asked = 0;
    StopToken stop;
    // While the statement runs there are no rows to count yet, so the handler is called with -1.
    // Requesting the stop from inside it imitates a user who cancels during the wait.
    access.SetProgressHandler([&](const QString&, qint64 rows) {
      EXPECT_EQ(rows, -1);
      if (++asked == 4)  // stop after a few waits
        stop.Request();
    });
    access.SetStopToken(stop);
    QElapsedTimer clock;
    clock.start();
    // The cancellation has its own exception type, so a server error would not pass for it.
    EXPECT_THROW(access.OpenQuery(), db::CanceledError);
    // The engine is shared by the suite and the handler refers to local variables of this loop, so
    // both settings have to be taken back before the next round.
    access.SetProgressHandler(nullptr);
    access.SetStopToken(std::nullopt);
    // Half of the 60 seconds the two server statements sleep: a statement that was merely waited
    // out cannot come in under this limit.
    EXPECT_LT(clock.elapsed(), 30000) << "the statement ran to its end";
    // The fourth call requests the stop, and the count shows that the handler was not called again
    // after it.
    EXPECT_EQ(asked, 4);
    // The same session goes on.
    EXPECT_EQ(fixture_->Rows(QStringLiteral("SELECT 42 AS answer"), Alias(i)),
              std::vector<QStringList>{{QStringLiteral("42")}});
  }
}

// The rows of the window tests: n unique, k and name with many ties, betrag with NULLs, notiz a
// text too long to order fully, inserted in an order the sorts do not keep.
constexpr int windowTestRows = 1000;

QStringList WindowTableSql() {
  QStringList statements = {QStringLiteral("DROP TABLE IF EXISTS fenster"),
                            QStringLiteral("CREATE TABLE fenster (n integer, k integer, "
                                           "name varchar(20), betrag numeric(12,2), "
                                           "notiz varchar(1000))")};
  QStringList values;
  for (int i = 0; i < windowTestRows; ++i) {
    // 389 and 1000 share no factor, so the numbers 0 to 999 come once each in a scattered order:
    // 0, 389, 778, 167 and so on.
    const int n = (i * 389) % windowTestRows;
    // For n = 389: k is 2, the name is N3 (2723 % 10) and the amount is (14393 % 1000 - 300) / 100
    // = 0.93. Each of the ten names covers 100 rows, and k has three values for the whole table.
    // The amounts run from -3.00 to 6.99, with NULL where 9 divides n.
    values << QStringLiteral("(%1, %2, 'N%3', %4, 'Notiz %1')")
                  .arg(n)
                  .arg(n % 3)
                  .arg(n * 7 % 10)
                  .arg(n % 9 == 0 ? QStringLiteral("NULL")
                                  : QString::number((n * 37 % 1000 - 300) / 100.0, 'f', 2));
  }
  statements << QStringLiteral("INSERT INTO fenster VALUES ") + values.join(QStringLiteral(", "));
  return statements;
}

std::shared_ptr<db::ServerSession> SessionOf(const Source& source, const QString& name) {
  // Opens a session directly, past the engine, so that a test can hold the result itself and look
  // at its class. It connects as the reader, under the same privilege setting as the engine's
  // alias.
  db::AliasConfig alias;
  alias.name = name;
  alias.driver = db::DriverKind::Odbc;
  alias.connectionString = source.reader;
  alias.allowPrivilegedRole = source.privileged;
  return db::ConnectServer(alias);
}

int Whole(const db::Value& value) {
  // Goes through a double, which is exact for the small whole numbers of these tests.
  return static_cast<int>(db::ValueNumber(value));
}

TEST_F(OdbcDrivers, AQueryGivesEveryRowOnceAcrossItsWindowAndTheWholeRead) {
  // The key is the position of the leading column in the SELECT list, counted from 0. With an
  // empty order the rows are expected by n, the first column.
  struct Case {
    const char* order;  // empty: the statement has none, the program orders on every column
    int key;            // the column the order leads with
    bool descending;
  };
  const Case cases[] = {
      {"k", 1, false}, {"name DESC", 2, true}, {"k DESC, name", 1, true}, {"", 0, false}};
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    ASSERT_EQ(OdbcWrite(source.connection, WindowTableSql()), QString());
    const auto session = SessionOf(source, Alias(i));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.order);
      QString statement = QStringLiteral("SELECT n, k, name, betrag FROM fenster");
      if (*c.order)
        statement += QStringLiteral(" ORDER BY ") + QLatin1String(c.order);
      const auto result = session->Run(statement);
      const auto* window = dynamic_cast<const db::OdbcWindowResult*>(result.get());
      // The checks below ask the window class for its state, so a statement answered by another
      // kind of result has to stop the test here.
      ASSERT_NE(window, nullptr);
      // Single digits, names of one length and numbers of four digits: in text order.
      const auto key = [&](int row) {
        // The keys are compared as text, so n is padded to four digits: 7 becomes 0007 and sorts
        // before 0010.
        const db::Value value = result->Get(row, c.key);
        return c.key == 0 ? QStringLiteral("%1").arg(Whole(value), 4, 10, QLatin1Char('0'))
                          : db::ValueText(value, db::TypeCode::String);
      };
      // The first rows as the first page reads them, before any later row is asked for.
      std::vector<int> seen;
      std::vector<QString> keys;
      // Exactly the rows of the window are read, and the check after the loop shows that they did
      // not cause the rest to be fetched.
      for (int row = 0; row < db::OdbcWindowResult::windowRows; ++row) {
        seen.push_back(Whole(result->Get(row, 0)));
        keys.push_back(key(row));
      }
      EXPECT_FALSE(window->ReadWhole());
      // A page across the window's edge, then the later pages.
      for (int row = db::OdbcWindowResult::windowRows; result->HasRow(row); ++row) {
        // The row counter goes on from the window without a gap, so seen holds the rows in the
        // order of their positions.
        seen.push_back(Whole(result->Get(row, 0)));
        keys.push_back(key(row));
      }
      EXPECT_TRUE(window->ReadWhole());
      // Sorted, the numbers have to be 0 to 999. As n is unique in the table, one row too many or
      // too few on either side of the edge makes the lists differ.
      std::vector<int> sorted = seen;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> every(windowTestRows);
      std::iota(every.begin(), every.end(), 0);
      EXPECT_EQ(sorted, every) << "a row came twice or never";
      for (size_t row = 1; row < keys.size(); ++row) {
        // Neighbours may be equal, as the keys have many ties, so the test is that no pair stands
        // the wrong way round, not that they rise strictly.
        const bool inOrder =
            c.descending ? !(keys[row - 1] < keys[row]) : !(keys[row] < keys[row - 1]);
        EXPECT_TRUE(inOrder) << "row " << row;
      }
      // The first rows again, now from the whole read: the same rows.
      for (int row = 0; row < db::OdbcWindowResult::windowRows; ++row)
        EXPECT_EQ(Whole(result->Get(row, 0)), seen[static_cast<size_t>(row)]) << "row " << row;
      // The last pages, the count known, from the reverse order: the rows of the whole read.
      const auto again = session->Run(statement);
      // The count comes first, as it is what lets rows near the end be found from the back.
      ASSERT_EQ(again->RowCount(), windowTestRows);
      // Rows 940 to 999, then 700 to 759 below. They have to match the earlier reading position by
      // position, which works only if rows with equal keys are also put in one fixed order.
      for (int row = windowTestRows - 60; row < windowTestRows; ++row)
        EXPECT_EQ(Whole(again->Get(row, 0)), seen[static_cast<size_t>(row)]) << "row " << row;
      for (int row = windowTestRows - 300; row < windowTestRows - 240; ++row)
        EXPECT_EQ(Whole(again->Get(row, 0)), seen[static_cast<size_t>(row)]) << "row " << row;
      // Neither the count nor the pages near the end may have caused the whole result to be read.
      EXPECT_FALSE(dynamic_cast<const db::OdbcWindowResult&>(*again).ReadWhole());
    }
  }
}

TEST_F(OdbcDrivers, TextsThatTieOnlyInTheServersCollationComeOnceAcrossTheWindowsEdge) {
  // MariaDB's default collation ties every case of "smithy" with up to seven blanks after it:
  // 512 texts that show differently, placed across the window's edge among 150 others.
  QStringList texts;
  // The bits of the number choose which letters become capitals: 5 has bits 0 and 2 set and gives
  // SmIthy. 64 spellings with 0 to 7 blanks make the 512 texts.
  for (int letters = 0; letters < 64; ++letters) {
    QString word = QStringLiteral("smithy");
    for (int i = 0; i < 6; ++i) {
      if (letters & (1 << i))
        word[i] = word[i].toUpper();
    }
    for (int blanks = 0; blanks < 8; ++blanks)
      texts << word + QString(blanks, QLatin1Char(' '));
  }
  // a000 to a149 sort before the others, so the tied texts begin at row 150 in an ascending order
  // by name.
  for (int i = 0; i < 150; ++i)
    texts << QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0'));
  QStringList values;
  for (int i = 0; i < texts.size(); ++i) {
    // Scattered in the table, so that no order of storage hides the ties.
    const int at = static_cast<int>((i * 389LL) % texts.size());
    // 389 shares no factor with the 662 texts, so each is inserted once. k tells the two groups
    // apart: 0 for the texts with a, 1 for the tied ones, which makes k a key with ties as well.
    values << QStringLiteral("('%1', %2)").arg(texts[at]).arg(texts[at].startsWith('a') ? 0 : 1);
  }
  const QSet<QString> expected(texts.begin(), texts.end());
  // Checks the test's own data: the set compares letter by letter, so spellings that the server
  // ties still count as different here.
  ASSERT_EQ(expected.size(), texts.size());
  const QStringList statements = {
      QStringLiteral("SELECT name FROM gleich"), QStringLiteral("SELECT name, k FROM gleich"),
      QStringLiteral("SELECT k, name AS wer FROM gleich ORDER BY k DESC"),
      QStringLiteral("SELECT name, k FROM gleich ORDER BY 2, name")};
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    ASSERT_EQ(OdbcWrite(source.connection,
                        {QStringLiteral("DROP TABLE IF EXISTS gleich"),
                         QStringLiteral("CREATE TABLE gleich (name varchar(20), k integer)"),
                         QStringLiteral("INSERT INTO gleich VALUES ") +
                             values.join(QStringLiteral(", "))}),
              QString());
    for (const QString& statement : statements) {
      SCOPED_TRACE(statement.toStdString());
      // The statement beginning with k has the name in second place.
      const int column = statement.startsWith(QLatin1String("SELECT k")) ? 1 : 0;
      QStringList seen;
      for (const QStringList& row : fixture_->Rows(statement, Alias(i)))
        seen << row[column];
      // The count and the set are needed together: a text that came twice in the place of another
      // leaves the count right, and a text that merely came twice leaves the set right.
      EXPECT_EQ(seen.size(), texts.size());
      EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()), expected);
    }
  }
}

TEST_F(OdbcDrivers, TheServersCountAndTotalsAreThoseOfTheWholeRead) {
  struct Case {
    const char* statement;
    int total;  // the column added up
    bool byServer = true;
  };
  // The cases add up plain columns, grouped ones, distinct ones and one with no rows at all, where
  // a total of 0 is expected rather than none.
  const Case cases[] = {
      {"SELECT n, k, name, betrag FROM fenster ORDER BY k", 3},
      {"SELECT n, k, name, betrag FROM fenster ORDER BY k", 0},
      {"SELECT n, betrag FROM fenster WHERE k = 1 ORDER BY name, n", 1},
      {"SELECT betrag, count(*) AS c FROM fenster GROUP BY betrag ORDER BY c, betrag", 1},
      {"SELECT DISTINCT betrag FROM fenster ORDER BY betrag", 0},
      {"SELECT n, betrag FROM fenster WHERE n < 0 ORDER BY n", 1},
      // Two columns of one name: no derived table names either, so the rows are added up.
      {"SELECT n, betrag, n FROM fenster ORDER BY k", 2, false},
      // Without an order: the program's, over every column.
      {"SELECT n, k, name, betrag FROM fenster", 3},
      {"SELECT n, betrag FROM fenster WHERE k = 1", 1},
      {"SELECT betrag, count(*) AS c FROM fenster GROUP BY betrag", 1},
  };
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    ASSERT_EQ(OdbcWrite(source.connection, WindowTableSql()), QString());
    const auto session = SessionOf(source, Alias(i));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.statement);
      const auto result = session->Run(QString::fromLatin1(c.statement));
      const auto* window = dynamic_cast<const db::OdbcWindowResult*>(result.get());
      ASSERT_NE(window, nullptr);
      // The count and the total are asked for before a single row is read, so the check of
      // ReadWhole below can tell whether the server worked them out.
      const int count = result->RowCount();
      const std::optional<double> total = result->ColumnTotal(c.total);
      // An empty total tells the caller to add up the rows itself, which is expected just for the
      // statement that names n twice.
      ASSERT_EQ(total.has_value(), c.byServer);
      if (c.byServer) {
        EXPECT_FALSE(window->ReadWhole());
      }
      int rows = 0;
      double sum = 0;
      // Adds the same column row by row as the measure for both answers. SQL leaves NULL out of a
      // sum, so a NULL amount has to count as 0 here for the two to agree.
      for (; result->HasRow(rows); ++rows)
        sum += db::ValueNumber(result->Get(rows, c.total));
      EXPECT_EQ(count, rows);
      if (total) {
        // Compared with the small tolerance of EXPECT_DOUBLE_EQ, since adding binary fractions in
        // another order can change the last digits.
        EXPECT_DOUBLE_EQ(*total, sum);
      }
    }
  }
}

TEST_F(OdbcDrivers, StatementsWhoseRowsHaveNoOrderAreReadWholeAtOnce) {
  struct Case {
    const char* statement;
    bool window;
    int rows;
  };
  const Case cases[] = {
      {"SELECT n, name FROM fenster", true, windowTestRows},
      {"SELECT n, name FROM fenster ORDER BY n", true, windowTestRows},
      // The LIMIT chooses the rows: no order of the program's may change which.
      {"SELECT n, name FROM fenster ORDER BY n LIMIT 250", false, 250},
      {"SELECT n, name FROM fenster LIMIT 250", false, 250},
      // A long text orders on a prefix at most: rows tied on the others would not show alike.
      {"SELECT n, notiz FROM fenster", false, windowTestRows},
      {"SELECT notiz FROM fenster", false, windowTestRows},
      // Its own order is kept, the long text only left out of the tie-breakers.
      {"SELECT n, notiz FROM fenster ORDER BY k", true, windowTestRows},
  };
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    ASSERT_EQ(OdbcWrite(source.connection, WindowTableSql()), QString());
    const auto session = SessionOf(source, Alias(i));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.statement);
      const auto result = session->Run(QString::fromLatin1(c.statement));
      // The cast gives null for another kind of result, so this compares the way of reading with
      // the one the case expects.
      EXPECT_EQ(dynamic_cast<const db::OdbcWindowResult*>(result.get()) != nullptr, c.window);
      EXPECT_EQ(result->RowCount(), c.rows);
      std::set<QString> rows;
      // The first column, n or notiz, is different in every row of the table, so the size of the
      // set shows that no row came twice or was left out, whichever way the result was read.
      for (int row = 0; result->HasRow(row); ++row)
        rows.insert(db::ValueText(result->Get(row, 0), db::TypeCode::String));
      EXPECT_EQ(rows.size(), static_cast<size_t>(c.rows));
    }
  }
}

TEST_F(OdbcDrivers, AQueryReadInTurnComesAsTheDriverFetchesItInOneRun) {
  // Three blocks of rows, each (n, k) once.
  const QString statement =
      QStringLiteral("SELECT a.n, b.k FROM fenster a, (SELECT DISTINCT k FROM fenster) b");
  const auto key = [](const db::ResultSet& rows, int row) {
    // Puts both columns into one number: n = 389 with k = 2 gives 3892. As k is below 10, no two
    // rows share a key.
    return Whole(rows.Get(row, 0)) * 10 + Whole(rows.Get(row, 1));
  };
  db::EngineAccess& access = fixture_->Access();
  for (size_t i = 0; i < sources_->size(); ++i) {
    const Source& source = (*sources_)[i];
    SCOPED_TRACE(source.name.toStdString());
    ASSERT_EQ(OdbcWrite(source.connection, WindowTableSql()), QString());

    // --query: every row once, none read back, no copy of the result.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    // Called directly rather than through QueryCsv, which would close the query: the result has to
    // stay open to be examined below.
    db::RunQueryToCsv(access, statement, Alias(i), csv);
    const auto* streamed = dynamic_cast<const db::OdbcStreamedResult*>(&access.Result());
    ASSERT_NE(streamed, nullptr);
    EXPECT_FALSE(streamed->ReadBack());
    // 1000 rows of a joined with the three values of k. The count is asked for after the run, when
    // the rows have passed.
    EXPECT_EQ(access.RecordCount(), 3 * windowTestRows);
    QStringList lines = QString::fromUtf8(csv.data()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("n,k"));
    EXPECT_EQ(lines.takeLast(), QString());
    // Duplicate lines would fall together in the set, so its size proves 3000 different rows.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 3u * windowTestRows);

    // Counted in the middle: the rest of the same run, every row still once.
    access.CloseQuery();
    access.SetQueryDatabase(Alias(i));
    access.SetQueryText({statement});
    access.OpenQuery(db::ReadIntent::InTurn);
    const db::ResultSet& inTurn = access.Result();
    std::set<int> seen;
    int row = 0;
    for (; row < 1500; ++row)
      seen.insert(key(inTurn, row));
    // Asking for the count halfway must not disturb the run: the loop below goes on at row 1500
    // and the set shows that nothing was repeated or skipped.
    EXPECT_EQ(inTurn.RowCount(), 3 * windowTestRows);
    for (; inTurn.HasRow(row); ++row)
      seen.insert(key(inTurn, row));
    EXPECT_EQ(row, 3 * windowTestRows);
    EXPECT_EQ(seen.size(), 3u * windowTestRows);
    EXPECT_FALSE(dynamic_cast<const db::OdbcStreamedResult&>(inTurn).ReadBack());

    // Open for pages, then read in turn, as an export after the preview: the preview's rows in
    // its order, and the preview's result again for a read back.
    access.CloseQuery();
    // Opened without an intent, as for showing pages, and the first 60 rows are kept as what a
    // user saw.
    access.OpenQuery();
    std::vector<int> firstPage;
    for (int r = 0; r < 60; ++r)
      firstPage.push_back(key(access.Result(), r));
    // The result may be replaced by this call, so it is fetched from the engine again afterwards
    // and not kept from before.
    access.PrepareToReadInTurn();
    const auto* exported = dynamic_cast<const db::OdbcStreamedResult*>(&access.Result());
    ASSERT_NE(exported, nullptr);
    std::vector<int> order;
    for (int r = 0; exported->HasRow(r); ++r)
      order.push_back(key(*exported, r));
    ASSERT_EQ(order.size(), 3u * windowTestRows);
    // The statement has no ORDER BY, so the server would be free to give the rows in another
    // order; the export still has to begin with the rows of the preview.
    EXPECT_TRUE(std::equal(firstPage.begin(), firstPage.end(), order.begin()));
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u * windowTestRows);
    EXPECT_FALSE(exported->ReadBack());
    // Row 5 lies behind the end of the finished run, so the streamed result has to go back for it.
    // ReadBack turns true, and the row has to be the one that stood there the first time.
    EXPECT_EQ(key(*exported, 5), order[5]);
    EXPECT_TRUE(exported->ReadBack());
    EXPECT_EQ(key(*exported, 2500), order[2500]);
    access.CloseQuery();
  }
}

TEST_F(OdbcDrivers, AServerGoneWhileASortedResultIsOpenFailsItsLaterRowsWithAMessage) {
  const auto found = std::find_if(sources_->begin(), sources_->end(), [](const Source& source) {
    return source.name == QLatin1String("MariaDB");
  });
  if (found == sources_->end())
    GTEST_SKIP() << "no MariaDB server";
  // The position in sources_ is the number of the alias, so it is worked out from the iterator.
  const QString alias = Alias(static_cast<size_t>(found - sources_->begin()));
  ASSERT_EQ(OdbcWrite(found->connection, WindowTableSql()), QString());
  const QString sorted = QStringLiteral("SELECT n, k FROM fenster ORDER BY k");
  const auto kill = [&](const QString& id) {
    // Sent over an administrator's connection of its own, since the session to be ended cannot be
    // the one giving the order. The ASSERT leaves just this lambda, not the test.
    ASSERT_EQ(OdbcWrite(*mariaServer_, {QStringLiteral("KILL CONNECTION %1").arg(id)}), QString());
  };

  // The session is dropped, as a broken one is, while its result is still read.
  auto session = SessionOf(*found, alias);
  const auto result = session->Run(sorted);
  // The id is asked for in the very session that holds the sorted result, so that the right
  // connection is ended.
  const QString id = db::ValueText(
      session->Run(QStringLiteral("SELECT CONNECTION_ID()"))->Get(0, 0), db::TypeCode::String);
  EXPECT_EQ(Whole(result->Get(0, 1)), 0);
  kill(id);
  // The test gives up its hold on the session while the result is still alive. The result must
  // remain usable enough to fail with an exception.
  session.reset();
  // Row 500 has not been read yet, so it needs the server, and so does the count.
  EXPECT_THROW(result->Get(500, 0), db::DatabaseError);
  EXPECT_THROW(result->RowCount(), db::DatabaseError);

  // Through the engine: the open query fails its later rows, the next one gets a new session.
  db::EngineAccess& access = fixture_->Access();
  access.CloseQuery();
  access.SetQueryDatabase(alias);
  access.SetQueryText({QStringLiteral("SELECT CONNECTION_ID()")});
  access.OpenQuery();
  // The engine's own session is found in the same way, by a query through it. The sorted query
  // that follows is expected to run in that session.
  const QString engineId = access.ColumnText(0);
  access.CloseQuery();
  access.SetQueryText({sorted});
  access.OpenQuery();
  EXPECT_EQ(access.ColumnText(1), QStringLiteral("0"));
  kill(engineId);
  // Both calls stand in the block because the error may come with the move or with the reading of
  // the cell.
  EXPECT_THROW(
      {
        access.MoveBy(600);
        access.ColumnText(1);
      },
      db::DatabaseError);
  access.CloseQuery();
  // The same alias has to work again without a new engine, and the whole result has to come.
  // Sorted by k, its last row has the largest value, 2.
  const auto again = fixture_->Rows(sorted, alias);
  ASSERT_EQ(again.size(), static_cast<size_t>(windowTestRows));
  EXPECT_EQ(again.back()[1], QStringLiteral("2"));
}

TEST(OdbcValues, NarrowTextsReadAsTheirColumnsType) {
  using db::TypeCode;
  const QDate day(2020, 1, 1);
  struct Case {
    const char* text;
    TypeCode type;
    db::Value expected;
  };
  // A text becomes a typed value only if nothing is lost by it; otherwise it stays the text the
  // server sent. So -7.25 turns into a number, but the amount of 19 digits, the 29th of February
  // 2023 and a time of 838 hours stay texts. Parts of a second are cut to milliseconds: .123456
  // gives 123. The time 24:00:00 becomes midnight of the same day.
  const Case cases[] = {
      {"42", TypeCode::Integer, db::Value(std::int64_t{42})},
      {"-7", TypeCode::SmallInt, db::Value(std::int64_t{-7})},
      {"+5", TypeCode::Integer, db::Value(std::int64_t{5})},
      {"12x", TypeCode::Integer, db::Value(QStringLiteral("12x"))},
      {"", TypeCode::Integer, db::Value(QString())},
      {"-7.25", TypeCode::BCD, db::Value(-7.25)},
      {"12345678901234567.89", TypeCode::BCD, db::Value(QStringLiteral("12345678901234567.89"))},
      {"1e3", TypeCode::Float, db::Value(1000.0)},
      {"2024-02-29", TypeCode::Date, db::Value(QDate(2024, 2, 29))},
      {"2023-02-29", TypeCode::Date, db::Value(QStringLiteral("2023-02-29"))},
      {"0000-00-00", TypeCode::Date, db::Value(QStringLiteral("0000-00-00"))},
      {"2020-01-01 08:00:07", TypeCode::DateTime, db::Value(db::Timestamp{day, QTime(8, 0, 7)})},
      {"2020-01-01 08:00:07.123456", TypeCode::DateTime,
       db::Value(db::Timestamp{day, QTime(8, 0, 7, 123)})},
      {"2020-01-01 24:00:00", TypeCode::DateTime, db::Value(db::Timestamp{day, QTime(0, 0)})},
      {"0000-00-00 00:00:00", TypeCode::DateTime, db::Value(QStringLiteral("0000-00-00 00:00:00"))},
      {"13:45:07", TypeCode::Time, db::Value(QTime(13, 45, 7))},
      {"838:59:59", TypeCode::Time, db::Value(QStringLiteral("838:59:59"))},
      {"1", TypeCode::Boolean, db::Value(true)},
      {"Zażółć", TypeCode::String, db::Value(QStringLiteral("Zażółć"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(db::NarrowCellValue(c.text, c.type) == c.expected);
  }
}

TEST(OdbcStatements, SeveralStatementsAreToldApart) {
  struct Case {
    const char* sql;
    bool several;
  };
  // One semicolon at the end, with blanks after it, still makes one statement, while a second
  // semicolon counts as another. Semicolons inside quotes or comments do not separate. In the last
  // case the doubled quote belongs to the text, so the text ends before the semicolon and two
  // statements remain.
  const Case cases[] = {{"SELECT 1", false},          {"SELECT 1;  ", false},
                        {"SELECT ';' FROM t", false}, {"SELECT \"a;b\" FROM t -- x; y\n", false},
                        {"SELECT 1 /* ; */", false},  {"SELECT 1; DELETE FROM t", true},
                        {"SELECT 1;;", true},         {"SELECT 'it''s'; DROP TABLE t", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(db::HasSeveralStatements(QString::fromUtf8(c.sql)), c.several);
  }
}

TEST(OdbcConfig, APasswordInTheConnectionStringIsRefused) {
  const QString text =
      QStringLiteral("[Alias X]\nDriver=ODBC\nConnectionString=DSN=x;PWD=secret\n");
  try {
    db::ParseEngineConfig(text, QStringLiteral("engine.ini"));
    // Reached only when the configuration was taken without an exception. FAIL does not throw
    // here, it records the failure and returns.
    FAIL() << "accepted";
  } catch (const db::DatabaseError& error) {
    // The message has to name the problem without repeating the password itself, as error messages
    // end up on screens and in logs.
    EXPECT_FALSE(error.Message().contains(QStringLiteral("secret")));
    EXPECT_TRUE(error.Message().contains(QStringLiteral("password")));
  }
  // The counterpart: an alias that names a data source and has no password is accepted, and its
  // name is kept as it was written.
  const auto config = db::ParseEngineConfig(
      QStringLiteral("[Alias W]\nDriver=ODBC\nDSN=warehouse\n"), QStringLiteral("engine.ini"));
  ASSERT_EQ(config.aliases.size(), 1u);
  EXPECT_EQ(config.aliases[0].driver, db::DriverKind::Odbc);
  EXPECT_EQ(config.aliases[0].dsn, QStringLiteral("warehouse"));
}

}  // namespace
}  // namespace qdl::test
