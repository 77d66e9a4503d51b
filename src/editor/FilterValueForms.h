#pragma once

#include "definition/FieldTypeTable.h"

#include <QString>

namespace qdl {

// Search values travel between locales: the filter record holds numbers and dates in one form
// whatever the locale they were typed in, and the field editor shows them in the user's.

// The stored form of a typed value: a number of a numeric column with a point and without
// group separators ("1.234,5" in German gives "1234.5"), a date of a date column as
// YYYY-MM-DD ("31.12.1999" gives "1999-12-31"). Keywords, and texts that are no number or date
// in the locale's form, stay as typed.
QString StoredFilterValue(const QString& typed, TypeClass typeClass);

// The form the editor shows a stored value in: "1234.5" as "1234,5" in German, "1999-12-31" as
// the short date with a four-digit year ("31.12.1999"). Other texts as they are, so values of
// older report files show as they were typed.
QString ShownFilterValue(const QString& stored, TypeClass typeClass);

}  // namespace qdl
