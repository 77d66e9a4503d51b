// Filter records: the operators and the fields a filter cell holds.
#include "definition/FilterRecord.h"

#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QStringList>

namespace qdl {

// The enum value is the row index; at() throws for a value cast from outside the table.
const FilterOperatorInfo& InfoOf(FilterOperator op) {
  return FilterOperators.at(static_cast<size_t>(op));
}

std::optional<FilterOperator> FilterOperatorOf(int number) {
  if (number < 0 || number >= FilterOperatorCount)
    return std::nullopt;
  return static_cast<FilterOperator>(number);
}

int NumberOf(FilterOperator op) {
  return static_cast<int>(op);
}

bool IsBetween(FilterOperator op) {
  return op == FilterOperator::Between || op == FilterOperator::NotBetween;
}

bool IsContains(FilterOperator op) {
  return op == FilterOperator::Contains || op == FilterOperator::DoesNotContain;
}

FilterRecord ParseFilterRecord(const QString& record) {
  FilterRecord parsed;
  if (IsBlank(record))
    return parsed;
  QString rest = record;
  QStringList fields;
  for (int i = 0; i < 7; ++i) {
    fields.append(TextBefore(rest, QLatin1Char('|')));
    rest = rest.mid(rest.indexOf(QLatin1Char('|')) + 1);
  }
  parsed.operatorNumber = StrToInt(fields.at(1));
  // The first field holds nothing the program uses; a record whose first field is no number is
  // damaged all the same, and the conversion error says so.
  StrToInt(fields.at(0));
  for (int i = 0; i < 5; ++i)
    parsed.values[static_cast<size_t>(i)] = fields.at(i + 2);
  return parsed;
}

// The last value ends in a bar too: Between with 1 and 9 gives "0|1|1|9||||".
QString FilterRecordText(FilterOperator op, const FilterValues& values) {
  QString record = QStringLiteral("0|") + QString::number(NumberOf(op)) + QLatin1Char('|');
  for (const QString& value : values)
    record += value + QLatin1Char('|');
  return record;
}

}  // namespace qdl
