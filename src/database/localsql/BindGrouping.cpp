// Binding GROUP BY and HAVING, and what a grouped select list may name.
#include "database/localsql/BindContext.h"

#include "database/localsql/BoundTreeWalk.h"
#include "database/localsql/Cast.h"

#include <QCoreApplication>

#include <set>

// GROUP BY and HAVING, and the rule that in a grouped statement every value outside an
// aggregate is one of the grouped expressions.
namespace qdl::db::sql {

namespace {

// The select item a GROUP BY entry names by position or alias, else -1.
int SelectItemNamed(const ParsedExpr& expr, const ParsedSelect& select, BindContext& context) {
  // Positions count from 1 and the result from 0, so GROUP BY 2 gives index 1. A number too large
  // for an int becomes 0 in toInt and is refused by the same range check.
  if (const auto* literal = TryCast<ParsedLiteral>(expr);
      literal && literal->type == ParsedLiteral::Type::Integer) {
    const int position = literal->text.toInt();
    if (position < 1 || position > static_cast<int>(select.items.size())) {
      context.Fail(expr.begin,
                   QCoreApplication::translate("qdl::LocalSql",
                                               "position %1 is not in the select list (1 to %2)")
                       .arg(literal->text)
                       .arg(select.items.size()));
    }
    return position - 1;
  }
  const auto* column = TryCast<ParsedColumn>(expr);
  if (!column || !column->qualifier.isEmpty())
    return -1;
  // A real field takes precedence over an alias of the same name, so the entry is then bound as a
  // column. Only a name that no table has is looked up among the aliases.
  for (const auto& table : context.Tables()) {
    for (const auto& field : table.resolved.fields) {
      if (field.name.compare(column->name, Qt::CaseInsensitive) == 0)
        return -1;
    }
  }
  for (size_t i = 0; i < select.items.size(); ++i) {
    if (select.items[i].alias.compare(column->name, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

// Throws for the first value outside an aggregate that is not grouped.
void RequireGrouped(BindContext& context, const BoundExpr& expr, const std::set<QString>& keys,
                    const QString& where, int offset) {
  // The key of the whole expression is tested before its parts. With GROUP BY UPPER(Name),
  // UPPER(Name) passes but a bare Name does not; with GROUP BY A, A + 1 passes because the walk
  // finds A grouped and the literal has no column in it.
  if (expr.kind == BoundKind::Aggregate || keys.count(ExprKey(expr)))
    return;
  if (const auto* column = TryCast<BoundColumn>(expr)) {
    const BoundTable& table = context.Tables()[column->table];
    context.Fail(
        offset,
        QCoreApplication::translate("qdl::LocalSql",
                                    "%1.%2 in %3 is neither grouped nor aggregated; add it to "
                                    "GROUP BY or use it in an aggregate")
            .arg(table.correlation, table.resolved.fields[column->field].name, where));
  }
  ForEachOperand(
      expr, [&](const BoundExpr& child) { RequireGrouped(context, child, keys, where, offset); });
}

}  // namespace

// Needs bound.items to be filled already, because the select list decides whether the statement is
// grouped and is then checked against the keys. The clause is left at GroupBy or Having on return,
// so whatever is bound next has to set its own.
void BindGrouping(BindContext& context, const ParsedSelect& select, BoundSelect& bound) {
  context.SetClause(Clause::GroupBy);
  for (const auto& parsed : select.groupBy) {
    const int item = SelectItemNamed(*parsed, select, context);
    // A star is no single value to group by, so it is refused before it could reach BindExpr.
    if (item >= 0 && TryCast<ParsedStar>(*select.items[item].expr)) {
      context.Fail(parsed->begin,
                   QCoreApplication::translate("qdl::LocalSql", "GROUP BY cannot name *"));
    }
    // The select item is bound again from its parsed form, now under Clause::GroupBy. GROUP BY 1
    // over an item SUM(x) therefore fails in BindAggregate.
    bound.groupBy.push_back(context.BindExpr(item >= 0 ? *select.items[item].expr : *parsed));
  }
  if (select.having) {
    context.SetClause(Clause::Having);
    bound.having = context.BindExpr(*select.having);
  }
  // HAVING or a single aggregate is enough to make a statement grouped. SELECT Name, COUNT(*)
  // without GROUP BY has no keys, so Name is refused, while SELECT COUNT(*) passes.
  bool grouped = !bound.groupBy.empty() || bound.having;
  for (const auto& item : bound.items)
    grouped = grouped || HasAggregate(*item.expr);
  if (!grouped)
    return;
  std::set<QString> keys;
  for (const auto& expr : bound.groupBy)
    keys.insert(ExprKey(*expr));
  for (const auto& item : bound.items) {
    RequireGrouped(context, *item.expr, keys,
                   QCoreApplication::translate("qdl::LocalSql", "the select list"), item.begin);
  }
  if (bound.having) {
    RequireGrouped(context, *bound.having, keys, QStringLiteral("HAVING"), select.having->begin);
  }
}

}  // namespace qdl::db::sql
