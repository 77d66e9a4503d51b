// The values a report is split by and the condition that narrows it to one of them.
#include "reportsql/BurstValues.h"

#include "database/DatabaseAccess.h"
#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportParameters.h"
#include "definition/ReportSession.h"
#include "platform/Text.h"
#include "reportsql/SqlBuilders.h"
#include "reportsql/SqlText.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// The value's text in the form filter records keep: numbers with a point, dates YYYY-MM-DD.
std::optional<QString> StoredText(const db::Value& value) {
  // The lambda is instantiated for each type the value can hold, and the branch is picked at
  // compile time. The last branch takes what is left and needs a type with toHex(), so a new
  // alternative without it fails to compile here until it gets its own branch.
  return std::visit(
      [](const auto& v) -> std::optional<QString> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? QStringLiteral("True") : QStringLiteral("False");
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return QString::number(v);
        } else if constexpr (std::is_same_v<T, double>) {
          // Shortest form gives the fewest digits that still read back as the same double: 0.1
          // stays 0.1, not 0.10000000000000001. QString::number ignores the system locale, so the
          // decimal sign is a point.
          return QString::number(v, 'g', QLocale::FloatingPointShortest);
        } else if constexpr (std::is_same_v<T, QString>) {
          return v;
        } else if constexpr (std::is_same_v<T, QDate>) {
          return v.toString(Qt::ISODate);
        } else if constexpr (std::is_same_v<T, QTime>) {
          return v.toString(QStringLiteral("HH:mm:ss"));
        } else if constexpr (std::is_same_v<T, db::Timestamp>) {
          return v.date.toString(Qt::ISODate) + QLatin1Char(' ') +
                 v.time.toString(QStringLiteral("HH:mm:ss"));
        } else {
          return QString::fromLatin1(v.toHex());
        }
      },
      value);
}

int TypeCodeOf(ReportSession& session, int column) {
  return TypeCodeOfCell(session.FieldGrid().Cell(column, FieldRow::Type));
}

}  // namespace

// Headings of all group columns are tried before any field name. If column 2 holds the field City
// under the heading Town and column 5 has the heading City, the name City finds column 5. Within
// one pass the leftmost match wins.
std::optional<int> BurstColumn(ReportSession& session, const QString& name) {
  const StringGrid& grid = session.FieldGrid();
  for (const int row : {FieldRow::Header, FieldRow::Field}) {
    for (int column = 1; column < grid.ColumnCount(); ++column) {
      const bool group = StartsGroup(grid, column) ||
                         grid.Cell(column, FieldRow::Show).trimmed() == QLatin1String("Group");
      if (group &&
          grid.Cell(column, row).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
        return column;
    }
  }
  return std::nullopt;
}

std::vector<BurstValue> ReadBurstValues(ReportSession& session, int column,
                                        std::vector<QString>& problems) {
  const StringGrid& grid = session.FieldGrid();
  const QString table = grid.Cell(column, FieldRow::Table).trimmed();
  const QString field = grid.Cell(column, FieldRow::Field).trimmed();
  const QString heading = grid.Cell(column, FieldRow::Header).trimmed();
  const int typeCode = TypeCodeOf(session, column);
  QString queryDatabase;
  // ColumnValuesStatement reads the LocalTables setting to choose how tables are written, so the
  // setting has to be brought up to date first.
  DetermineLocalTables(session);
  const std::optional<QStringList> statement =
      ColumnValuesStatement(session, table, field, queryDatabase);
  // No statement means that no table of the outline has the text of this column's Table cell, as
  // with a calculated column.
  if (!statement) {
    problems.push_back(
        QStringLiteral("%1 is a calculated column: a report is split by a table field")
            .arg(heading));
    return {};
  }
  db::DatabaseAccess& database = session.Database();
  // An earlier query is closed before its database and text are replaced; the database has to be
  // set before the query opens.
  database.CloseQuery();
  database.SetQueryDatabase(queryDatabase);
  database.SetQueryText(*statement);
  database.PrepareToReadInTurn();
  database.OpenQuery();
  // Closes the query on every way out from here on, including an exception thrown while the
  // records are read.
  struct CloseAfter {
    db::DatabaseAccess& database;
    ~CloseAfter() { database.CloseQuery(); }
  } close{database};
  std::vector<BurstValue> values;
  for (database.FirstRecord(); !database.AtEnd(); database.NextRecord()) {
    BurstValue value;
    value.literal = StoredText(database.ColumnValue(0));
    // Taken before the quotes go on, so the text stays plain: O'Hara is the text while the literal
    // becomes 'O''Hara' where the quote is a single one. A null keeps an empty literal and gets
    // the text "blank".
    value.text = value.literal.value_or(QStringLiteral("blank"));
    if (value.literal) {
      // A refused value is reported and skipped; the loop goes on to the next record, so one bad
      // value does not stop the split.
      if (const auto problem = ParameterValueProblem(heading, *value.literal, typeCode)) {
        problems.push_back(*problem);
        continue;
      }
      // The column type decides the quote. A type with an empty quote keeps the stored text bare.
      const QString quote = FieldTypeFor(typeCode).Quote();
      if (!quote.isEmpty())
        value.literal = quote + QString(*value.literal).replace(quote, quote + quote) + quote;
    }
    values.push_back(std::move(value));
  }
  return values;
}

void AddBurstCondition(ReportSession& session, int column, const BurstValue& value) {
  const StringGrid& grid = session.FieldGrid();
  const QString item =
      ColumnItem(grid.Cell(column, FieldRow::Table), grid.Cell(column, FieldRow::Field));
  const QString condition = value.literal ? QStringLiteral("(%1 = %2)").arg(item, *value.literal)
                                          : QStringLiteral("(%1 Is Null)").arg(item);
  // A copy to edit, since the session's own lines are cleared and written again at the end.
  QStringList lines = session.SqlLines();
  // where is the line that opens the WHERE clause, or -1; end is the index just behind that
  // clause, where the new condition goes. Without a later clause, end stays the number of lines.
  qsizetype where = -1;
  qsizetype end = lines.size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    // The search depends on the exact indent the clause builders write. Changing the spaces before
    // a keyword there would make this miss the clause.
    if (where < 0 && line.startsWith(QLatin1String("   WHERE ")))
      where = i;
    if (line.startsWith(QLatin1String("GROUP BY ")) ||
        line.startsWith(QLatin1String("  HAVING ")) ||
        line.startsWith(QLatin1String("ORDER BY "))) {
      end = i;
      break;
    }
  }
  // The prefix "   WHERE " has 9 characters, hence mid(9). A clause "   WHERE (A = 1)" with "
  // OR (B = 2)" below it becomes "   WHERE ((A = 1)" and "      OR (B = 2))", followed by "
  // AND (C = 3)". Without the brackets the AND would bind to B = 2 alone. A one-line clause gets
  // both brackets on the same line, as end - 1 is then where.
  if (where >= 0) {
    // The clause may join its alternatives by OR: it is closed in brackets before the AND.
    lines[where] = QStringLiteral("   WHERE (") + lines[where].mid(9);
    lines[end - 1] += QLatin1Char(')');
    lines.insert(end, QStringLiteral("     AND ") + condition);
  } else {
    lines.insert(end, QStringLiteral("   WHERE ") + condition);
  }
  session.ClearSql();
  for (const QString& line : lines)
    session.AddSqlLine(line);
}

}  // namespace qdl
