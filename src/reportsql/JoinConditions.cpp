// The join conditions of the report's links.
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

#include <QCoreApplication>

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
  // The cell is split at its first point: ORDERS.Ship.Date is the field Ship.Date of the table
  // ORDERS.
  const QString table = TextBefore(cell, QLatin1Char('.'));
  const QString field = cell.mid(cell.indexOf(QLatin1Char('.')) + 1);
  for (NotedTable& noted : tables) {
    if (noted.alias == table)
      noted.linked = true;
  }
  return QuoteName(table) + QLatin1Char('.') + QuoteName(field);
}

// The words a hand-edited report file may put between two linking fields: comparisons only, so
// a link line can never carry other SQL.
bool IsComparisonWord(const QString& word) {
  static const QStringList comparisons = {QStringLiteral("="),    QStringLiteral("<>"),
                                          QStringLiteral("!="),   QStringLiteral("<"),
                                          QStringLiteral(">"),    QStringLiteral("<="),
                                          QStringLiteral(">="),   QStringLiteral("NOT ="),
                                          QStringLiteral("LIKE"), QStringLiteral("NOT LIKE")};
  // The whole word must equal an entry, apart from outer spaces and letter case: "not like"
  // passes, "= 1 OR" does not.
  return comparisons.contains(word.trimmed().toUpper());
}

}  // namespace

// Adds one line for each filled link row and reports whether there were any, which tells
// BuildFilterConditions to go on with AND or to open the WHERE itself. On Error a message has been
// shown, and lines of earlier rows may already be in the session.
JoinResult BuildJoinConditions(ReportSession& session, JoinMode mode) {
  std::vector<NotedTable> tables;
  // Built anew on each call, so the check for unlinked tables at the end sees only the links of
  // this pass.
  for (int item : session.Tables().TableItems())
    tables.push_back({session.Tables().Text(item), false});
  if (tables.size() > MaxTables) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::ReportSql", "ERROR: The maximum of 20 tables has been exceeded in this report."));
    return JoinResult::Error;
  }
  // The bracket opened here spans all the links. Repeat starts a further alternative of a WHERE
  // clause already begun; the other modes start the clause.
  QString prefix =
      mode == JoinMode::Repeat ? QStringLiteral("      OR (") : QStringLiteral("   WHERE (");
  bool written = false;
  const StringGrid& links = session.LinkGrid();
  for (int row = 1; row <= MaxLinks; ++row) {
    const QString& left = links.Cell(LinkColumn::LeftField, row);
    const QString& word = links.Cell(LinkColumn::Word, row);
    const QString& right = links.Cell(LinkColumn::RightField, row);
    if (!IsBlank(left) && IsBlank(right)) {
      session.Ui().ShowMessage(QCoreApplication::translate(
                                   "qdl::ReportSql", "ERROR: %1 is missing its Right Table Link.")
                                   .arg(left));
      return JoinResult::Error;
    }
    if (IsBlank(left) && !IsBlank(right)) {
      session.Ui().ShowMessage(
          QCoreApplication::translate("qdl::ReportSql", "ERROR: %1 is missing its left Table Link.")
              .arg(right));
      return JoinResult::Error;
    }
    // Rows with just one side filled have returned above, so a blank left side means that the row
    // is empty, and gaps between links are allowed.
    if (IsBlank(left))
      continue;
    // The word EQUALS is no SQL and is written as " = "; a comparison goes into the line as the
    // cell holds it.
    const bool equals = word.toUpper() == QLatin1String("EQUALS");
    if (!equals && !IsComparisonWord(word)) {
      session.Ui().ShowMessage(
          QCoreApplication::translate("qdl::ReportSql",
                                      "ERROR: The link word %1 of %2 is not a comparison.")
              .arg(word, left));
      return JoinResult::Error;
    }
    // These calls also mark both tables as linked, which the check after the loop relies on.
    const QString leftField = LinkingField(left, tables);
    const QString rightField = LinkingField(right, tables);
    const QString link = equals ? QStringLiteral(" = ") : word;
    // Two EQUALS links give "   WHERE ((A.ID = B.ID)" and "     AND (B.NO = C.NO)", where the
    // names need no quotes. The outer bracket is still open after the last link.
    session.AddSqlLine(prefix + QLatin1Char('(') + leftField + link + rightField +
                       QLatin1Char(')'));
    prefix = QStringLiteral("     AND ");
    written = true;
  }
  // For local tables the bracket stays open, so that the conditions of a filter number join the
  // links inside it; BuildFilterConditions closes it. Closing it here as well would leave one
  // bracket too many.
  if (session.Setting(SettingIndex::LocalTables) == QLatin1String("N") && written) {
    session.AppendToLastLine(QStringLiteral(")"));
  }
  // A single table needs no link. With two or more, each must be named in at least one link, since
  // a table without a join condition would pair each of its records with every record of the
  // others.
  if (tables.size() >= 2) {
    for (const NotedTable& table : tables) {
      if (!table.linked) {
        session.Ui().ShowMessage(
            QCoreApplication::translate(
                "qdl::ReportSql",
                "ERROR: The table %1 must be linked to another Table, or dropped from the report.")
                .arg(table.alias));
        return JoinResult::Error;
      }
    }
  }
  return written ? JoinResult::Written : JoinResult::None;
}

}  // namespace qdl
