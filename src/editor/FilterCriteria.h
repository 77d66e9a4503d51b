#pragma once

#include "definition/FieldTypeTable.h"
#include "definition/FilterRecord.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace qdl {

class ReportSession;

// What the editor shows for an operator on a column of a type class: which value boxes and
// labels, the label word between boxes 1 and 2 ("Or" between the others) and the hint line.
struct OperatorPresentation {
  int shownBoxes = 5;
  std::array<bool, 5> boxShown{};
  std::array<bool, 4> labelShown{};  // labOper1 to labOper4
  QString labelWord;
  QString hint;  // with "Hint: " in front
};

OperatorPresentation PresentOperator(FilterOperator op, TypeClass typeClass);

// The two cells of a filter: the summary shown in the grid and the record the SQL reads.
struct EncodedFilter {
  QString summary;
  QString record;
};

// Validates and encodes the values of the shown boxes of an operator on a column of a type. The
// summary shows the values as typed; the record holds numbers and dates in their stored form
// (StoredFilterValue), so that the report runs in any locale.
// Empty texts for both cells remove the filter; a message tells why the values are refused.
// A summary past 255 characters is shortened; a record past 255 characters is refused.
std::variant<EncodedFilter, QString> EncodeFilterCells(FilterOperator op,
                                                       const FilterValues& values, int typeCode);

// Encodes filter k (1 to 5) of a field column into its summary and record cells, or shows the
// reason in a message box and leaves both cells as they were. True when written.
bool EncodeFilter(ReportSession& session, int column, int filter, FilterOperator op,
                  const FilterValues& values, int typeCode);

}  // namespace qdl
