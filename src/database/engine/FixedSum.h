#pragma once

#include "database/Field.h"

#include <sqlite3.h>

namespace qdl::db {

// The digits after the point that every value of a field has: dBase N and F, Paradox BCD, a
// SQLite column declared NUMERIC(p,s) or DECIMAL(p,s); -1 for the others.
int FixedScale(const Field& field);

// Registers the sums of fixed-decimal values on a connection. Each value is taken as the whole
// number of its smallest units (123.45 at scale 2 is 12345) and summed exactly, so that the sum
// does not hang on the order of its values and sums of parts add up to the sum of the whole:
//   qdl_fixed_sum(x, scale)    the sum as a number, the nearest to the exact decimal sum
//   qdl_fixed_part(x, scale)   the exact sum of a part, as a text for qdl_fixed_merge
//   qdl_fixed_merge(p, scale)  the sum of the parts' sums, as qdl_fixed_sum gives it
// A value with more digits than the scale (a damaged file) makes the sum the plain sum of the
// numbers, as SQLite's SUM would give it. NULL when there are no values.
void RegisterFixedSums(sqlite3* connection);

}  // namespace qdl::db
