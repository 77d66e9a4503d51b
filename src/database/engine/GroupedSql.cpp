// Grouped statements written for the engine: exact sums, and grouping in parts then merging.
#include "database/engine/GroupedSql.h"

#include "database/engine/AccessPlan.h"
#include "database/localsql/BoundTreeWalk.h"
#include "database/localsql/SqlDialect.h"

#include <map>

namespace qdl::db {

namespace {

using sql::AggregateFunction;
using sql::BoundAggregate;
using sql::BoundExpr;
using sql::BoundKind;
using sql::EscapedSql;

EscapedSql Column(int column) {
  return sql::SqliteDialect().QuoteIdentifier(QStringLiteral("c%1").arg(column));
}

// The aggregates of an expression, outermost first, in written order.
void CollectAggregates(const BoundExpr& expr, std::vector<const BoundAggregate*>& found) {
  // The search stops at an aggregate: its operand is worked out over the records, inside the part
  // statement.
  if (expr.kind == BoundKind::Aggregate) {
    found.push_back(static_cast<const BoundAggregate*>(&expr));
    return;
  }
  sql::ForEachOperand(expr, [&](const BoundExpr& operand) { CollectAggregates(operand, found); });
}

}  // namespace

sql::Substitute ExactSums(const sql::BoundSelect& select,
                          const std::vector<sql::EmittedTable>& tables) {
  // select is held by reference just as tables is, so it too must outlive the substitute.
  return [&select, &tables](const BoundExpr& expr) -> std::optional<EscapedSql> {
    if (expr.kind != BoundKind::Aggregate)
      return std::nullopt;
    const auto& aggregate = static_cast<const BoundAggregate&>(expr);
    const int scale = FixedSumScale(select, aggregate);
    if (scale < 0)
      return std::nullopt;
    const EscapedSql operand =
        sql::EmitExpression(*aggregate.operand, tables, sql::SqliteDialect());
    const EscapedSql sum =
        "qdl_fixed_sum(" + operand + ", " + sql::SqliteDialect().Integer(scale) + ")";
    if (aggregate.function == AggregateFunction::Sum)
      return sum;
    return "(" + sum + " / COUNT(" + operand + "))";
  };
}

// Numbers the part columns as it writes them, then writes the merge from those numbers. select is
// changed on the way and put back before the merge is written.
GroupedParts EmitGroupedParts(sql::BoundSelect& select,
                              const std::vector<sql::EmittedTable>& tables) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  const auto emit = [&](const BoundExpr& expr) {
    return sql::EmitExpression(expr, tables, dialect);
  };
  GroupedParts parts;
  EscapedSql partList;
  const auto addPart = [&](const EscapedSql& part) {
    partList += (parts.columns > 0 ? EscapedSql(", ") : EscapedSql()) + part;
    // The count before the increment is the new column's own number, the N of its name cN.
    return parts.columns++;
  };
  // Keys go first so that key k is column ck, which fromParts and the merge's GROUP BY count on.
  for (const sql::BoundExprPtr& key : select.groupBy)
    addPart(emit(*key));

  std::vector<const BoundAggregate*> aggregates;
  for (const auto& item : select.items)
    CollectAggregates(*item.expr, aggregates);
  if (select.having)
    CollectAggregates(*select.having, aggregates);
  for (const auto& item : select.orderBy) {
    if (item.expr)
      CollectAggregates(*item.expr, aggregates);
  }
  // How each aggregate is read back from the merged parts.
  std::map<const BoundExpr*, EscapedSql> merged;
  for (const BoundAggregate* aggregate : aggregates) {
    const EscapedSql operand = aggregate->operand ? emit(*aggregate->operand) : EscapedSql("*");
    const int scale = FixedSumScale(select, *aggregate);
    const EscapedSql scaleSql = dialect.Integer(scale);
    switch (aggregate->function) {
      case AggregateFunction::Count:
        // Counts are added up: parts of 3 and 4 records give 7, where a COUNT over the parts would
        // give 2.
        merged[aggregate] = "SUM(" + Column(addPart("COUNT(" + operand + ")")) + ")";
        break;
      case AggregateFunction::Min:
        merged[aggregate] = "MIN(" + Column(addPart("MIN(" + operand + ")")) + ")";
        break;
      case AggregateFunction::Max:
        merged[aggregate] = "MAX(" + Column(addPart("MAX(" + operand + ")")) + ")";
        break;
      case AggregateFunction::Sum:
        // A fixed-decimal part travels as the text of its exact sum, so nothing is rounded until
        // the merge has added every part.
        merged[aggregate] =
            scale >= 0 ? "qdl_fixed_merge(" +
                             Column(addPart("qdl_fixed_part(" + operand + ", " + scaleSql + ")")) +
                             ", " + scaleSql + ")"
                       : "SUM(" + Column(addPart("SUM(" + operand + ")")) + ")";
        break;
      case AggregateFunction::Avg: {
        // SQLite's AVG of whole numbers divides their sum as a number (TOTAL) by their count.
        const EscapedSql sum =
            scale >= 0 ? "qdl_fixed_merge(" +
                             Column(addPart("qdl_fixed_part(" + operand + ", " + scaleSql + ")")) +
                             ", " + scaleSql + ")"
                       : "TOTAL(" + Column(addPart("TOTAL(" + operand + ")")) + ")";
        // Sum and count travel apart, as an average of averages would weigh the parts alike: 10 in
        // one part and 2, 2, 2 in another give 16 / 4 = 4, not (10 + 2) / 2 = 6.
        const EscapedSql count = "SUM(" + Column(addPart("COUNT(" + operand + ")")) + ")";
        merged[aggregate] = "(" + sum + " / " + count + ")";
        break;
      }
    }
  }

  // The part statement: the select list replaced, its HAVING and ORDER BY left to the merge.
  auto items = std::move(select.items);
  // HAVING must see whole groups: COUNT(*) > 5 fails on parts of 3 and 4 records, though the group
  // has 7.
  auto having = std::move(select.having);
  auto orderBy = std::move(select.orderBy);
  select.items.clear();
  // One placeholder stands for the whole list. The substitute knows it by its address and writes
  // all part columns in its place, so other literals of the statement are left alone.
  select.items.push_back(
      {std::make_unique<sql::BoundLiteral>(TypeCode::Integer, Value()), {}, 0, 0});
  const BoundExpr* placeholder = select.items.front().expr.get();
  parts.partSql = sql::EmitSelect(select, tables, dialect, false,
                                  [&](const BoundExpr& expr) -> std::optional<EscapedSql> {
                                    if (&expr == placeholder)
                                      return partList;
                                    return std::nullopt;
                                  });
  // Moving the lists out and back leaves the expression nodes at their addresses, so the pointers
  // that merged is keyed by still match.
  select.items = std::move(items);
  select.having = std::move(having);
  select.orderBy = std::move(orderBy);

  // The merge: aggregates and GROUP BY fields read from the columns of the parts.
  const sql::Substitute fromParts = [&](const BoundExpr& expr) -> std::optional<EscapedSql> {
    // The aggregate is replaced whole, so its operand, which names a table the merge does not
    // read, is not written.
    if (const auto found = merged.find(&expr); found != merged.end())
      return found->second;
    if (expr.kind != BoundKind::Column)
      return std::nullopt;
    const auto& column = static_cast<const sql::BoundColumn&>(expr);
    for (size_t k = 0; k < select.groupBy.size(); ++k) {
      // The cast is unchecked, so each GROUP BY key must be a plain column. Table and field are
      // compared because a column in the select list is a different node from the key.
      const auto& key = static_cast<const sql::BoundColumn&>(*select.groupBy[k]);
      if (key.table == column.table && key.field == column.field)
        return Column(static_cast<int>(k));
    }
    // A column that is no key has no column in the parts, so outside its aggregates the statement
    // may use only its keys.
    return std::nullopt;
  };
  const auto mergeEmit = [&](const BoundExpr& expr) {
    return sql::EmitExpression(expr, tables, dialect, fromParts);
  };
  EscapedSql merge("SELECT ");
  for (size_t i = 0; i < select.items.size(); ++i)
    merge += (i > 0 ? EscapedSql(", ") : EscapedSql()) + mergeEmit(*select.items[i].expr);
  merge += " FROM " + dialect.QuoteIdentifier(QString::fromLatin1(partsTable));
  // With no keys there is no GROUP BY, and the rows of all parts merge into one.
  for (size_t k = 0; k < select.groupBy.size(); ++k)
    merge += (k == 0 ? EscapedSql(" GROUP BY ") : EscapedSql(", ")) + Column(static_cast<int>(k));
  if (select.having)
    merge += " HAVING " + mergeEmit(*select.having);
  for (size_t i = 0; i < select.orderBy.size(); ++i) {
    const sql::BoundOrderItem& item = select.orderBy[i];
    merge += i == 0 ? EscapedSql(" ORDER BY ") : EscapedSql(", ");
    // An item without an expression is a position in the select list, which still fits because the
    // merge writes the items in their own order.
    merge += item.expr ? mergeEmit(*item.expr) : dialect.Integer(item.position);
    merge += item.descending ? EscapedSql(" DESC") : EscapedSql(" ASC");
  }
  parts.mergeSql = merge;
  return parts;
}

}  // namespace qdl::db
