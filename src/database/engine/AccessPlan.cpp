// The access planner: how each table of a local statement and its result are read.
#include "database/engine/AccessPlan.h"

#include "database/TypeCode.h"
#include "database/engine/FixedSum.h"
#include "database/localsql/BoundTreeWalk.h"

#include <algorithm>
#include <map>

namespace qdl::db {

namespace {

using sql::BoundColumn;
using sql::BoundExpr;
using sql::BoundKind;
using sql::BoundSelect;

const SourceFacts& FactsOf(const std::vector<SourceFacts>& sources, int source) {
  Q_ASSERT(source >= 0 && static_cast<size_t>(source) < sources.size());
  return sources[static_cast<size_t>(source)];
}

// Marks the fields an equality between columns of two tables links, in the conditions every
// row of the result meets (AND-ed conditions of WHERE and ON), per source.
void NoteLinks(const BoundSelect& select, const BoundExpr* condition,
               std::map<int, std::vector<bool>>& linked) {
  if (condition == nullptr || condition->kind != BoundKind::Binary)
    return;
  const auto& binary = static_cast<const sql::BoundBinary&>(*condition);
  if (binary.op == sql::BinaryOp::And) {
    NoteLinks(select, binary.left.get(), linked);
    NoteLinks(select, binary.right.get(), linked);
    return;
  }
  if (binary.op != sql::BinaryOp::Eq || binary.left->kind != BoundKind::Column ||
      binary.right->kind != BoundKind::Column) {
    return;
  }
  const auto& left = static_cast<const BoundColumn&>(*binary.left);
  const auto& right = static_cast<const BoundColumn&>(*binary.right);
  if (left.table == right.table)
    return;
  for (const BoundColumn* column : {&left, &right}) {
    const sql::BoundTable& table = select.tables.at(static_cast<size_t>(column->table));
    auto& fields = linked[table.resolved.source];
    fields.resize(table.resolved.fields.size(), false);
    if (column->field >= 0 && static_cast<size_t>(column->field) < fields.size())
      fields[static_cast<size_t>(column->field)] = true;
  }
}

// The source scanned in place rather than loaded: the only table of a statement, or of an
// inner join the biggest table file, read once as the outer loop while the others are loaded
// and probed through the indexes of their link fields. A file used twice, or a table an outer
// join might scan once per row of another, is loaded. -1 for none.
int ScannedSource(const BoundSelect& select, const std::vector<SourceFacts>& sources) {
  std::map<QString, int> uses;
  for (const sql::BoundTable& table : select.tables) {
    const SourceFacts& facts = FactsOf(sources, table.resolved.source);
    ++uses[facts.kind == SourceKind::TableFile ? facts.file : QString()];
  }
  int chosen = -1;
  qint64 biggest = -1;
  for (const sql::BoundTable& table : select.tables) {
    if (table.join == sql::JoinType::Left || table.join == sql::JoinType::Right)
      return -1;
    const SourceFacts& facts = FactsOf(sources, table.resolved.source);
    if (facts.kind != SourceKind::TableFile || uses[facts.file] > 1)
      continue;
    if (facts.bytes > biggest) {
      biggest = facts.bytes;
      chosen = table.resolved.source;
    }
  }
  return chosen;
}

// Whether a statement over the one file scanned in place can keep its rows as the places of
// its records: the select list and the sort are plain fields of it, there is no grouping,
// DISTINCT or aggregate, and its reader finds a record again by its place.
bool ReadsRecordPlaces(const BoundSelect& select, const std::vector<SourceFacts>& sources,
                       int scanned) {
  const auto plain = [](const BoundExpr* expr) {
    return expr != nullptr && expr->kind == BoundKind::Column &&
           static_cast<const BoundColumn&>(*expr).table == 0;
  };
  if (select.tables.size() != 1 || select.tables[0].resolved.source != scanned || select.distinct ||
      !select.groupBy.empty() || select.having || select.items.empty()) {
    return false;
  }
  for (const auto& item : select.items) {
    if (!plain(item.expr.get()))
      return false;
  }
  for (const auto& item : select.orderBy) {
    if (item.expr && !plain(item.expr.get()))
      return false;
  }
  return FactsOf(sources, scanned).canSeek;
}

// The first link field of whole numbers: the one a keyed copy is tried on.
int KeyField(const sql::BoundTable& table, const std::vector<bool>& fields,
             const std::vector<bool>& linked) {
  for (size_t i = 0; i < linked.size() && i < fields.size(); ++i) {
    if (linked[i] && fields[i] && IsWholeNumber(table.resolved.fields.at(i).type))
      return static_cast<int>(i);
  }
  return -1;
}

TablePlan PlanTable(const sql::BoundTable& table, const SourceFacts& facts, bool scanned,
                    std::vector<bool> fields, std::vector<bool> linked) {
  TablePlan plan;
  plan.fields = std::move(fields);
  switch (facts.kind) {
    case SourceKind::SqliteTable:
      plan.access = TableAccess::Attached;
      return plan;
    case SourceKind::ServerTable:
      plan.access = TableAccess::LoadedForStatement;
      return plan;
    case SourceKind::TableFile:
      break;
  }
  if (scanned) {
    plan.access = TableAccess::ScannedInPlace;
    return plan;
  }
  plan.keyField = KeyField(table, plan.fields, linked);
  // Linked by the key alone, a join probes the keyed copy; by more, the indexes serve it.
  bool byKeyAlone = plan.keyField >= 0;
  for (size_t i = 0; i < linked.size(); ++i) {
    if (linked[i] && static_cast<int>(i) != plan.keyField)
      byKeyAlone = false;
  }
  plan.access = byKeyAlone ? TableAccess::KeyedCopy : TableAccess::Loaded;
  plan.indexed = std::move(linked);
  return plan;
}

// Whether an expression gives the same value from merged partial results: each aggregate one
// that merges exactly, each field outside them one of the GROUP BY's.
bool Mergeable(const BoundSelect& select, const BoundExpr& expr) {
  if (expr.kind == BoundKind::Aggregate) {
    const auto& aggregate = static_cast<const sql::BoundAggregate&>(expr);
    if (aggregate.distinct)
      return false;
    switch (aggregate.function) {
      case sql::AggregateFunction::Count:
      case sql::AggregateFunction::Min:
      case sql::AggregateFunction::Max:
        return true;
      case sql::AggregateFunction::Sum:
      case sql::AggregateFunction::Avg:
        return aggregate.operand &&
               (IsWholeNumber(aggregate.operand->type) || FixedSumScale(select, aggregate) >= 0);
    }
    return false;
  }
  if (expr.kind == BoundKind::Column) {
    const auto& column = static_cast<const BoundColumn&>(expr);
    return std::any_of(select.groupBy.begin(), select.groupBy.end(), [&](const auto& key) {
      const auto& grouped = static_cast<const BoundColumn&>(*key);
      return grouped.table == column.table && grouped.field == column.field;
    });
  }
  bool mergeable = true;
  sql::ForEachOperand(
      expr, [&](const BoundExpr& operand) { mergeable = mergeable && Mergeable(select, operand); });
  return mergeable;
}

// On how many connections the statement is grouped: the file scanned in place cut in ranges of
// at least parallel.bytesPerConnection, its other tables keyed copies that every connection
// probes.
int GroupConnections(const BoundSelect& select, const std::vector<SourceFacts>& sources,
                     const AccessPlan& plan, int scanned, ReadIntent intent,
                     const Parallelism& parallel) {
  if (parallel.connections < 2 || scanned < 0 || !FactsOf(sources, scanned).canSeek ||
      (intent != ReadIntent::Pages && intent != ReadIntent::EveryRecord) ||
      !GroupsInParts(select)) {
    return 1;
  }
  for (const TablePlan& table : plan.tables) {
    if (table.access != TableAccess::ScannedInPlace && table.access != TableAccess::KeyedCopy)
      return 1;
  }
  const qint64 ranges =
      FactsOf(sources, scanned).bytes / std::max<qint64>(1, parallel.bytesPerConnection);
  const int connections = static_cast<int>(std::min<qint64>(parallel.connections, ranges));
  return connections >= 2 ? connections : 1;
}

}  // namespace

bool GroupsInParts(const BoundSelect& select) {
  if (select.distinct)
    return false;
  for (const sql::BoundExprPtr& key : select.groupBy) {
    if (key->kind != BoundKind::Column)
      return false;
  }
  bool aggregates = !select.groupBy.empty();
  for (const auto& item : select.items) {
    aggregates = aggregates || sql::HasAggregate(*item.expr);
    if (!Mergeable(select, *item.expr))
      return false;
  }
  if (select.having && !Mergeable(select, *select.having))
    return false;
  for (const auto& item : select.orderBy) {
    if (item.expr && !Mergeable(select, *item.expr))
      return false;
  }
  return aggregates;
}

int FixedSumScale(const BoundSelect& select, const sql::BoundAggregate& aggregate) {
  if ((aggregate.function != sql::AggregateFunction::Sum &&
       aggregate.function != sql::AggregateFunction::Avg) ||
      aggregate.distinct || !aggregate.operand || aggregate.operand->kind != BoundKind::Column) {
    return -1;
  }
  const auto& column = static_cast<const BoundColumn&>(*aggregate.operand);
  if (column.table < 0 || static_cast<size_t>(column.table) >= select.tables.size())
    return -1;
  const FieldList& fields = select.tables[static_cast<size_t>(column.table)].resolved.fields;
  if (column.field < 0 || static_cast<size_t>(column.field) >= fields.size())
    return -1;
  const Field& field = fields[static_cast<size_t>(column.field)];
  // Whole numbers are summed exactly by SQLite already, and their sum stays a whole number.
  if (IsWholeNumber(field.type))
    return -1;
  // A dBase number too wide for a whole-number type code holds whole numbers all the same.
  if (field.native.kind == TableKind::DBase && field.native.decimals == 0 &&
      (field.native.type == QLatin1String("N") || field.native.type == QLatin1String("F"))) {
    return 0;
  }
  // Beyond 15 digits after the point a number no longer holds its units exactly.
  const int scale = FixedScale(field);
  return scale <= 15 ? scale : -1;
}

AccessPlan PlanAccess(const BoundSelect& select, const std::vector<SourceFacts>& sources,
                      ReadIntent intent, const Parallelism& parallel) {
  // A table joined with itself is one source: it is read with the fields of every use.
  std::map<int, std::vector<bool>> used;
  std::map<int, std::vector<bool>> linked;
  for (const sql::BoundTable& table : select.tables) {
    auto& fields = used[table.resolved.source];
    fields.resize(table.used.size(), false);
    for (size_t i = 0; i < table.used.size(); ++i)
      fields[i] = fields[i] || table.used[i];
    NoteLinks(select, table.on.get(), linked);
  }
  NoteLinks(select, select.where.get(), linked);

  AccessPlan plan;
  const int scanned = ScannedSource(select, sources);
  for (const sql::BoundTable& table : select.tables) {
    const int source = table.resolved.source;
    plan.tables.push_back(PlanTable(table, FactsOf(sources, source), source == scanned,
                                    used[source], linked[source]));
  }
  plan.tiesInFileOrder = ReadsRecordPlaces(select, sources, scanned);
  plan.groupConnections = GroupConnections(select, sources, plan, scanned, intent, parallel);
  switch (intent) {
    case ReadIntent::Pages:
      plan.result = plan.tiesInFileOrder ? ResultAccess::RecordPlaces : ResultAccess::Stored;
      break;
    case ReadIntent::EveryRecord:
      plan.result = ResultAccess::Stored;
      break;
    case ReadIntent::InTurn:
    case ReadIntent::InPasses:
      // Each pass runs the statement again: nothing of the result is kept between them.
      plan.result = ResultAccess::Streamed;
      break;
  }
  return plan;
}

bool RunsAgainFor(ResultAccess result, ReadIntent intent) {
  switch (result) {
    case ResultAccess::RecordPlaces:
      return intent != ReadIntent::Pages;
    case ResultAccess::Streamed:
      // Streamed rows start their statement again for another pass (ResultSet::Restart).
      return intent == ReadIntent::EveryRecord;
    case ResultAccess::Stored:
      return false;
  }
  return false;
}

}  // namespace qdl::db
