// The batch commands of the command line.
#include "main/BatchCommands.h"

#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "database/engine/CsvOutput.h"
#include "definition/ReportSession.h"
#include "files/ReportFlows.h"
#include "main/BurstFileNames.h"
#include "output/BatchOutput.h"
#include "output/DataExport.h"
#include "platform/ConsolePrompter.h"
#include "platform/Conversion.h"
#include "reportsql/BurstValues.h"
#include "reportsql/RegenerateSql.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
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
  WriteLine(err, QCoreApplication::translate("qdl::Batch", "Cannot write the output: %1")
                     .arg(output.errorString()));
  return false;
}

// Exit codes beside 0 and 1.
constexpr int ParameterFailure = 2;

// Gives the report's parameters the values of the command line; the reason when one is missing,
// names no parameter of the report or cannot be a value of its column.
std::optional<QString> GiveParameters(ReportSession& session, const ParameterValues& given) {
  const std::vector<ReportParameter> parameters = CollectParameters(session.FieldGrid());
  for (const auto& entry : given) {
    const QString& label = entry.first;
    if (std::none_of(parameters.begin(), parameters.end(),
                     [&label](const ReportParameter& p) { return p.label == label; }))
      return QCoreApplication::translate("qdl::Batch", "The report has no parameter %1").arg(label);
  }
  for (const ReportParameter& parameter : parameters) {
    const auto found = given.find(parameter.label);
    if (found == given.end())
      return QCoreApplication::translate(
                 "qdl::Batch", "Missing parameter: %1 (give it with --param \"%1=VALUE\")")
          .arg(parameter.label);
    if (const auto problem =
            ParameterValueProblem(parameter.label, found->second, parameter.typeCode))
      return *problem;
  }
  session.Parameters() = given;
  return std::nullopt;
}

// Exit codes above this would read as the shell's own.
constexpr int MaxFailureCount = 125;

// A session over a report file with its parameters given, for the batch commands.
class BatchSession {
 public:
  BatchSession(db::DatabaseAccess& database, const QString& reportFile, std::FILE* err,
               const ReportRunOptions& run)
      : prompter_(err), session_(database, prompter_) {
    InitDefinition(session_.Definition());
    ClearDefinition(session_);
    if (!OpenReportFile(session_, reportFile))
      return;
    if (const std::optional<QString> problem = GiveParameters(session_, run.parameters)) {
      WriteLine(err, *problem);
      failure_ = ParameterFailure;
      return;
    }
    failure_ = 0;
  }
  // 0 when the report is open, else the exit code.
  int Failure() const { return failure_; }
  ReportSession& Session() { return session_; }
  ConsolePrompter& Prompter() { return prompter_; }

 private:
  ConsolePrompter prompter_;
  ReportSession session_;
  int failure_ = 1;
};

// Writes one file per value of the burst column: the report's statement narrowed to the value,
// run, and printed or exported. Returns the number of files that failed.
int BurstReport(db::DatabaseAccess& database, const QString& reportFile, const QString& pattern,
                bool pdf, std::FILE* err, const ReportRunOptions& run) {
  if (!pattern.contains(QLatin1String(BurstPlaceholder))) {
    WriteLine(err, QStringLiteral("--burst needs %1 in the output file name, such as "
                                  "\"out/%1.pdf\"")
                       .arg(QLatin1String(BurstPlaceholder)));
    return ParameterFailure;
  }
  BatchSession batch(database, reportFile, err, run);
  if (batch.Failure() != 0)
    return batch.Failure();
  ReportSession& session = batch.Session();
  const std::optional<int> column = BurstColumn(session, run.burst);
  if (!column) {
    WriteLine(err, QStringLiteral("--burst %1: the report has no group column of that heading "
                                  "or field name")
                       .arg(run.burst));
    return ParameterFailure;
  }
  std::vector<BurstValue> values;
  std::vector<QString> problems;
  try {
    values = ReadBurstValues(session, *column, problems);
  } catch (const db::DatabaseError& error) {
    WriteLine(err, error.Message());
    return 1;
  }
  for (const QString& problem : problems)
    WriteLine(err, problem);
  int failed = static_cast<int>(problems.size());
  const std::optional<ExportTarget> target = ExportTargetFor(pattern);
  BurstFileNames names(pattern);
  for (const BurstValue& value : values) {
    const int messagesBefore = batch.Prompter().MessageCount();
    database.CloseQuery();  // the statement names its database afresh
    bool built = false;
    try {
      built = BuildSqlText(session);
    } catch (const ConversionError& error) {
      WriteLine(err, error.Message());
    }
    if (!built)
      return std::min(failed + 1, MaxFailureCount);  // the same for every value
    AddBurstCondition(session, *column, value);
    if (!pdf && target && target->kind == db::ExportKind::Csv)
      database.PrepareToReadInTurn();
    else
      database.PrepareToReadEveryRecord();
    RunSqlView(session);
    const QString file = names.For(value.text);
    const bool ran = batch.Prompter().MessageCount() == messagesBefore && database.QueryIsOpen();
    if (ran && run.skipIfEmpty && database.RecordCount() == 0)
      continue;
    // A value without records is refused as a report without records is: --skip-if-empty
    // leaves it out instead.
    const bool written = ran && (pdf ? PrintReportToPdf(session, file, 0, 0)
                                     : ExportQueryResultTo(session, file, run.asReport));
    if (!written) {
      WriteLine(err, QStringLiteral("%1: not written").arg(file));
      ++failed;
    }
  }
  return std::min(failed, MaxFailureCount);
}

// A session over a report file whose query has been run, as entering the preview does.
class RunReport {
 public:
  RunReport(db::DatabaseAccess& database, const QString& reportFile, std::FILE* err,
            const ReportRunOptions& run, ReportReading reading = ReportReading::EveryPage)
      : batch_(database, reportFile, err, run) {
    if (batch_.Failure() != 0)
      return;
    RegenerateSql(batch_.Session(), true, reading);
    ran_ = batch_.Prompter().MessageCount() == 0 && database.QueryIsOpen();
  }
  // 0 when the query ran, else the exit code.
  int Failure() const { return batch_.Failure() != 0 ? batch_.Failure() : (ran_ ? 0 : 1); }
  ReportSession& Session() { return batch_.Session(); }

 private:
  BatchSession batch_;
  bool ran_ = false;
};

}  // namespace

int RunQuery(db::DatabaseAccess& database, const QString& sql, const QString& databaseName,
             std::FILE* out, std::FILE* err) {
  QFile output;
  // A QFile opened on a FILE handle does not close it, so the caller can still flush and check the
  // stream afterwards.
  if (!output.open(out, QIODevice::WriteOnly))
    return 1;
  try {
    db::RunQueryToCsv(database, sql, databaseName, output);
  } catch (const db::DatabaseError& error) {
    // Rows already produced are pushed out before the error, so the message follows them when both
    // streams share a terminal.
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
    WriteLine(err, QCoreApplication::translate("qdl::Batch", "Code page: %1").arg(codePage));
  for (const QString& warning : warnings)
    WriteLine(err, warning);
  return FlushOutput(output, err) ? 0 : 1;
}

int PrintReportPdf(db::DatabaseAccess& database, const QString& reportFile, const QString& pdfFile,
                   int fromPage, int toPage, std::FILE* err, const ReportRunOptions& run) {
  if (!run.burst.isEmpty())
    return BurstReport(database, reportFile, pdfFile, true, err, run);
  // Every page, or more than a few, reads every record, or most of them, in turn.
  constexpr int fewPages = 100;
  const bool everyRecord = fromPage == 0 || toPage - fromPage >= fewPages;
  if (everyRecord)
    database.PrepareToReadEveryRecord();
  // A grouped report's first pages are laid out from the first records alone; a page further
  // in walks the groups before it, which reads best from the result stored whole.
  const bool firstPages = !everyRecord && toPage <= fewPages;
  RunReport report(database, reportFile, err, run,
                   firstPages ? ReportReading::FirstPages : ReportReading::EveryPage);
  if (report.Failure() != 0)
    return report.Failure();
  return PrintReportToPdf(report.Session(), pdfFile, fromPage, toPage) ? 0 : 1;
}

int ExportReport(db::DatabaseAccess& database, const QString& reportFile, const QString& tableFile,
                 std::FILE* err, const ReportRunOptions& run) {
  if (!run.burst.isEmpty())
    return BurstReport(database, reportFile, tableFile, false, err, run);
  // No page is shown: every export reads the query in order from the first record (a table
  // twice, to measure its fields and to write them), so its records come straight from the
  // statement.
  database.PrepareToReadInTurn();
  RunReport report(database, reportFile, err, run);
  if (report.Failure() != 0)
    return report.Failure();
  return ExportQueryResultTo(report.Session(), tableFile, run.asReport) ? 0 : 1;
}

int PrintReportSql(db::DatabaseAccess& database, const QString& reportFile, std::FILE* out,
                   std::FILE* err, const ReportRunOptions& run) {
  ConsolePrompter prompter(err);
  ReportSession session(database, prompter);
  InitDefinition(session.Definition());
  ClearDefinition(session);
  if (!OpenReportFile(session, reportFile))
    return 1;
  if (const std::optional<QString> problem = GiveParameters(session, run.parameters)) {
    WriteLine(err, *problem);
    return ParameterFailure;
  }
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
    WriteLine(err, QCoreApplication::translate("qdl::Batch", "Cannot write the output: %1")
                       .arg(errno != 0 ? qt_error_string(errno)
                                       : QCoreApplication::translate("qdl::Batch",
                                                                     "the output was cut short")));
    return 1;
  }
  return built && prompter.MessageCount() == 0 ? 0 : 1;
}

}  // namespace qdl
