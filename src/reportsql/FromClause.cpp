// The FROM clause of the report's tables.
#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/ReportSession.h"
#include "platform/DosPath.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

namespace qdl {

void DetermineLocalTables(ReportSession& session) {
  QString local = QStringLiteral("N");
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    const QString& location = tables.HiddenLine(item - 1);
    if (IsDrivePath(location)) {
      local = QStringLiteral("Y");
      continue;
    }
    const QString alias = TextBefore(location.mid(1), QLatin1Char(':'));
    try {
      if (session.Database().AliasParameters(alias).size() == 1)
        local = QStringLiteral("Y");
    } catch (const db::DatabaseError& error) {
      session.Ui().ShowError(error.Message());
    }
  }
  session.Settings().Set(SettingIndex::LocalTables, local);
}

bool BuildFromClause(ReportSession& session) {
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  QString queryDatabase;
  session.Database().SetQueryDatabase(queryDatabase);
  QString buffer = QStringLiteral("    FROM ");
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    QString location = tables.HiddenLine(item - 1);
    if (!local) {
      const qsizetype first = location.indexOf(QLatin1Char(':'));
      const qsizetype second = location.indexOf(QLatin1Char(':'), first + 1);
      const QString alias = location.mid(first + 1, second - first - 1);
      location = location.mid(second + 1);
      if (queryDatabase.isEmpty()) {
        queryDatabase = alias;
        session.Database().SetQueryDatabase(queryDatabase);
      }
    }
    const QString name = QuoteName(tables.Text(item));
    location = local ? QLatin1Char('"') + location + QLatin1Char('"') : QuoteName(location);
    buffer += location;
    if (location != name)
      buffer += QLatin1Char(' ') + name;
    if (!buffer.contains(QLatin1String("    FROM")))
      session.AppendToLastLine(QStringLiteral(","));
    session.AddSqlLine(buffer);
    buffer = ItemIndent;
  }
  return true;
}

}  // namespace qdl
