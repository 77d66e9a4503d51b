#pragma once

#include "definition/FieldTypeTable.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace qdl {

class ReportSession;

inline constexpr int FilterOperatorCount = 10;

// One filter operator: its text in the operator list (its number is its position), its word in
// the filter summary, the separator between values, how many value boxes it offers, the label
// between the first two boxes and its hint (empty: by type).
struct FilterOperatorInfo {
  const char* listText;
  const char* summaryWord;
  const char* separator;
  int shownBoxes;
  const char* labelWord;
  const char* hint;
};

inline constexpr std::array<FilterOperatorInfo, FilterOperatorCount> FilterOperators{{
    {"Is Equal To", "Equals", " OR ", 5, "Or", "Use BLANK for empty fields"},
    {"Is Between", "Between ", " AND ", 2, "And", "Use TODAY for today's date"},
    {"Is Greater Than", "> ", "", 1, "Or", ""},
    {"Is Greater or Equal To", ">= ", "", 1, "Or", ""},
    {"Is Less Than", "< ", "", 1, "Or", ""},
    {"Is Less or Equal To", "<= ", "", 1, "Or", ""},
    {"Contains", "Contains ", " OR ", 5, "Or", "Use % as wildcard (ex: street address %NW%)"},
    {"Is Not Equal To", "Not Equals ", " OR ", 5, "Or", "Use BLANK for empty fields"},
    {"Is Not Between", "Not Between ", " AND ", 2, "And", "Use TODAY for today's date"},
    {"Does Not Contain", "Not Contains ", " OR ", 5, "Or",
     "Use % as wildcard (ex: street address %NW%)"},
}};

using FilterValues = std::array<QString, 5>;

// What the editor shows for an operator on a column of a type class: which value boxes and
// labels, the label word between boxes 1 and 2 ("Or" between the others) and the hint line.
struct OperatorPresentation {
  int shownBoxes = 5;
  std::array<bool, 5> boxShown{};
  std::array<bool, 4> labelShown{};  // labOper1 to labOper4
  QString labelWord;
  QString hint;  // with "Hint: " in front
};

OperatorPresentation PresentOperator(int op, TypeClass typeClass);

// A filter record decoded: the operator number and the five values.
struct DecodedFilter {
  int op = 0;
  FilterValues values;
};

// Splits "0|2|10|||||" into operator 2 and its values; a blank record is operator 0 with five
// empty values. Throws ConversionError when field 1 or 2 is no whole number.
DecodedFilter DecodeFilter(const QString& record);

// The two cells of a filter: the summary shown in the grid and the record the SQL reads.
struct EncodedFilter {
  QString summary;
  QString record;
};

// Validates and encodes the values of the shown boxes of an operator on a column of a type.
// Empty texts for both cells remove the filter; a message tells why the values are refused.
// A summary past 255 characters is shortened; a record past 255 characters is refused.
std::variant<EncodedFilter, QString> EncodeFilterCells(int op, const FilterValues& values,
                                                       int typeCode);

// Encodes filter k (1 to 5) of a field column into its summary and record cells, or shows the
// reason in a message box and leaves both cells as they were. True when written.
bool EncodeFilter(ReportSession& session, int column, int filter, int op,
                  const FilterValues& values, int typeCode);

}  // namespace qdl
