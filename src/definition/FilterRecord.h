#pragma once

#include <QString>

#include <array>
#include <optional>

namespace qdl {

// The ten filter operators; the number of each is its position in the operator list and the
// second field of a filter record, so the order is part of the report file format.
enum class FilterOperator {
  EqualTo,
  Between,
  GreaterThan,
  GreaterOrEqualTo,
  LessThan,
  LessOrEqualTo,
  Contains,
  NotEqualTo,
  NotBetween,
  DoesNotContain,
};

inline constexpr int FilterOperatorCount = 10;

// One filter operator: its text in the operator list, its word in the filter summary, the
// separator between values in the summary, how many value boxes it offers, the label between
// the first two boxes and its hint (empty: by type); in the SQL, its operator and the separator
// between values, and for a list of values (Equal To, Not Equal To) the operator that opens it.
struct FilterOperatorInfo {
  const char* listText;
  const char* summaryWord;
  const char* separator;
  int shownBoxes;
  const char* labelWord;
  const char* hint;
  const char* sqlOperator;
  const char* sqlSeparator;
  const char* sqlListOperator;  // nullptr: the operator takes no list
};

inline constexpr std::array<FilterOperatorInfo, FilterOperatorCount> FilterOperators{{
    {"Is Equal To", "Equals", " OR ", 5, "Or", "Use BLANK for empty fields", " = ", " OR ", " IN("},
    {"Is Between", "Between ", " AND ", 2, "And", "Use TODAY for today's date", " BETWEEN ",
     " AND ", nullptr},
    {"Is Greater Than", "> ", "", 1, "Or", "", " > ", "", nullptr},
    {"Is Greater or Equal To", ">= ", "", 1, "Or", "", " >= ", "", nullptr},
    {"Is Less Than", "< ", "", 1, "Or", "", " < ", "", nullptr},
    {"Is Less or Equal To", "<= ", "", 1, "Or", "", " <= ", "", nullptr},
    {"Contains", "Contains ", " OR ", 5, "Or", "Use % as wildcard (ex: street address %NW%)",
     " LIKE ", " OR ", nullptr},
    {"Is Not Equal To", "Not Equals ", " OR ", 5, "Or", "Use BLANK for empty fields",
     " NOT = ", " OR ", " NOT IN("},
    {"Is Not Between", "Not Between ", " AND ", 2, "And", "Use TODAY for today's date",
     " NOT BETWEEN ", " AND ", nullptr},
    {"Does Not Contain", "Not Contains ", " OR ", 5, "Or",
     "Use % as wildcard (ex: street address %NW%)", " NOT LIKE ", " OR ", nullptr},
}};

const FilterOperatorInfo& InfoOf(FilterOperator op);

// The operator of a number, or nothing when no operator has it.
std::optional<FilterOperator> FilterOperatorOf(int number);

int NumberOf(FilterOperator op);

bool IsBetween(FilterOperator op);
bool IsContains(FilterOperator op);

using FilterValues = std::array<QString, 5>;

// A filter cell's record "0|op|value 1|...|value 5|" split: the operator number as written
// (it may name no operator) and the five values.
struct FilterRecord {
  int operatorNumber = 0;
  FilterValues values;
};

// Splits "0|2|10|||||" into operator 2 and its values; a blank record is operator 0 with five
// empty values, missing fields are empty. Throws ConversionError when field 1 or 2 is no whole
// number.
FilterRecord ParseFilterRecord(const QString& record);

// The record of an operator and its values: "0|2|10|||||".
QString FilterRecordText(FilterOperator op, const FilterValues& values);

}  // namespace qdl
