#pragma once

#include "database/localsql/BoundTree.h"
#include "database/localsql/EscapedSql.h"
#include "database/localsql/SqlDialect.h"

#include <functional>
#include <optional>
#include <vector>

namespace qdl::db::sql {

// Where the engine put one bound table: its SQL name and, per field it reads, the SQL name of
// the column holding it.
struct EmittedTable {
  EscapedSql source;                // "qdl_t1" or "a1"."orders"
  std::vector<EscapedSql> columns;  // per field index; empty for fields not loaded
  QString table;                    // the bare name of a table the engine made, else empty
};

// What the caller writes in place of an expression, if anything: the engine's own sums, the
// columns of partial results. Nothing means the emitter writes it.
using Substitute = std::function<std::optional<EscapedSql>(const BoundExpr&)>;

// Writes the bound statement as SQL of the dialect; tables are numbered c1, c2, ... as
// correlation names. Example: SELECT C.Name FROM "C:\T.DB" C gives
// SELECT "c1"."f0" FROM "qdl_t1" AS "c1". Never fails for a tree the binder made.
// With fileOrderTies, rows that the ORDER BY leaves tied come in the order of the one table's
// record places (its rowid: where each record is in the file). substitute is asked first for
// every expression.
EscapedSql EmitSelect(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                      const SqlDialect& dialect, bool fileOrderTies = false,
                      const Substitute& substitute = {});

// The same statement over one table, its select list replaced by that table's rowid: the
// record places of the rows it gives, in its order (ORDER BY a select-list position orders by
// that item). For a statement without grouping or DISTINCT.
EscapedSql EmitRecordPlaces(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                            const SqlDialect& dialect, bool fileOrderTies = false);

// The same statement over one table without its ORDER BY, its select list replaced by the
// ORDER BY's keys and then the table's rowid: the rows in the table's order, for a sort done
// outside the engine. For a statement without grouping or DISTINCT.
EscapedSql EmitSortKeys(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                        const SqlDialect& dialect);

// The same for one expression, as the grouping checks and tests compare them.
EscapedSql EmitExpression(const BoundExpr& expr, const std::vector<EmittedTable>& tables,
                          const SqlDialect& dialect, const Substitute& substitute = {});

}  // namespace qdl::db::sql
