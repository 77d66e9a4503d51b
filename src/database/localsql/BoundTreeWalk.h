#pragma once

#include "database/localsql/BoundTree.h"

#include <functional>

namespace qdl::db::sql {

// Calls visit for each direct operand of a bound expression, in written order.
void ForEachOperand(const BoundExpr& expr, const std::function<void(const BoundExpr&)>& visit);

// True when the expression holds an aggregate anywhere.
bool HasAggregate(const BoundExpr& expr);

}  // namespace qdl::db::sql
