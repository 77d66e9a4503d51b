#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

#include <vector>

namespace qdl {

namespace {

constexpr int MaxTables = 20;

struct NotedTable {
  QString alias;
  bool linked = false;
};

// "T.F" with both parts quoted as needed; the tables named T count as linked.
QString LinkingField(const QString& cell, std::vector<NotedTable>& tables) {
  const QString table = TextBefore(cell, QLatin1Char('.'));
  const QString field = cell.mid(cell.indexOf(QLatin1Char('.')) + 1);
  for (NotedTable& noted : tables) {
    if (noted.alias == table)
      noted.linked = true;
  }
  return QuoteName(table) + QLatin1Char('.') + QuoteName(field);
}

}  // namespace

JoinResult BuildJoinConditions(ReportSession& session, JoinMode mode) {
  std::vector<NotedTable> tables;
  for (int item : session.Tables().TableItems())
    tables.push_back({session.Tables().Text(item), false});
  if (tables.size() > MaxTables) {
    session.Ui().ShowMessage(
        QStringLiteral("ERROR: The maximum of 20 tables has been exceeded in this report."));
    return JoinResult::Error;
  }
  QString prefix =
      mode == JoinMode::Repeat ? QStringLiteral("      OR (") : QStringLiteral("   WHERE (");
  bool written = false;
  const StringGrid& links = session.LinkGrid();
  for (int row = 1; row <= MaxLinks; ++row) {
    const QString& left = links.Cell(LinkColumn::LeftField, row);
    const QString& word = links.Cell(LinkColumn::Word, row);
    const QString& right = links.Cell(LinkColumn::RightField, row);
    if (!IsBlank(left) && IsBlank(right)) {
      session.Ui().ShowMessage(QStringLiteral("ERROR: ") + left +
                               QStringLiteral(" is missing its Right Table Link."));
      return JoinResult::Error;
    }
    if (IsBlank(left) && !IsBlank(right)) {
      session.Ui().ShowMessage(QStringLiteral("ERROR: ") + right +
                               QStringLiteral(" is missing its left Table Link."));
      return JoinResult::Error;
    }
    if (IsBlank(left))
      continue;
    const QString leftField = LinkingField(left, tables);
    const QString rightField = LinkingField(right, tables);
    const QString link = word.toUpper() == QLatin1String("EQUALS") ? QStringLiteral(" = ") : word;
    session.AddSqlLine(prefix + QLatin1Char('(') + leftField + link + rightField +
                       QLatin1Char(')'));
    prefix = QStringLiteral("     AND ");
    written = true;
  }
  if (session.Setting(SettingIndex::LocalTables) == QLatin1String("N") && written) {
    session.AppendToLastLine(QStringLiteral(")"));
  }
  if (tables.size() >= 2) {
    for (const NotedTable& table : tables) {
      if (!table.linked) {
        session.Ui().ShowMessage(
            QStringLiteral("ERROR: The table ") + table.alias +
            QStringLiteral(" must be linked to another Table, or dropped from the report."));
        return JoinResult::Error;
      }
    }
  }
  return written ? JoinResult::Written : JoinResult::None;
}

}  // namespace qdl
