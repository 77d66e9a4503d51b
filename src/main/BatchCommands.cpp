#include "main/BatchCommands.h"

#include "definition/ReportSession.h"
#include "files/ReportFlows.h"
#include "platform/ConsolePrompter.h"
#include "platform/Conversion.h"
#include "sql/RegenerateSql.h"

namespace qdl {

namespace {

void WriteLine(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
  std::fputc('\n', out);
}

}  // namespace

int PrintReportSql(db::DatabaseAccess& database, const QString& reportFile, std::FILE* out, std::FILE* err) {
  ConsolePrompter prompter(err);
  ReportSession session(database, prompter);
  InitDefinition(session.Definition());
  ClearDefinition(session);
  if (!OpenReportFile(session, reportFile)) return 1;
  bool built = false;
  try {
    built = BuildSqlText(session);
  } catch (const ConversionError& error) {
    prompter.ShowError(error.Message());
  }
  for (const QString& line : session.SqlLines()) WriteLine(out, line);
  std::fflush(out);
  return built && prompter.MessageCount() == 0 ? 0 : 1;
}

}  // namespace qdl
