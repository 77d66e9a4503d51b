// The batch commands of the command line.
#include "main/BatchCommands.h"

#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "database/engine/CsvOutput.h"
#include "definition/ReportSession.h"
#include "files/ReportFlows.h"
#include "output/BatchOutput.h"
#include "output/DataExport.h"
#include "platform/ConsolePrompter.h"
#include "platform/Conversion.h"
#include "reportsql/RegenerateSql.h"

#include <QFile>

#include <cerrno>

namespace qdl {

namespace {

void WriteLine(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
  std::fputc('\n', out);
}

// Flushes what a command wrote to standard output; false, with the reason, when it failed.
bool FlushOutput(QFile& output, std::FILE* err) {
  if (output.flush() && output.error() == QFileDevice::NoError)
    return true;
  WriteLine(err, QStringLiteral("Cannot write the output: %1").arg(output.errorString()));
  return false;
}

// A session over a report file whose query has been run, as entering the preview does.
class RunReport {
 public:
  RunReport(db::DatabaseAccess& database, const QString& reportFile, std::FILE* err)
      : prompter_(err), session_(database, prompter_) {
    InitDefinition(session_.Definition());
    ClearDefinition(session_);
    if (!OpenReportFile(session_, reportFile))
      return;
    RegenerateSql(session_, true);
    ran_ = prompter_.MessageCount() == 0 && database.QueryIsOpen();
  }
  bool Ran() const { return ran_; }
  ReportSession& Session() { return session_; }

 private:
  ConsolePrompter prompter_;
  ReportSession session_;
  bool ran_ = false;
};

}  // namespace

int RunQuery(db::DatabaseAccess& database, const QString& sql, const QString& databaseName,
             std::FILE* out, std::FILE* err) {
  QFile output;
  if (!output.open(out, QIODevice::WriteOnly))
    return 1;
  try {
    db::RunQueryToCsv(database, sql, databaseName, output);
  } catch (const db::DatabaseError& error) {
    output.flush();
    WriteLine(err, error.Message());
    return 1;
  }
  return FlushOutput(output, err) ? 0 : 1;
}

int DumpTable(db::DatabaseAccess& database, const QString& location, bool schemaOnly,
              std::FILE* out, std::FILE* err) {
  QFile output;
  if (!output.open(out, QIODevice::WriteOnly))
    return 1;
  QStringList warnings;
  QString codePage;
  try {
    if (location.startsWith(QLatin1Char(':'))) {
      // A table of an alias: read through the alias, whatever its driver.
      const QString rest = location.mid(1);
      const QString alias = rest.section(QLatin1Char(':'), 0, 0);
      const QString table = rest.section(QLatin1Char(':'), 1);
      if (schemaOnly) {
        for (const db::FieldDefinition& field : database.OpenFieldDefinitions(alias, table)) {
          output.write(QStringLiteral("%1,%2,%3\r\n")
                           .arg(field.name)
                           .arg(field.typeCode)
                           .arg(field.size)
                           .toUtf8());
        }
        codePage = database.TableCodePageName(alias, table);
      } else {
        db::RunQueryToCsv(database, QStringLiteral("SELECT * FROM \"%1\"").arg(table), alias,
                          output);
      }
    } else {
      db::DumpOptions options;
      options.schemaOnly = schemaOnly;
      options.codePageOf = [&database](const QString& hostPath) {
        return database.UnmarkedCodePage(hostPath);
      };
      options.warnings = &warnings;
      options.codePageName = &codePage;
      db::DumpTable(database.Drives(), location, output, options);
    }
  } catch (const db::DatabaseError& error) {
    output.flush();
    WriteLine(err, error.Message());
    return 1;
  }
  // Beside the field lines, which stay CSV: the page the texts were read in.
  if (schemaOnly && !codePage.isEmpty())
    WriteLine(err, QStringLiteral("Code page: %1").arg(codePage));
  for (const QString& warning : warnings)
    WriteLine(err, warning);
  return FlushOutput(output, err) ? 0 : 1;
}

int PrintReportPdf(db::DatabaseAccess& database, const QString& reportFile, const QString& pdfFile,
                   int fromPage, int toPage, std::FILE* err) {
  // Every page, or more than a few, reads every record, or most of them, in turn.
  constexpr int fewPages = 100;
  if (fromPage == 0 || toPage - fromPage >= fewPages)
    database.PrepareToReadEveryRecord();
  RunReport report(database, reportFile, err);
  if (!report.Ran())
    return 1;
  return PrintReportToPdf(report.Session(), pdfFile, fromPage, toPage) ? 0 : 1;
}

int ExportReport(db::DatabaseAccess& database, const QString& reportFile, const QString& tableFile,
                 std::FILE* err) {
  // No page is shown: every export reads the query in order from the first record (a table
  // twice, to measure its fields and to write them), so its records come straight from the
  // statement.
  database.PrepareToReadInTurn();
  RunReport report(database, reportFile, err);
  if (!report.Ran())
    return 1;
  return ExportQueryResultTo(report.Session(), tableFile) ? 0 : 1;
}

int PrintReportSql(db::DatabaseAccess& database, const QString& reportFile, std::FILE* out,
                   std::FILE* err) {
  ConsolePrompter prompter(err);
  ReportSession session(database, prompter);
  InitDefinition(session.Definition());
  ClearDefinition(session);
  if (!OpenReportFile(session, reportFile))
    return 1;
  bool built = false;
  try {
    built = BuildSqlText(session);
  } catch (const ConversionError& error) {
    prompter.ShowError(error.Message());
  }
  for (const QString& line : session.SqlLines())
    WriteLine(out, line);
  errno = 0;
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    WriteLine(err, QStringLiteral("Cannot write the output: %1")
                       .arg(errno != 0 ? qt_error_string(errno)
                                       : QStringLiteral("the output was cut short")));
    return 1;
  }
  return built && prompter.MessageCount() == 0 ? 0 : 1;
}

}  // namespace qdl
