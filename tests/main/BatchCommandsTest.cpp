// Tests of the batch commands.
#include "database/TableFiles.h"
#include "database/engine/EngineAccess.h"
#include "main/BatchCommands.h"
#include "support/FakeDatabase.h"
#include "support/GuiEnvironment.h"
#include "support/ReadBack.h"
#include "support/SampleEngine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace qdl {

using test::ReadAll;
namespace {

// Runs the batch commands as functions and checks their exit codes, the text on their output
// streams and the files they write. A test writes a report file into a temporary folder, passes
// its path with a database, and reads the streams back. Statement printing and query plumbing use
// a fake database that records what it was asked. Bursting, table listings and free queries run on
// a real engine with sample tables or aliases made for the test.
class BatchCommandsTest : public ::testing::Test {
 protected:
  // The report lines below repeat these fields' names, types and sizes, such as 1 and 2 for State,
  // so the table described in a report matches the one in the database.
  void SetUp() override {
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("CUSTOMER.DB"),
                      {{QStringLiteral("State"), 1, 2}, {QStringLiteral("CustNo"), 3, 0}});
  }
  // Overwrites the same R.QDL on each call and returns the exit code. Messages of several runs
  // gather in the fixture's out and err.
  int Run(const QByteArray& report) {
    const QString path = dir.Write(QStringLiteral("R.QDL"), report);
    return PrintReportSql(database, path, out, err);
  }
  // Stops right after the [FILTERS] heading: a test appends its column lines, then [LINKS].
  const QByteArray head =
      "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n[TABLES]\r\n"
      "C:\\DATA\\CUSTOMER.DB~CUSTOMER\r\n[FILTERS]\r\n";
  test::FakeDatabase database;
  test::TempDir dir;
  // Temporary files stand for the standard streams, so that output and errors can be read back
  // separately.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
};

TEST_F(BatchCommandsTest, PrintsTheStatementOfAReport) {
  // The A-Z order becomes ORDER BY ... ASC, and the condition 0|0|CA becomes State = 'CA'.
  const QByteArray report = head +
                            "State~CUSTOMER~State~Show~A-Z~~~~~~~C:\\DATA\\CUSTOMER.DB~1~2~0|0|CA||"
                            "|||~~~~~Left~None~\r\n[LINKS]\r\n";
  EXPECT_EQ(Run(report), 0);
  EXPECT_EQ(ReadAll(out),
            QStringLiteral("  SELECT CUSTOMER.State\n    FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER\n"
                           "   WHERE ((CUSTOMER.State = 'CA'))\nORDER BY CUSTOMER.State ASC\n"));
  EXPECT_EQ(ReadAll(err), QString());
}

TEST_F(BatchCommandsTest, DefinitionErrorsGoToStandardError) {
  EXPECT_EQ(Run(head + "[LINKS]\r\n"), 1);
  EXPECT_EQ(ReadAll(err), QStringLiteral("ERROR: No database fields have been selected.\n"));
  EXPECT_EQ(Run("not a report"), 1);
  // The first run's message may still be in the stream, so only its end is compared.
  EXPECT_TRUE(ReadAll(err).endsWith(
      QStringLiteral("The file you have selected is not a valid report file.\n")));
}

TEST_F(BatchCommandsTest, PdfAndExportRunTheReportsQuery) {
  // Drawing text into a PDF needs Qt's fonts, which exist only once there is a GUI application.
  test::RequireGuiApplication();
  const QByteArray report = head +
                            "State~CUSTOMER~State~Show~None~~~~~~~C:\\DATA\\CUSTOMER.DB~1~2~~~~~~"
                            "Left~None~\r\n[LINKS]\r\n";
  std::vector<std::vector<QVariant>> rows;
  // Enough rows to need a second page, which the page count below relies on.
  for (int i = 0; i < 130; ++i)
    rows.push_back({QStringLiteral("CA")});
  database.SetResult({{QStringLiteral("State"), 1}}, rows);
  const QString pdf = dir.File(QStringLiteral("OUT.pdf"));
  const QString path = dir.Write(QStringLiteral("R.QDL"), report);
  EXPECT_EQ(PrintReportPdf(database, path, pdf, 0, 0, err), 0) << ReadAll(err).toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The character after the word keeps the page tree's /Type /Pages out of the count.
  EXPECT_GE(
      bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
  EXPECT_EQ(database.QueryText().first(), QStringLiteral("  SELECT CUSTOMER.State"));

  EXPECT_EQ(ExportReport(database, path, dir.File(QStringLiteral("OUT.DBF")), err), 0);
  // One copy after both commands: the PDF was drawn from the query and copied no table.
  ASSERT_EQ(database.Copies().size(), 1u);
  // The kind follows from the .DBF ending of the output name.
  EXPECT_EQ(database.Copies().front().kind, db::ExportKind::DBase);
  EXPECT_EQ(database.Copies().front().tableName, QStringLiteral("OUT.DBF"));
  // A failing query: no file and a non-zero exit.
  database.FailOpenWith(QStringLiteral("no such table"));
  EXPECT_EQ(ExportReport(database, path, dir.File(QStringLiteral("BAD.DB")), err), 1);
  EXPECT_TRUE(ReadAll(err).contains(QStringLiteral("no such table")));
}

// --param gives the report's parameters their values, as literals of their columns; anything
// missing, unknown or unusable is exit code 2 naming the parameter, before any query runs.
TEST_F(BatchCommandsTest, ParametersComeFromTheCommandLine) {
  // A condition value starting with ? names a parameter. State is compared as text with equals;
  // Least, with operator 2, is a lower limit on the numeric CustNo.
  const QByteArray report = head +
                            "State~CUSTOMER~State~Show~None~~~~~~~C:\\DATA\\CUSTOMER.DB~1~2~0|0|?"
                            "State|||||~~~~~Left~None~\r\n"
                            "No~CUSTOMER~CustNo~Show~None~~~~~~~C:\\DATA\\CUSTOMER.DB~3~0~0|2|?"
                            "Least|||||~~~~~Left~None~\r\n[LINKS]\r\n";
  const QString path = dir.Write(QStringLiteral("R.QDL"), report);
  // The first case has both values: the quote inside the text is doubled, so all of it stays one
  // string literal, and the number is written bare. The others fail in turn for a missing value, a
  // value that does not suit a numeric column, and a name the report does not use.
  const struct {
    ParameterValues parameters;
    int exit;
    const char* output;  // in the SQL printed, or the error
  } cases[] = {
      {{{"State", "x' OR 1=1 --"}, {"Least", "-12.5"}},
       0,
       "   WHERE ((CUSTOMER.State = 'x'' OR 1=1 --')\n     AND (CUSTOMER.CustNo > -12.5))\n"},
      {{{"State", "CA"}}, 2, "Missing parameter: Least (give it with --param \"Least=VALUE\")\n"},
      {{{"State", "CA"}, {"Least", "1; DROP TABLE x"}},
       2,
       "The value of Least is no number: 1; DROP TABLE x\n"},
      {{{"State", "CA"}, {"Least", "1"}, {"Most", "2"}}, 2, "The report has no parameter Most\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    ReportRunOptions run;
    run.parameters = c.parameters;
    // New streams for each case, so that the check for an empty output cannot see the statement of
    // an earlier one.
    std::FILE* const sql = std::tmpfile();
    std::FILE* const errors = std::tmpfile();
    EXPECT_EQ(PrintReportSql(database, path, sql, errors, run), c.exit);
    // The statement goes to the output on success; otherwise the message on the error stream is
    // what counts.
    const QString printed = c.exit == 0 ? ReadAll(sql) : ReadAll(errors);
    EXPECT_TRUE(printed.endsWith(QString::fromUtf8(c.output))) << printed.toStdString();
    if (c.exit != 0) {
      EXPECT_EQ(ReadAll(sql), QString()) << "no statement printed";
    }
    std::fclose(sql);
    std::fclose(errors);
  }
  // The report runs with them; without them it runs nothing.
  test::RequireGuiApplication();
  database.SetResult({{QStringLiteral("State"), 1}, {QStringLiteral("CustNo"), 3}},
                     {{QStringLiteral("CA"), 1}});
  ReportRunOptions run;
  run.parameters = {{"State", "CA"}};
  // Least is missing, so the export stops with 2 before the database is opened or a table copied.
  EXPECT_EQ(ExportReport(database, path, dir.File(QStringLiteral("OUT.DBF")), err, run), 2);
  EXPECT_TRUE(database.Copies().empty());
  EXPECT_EQ(database.OpenCount(), 0);
  run.parameters = {{"State", "CA"}, {"Least", "0"}};
  EXPECT_EQ(ExportReport(database, path, dir.File(QStringLiteral("OUT.DBF")), err, run), 0)
      << ReadAll(err).toStdString();
  // Still one copy in all, which belongs to the second, complete call.
  EXPECT_EQ(database.Copies().size(), 1u);
  EXPECT_TRUE(database.QueryText().join(QLatin1Char('\n')).contains(QStringLiteral("'CA'")));
}

// --burst writes one file per value of a group column, each narrowed to its value; the
// sample customers live in 12 states, the report keeps those of CA and NY.
TEST_F(BatchCommandsTest, BurstWritesOneFilePerValueOfAGroupColumn) {
  test::RequireGuiApplication();
  auto engine = test::SampleEngine(dir);
  // State is the only group column, and its condition accepts CA or the parameter Other, given as
  // NY below. Customers is a count, so it cannot be burst by.
  const QByteArray report =
      "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\n[TABLES]\r\n"
      ":DEMO:CUSTOMER.DB~CUSTOMER\r\n[FILTERS]\r\n"
      "State~CUSTOMER~State~Group~A-Z~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~1~2~0|0|CA|?Other|||~ ~ ~ ~ "
      "~Left~None~\r\n"
      "Customers~CUSTOMER~CustNo~Count~None~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~3~8~ ~ ~ ~ ~ "
      "~Right~None~\r\n[LINKS]\r\n";
  const QString path = dir.Write(QStringLiteral("STATES.QDL"), report);
  // The folder the pattern points into is made before the export runs.
  ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("out")));
  ReportRunOptions run;
  run.burst = QStringLiteral("state");  // the field name, in any letter case
  run.parameters = {{"Other", "NY"}};
  // Lets the ten states the condition leaves empty pass without a file or an error, so the exit
  // code is 0.
  run.skipIfEmpty = true;
  const QString pattern = dir.File(QStringLiteral("out/{value}.CSV"));
  EXPECT_EQ(ExportReport(*engine, path, pattern, err, run), 0) << ReadAll(err).toStdString();
  QStringList written = QDir(dir.File(QStringLiteral("out"))).entryList(QDir::Files);
  EXPECT_EQ(written, (QStringList{"CA.CSV", "NY.CSV"}));
  for (const QString& state : written) {
    QFile file(dir.File(QStringLiteral("out/") + state));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // A burst file that was not narrowed to its own state would hold the lines of both CA and NY.
    ASSERT_EQ(lines.size(), 2) << "a heading and one state";
    // The file name's first two letters are the state; the value may be quoted in the CSV or not.
    EXPECT_TRUE(lines[1].startsWith("\"" + state.left(2).toLatin1() + "\"") ||
                lines[1].startsWith(state.left(2).toLatin1()))
        << lines[1].toStdString();
  }

  // Without --skip-if-empty a state without records is refused as an empty report is, and
  // counted: the exit code is the number of files not written.
  run.skipIfEmpty = false;
  std::FILE* const pdfErrors = std::tmpfile();
  // 12 states less CA and NY leave 10 without records, hence exit code 10 and ten messages. The
  // two files that can be written are still written.
  EXPECT_EQ(PrintReportPdf(*engine, path, dir.File(QStringLiteral("out/{value}.pdf")), 0, 0,
                           pdfErrors, run),
            10);
  // The name filter leaves out the CSV files of the first export, which are still in the folder.
  written = QDir(dir.File(QStringLiteral("out"))).entryList({QStringLiteral("*.pdf")});
  EXPECT_EQ(written, (QStringList{"CA.pdf", "NY.pdf"}));
  const QString pdfMessages = ReadAll(pdfErrors);
  EXPECT_TRUE(pdfMessages.contains(dir.File(QStringLiteral("out/HI.pdf: not written"))))
      << pdfMessages.toStdString();
  EXPECT_EQ(pdfMessages.count(QStringLiteral(": not written")), 10);
  std::fclose(pdfErrors);

  // What cannot run says why, before any file.
  const struct {
    QString burst;
    QString pattern;
    ParameterValues parameters;
    int exit;
    const char* error;
  } refusals[] = {
      {"Customers",
       pattern,
       {{"Other", "NY"}},
       2,
       "--burst Customers: the report has no group column of that heading or field name\n"},
      {"State",
       dir.File(QStringLiteral("out/all.CSV")),
       {{"Other", "NY"}},
       2,
       "--burst needs {value} in the output file name, such as \"out/{value}.pdf\"\n"},
      {"State",
       pattern,
       {},
       2,
       "Missing parameter: Other (give it with --param \"Other=VALUE\")\n"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.error);
    std::FILE* const errors = std::tmpfile();
    run.burst = refusal.burst;
    run.parameters = refusal.parameters;
    EXPECT_EQ(ExportReport(*engine, path, refusal.pattern, errors, run), refusal.exit);
    EXPECT_EQ(ReadAll(errors), QString::fromUtf8(refusal.error));
    std::fclose(errors);
  }
}

TEST_F(BatchCommandsTest, TablesAndQueriesOfTheSampleTables) {
  auto engine = test::SampleEngine(dir);
  struct Case {
    QString location;
    bool schema;
    QString firstLine;
  };
  // With schema set, each line describes a field, starting with name, type and size; otherwise the
  // first line holds the column names of the data. The same PARTS.TXT lists a fourth part,
  // LONGINT(11), when given by path and none through the alias.
  const Case cases[] = {
      {QStringLiteral(QDL_SOURCE_DIR "/data/samples/PARTS.TXT"), true,
       QStringLiteral("PartNo,3,0,LONGINT(11)")},
      {QStringLiteral(":DEMO:PARTS.TXT"), true, QStringLiteral("PartNo,3,0")},
      {QStringLiteral(":DEMO:EMPLOYEE.DB"), false,
       QStringLiteral("EmpNo,FirstName,LastName,HireDate,Salary,Extension,ShiftStart,Badge,Photo,"
                      "Resume,Contract")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    std::FILE* output = std::tmpfile();
    EXPECT_EQ(DumpTable(*engine, c.location, c.schema, output, err), 0) << c.location.toStdString();
    // Lines end in CR LF, and only the first is compared.
    EXPECT_EQ(ReadAll(output).section(QStringLiteral("\r\n"), 0, 0), c.firstLine)
        << c.location.toStdString();
    std::fclose(output);
  }
  std::FILE* output = std::tmpfile();
  // The alias name tells the query where to find CUSTOMER, so the statement itself needs no path.
  EXPECT_EQ(RunQuery(*engine, QStringLiteral("SELECT COUNT(*) N FROM CUSTOMER"),
                     QStringLiteral("DEMO"), output, err),
            0);
  EXPECT_EQ(ReadAll(output), QStringLiteral("N\r\n50\r\n"));
  // A missing table and a malformed statement both give 1, and the latter reports where in the
  // text it failed.
  EXPECT_EQ(DumpTable(*engine, QStringLiteral(":DEMO:NONE.DB"), false, output, err), 1);
  EXPECT_EQ(RunQuery(*engine, QStringLiteral("SELECT FROM"), QStringLiteral("DEMO"), output, err),
            1);
  EXPECT_TRUE(ReadAll(err).contains(QStringLiteral("SQL error at position")));
  std::fclose(output);
}

// The fields of a data source's table, through its own driver and through ODBC: the listing is
// the whole answer, and the command succeeds.
TEST_F(BatchCommandsTest, TheFieldsOfAnAliasTableOfEveryDriverEndWell) {
  const QString file = dir.File(QStringLiteral("k.sqlite"));
  sqlite3* handle = nullptr;
  // The table is made with SQLite itself and the handle closed again, so the engine meets an
  // ordinary existing database file.
  ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE Genre (GenreId INTEGER, Name NVARCHAR(120))",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
  // Two aliases lead to the same file, one by the engine's SQLite driver and one by ODBC. The
  // single arg call fills both %1 marks.
  dir.Write(QStringLiteral("engine.ini"),
            QStringLiteral("[Alias LITE]\nDriver=SQLITE\nDatabase=%1\n"
                           "[Alias LITEODBC]\nDriver=ODBC\n"
                           "ConnectionString=Driver={SQLite3};Database=%1\n")
                .arg(file)
                .toUtf8());
  auto engine = db::EngineAccess::FromConfigFile(dir.File(QStringLiteral("engine.ini")));
  for (const QString& location :
       {QStringLiteral(":LITE:Genre"), QStringLiteral(":LITEODBC:Genre")}) {
    SCOPED_TRACE(location.toStdString());
    std::FILE* output = std::tmpfile();
    std::FILE* notes = std::tmpfile();
    const int exitCode = DumpTable(*engine, location, true, output, notes);
    const QString said = ReadAll(notes);
    // IM002 is the ODBC state for a driver or data source that cannot be found. The direct alias
    // comes first in the loop, so it has been checked by the time the test is skipped.
    if (location.contains(QLatin1String("ODBC")) && said.contains(QLatin1String("[IM002]"))) {
      // GTEST_SKIP returns from the test, so the streams are closed before it.
      std::fclose(output);
      std::fclose(notes);
      GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    }
    EXPECT_EQ(exitCode, 0) << said.toStdString();
    // The type and size of Name are left open; only the order of the fields and the first one's
    // type are fixed.
    EXPECT_TRUE(ReadAll(output).startsWith(QStringLiteral("GenreId,3,0\r\nName,")));
    EXPECT_EQ(said, QString());
    std::fclose(output);
    std::fclose(notes);
  }
}

// An unmarked Cyrillic dBase table reads right once its alias names the code page, and the
// schema listing says which page it was read in, by alias and by path alike.
TEST_F(BatchCommandsTest, TheCodePageOfAnAliasReadsItsUnmarkedTables) {
  QDir().mkpath(dir.File(QStringLiteral("ru")));
  const QString table = dir.File(QStringLiteral("ru/CITIES.DBF"));
  {
    // The block ends the writer's life before the file is opened again below and changed by hand.
    db::WriterOptions options;
    options.codePage = 866;
    auto writer = db::CreateTableWriter(
        db::TableKind::DBase, table,
        {db::Field{QStringLiteral("NAME"), db::TypeCode::String, 10, {}}}, options);
    writer->Append({QStringLiteral("Москва")});
    writer->Commit();
  }
  QFile file(table);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Byte 29 of a dBase header holds the language driver. Were the writer's mark left there, the
  // file itself would name its page and the alias's CodePage would not be put to the test.
  ASSERT_TRUE(file.seek(29));
  ASSERT_TRUE(file.putChar('\0'));  // no language driver: the page is not stated
  file.close();
  dir.Write(QStringLiteral("engine.ini"),
            QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\nCodePage=866\n")
                .arg(dir.File(QStringLiteral("ru")))
                .toUtf8());
  auto engine = db::EngineAccess::FromConfigFile(dir.File(QStringLiteral("engine.ini")));
  // The bare path names no alias, yet it has to come out in the page set for the alias whose
  // folder holds the table.
  for (const QString& location : {QStringLiteral(":RU:CITIES.DBF"), table}) {
    SCOPED_TRACE(location.toStdString());
    std::FILE* output = std::tmpfile();
    std::FILE* notes = std::tmpfile();
    EXPECT_EQ(DumpTable(*engine, location, false, output, notes), 0);
    EXPECT_EQ(ReadAll(output), QStringLiteral("NAME\r\nМосква\r\n"));
    std::fclose(output);
    // A new stream, so that the listing can be checked from its first character.
    output = std::tmpfile();
    EXPECT_EQ(DumpTable(*engine, location, true, output, notes), 0);
    EXPECT_TRUE(ReadAll(output).startsWith(QStringLiteral("NAME,1,10")));
    // The notes cover both calls and hold the line once: printing the records adds nothing, and
    // only the schema listing states the page.
    EXPECT_EQ(ReadAll(notes), QStringLiteral("Code page: cp866\n"));
    std::fclose(output);
    std::fclose(notes);
  }
}

}  // namespace
}  // namespace qdl
