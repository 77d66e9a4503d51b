// The layout of the SQL text: keyword column, names and literals.
#include "reportsql/SqlText.h"

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/FieldTypeTable.h"
#include "definition/ReportSession.h"
#include "platform/DosPath.h"
#include "platform/Text.h"

namespace qdl {

QString QuoteName(const QString& name) {
  for (const ReservedName& reserved : ReservedFieldNames) {
    const QString text = QString::fromLatin1(reserved.text);
    const bool matches = reserved.match == ReservedMatch::Contains
                             ? name.contains(text, Qt::CaseSensitive)
                             : name == text;
    if (matches)
      return QLatin1Char('"') + name + QLatin1Char('"');
  }
  return name;
}

db::KeywordDialect StatementDialect(ReportSession& session) {
  if (session.Setting(SettingIndex::LocalTables) == QLatin1String("Y"))
    return db::KeywordDialect::Local;
  const TablesOutline& tables = session.Tables();
  for (int item : tables.TableItems()) {
    const QString& location = tables.HiddenLine(item - 1);
    if (IsDrivePath(location))
      continue;
    const QString alias = TextBefore(location.mid(1), QLatin1Char(':'));
    QStringList parameters;
    try {
      parameters = session.Database().AliasParameters(alias);
    } catch (const db::DatabaseError&) {
      // Shown when the tables were told apart; the FROM clause names the alias again.
    }
    const QString driver = parameters.value(0);
    if (driver == QLatin1String("DRIVER=POSTGRES"))
      return db::KeywordDialect::PostgreSql;
    if (driver == QLatin1String("DRIVER=SQLITE"))
      return db::KeywordDialect::Local;
    return db::KeywordDialect::AnyServer;
  }
  return db::KeywordDialect::Local;
}

QString QuoteHeading(const QString& heading, db::KeywordDialect dialect) {
  const QString quoted = QuoteName(heading);
  if (quoted == heading && db::IsKeyword(dialect, heading))
    return QLatin1Char('"') + heading + QLatin1Char('"');
  return quoted;
}

bool AppendAggregate(const QString& show, QString& line) {
  static const std::pair<const char*, const char*> aggregates[] = {{"Count", "COUNT("},
                                                                   {"Sum", "SUM("},
                                                                   {"Average", "AVG("},
                                                                   {"Minimum", "MIN("},
                                                                   {"Maximum", "MAX("}};
  for (const auto& [word, opening] : aggregates) {
    if (show == QLatin1String(word)) {
      line += QLatin1String(opening);
      return true;
    }
  }
  return false;
}

QString ColumnItem(const QString& table, const QString& field) {
  if (IsBlank(table))
    return field;
  return QuoteName(table) + QLatin1Char('.') + QuoteName(field);
}

bool IsPlainShow(const QString& show) {
  return IsBlank(show) || show == QLatin1String("Show") || show == QLatin1String("Group") ||
         show == QLatin1String("Hide");
}

}  // namespace qdl
