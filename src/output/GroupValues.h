#pragma once

#include "database/Value.h"

namespace qdl {

// Whether two records' values of a group column belong to one group, as the engine's sort
// compares them: NULL is a value of its own (apart from an empty text), numbers compare by
// value whatever their storage (1 and 1.0 are one group, 0.1 + 0.2 and 0.3 are two), texts
// byte for byte.
bool SameGroupValue(const db::Value& a, const db::Value& b);

}  // namespace qdl
