// Which filter values are parameters asked when the report runs.
#include "definition/ReportParameters.h"

#include "definition/FilterRecord.h"
#include "definition/GridLayout.h"
#include "definition/StringGrid.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include <algorithm>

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

std::vector<ReportParameter> CollectParameters(const StringGrid& fieldGrid) {
  std::vector<ReportParameter> parameters;
  // Column 0 holds the row labels, so the search starts at 1.
  for (int column = 1; column < fieldGrid.ColumnCount(); ++column) {
    for (int filter = 1; filter <= FilterCount; ++filter) {
      const QString& record = fieldGrid.Cell(column, FieldRow::FilterRecord(filter));
      if (IsBlank(record))
        continue;
      FilterRecord parsed;
      int typeCode = 0;
      // Both conversions finish before a parameter is added, so a failure in either skips this
      // filter whole and the search goes on with the next one.
      try {
        parsed = ParseFilterRecord(record);
        typeCode = TypeCodeOfCell(fieldGrid.Cell(column, FieldRow::Type));
      } catch (const ConversionError&) {
        continue;  // a damaged record is reported when the SQL is built
      }
      for (const QString& value : parsed.values) {
        const std::optional<QString> label = ParameterLabel(value);
        // Labels are compared with case. If columns 2 and 5 both use "?From", one parameter
        // results, with the type, table and heading of column 2.
        if (!label || std::any_of(parameters.begin(), parameters.end(),
                                  [&](const ReportParameter& p) { return p.label == *label; }))
          continue;
        ReportParameter parameter;
        parameter.label = *label;
        parameter.column = column;
        parameter.typeCode = typeCode;
        parameter.table = fieldGrid.Cell(column, FieldRow::Table).trimmed();
        parameter.field = fieldGrid.Cell(column, FieldRow::Field).trimmed();
        parameter.heading = fieldGrid.Cell(column, FieldRow::Header).trimmed();
        // A cleared heading cell holds one space, which trimming reduces to empty, so the field
        // name takes over.
        if (parameter.heading.isEmpty())
          parameter.heading = parameter.field;
        parameters.push_back(parameter);
      }
    }
  }
  return parameters;
}

std::optional<QString> ParameterValueProblem(const QString& label, const QString& value,
                                             int typeCode) {
  const FieldTypeInfo& type = FieldTypeFor(typeCode);
  // An empty value is refused for all types, text included, before the type is looked at.
  if (value.isEmpty()) {
    return QCoreApplication::translate("qdl::ReportParameters", "The parameter %1 has no value.")
        .arg(label);
  }
  if (type.typeClass == TypeClass::Date) {
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The pattern fixes the shape and fromString tests the calendar: "1999-02-30" passes the first
    // and fails the second.
    if (!day.match(value).hasMatch() || !QDate::fromString(value, Qt::ISODate).isValid()) {
      return QCoreApplication::translate("qdl::ReportParameters", "The value of %1 is no date: %2")
          .arg(label, value);
    }
  } else if (type.Quote().isEmpty()) {
    // Written without quotes, the value is SQL text: only a number may stand there.
    static const QRegularExpression number(
        QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?$"));
    // "-.5", "5." and "1e3" match; "1,5" and "+2" do not.
    if (!number.match(value).hasMatch()) {
      return QCoreApplication::translate("qdl::ReportParameters",
                                         "The value of %1 is no number: %2")
          .arg(label, value);
    }
  }
  return std::nullopt;
}

}  // namespace qdl
