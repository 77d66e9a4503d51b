#pragma once

#include "database/Value.h"
#include "definition/HighlightRule.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace qdl {

// A column's rule with its operands' columns found among the shown columns.
struct ColumnHighlight {
  HighlightRule rule;
  std::optional<int> firstColumn;  // the shown column of a column operand
  std::optional<int> secondColumn;
};

// The rules of a column that can be drawn: a rule whose column operand names no shown column
// (hidden, removed, renamed) is left out. headings: the shown columns' headings in order.
std::vector<ColumnHighlight> ResolveHighlights(const std::vector<HighlightRule>& rules,
                                               const QStringList& headings);

// A value as the report compares it for a column of this type code: a text where the column
// holds numbers, dates, times or logicals is read in the stored form of filter values ("1234.5",
// "1999-12-31", "1999-12-31 08:30:00", "08:30", "True"); a text that is no such value, and
// every other value, stays as it is.
db::Value HighlightValue(db::Value value, int fieldType);

// Whether a value meets a comparison with its operands (values already as HighlightValue
// gives them). NULL and values without an order between them (a text and a number) meet no
// comparison; Blank is NULL or an empty text.
bool HighlightMatches(HighlightOperator op, const db::Value& value, const db::Value& first,
                      const db::Value& second);

// The styles of one record: the style of each shown column's cell, with the style of the
// whole row under it.
struct RecordHighlights {
  HighlightStyle row;
  std::vector<HighlightStyle> cells;
  bool IsEmpty() const;
};

// What a record's rules give. Per column its rules are tried in order; for each of bold, text
// colour and background the first rule that sets it wins. A cell's own rules win over the
// row's, and the row's rules are taken column by column. valueOf(j): the record's value of
// shown column j as HighlightValue gives it; types[j]: its type code.
RecordHighlights HighlightRecord(const std::vector<std::vector<ColumnHighlight>>& rules,
                                 const std::vector<int>& types,
                                 const std::function<db::Value(int)>& valueOf);

// The first style's settings, with those it leaves unset taken from the second.
HighlightStyle OverStyle(const HighlightStyle& over, const HighlightStyle& under);

}  // namespace qdl
