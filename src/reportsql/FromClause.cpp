// The FROM clause of the report's tables.
#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/ReportSession.h"
#include "platform/DosPath.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

namespace qdl {

// One local table makes the whole report local: the setting starts at N, may turn to Y and is not
// turned back by later tables. BuildFromClause, ColumnValuesStatement and the condition builders
// read the setting, so this has to run before them.
void DetermineLocalTables(ReportSession& session) {
  QString local = QStringLiteral("N");
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    // Text takes the item number itself, but its hidden line, the table's location, is at one
    // less.
    const QString& location = tables.HiddenLine(item - 1);
    if (IsDrivePath(location)) {
      local = QStringLiteral("Y");
      continue;
    }
    // A location such as ":SALES:ORDERS" gives the alias SALES: the leading colon is dropped and
    // the text up to the next one taken.
    const QString alias = TextBefore(location.mid(1), QLatin1Char(':'));
    try {
      if (session.Database().AliasParameters(alias).size() == 1)
        local = QStringLiteral("Y");
    } catch (const db::DatabaseError& error) {
      // A failed lookup is shown and the loop goes on; that table does not turn the setting to Y.
      session.Ui().ShowError(error.Message());
    }
  }
  session.Settings().Set(SettingIndex::LocalTables, local);
}

namespace {

// A table of the outline as the FROM clause names it, and the alias its statement runs in
// (empty for local tables).
struct FromItem {
  QString text;
  QString alias;
};

// For tables that are not local, ":SALES:ORDERS" has its colons at 0 and 6, which gives the alias
// SALES (5 characters from 1) and the location ORDERS. A local location is kept whole, in double
// quotes.
FromItem FromItemOf(const TablesOutline& tables, int item, bool local) {
  QString location = tables.HiddenLine(item - 1);
  FromItem from;
  if (!local) {
    const qsizetype first = location.indexOf(QLatin1Char(':'));
    const qsizetype second = location.indexOf(QLatin1Char(':'), first + 1);
    from.alias = location.mid(first + 1, second - first - 1);
    location = location.mid(second + 1);
  }
  const QString name = QuoteName(tables.Text(item));
  location = local ? QLatin1Char('"') + location + QLatin1Char('"') : QuoteName(location);
  from.text = location;
  // The outline's name follows only when it differs from the location, so that columns can be
  // qualified by it.
  if (location != name)
    from.text += QLatin1Char(' ') + name;
  return from;
}

}  // namespace

bool BuildFromClause(ReportSession& session) {
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  QString queryDatabase;
  session.Database().SetQueryDatabase(queryDatabase);
  QString buffer = QStringLiteral("    FROM ");
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    const FromItem from = FromItemOf(tables, item, local);
    // The statement runs in one database, that of the first alias found; aliases of later tables
    // are not used. Local tables leave it empty.
    if (!local && queryDatabase.isEmpty()) {
      queryDatabase = from.alias;
      session.Database().SetQueryDatabase(queryDatabase);
    }
    buffer += from.text;
    // From the second table on the buffer starts with the indent, so the line before it needs a
    // comma, added before the new line becomes the last.
    if (!buffer.contains(QLatin1String("    FROM")))
      session.AppendToLastLine(QStringLiteral(","));
    session.AddSqlLine(buffer);
    buffer = ItemIndent;
  }
  return true;
}

std::optional<QStringList> ColumnValuesStatement(ReportSession& session, const QString& table,
                                                 const QString& field, QString& queryDatabase) {
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    if (tables.Text(item) != table)
      continue;
    const FromItem from = FromItemOf(tables, item, local);
    queryDatabase = from.alias;
    const QString column = ColumnItem(table, field);
    return QStringList{QStringLiteral("SELECT DISTINCT ") + column,
                       QStringLiteral("    FROM ") + from.text,
                       QStringLiteral("ORDER BY ") + column};
  }
  // Reached when no table of the outline has this name; queryDatabase is then left as the caller
  // passed it.
  return std::nullopt;
}

}  // namespace qdl
