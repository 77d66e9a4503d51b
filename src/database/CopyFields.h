#pragma once

#include "database/Field.h"
#include "database/Value.h"

#include <QString>

#include <vector>

namespace qdl::db {

// What a copy has seen of one result column: its name and type code, and the extent of its
// values, so the destination fields can be chosen wide enough for every value.
struct ColumnProfile {
  QString name;
  TypeCode type = TypeCode::Expression;
  int maxTextLength = 0;     // characters of the longest text (also memos)
  int maxUtf8Length = 0;     // bytes of the longest text in UTF-8
  int maxBytes = 0;          // bytes of the longest byte string
  int maxIntegerDigits = 0;  // digits before the point of the widest number
  int maxDecimals = 0;       // digits after the point that write every number exactly
  bool negative = false;
  bool milliseconds = false;  // a time or timestamp with milliseconds
  bool lineBreak = false;     // a text with CR or LF
  unsigned kinds = 0;         // bit i set when a value of Value alternative i was seen

  // Takes one value of the column into account.
  void Observe(const Value& value);
};

// Destination fields for copying result columns into a new table of a format, so that nothing
// is cut: texts as wide as the widest value (longer than the format's text fields: a memo),
// numbers with the digits and decimals seen, times and timestamps with milliseconds when any
// had them. Names are made valid and unique for the format (dBase: 10 characters, upper case).
// A column of type code 0 takes the type of the values seen. Throws TableError naming the
// column when the format cannot hold it: binary data in a text table, a text with line breaks
// in a text table, numbers wider than a dBase numeric field.
FieldList ChooseCopyFields(TableKind kind, const std::vector<ColumnProfile>& columns);

}  // namespace qdl::db
