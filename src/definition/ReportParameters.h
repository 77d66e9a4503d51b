#pragma once

#include <QString>

#include <map>
#include <optional>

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

}  // namespace qdl
