// The select list of the report's shown fields and aggregates.
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

#include <QCoreApplication>

namespace qdl {

// Writes one SELECT item per line for each column that has a field and is not hidden. Every pass
// assembles aggregate, field and alias in a buffer and then adds it to the session's SQL lines.
// Those lines must be empty at the start, because their emptiness marks the first item. The
// LocalTables setting must be current as well, since it decides the keywords and the form of the
// aliases. After an error the lines already added stay in place.
bool BuildSelectList(ReportSession& session) {
  const StringGrid& grid = session.FieldGrid();
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  const KeywordTest isKeyword = StatementKeywords(session);
  QString buffer;
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    const QString& show = grid.Cell(column, FieldRow::Show);
    QString field = grid.Cell(column, FieldRow::Field);
    if (IsBlank(field) || show == QLatin1String("Hide"))
      continue;
    const bool aggregate = AppendAggregate(show, buffer);
    const QString heading = QuoteHeading(grid.Cell(column, FieldRow::Header), isKeyword);
    // A blank table marks an expression, which goes in as typed. Otherwise table Orders with field
    // Unit Price under Sum gives SUM(Orders."Unit Price").
    const bool expression = IsBlank(grid.Cell(column, FieldRow::Table));
    const QString table = QuoteName(grid.Cell(column, FieldRow::Table));
    // Quoted before the comparison with the quoted heading, so a field Unit Price under that same
    // heading needs no alias.
    if (!expression)
      field = QuoteName(field);
    buffer += expression ? field : table + QLatin1Char('.') + field;
    if (aggregate)
      buffer += QLatin1Char(')');

    // An aggregate always gets its alias, so the page shows its heading and not the engine's name.
    if (field != heading || aggregate) {
      QString alias = heading;
      // With local tables a quoted alias carries a table name in front, as in Orders."Net Price";
      // an unquoted one stands alone.
      if (local && heading.startsWith(QLatin1Char('"'))) {
        if (!expression) {
          alias = table + QLatin1Char('.') + heading;
        } else {
          QString owner;
          for (int item : session.Tables().TableItems()) {
            const QString& name = session.Tables().Text(item);
            // An expression has no table cell, so the first table in outline order whose name and
            // a dot occur in it, in exact letter case, supplies the prefix.
            if (field.contains(name + QLatin1Char('.'), Qt::CaseSensitive)) {
              owner = name;
              break;
            }
          }
          if (owner.isEmpty()) {
            session.Ui().ShowMessage(
                QCoreApplication::translate(
                    "qdl::ReportSql",
                    "ERROR: The field expression %1 does not contain a valid table name.")
                    .arg(field));
            return false;
          }
          alias = owner + QLatin1Char('.') + heading;
        }
      }
      buffer += QLatin1Char(' ') + alias;
    }
    if (session.SqlLines().isEmpty()) {
      if (session.Setting(SettingIndex::Distinct) == QLatin1String("Y"))
        buffer.prepend(QStringLiteral("DISTINCT "));
      buffer.prepend(QStringLiteral("  SELECT "));
    } else {
      // The comma goes on the previous line only once another item follows, so the last item has
      // none.
      session.AppendToLastLine(QStringLiteral(","));
    }
    session.AddSqlLine(buffer);
    buffer = ItemIndent;
  }
  if (session.SqlLines().isEmpty()) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::ReportSql", "ERROR: No database fields have been selected."));
    return false;
  }
  return true;
}

}  // namespace qdl
