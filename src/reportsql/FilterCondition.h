#pragma once

#include "definition/FilterRecord.h"
#include "reportsql/SqlBuilders.h"

#include <QString>

#include <array>

namespace qdl {

class ReportSession;

// One filter of one column, decoded for the SQL: the operator, its SQL text and separator, the
// values (cut to the lengths the condition holds) and how many of them are filled in.
struct FilterCondition {
  FilterOperator op = FilterOperator::EqualTo;
  QString operatorText;
  QString separator;
  std::array<QString, 5> values;  // value 1 at most 200 characters, the others 40
  // Values given to a parameter: texts searched as they are, never a keyword such as BLANK.
  std::array<bool, 5> parameterValues{};
  int filledValues = 0;
};

// Decodes filter number k (1 to 5) of a column. A value "?Label" takes the session's value of
// that parameter; throws ConversionError when it has none or one the column cannot take. Shows a
// message and returns false for a large object column, for Contains on an aggregate, or for a
// record with an unknown operator. Throws ConversionError when the record's first fields or the
// type cell are no numbers.
bool ParseFilterCell(ReportSession& session, FilterMode mode, int column, int filter,
                     FilterCondition& condition);

}  // namespace qdl
