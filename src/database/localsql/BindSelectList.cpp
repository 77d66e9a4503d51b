// Binding the select list: result columns, their labels and types.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"

#include <QCoreApplication>

// The select list: * and T.* expand to the fields in table order; every item gets its label
// (the alias, else the field name, else the expression as written) and its type.
namespace qdl::db::sql {

namespace {

// These columns bypass BindExpr, so the used flag has to be set here. It needs table.used to hold
// an entry for each field.
void AddTableFields(BoundSelect& bound, std::vector<BoundTable>& tables, int t, int begin) {
  BoundTable& table = tables[t];
  for (size_t f = 0; f < table.resolved.fields.size(); ++f) {
    const Field& field = table.resolved.fields[f];
    table.used[f] = true;
    BoundSelectItem item;
    item.expr = std::make_unique<BoundColumn>(field.type, t, static_cast<int>(f));
    item.begin = begin;
    item.label = field.name;
    item.size = field.size;
    bound.items.push_back(std::move(item));
  }
}

}  // namespace

void BindSelectList(BindContext& context, const ParsedSelect& select, BoundSelect& bound) {
  context.SetClause(Clause::Select);
  auto& tables = context.Tables();
  for (const ParsedSelectItem& parsed : select.items) {
    if (const auto* star = TryCast<ParsedStar>(*parsed.expr)) {
      if (!parsed.alias.isEmpty())
        context.Fail(parsed.begin,
                     QCoreApplication::translate("qdl::LocalSql", "* cannot have an alias"));
      bool found = star->qualifier.isEmpty();
      for (int t = 0; t < static_cast<int>(tables.size()); ++t) {
        if (star->qualifier.isEmpty() ||
            tables[t].correlation.compare(star->qualifier, Qt::CaseInsensitive) == 0) {
          AddTableFields(bound, tables, t, parsed.begin);
          found = true;
        }
      }
      if (!found)
        context.Fail(star->begin,
                     QCoreApplication::translate("qdl::LocalSql", "unknown table %1 in %1.*")
                         .arg(star->qualifier));
      continue;
    }
    BoundSelectItem item;
    item.begin = parsed.begin;
    item.expr = context.BindExpr(*parsed.expr);
    if (const auto* column = TryCast<BoundColumn>(*item.expr)) {
      const Field& field = tables[column->table].resolved.fields[column->field];
      item.label = field.name;
      item.size = field.size;
    } else {
      item.label = context.Written(*parsed.expr);
    }
    if (!parsed.alias.isEmpty())
      item.label = parsed.alias;
    bound.items.push_back(std::move(item));
  }
}

}  // namespace qdl::db::sql
