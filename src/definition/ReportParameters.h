#pragma once

#include "definition/FieldTypeTable.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace qdl {

// The values given to the parameters of a report, by label: each in the form the filter record
// keeps typed values in (StoredFilterValue), so "1999-01-01" for a date, "1234.5" for a number.
using ParameterValues = std::map<QString, QString>;

// The label of a filter value that is a parameter: "?From date" gives "From date". A "?" alone
// or followed only by blanks is the text "?"; "??x" is the text "?x" (LiteralFilterValue), so a
// search for a question mark stays possible.
std::optional<QString> ParameterLabel(const QString& filterValue);

// The text a filter value that is no parameter searches for: "??x" gives "?x", others as they are.
QString LiteralFilterValue(const QString& filterValue);

class StringGrid;

// A parameter of the report: its label and the field column whose filter first names it.
struct ReportParameter {
  QString label;
  int column = 0;
  int typeCode = 0;
  QString heading;  // the column's heading, else its field
  QString table;
  QString field;
  TypeClass typeClass() const { return FieldTypeFor(typeCode).typeClass; }
};

// The parameters the filters of the field grid name, each once, in the order of the columns and
// then of the filters.
std::vector<ReportParameter> CollectParameters(const StringGrid& fieldGrid);

// What is wrong with a value for a parameter searching a column of a type, or nothing when it
// may go into the SQL: a number of a column written without quotes must be a plain decimal number
// with a point ("-12.5", "1e3"), a date a day YYYY-MM-DD; other values are texts, quoted as filter
// values are. "The value of From date is no date: 1999-13-01".
std::optional<QString> ParameterValueProblem(const QString& label, const QString& value,
                                             int typeCode);

}  // namespace qdl
