// The layout of the SQL text: keyword column, names and literals.
#include "reportsql/SqlText.h"

#include "database/DatabaseAccess.h"
#include "database/localsql/SqlKeywords.h"
#include "definition/FieldTypeTable.h"
#include "definition/ReportSession.h"
#include "platform/DosPath.h"
#include "platform/Text.h"

namespace qdl {

// Decides how names, headings and aggregates are spelled in the SQL text. A name is compared with
// the reserved field names, some of which match anywhere inside it and others only as a whole. A
// heading gets a further check by a keyword test, which StatementKeywords picks from the kind of
// tables in the report and the caller then passes to QuoteHeading.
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

KeywordTest StatementKeywords(ReportSession& session) {
  const KeywordTest local = [](const QString& name) {
    return db::IsKeyword(db::KeywordDialect::Local, name);
  };
  if (session.Setting(SettingIndex::LocalTables) == QLatin1String("Y"))
    return local;
  const TablesOutline& tables = session.Tables();
  // The first table not reached by a drive path decides for the whole statement. The alias is cut
  // from its location, so :SALES:ORDERS gives SALES. When all locations are drive paths, the local
  // words apply.
  for (int item : tables.TableItems()) {
    const QString& location = tables.HiddenLine(item - 1);
    if (IsDrivePath(location))
      continue;
    const QString alias = TextBefore(location.mid(1), QLatin1Char(':'));
    db::DatabaseAccess& database = session.Database();
    return
        [&database, alias](const QString& name) { return database.IsKeywordOfAlias(alias, name); };
  }
  return local;
}

QString QuoteHeading(const QString& heading, const KeywordTest& isKeyword) {
  const QString quoted = QuoteName(heading);
  // The keyword test counts only when QuoteName left the heading unchanged, so a heading is not
  // quoted twice.
  if (quoted == heading && isKeyword(heading))
    return QLatin1Char('"') + heading + QLatin1Char('"');
  return quoted;
}

// The parenthesis is left open, and the caller must close it after the field whenever this returns
// true. Show, Group, Hide and blank leave the line untouched.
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
  // An expression must stay unquoted, or the SQL would read it as a single name.
  if (IsBlank(table))
    return field;
  return QuoteName(table) + QLatin1Char('.') + QuoteName(field);
}

// Hide counts as plain, so a hidden column's conditions belong to WHERE and not to HAVING.
bool IsPlainShow(const QString& show) {
  return IsBlank(show) || show == QLatin1String("Show") || show == QLatin1String("Group") ||
         show == QLatin1String("Hide");
}

}  // namespace qdl
