// Binding the FROM list: the tables a statement names and their correlation names.
#include "database/DatabaseError.h"
#include "database/localsql/BindContext.h"

#include <QCoreApplication>

// FROM list: each entry becomes a bound table with its correlation name; join conditions see
// the tables joined up to their own.
namespace qdl::db::sql {

void BindFromList(BindContext& context, const std::vector<ParsedFromItem>& from) {
  auto& tables = context.Tables();
  for (const ParsedFromItem& item : from) {
    BoundTable table;
    try {
      table.resolved = context.Resolver().Resolve(item.table);
    } catch (const DatabaseError& error) {
      context.Fail(item.table.begin, error.Message());
    }
    table.correlation =
        item.table.correlation.isEmpty() ? table.resolved.name : item.table.correlation;
    table.used.assign(table.resolved.fields.size(), false);
    table.join = item.join;
    for (const BoundTable& earlier : tables) {
      if (earlier.correlation.compare(table.correlation, Qt::CaseInsensitive) == 0) {
        context.Fail(item.table.begin,
                     QCoreApplication::translate(
                         "qdl::LocalSql",
                         "the name %1 stands for two tables; give one of them another "
                         "correlation name")
                         .arg(table.correlation));
      }
    }
    tables.push_back(std::move(table));
  }
  for (size_t i = 0; i < from.size(); ++i) {
    if (!from[i].on)
      continue;
    context.SetClause(Clause::On);
    context.SetVisibleTables(static_cast<int>(i + 1));
    BoundExprPtr on = context.BindExpr(*from[i].on);
    tables[i].on = std::move(on);
  }
  context.SetVisibleTables(-1);
  context.SetClause(Clause::Select);
}

}  // namespace qdl::db::sql
