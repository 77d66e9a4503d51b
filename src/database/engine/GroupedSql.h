#pragma once

#include "database/localsql/BoundTree.h"
#include "database/localsql/Emitter.h"

#include <QString>

#include <vector>

namespace qdl::db {

// Writes SUM and AVG of a fixed-decimal field as the exact sums of qdl_fixed_sum, wherever a
// statement has them: a grouped statement then gives the same values on one connection as
// merged from parts. tables must outlive the substitute.
sql::Substitute ExactSums(const sql::BoundSelect& select,
                          const std::vector<sql::EmittedTable>& tables);

// A grouped statement (GroupsInParts) as two: partSql, over the statement's tables, gives the
// GROUP BY keys and the parts of each aggregate (COUNT for COUNT, SUM and AVG as their exact
// sums and counts, MIN and MAX) for whichever records its scan reads; mergeSql, over the table
// partsTable of those columns (c0, c1, ...) holding the rows of every part, gives the
// statement's own rows: the parts merged by the same keys, then its HAVING and ORDER BY.
// Example: SELECT C.State, AVG(O.Qty) ... GROUP BY C.State gives
//   SELECT "c2"."f3", TOTAL("c1"."f4"), COUNT("c1"."f4") FROM ... GROUP BY "c2"."f3"
//   SELECT "c0", (TOTAL("c1") / SUM("c2")) FROM "qdl_parts" GROUP BY "c0"
struct GroupedParts {
  sql::EscapedSql partSql;
  int columns = 0;  // of partSql
  sql::EscapedSql mergeSql;
};
GroupedParts EmitGroupedParts(sql::BoundSelect& select,
                              const std::vector<sql::EmittedTable>& tables);
inline constexpr const char* partsTable = "qdl_parts";

}  // namespace qdl::db
