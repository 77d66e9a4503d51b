// Binding ORDER BY: columns, result positions and labels.
#include "database/localsql/BindContext.h"

#include "database/localsql/BoundTreeWalk.h"
#include "database/localsql/Cast.h"

#include <QCoreApplication>

#include <set>

// ORDER BY: a position, a select-list alias, or an expression. In a grouped statement a field
// that is aggregated in the select list sorts by that aggregate, as a report sorted by its
// summed column expects.
namespace qdl::db::sql {

namespace {

// The select-list column an unqualified name in ORDER BY names by its alias, else 0.
int AliasPosition(const ParsedExpr& expr, const ParsedSelect& select) {
  const auto* column = TryCast<ParsedColumn>(expr);
  if (!column || !column->qualifier.isEmpty())
    return 0;
  for (size_t i = 0; i < select.items.size(); ++i) {
    if (!select.items[i].alias.isEmpty() &&
        select.items[i].alias.compare(column->name, Qt::CaseInsensitive) == 0) {
      // Without a * before it, the parsed item i is the bound item i.
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace

void BindOrderBy(BindContext& context, const ParsedSelect& select, BoundSelect& bound) {
  context.SetClause(Clause::OrderBy);
  bool hasStar = false;
  for (const auto& item : select.items)
    hasStar = hasStar || TryCast<ParsedStar>(*item.expr);
  bool grouped = !bound.groupBy.empty() || bound.having;
  for (const auto& item : bound.items)
    grouped = grouped || HasAggregate(*item.expr);
  std::set<QString> keys;
  for (const auto& expr : bound.groupBy)
    keys.insert(ExprKey(*expr));

  for (const ParsedOrderItem& parsed : select.orderBy) {
    BoundOrderItem item;
    item.descending = parsed.descending;
    const auto* literal = TryCast<ParsedLiteral>(*parsed.expr);
    if (literal && literal->type == ParsedLiteral::Type::Integer) {
      const int position = literal->text.toInt();
      if (position < 1 || position > static_cast<int>(bound.items.size())) {
        context.Fail(
            parsed.expr->begin,
            QCoreApplication::translate("qdl::LocalSql",
                                        "ORDER BY position %1 is not in the select list (1 to %2)")
                .arg(literal->text)
                .arg(bound.items.size()));
      }
      item.position = position;
    } else if (const int alias = hasStar ? 0 : AliasPosition(*parsed.expr, select); alias > 0) {
      item.position = alias;
    } else {
      item.expr = context.BindExpr(*parsed.expr);
      if (grouped && !HasAggregate(*item.expr) && !keys.count(ExprKey(*item.expr))) {
        const QString key = ExprKey(*item.expr);
        for (size_t i = 0; i < bound.items.size(); ++i) {
          const auto* aggregate = TryCast<BoundAggregate>(*bound.items[i].expr);
          if (aggregate && aggregate->operand && ExprKey(*aggregate->operand) == key) {
            item.position = static_cast<int>(i) + 1;
            item.expr.reset();
            break;
          }
        }
        if (item.expr) {
          context.Fail(parsed.expr->begin,
                       QCoreApplication::translate("qdl::LocalSql",
                                                   "ORDER BY %1 is neither grouped nor aggregated")
                           .arg(context.Written(*parsed.expr)));
        }
      }
    }
    bound.orderBy.push_back(std::move(item));
  }
}

}  // namespace qdl::db::sql
