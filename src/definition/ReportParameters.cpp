// Which filter values are parameters asked when the report runs.
#include "definition/ReportParameters.h"

namespace qdl {

std::optional<QString> ParameterLabel(const QString& filterValue) {
  if (!filterValue.startsWith(QLatin1Char('?')) || filterValue.startsWith(QLatin1String("??")))
    return std::nullopt;
  const QString label = filterValue.mid(1).trimmed();
  if (label.isEmpty())
    return std::nullopt;
  return label;
}

QString LiteralFilterValue(const QString& filterValue) {
  if (filterValue.startsWith(QLatin1String("??")))
    return filterValue.mid(1);
  return filterValue;
}

}  // namespace qdl
