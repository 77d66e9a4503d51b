// The Chinook sample database on three aliases (PostgreSQL, MariaDB through ODBC, a SQLite file),
// loaded by tests/database/load-chinook.sh: every report query of fixtures/chinook-reports.txt
// gives, heading by heading and value by value, what psql, the mariadb client and the sqlite3
// shell give for the same statement; and a report whose headings are SQL keywords runs on each,
// and through the ODBC drivers of PostgreSQL and SQLite too.
#include "CsvText.h"
#include "database/DatabaseError.h"
#include "database/engine/CsvOutput.h"
#include "database/engine/EngineAccess.h"
#include "database/support/PgTestServer.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/SystemLocale.h"
#include "reportsql/RegenerateSql.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qdl::test {
namespace {

// Runs each report of the fixture file through the engine and through the server's own
// command-line client, and compares the two results. ReadCases turns the fixture into ReportCase
// values, the parameters of ChinookReports; ClientRows and EngineRows then yield rows of the same
// shape, header first. The suite set-up writes one engine.ini with the aliases and opens the
// EngineAccess that a suite's tests share. QDL_TEST_POSTGRES and QDL_TEST_MARIADB decide whether
// those servers take part, while the SQLite file must exist for the fixture's tests to run. The
// last test builds its statement through a ReportSession instead and checks the headings and that
// rows come back.
enum class Server { Postgres, MariaDb, Sqlite };

// The name is also the key into ReportCase::known, so a "-- known fault of" line of the fixture
// must spell it exactly like this, letter case included.
const char* ServerName(Server server) {
  switch (server) {
    case Server::Postgres:
      return "PostgreSQL";
    case Server::MariaDb:
      return "MariaDB";
    case Server::Sqlite:
      return "SQLite";
  }
  return "";
}

// These names must match the alias sections that SetUpTestSuite writes. It takes the PostgreSQL
// and MariaDB names from here but spells CHINOOK_LITE out, so renaming that one takes a change in
// both places.
QString AliasOf(Server server) {
  switch (server) {
    case Server::Postgres:
      return QStringLiteral("CHINOOK_PG");
    case Server::MariaDb:
      return QStringLiteral("CHINOOK_MARIA");
    case Server::Sqlite:
      return QStringLiteral("CHINOOK_LITE");
  }
  return {};
}

struct ReportCase {
  QString name;
  // Cleared by "-- unordered" in the fixture. Both results are then sorted before the comparison,
  // because SQL promises no row order without ORDER BY.
  bool ordered = true;
  QString postgres;
  QString others;  // MariaDB and SQLite share their names
  // A fault of a server's driver this program cannot mend, by server name: the case must still
  // show it (else the mark is stale) and is skipped there.
  QMap<QString, QString> known;
  // Returns a reference into the case, so the case must outlive it. An empty statement means the
  // fixture has no text for that server, which the test treats as a failure.
  const QString& Statement(Server server) const {
    return server == Server::Postgres ? postgres : others;
  }
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so it has to
// stay in the namespace of ReportCase.
void PrintTo(const ReportCase& test, std::ostream* out) {
  *out << test.name.toStdString();
}

// Reads line by line: "== name" opens a case, a "-- " mark sets a property of it or chooses which
// statement the next lines go to. A fixture that cannot be opened gives an empty list, which
// HasCases reports.
std::vector<ReportCase> ReadCases() {
  QFile file(QStringLiteral(QDL_FIXTURE_DIR "/chinook-reports.txt"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  std::vector<ReportCase> cases;
  // Points into the last element of cases. A push_back may move the elements, so the pointer is
  // cleared with each new case, and lines between the name and the first statement mark are
  // dropped.
  QString* into = nullptr;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("== "))) {
      cases.push_back({line.mid(3), true, {}, {}, {}});
      into = nullptr;
    } else if (cases.empty() || line.startsWith(QLatin1Char('#'))) {
      // Besides comments this skips whatever stands before the first case, which is what makes
      // cases.back() valid in the branches below.
      continue;
    } else if (line == QLatin1String("-- postgres")) {
      into = &cases.back().postgres;
    } else if (line == QLatin1String("-- others")) {
      into = &cases.back().others;
    } else if (line == QLatin1String("-- unordered")) {
      cases.back().ordered = false;
    } else if (line.startsWith(QLatin1String("-- known fault of "))) {
      // 18 is the length of "-- known fault of ". From "-- known fault of MariaDB: rounds: twice"
      // the key is "MariaDB" and the text "rounds: twice", since only the first colon separates
      // them.
      const QString rest = line.mid(18);
      cases.back().known.insert(rest.section(QLatin1Char(':'), 0, 0).trimmed(),
                                rest.section(QLatin1Char(':'), 1).trimmed());
    } else if (into && !line.isEmpty()) {
      *into += line + QLatin1Char('\n');
    }
  }
  return cases;
}

// The parts of QDL_TEST_MARIADB (Server=...;Port=...;User=...).
QString MariaPart(const QString& key, const QString& otherwise) {
  // With "Server=db;Port=3307" the key "port" gives "3307": keys ignore letter case and the value
  // is all that follows the first equals sign. An unset variable splits into one empty part that
  // matches no key, so the fallback is returned.
  for (const QString& part : qEnvironmentVariable("QDL_TEST_MARIADB").split(QLatin1Char(';'))) {
    if (part.section(QLatin1Char('='), 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
      return part.section(QLatin1Char('='), 1).trimmed();
  }
  return otherwise;
}

// What a client printed, or why it failed.
struct ClientOutput {
  QString text;
  // Empty means success; ClientRows looks at the text only then.
  QString failure;
};

// Blocks until the client ends, with ten seconds allowed for the start and sixty for the run. The
// statement goes in through standard input, so it needs no shell quoting.
ClientOutput RunClient(const QString& program, const QStringList& arguments, const QString& input) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(10000))
    return {{}, program + QStringLiteral(" does not start")};
  process.write(input.toUtf8());
  // The client reads statements until its input ends. Without this it would wait for more and the
  // run would end in the timeout below.
  process.closeWriteChannel();
  if (!process.waitForFinished(60000))
    return {{}, program + QStringLiteral(" did not finish")};
  // An SQL error shows up here only if the client exits with a non-zero code for it, which is why
  // ClientRows passes options such as ON_ERROR_STOP and -bail.
  if (process.exitCode() != 0)
    return {{}, QString::fromUtf8(process.readAllStandardError())};
  return {QString::fromUtf8(process.readAllStandardOutput()), {}};
}

// The mariadb client's batch output: tab-separated fields with \t, \n and \\ escaped, NULL as
// the word.
std::vector<QStringList> ParseBatch(const QString& text) {
  std::vector<QStringList> rows;
  // Line breaks inside values arrive escaped, so each real one ends a row. The empty piece after
  // the last of them is skipped.
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QStringList fields;
    for (const QString& raw : line.split(QLatin1Char('\t'))) {
      // Tested on the raw field before any unescaping. The null string compares equal to an empty
      // one, which is how a NULL comes back from the engine's CSV.
      if (raw == QLatin1String("NULL")) {
        fields << QString();
        continue;
      }
      QString field;
      for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
          // Stepping over the escaped character keeps it from being read twice: two backslashes
          // followed by n give one backslash and an n, not a line break. A backslash at the very
          // end of a field has nothing to escape and is kept.
          const QChar next = raw[++i];
          field += next == QLatin1Char('n')   ? QChar('\n')
                   : next == QLatin1Char('t') ? QChar('\t')
                   : next == QLatin1Char('0') ? QChar(0)
                                              : next;
        } else {
          field += raw[i];
        }
      }
      fields << field;
    }
    rows.push_back(fields);
  }
  return rows;
}

// The server's own client on the same statement: header line first.
std::vector<QStringList> ClientRows(Server server, const QString& statement, const QString& sqlite,
                                    QString& failure) {
  ClientOutput output;
  switch (server) {
    case Server::Postgres:
      // -X keeps a personal psqlrc from changing the output, and ON_ERROR_STOP makes psql exit
      // with an error code when the statement fails; by default it would end with 0.
      output =
          RunClient(QStringLiteral("psql"),
                    {qEnvironmentVariable("QDL_TEST_POSTGRES") + QStringLiteral(" dbname=chinook"),
                     QStringLiteral("-X"), QStringLiteral("--csv"), QStringLiteral("-v"),
                     QStringLiteral("ON_ERROR_STOP=1")},
                    statement.trimmed() + QStringLiteral(";\n"));
      break;
    case Server::MariaDb:
      // TCP is forced because the client would otherwise use a Unix socket for localhost and
      // ignore the port. ANSI_QUOTES, added to the modes already set, makes double quotes mark
      // names as in the other dialects. The SET prints no rows, so the first output line is still
      // the header of the report.
      output = RunClient(
          QStringLiteral("mariadb"),
          {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=TCP"),
           QStringLiteral("--host=") +
               MariaPart(QStringLiteral("Server"), QStringLiteral("127.0.0.1")),
           QStringLiteral("--port=") + MariaPart(QStringLiteral("Port"), QStringLiteral("3306")),
           QStringLiteral("--user=") + MariaPart(QStringLiteral("User"), QStringLiteral("root")),
           QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--batch"),
           QStringLiteral("chinook")},
          QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ANSI_QUOTES');\n") +
              statement.trimmed() + QStringLiteral(";\n"));
      break;
    case Server::Sqlite:
      output = RunClient(
          QStringLiteral("sqlite3"),
          {QStringLiteral("-bail"), QStringLiteral("-csv"), QStringLiteral("-header"), sqlite},
          statement.trimmed() + QStringLiteral(";\n"));
      break;
  }
  failure = output.failure;
  if (!failure.isEmpty())
    return {};
  // psql and sqlite3 were asked for CSV; only the mariadb client's batch form needs its own
  // parser.
  return server == Server::MariaDb ? ParseBatch(output.text) : ParseCsv(output.text);
}

// A decimal text in one form: 2328.60 and 2328.6 are the same number, -0 is 0.
QString Decimal(const QString& field) {
  // Only plain digits with an optional minus and fraction count as a number. Forms such as 1e5 or
  // +3 come back unchanged and are compared as text.
  static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  if (!number.match(field).hasMatch())
    return field;
  QString text = field;
  // Zeros are cut only behind a decimal point, so 100 stays 100, while 10.00 becomes "10." and
  // then "10". -0.00 ends as "-0", which the last line turns into 0.
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
      text.chop(1);
  }
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Whether two fields hold the same value: the same text, the same decimal, or two numbers of
// more than fifteen digits that agree as far as a double holds them (an average).
bool SameValue(const QString& ours, const QString& theirs) {
  // The text forms are tried first, so two long integers with the same digits match without a
  // detour through double.
  if (ours == theirs || Decimal(ours) == Decimal(theirs))
    return true;
  bool a = false, b = false;
  const double x = ours.toDouble(&a);
  const double y = theirs.toDouble(&b);
  // The tolerance is relative above 1 and absolute below: near 2328.6 it is about 2.3e-9, near
  // zero 1e-12. It applies to any two fields that both parse as numbers; other texts that differ
  // stay different.
  return a && b && std::fabs(x - y) <= 1e-12 * std::max(1.0, std::fabs(y));
}

std::vector<QStringList> Sorted(std::vector<QStringList> rows) {
  // The header row keeps its place. The minimum handles an empty result, where stepping one past
  // the beginning would leave the vector.
  std::sort(rows.begin() + std::min<size_t>(1, rows.size()), rows.end(),
            [](const QStringList& a, const QStringList& b) {
              // The separator makes field borders count: without it the rows {"a", "bc"} and
              // {"ab", "c"} would have the same key and could land in a different order on the two
              // sides.
              return a.join(QChar(1)) < b.join(QChar(1));
            });
  return rows;
}

// Owns one temporary folder and one EngineAccess per test suite, through static pointers. A null
// access_ means the set-up found no Chinook database, and each test is then skipped.
class ChinookTest : public ::testing::Test {
 protected:
  // ChinookReports inherits this, so it runs once for each of the two suites that use the fixture.
  static void SetUpTestSuite() {
    if (!QFileInfo::exists(QStringLiteral(QDL_CHINOOK_SQLITE)))
      return;
    QString lines = QStringLiteral("[Alias CHINOOK_LITE]\nDriver=SQLITE\nDatabase=%1\n")
                        .arg(QStringLiteral(QDL_CHINOOK_SQLITE));
    const QString postgres = qEnvironmentVariable("QDL_TEST_POSTGRES");
    if (!postgres.isEmpty()) {
      // A key belongs to the section above it, so this line has to follow the alias lines
      // directly, before the next section begins.
      lines += PgAliasLines(postgres, QStringLiteral("chinook"), AliasOf(Server::Postgres)) +
               QStringLiteral("AllowPrivilegedRole=Y\n");
    }
    // The keyword headings run through the ODBC drivers of PostgreSQL and SQLite too.
    lines += QStringLiteral(
                 "\n[Alias CHINOOK_LITE_ODBC]\nDriver=ODBC\nConnectionString=Driver={"
                 "SQLite3};Database=%1\n")
                 .arg(QStringLiteral(QDL_CHINOOK_SQLITE));
    if (!postgres.isEmpty()) {
      lines += QStringLiteral(
                   "\n[Alias CHINOOK_PSQLODBC]\nDriver=ODBC\nConnectionString=%1\n"
                   "AllowPrivilegedRole=Y\n")
                   .arg(PsqlOdbcConnection(postgres, QStringLiteral("chinook")));
    }
    if (!qEnvironmentVariable("QDL_TEST_MARIADB").isEmpty()) {
      // The variable goes into the connection string as it is, hence its Key=value;Key=value form,
      // which MariaPart takes apart for the client. Passing both values to one arg call keeps a
      // percent sign in the second from being read as a place marker.
      lines += QStringLiteral(
                   "\n[Alias %1]\nDriver=ODBC\nConnectionString=Driver={MariaDB Unicode};%2;"
                   "Database=chinook\nAllowPrivilegedRole=Y\n")
                   .arg(AliasOf(Server::MariaDb), qEnvironmentVariable("QDL_TEST_MARIADB"));
    }
    dir_ = new TempDir();
    const QString config = dir_->Write(QStringLiteral("engine.ini"), lines.toUtf8());
    // The class takes over ownership here; TearDownTestSuite deletes the object.
    access_ = db::EngineAccess::FromConfigFile(config).release();
  }
  static void TearDownTestSuite() {
    // Released before the folder that holds its configuration file. The pointers are cleared so
    // that a following suite whose set-up returns early is not left with a dangling one; deleting
    // null is harmless.
    delete access_;
    access_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!access_)
      GTEST_SKIP() << "Chinook is not loaded: " QDL_CHINOOK_SQLITE " is missing";
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // SQLite needs no check, because SetUp has already skipped the test if its file is missing.
  static std::vector<Server> Servers() {
    std::vector<Server> servers;
    if (!qEnvironmentVariable("QDL_TEST_POSTGRES").isEmpty())
      servers.push_back(Server::Postgres);
    if (!qEnvironmentVariable("QDL_TEST_MARIADB").isEmpty())
      servers.push_back(Server::MariaDb);
    servers.push_back(Server::Sqlite);
    return servers;
  }
  // The engine's CSV of a statement on a server's alias, header line first.
  static std::vector<QStringList> EngineRows(Server server, const QString& statement) {
    return AliasRows(AliasOf(server), statement);
  }
  // The result goes through an in-memory buffer as UTF-8 and back through ParseCsv. A
  // DatabaseError is left to the caller, which turns it into a test failure with the message.
  static std::vector<QStringList> AliasRows(const QString& alias, const QString& statement) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    db::RunQueryToCsv(*access_, statement, alias, out);
    return ParseCsv(QString::fromUtf8(out.data()));
  }

  static TempDir* dir_;
  static db::EngineAccess* access_;
};

TempDir* ChinookTest::dir_ = nullptr;
db::EngineAccess* ChinookTest::access_ = nullptr;

class ChinookReports : public ChinookTest, public ::testing::WithParamInterface<ReportCase> {};

// An ASSERT or FAIL inside the loop ends the whole case, so servers later in the list are not
// tried for it; a failed EXPECT lets the comparison go on.
TEST_P(ChinookReports, AgreeWithTheServersClient) {
  const ReportCase& test = GetParam();
  // Marked servers are collected and the skip is issued after the loop, since GTEST_SKIP returns
  // at once and would leave the remaining servers unchecked.
  QStringList skipped;
  for (const Server server : Servers()) {
    SCOPED_TRACE(ServerName(server));
    const QString& statement = test.Statement(server);
    ASSERT_FALSE(statement.isEmpty());
    QString failure;
    std::vector<QStringList> expected =
        ClientRows(server, statement, QStringLiteral(QDL_CHINOOK_SQLITE), failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Two rows are the header and one row of data.
    ASSERT_GE(expected.size(), 2u) << "the client gives no rows: the case tests nothing";
    std::vector<QStringList> actual;
    try {
      actual = EngineRows(server, statement);
    } catch (const db::DatabaseError& error) {
      FAIL() << error.Message().toStdString();
    }
    if (!test.ordered) {
      expected = Sorted(std::move(expected));
      actual = Sorted(std::move(actual));
    }
    const QString known = test.known.value(QString::fromLatin1(ServerName(server)));
    if (!known.isEmpty()) {
      if (actual == expected) {
        ADD_FAILURE() << "the known fault is gone: take its mark out of the case";
      } else {
        skipped << QStringLiteral("%1: %2").arg(QString::fromLatin1(ServerName(server)), known);
      }
      continue;
    }
    // The loop below indexes both results by the size of the expected one, so differing row counts
    // must stop here; the column count is checked per row for the same reason.
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], expected[0]) << "the headings";
    for (size_t row = 1; row < expected.size(); ++row) {
      ASSERT_EQ(actual[row].size(), expected[row].size()) << "row " << row;
      for (qsizetype column = 0; column < expected[row].size(); ++column) {
        EXPECT_TRUE(SameValue(actual[row][column], expected[row][column]))
            << "row " << row << ", " << expected[0].value(column).toStdString() << ": ours \""
            << actual[row][column].toStdString() << "\", the client's \""
            << expected[row][column].toStdString() << "\"";
      }
    }
  }
  if (!skipped.isEmpty())
    GTEST_SKIP() << skipped.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chinook, ChinookReports, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<ReportCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names. Case 3 called "Sales by year" becomes 3_Sales_by_year, and the
                           // index keeps two names apart that differ only in punctuation.
                           QString name = param.param.name;
                           for (QChar& c : name) {
                             if (!c.isLetterOrNumber())
                               c = QLatin1Char('_');
                           }
                           return QStringLiteral("%1_%2").arg(param.index).arg(name).toStdString();
                         });

// Makes an unreadable fixture a plain failure that names the file. The number is a lower bound, so
// cases can be added freely.
TEST(ChinookReportTable, HasCases) {
  EXPECT_GE(ReadCases().size(), 15u) << "fixtures/chinook-reports.txt is missing or short";
}

// A report whose headings are keywords of one dialect or another, written by the program's SQL
// writer for each alias: it runs, and each heading comes back exactly as typed.
TEST_F(ChinookTest, KeywordHeadingsOfAReportRunOnEveryServer) {
  const QStringList headings = {"Desc",  "Group",    "Key",   "Lines", "Select",
                                "Limit", "Interval", "Order", "Year",  "Genre"};
  // Each alias with whether its tables have PostgreSQL's names.
  std::vector<std::pair<QString, bool>> aliases;
  for (const Server server : Servers())
    aliases.emplace_back(AliasOf(server), server == Server::Postgres);
  // Follows the conditions of SetUpTestSuite: the SQLite ODBC alias is written whenever the suite
  // runs, the PostgreSQL one only with its variable set.
  aliases.emplace_back(QStringLiteral("CHINOOK_LITE_ODBC"), false);
  if (!qEnvironmentVariable("QDL_TEST_POSTGRES").isEmpty())
    aliases.emplace_back(QStringLiteral("CHINOOK_PSQLODBC"), true);
  for (const auto& [alias, postgres] : aliases) {
    SCOPED_TRACE(alias.toStdString());
    // Prompter and session are new for each alias, so no table or column carries over. The
    // prompter's messages explain a failed BuildSqlText below.
    ScriptedPrompter prompter;
    ReportSession session(*access_, prompter);
    InitDefinition(session.Definition());
    ClearDefinition(session);
    const QString table = postgres ? QStringLiteral("track") : QStringLiteral("Track");
    // Gives, for example, ":CHINOOK_LITE:Track" as the table's place, with the bare table name as
    // the name that the columns refer to.
    session.Tables().AddTable(table, QStringLiteral(":%1:%2").arg(alias, table));
    const QStringList fields =
        postgres ? QStringList{"name", "track_id", "bytes", "milliseconds", "unit_price"}
                 : QStringList{"Name", "TrackId", "Bytes", "Milliseconds", "UnitPrice"};
    StringGrid& grid = session.FieldGrid();
    for (int i = 0; i < headings.size(); ++i) {
      // The report's columns start at 1, so the ten headings fill columns 1 to 10.
      const int column = i + 1;
      grid.SetCell(column, FieldRow::Header, headings[i]);
      grid.SetCell(column, FieldRow::Table, table);
      // Ten headings share five fields, so each field is shown twice under different headings:
      // "Year" at index 8 takes 8 % 5 = 3, the milliseconds.
      grid.SetCell(column, FieldRow::Field, fields[i % fields.size()]);
      grid.SetCell(column, FieldRow::Show, QStringLiteral("Show"));
    }
    // access_ is shared by all passes and outlives each session, so a query still open on it is
    // closed before the next statement is built.
    access_->CloseQuery();
    ASSERT_TRUE(BuildSqlText(session)) << prompter.Messages().join(QLatin1Char('\n')).toStdString();
    std::vector<QStringList> rows;
    try {
      rows = AliasRows(alias, session.SqlLines().join(QLatin1Char('\n')));
    } catch (const db::DatabaseError& error) {
      FAIL() << error.Message().toStdString() << "\n"
             << session.SqlLines().join(QLatin1Char('\n')).toStdString();
    }
    ASSERT_FALSE(rows.empty());
    // The comparison is exact, so a heading that a server folds to another letter case fails too.
    EXPECT_EQ(rows[0], headings) << session.SqlLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(rows.size(), 1u);
  }
}

}  // namespace
}  // namespace qdl::test
