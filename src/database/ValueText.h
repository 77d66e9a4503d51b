#pragma once

#include "database/Value.h"

#include <QString>

namespace qdl::db {

// A number with a point, no thousands separator and no exponent for ordinary magnitudes, in the
// shortest form that reads back as the same double: 12.5, -3, 0.1, 1e+300.
QString FormatNumber(double value);

// The number rounded to 15 significant digits, the precision the report shows: a sum of cents
// (401752.33000000013) becomes the 401752.33 it stands for.
double RoundToFifteenDigits(double value);

// A computed number as people read it: at most 15 significant digits, so the noise of binary
// arithmetic does not show (a sum giving 401752.33000000013 reads 401752.33).
QString FormatComputedNumber(double value);

// A value as the CSV dump shows it: empty for NULL, dates YYYY-MM-DD, times HH:MM:SS (.zzz only
// when the milliseconds are not 0), timestamps "YYYY-MM-DD HH:MM:SS", logicals TRUE and FALSE,
// bytes as lowercase hexadecimal.
QString FormatValue(const Value& value);

// The name of the value's kind for messages: "text", "number", "date", ...
QString ValueKindName(const Value& value);

}  // namespace qdl::db
