#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace qdl {

class ReportSession;

// One value of the column a report is split by: its literal in the SQL (nothing for a blank
// field, which matches Is Null) and its text for a file name.
struct BurstValue {
  std::optional<QString> literal;
  QString text;
};

// The field column a report is split by: a column starting a group of the page, or shown as
// Group, whose heading, else whose field name, is the name given (letter case aside). Nothing when
// no group column has it.
std::optional<int> BurstColumn(ReportSession& session, const QString& name);

// The distinct values of the column's table field, in order, every one: the values to split
// the report by, records or not. A value its column could not take as a filter value (a text
// in a number column) is left out and named in problems. Closes the open query; throws the
// engine's DatabaseError.
std::vector<BurstValue> ReadBurstValues(ReportSession& session, int column,
                                        std::vector<QString>& problems);

// Narrows the statement of the session's SQL lines to the records of one value: the WHERE
// clause, or a new one, gets "AND (column = literal)" around what it held.
void AddBurstCondition(ReportSession& session, int column, const BurstValue& value);

}  // namespace qdl
