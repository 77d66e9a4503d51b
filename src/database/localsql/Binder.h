#pragma once

#include "database/localsql/BoundTree.h"
#include "database/localsql/ParseTree.h"

#include <QString>

namespace qdl::db::sql {

// Finds the tables a statement names. The engine implements it for its directories and aliases.
class TableResolver {
 public:
  virtual ~TableResolver() = default;
  // The table a FROM entry names, with its fields. Throws DatabaseError naming the table when
  // it does not exist or cannot be read.
  virtual ResolvedTable Resolve(const ParsedTableRef& table) = 0;
};

// Resolves and types a parsed statement; text is the statement the tree was parsed from (for
// labels and error positions). Example: "SELECT COUNT(*) FROM T" gives one item of type Integer
// labelled "COUNT(*)". Throws DatabaseError for unknown tables and columns, ambiguous names,
// misplaced aggregates and values that do not fit their comparison.
BoundSelect Bind(const ParsedSelect& select, const QString& text, TableResolver& resolver);

}  // namespace qdl::db::sql
