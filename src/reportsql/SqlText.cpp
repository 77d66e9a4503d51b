/*
 * Helpers that turn names and show values into pieces of SQL text. ColumnItem builds on QuoteName,
 * while AppendAggregate and IsPlainShow tell aggregate show values from plain ones by exact,
 * case-sensitive comparison. No state is kept between calls.
 */
#include "reportsql/SqlText.h"

#include "definition/FieldTypeTable.h"
#include "platform/Text.h"

namespace qdl {

QString QuoteName(const QString& name) {
  for (const ReservedName& reserved : ReservedFieldNames) {
    const QString text = QString::fromLatin1(reserved.text);
    const bool matches = reserved.match == ReservedMatch::Contains
                             ? name.contains(text, Qt::CaseSensitive)
                             : name == text;
    // The first matching entry decides, so the name gets one pair of quotes even when several
    // entries match it.
    if (matches)
      return QLatin1Char('"') + name + QLatin1Char('"');
  }
  return name;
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
  // A blank table marks an expression, which is returned as it stands because quoting would turn
  // it into a name.
  if (IsBlank(table))
    return field;
  return QuoteName(table) + QLatin1Char('.') + QuoteName(field);
}

bool IsPlainShow(const QString& show) {
  return IsBlank(show) || show == QLatin1String("Show") || show == QLatin1String("Group") ||
         show == QLatin1String("Hide");
}

}  // namespace qdl
