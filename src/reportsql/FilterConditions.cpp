#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"
#include "reportsql/FilterCondition.h"
#include "reportsql/SqlText.h"

#include <QDate>

namespace qdl {

bool ParseFilterCell(ReportSession& session, FilterMode mode, int column, int filter,
                     FilterCondition& condition) {
  const StringGrid& grid = session.FieldGrid();
  const QString& record = grid.Cell(column, FieldRow::FilterRecord(filter));
  const FieldTypeInfo& type = FieldTypeFor(TypeCodeOfCell(grid.Cell(column, FieldRow::Type)));
  if (type.typeClass == TypeClass::LargeObject) {
    session.Ui().ShowMessage(
        QStringLiteral("ERROR: Data types of Unknown, Blob and Graphic cannot be queried."));
    return false;
  }
  QString rest = record;
  QStringList fields;
  for (int i = 0; i < 7; ++i) {
    fields.append(TextBefore(rest, QLatin1Char('|')));
    rest = rest.mid(rest.indexOf(QLatin1Char('|')) + 1);
  }
  condition.op = StrToInt(fields.at(1));
  StrToInt(fields.at(0));
  condition.filledValues = 0;
  for (int i = 0; i < 5; ++i) {
    condition.values[static_cast<size_t>(i)] = fields.at(i + 2).left(i == 0 ? 200 : 40);
    if (!IsBlank(condition.values[static_cast<size_t>(i)]))
      ++condition.filledValues;
  }
  const int op = condition.op;
  if (op < 0 || op > 9) {
    session.Ui().ShowMessage(QStringLiteral("ERROR: The filter record ") + record +
                             QStringLiteral(" holds an unknown operator."));
    return false;
  }
  if (mode == FilterMode::Having && (op == 6 || op == 9)) {
    session.Ui().ShowMessage(QStringLiteral(
        "ERROR: The CONTAINS command cannot be used on aggregates and custom expressions."));
    return false;
  }
  const bool single = mode == FilterMode::Having || condition.filledValues == 1 ||
                      type.typeClass == TypeClass::Logical;
  const QString equal = single ? QStringLiteral(" = ") : QStringLiteral(" IN(");
  const QString equalSeparator = single ? QStringLiteral(" OR ") : QStringLiteral(", ");
  switch (op) {
    case 0:
      condition.operatorText = equal;
      condition.separator = equalSeparator;
      break;
    case 1:
      condition.operatorText = QStringLiteral(" BETWEEN ");
      condition.separator = QStringLiteral(" AND ");
      break;
    case 2:
      condition.operatorText = QStringLiteral(" > ");
      condition.separator.clear();
      break;
    case 3:
      condition.operatorText = QStringLiteral(" >= ");
      condition.separator.clear();
      break;
    case 4:
      condition.operatorText = QStringLiteral(" < ");
      condition.separator.clear();
      break;
    case 5:
      condition.operatorText = QStringLiteral(" <= ");
      condition.separator.clear();
      break;
    case 6:
      condition.operatorText = QStringLiteral(" LIKE ");
      condition.separator = QStringLiteral(" OR ");
      break;
    case 7:
      condition.operatorText = QStringLiteral(" NOT") + equal;
      condition.separator = equalSeparator;
      break;
    case 8:
      condition.operatorText = QStringLiteral(" NOT BETWEEN ");
      condition.separator = QStringLiteral(" AND ");
      break;
    case 9:
      condition.operatorText = QStringLiteral(" NOT LIKE ");
      condition.separator = QStringLiteral(" OR ");
      break;
  }
  return true;
}

namespace {

// The condition line of one filter of one column, after the prefix P (which may already hold
// the opening of an aggregate). The field and operator go before the first value written, so a
// first value that is empty or BLANK still gives a valid line.
QString ConditionLine(QString line, const FilterCondition& condition, const QString& field,
                      bool aggregate, const QString& quote) {
  const QString target = aggregate ? field + QLatin1Char(')') : field;
  const bool in = condition.operatorText.contains(QLatin1String(" IN("));
  const bool between = condition.op == 1 || condition.op == 8;
  bool mayBeNull = false;
  bool first = true;
  for (QString value : condition.values) {
    if (value.toUpper() == QLatin1String("BLANK")) {
      mayBeNull = true;
      value.clear();
    }
    if (IsBlank(value))
      continue;
    if (value.toUpper() == QLatin1String("TODAY")) {
      value = SystemLocale::FormatShortDate(QDate::currentDate());
    } else if (value.toUpper() == QLatin1String("SPACE")) {
      value = QStringLiteral(" ");
    }
    if (first) {
      line += target + condition.operatorText;
      first = false;
    } else {
      line += condition.separator;
      if (!between && !in)
        line += target + condition.operatorText;
    }
    line += quote + value + quote;
  }
  if ((condition.op == 0 || condition.op == 7) && in && !line.endsWith(QLatin1Char('(')))
    line += QLatin1Char(')');
  if (mayBeNull) {
    if (!line.endsWith(QLatin1Char('(')))
      line += QStringLiteral(" OR ");
    line += field + QStringLiteral(" Is Null");
  }
  return line + QLatin1Char(')');
}

}  // namespace

bool BuildFilterConditions(ReportSession& session, FilterMode mode) {
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  const bool where = mode == FilterMode::Where;
  QString prefix;
  if (where && !local) {
    switch (BuildJoinConditions(session, JoinMode::StartGlobal)) {
      case JoinResult::None:
        prefix = QStringLiteral("   WHERE (((");
        break;
      case JoinResult::Written:
        prefix = QStringLiteral("     AND (((");
        break;
      case JoinResult::Error:
        return false;
    }
  } else if (where) {
    prefix = QStringLiteral("     AND (");
  } else {
    prefix = QStringLiteral("  HAVING ((");
  }

  const StringGrid& grid = session.FieldGrid();
  bool clauseWritten = false;
  bool previousWrote = false;
  for (int filter = 1; filter <= FilterCount; ++filter) {
    if (previousWrote) {
      prefix = (where && local) ? QStringLiteral("     AND (") : QStringLiteral("      OR ((");
    }
    bool filterWrote = false;
    for (int column = 1; column < grid.ColumnCount(); ++column) {
      const QString& show = grid.Cell(column, FieldRow::Show);
      if (IsBlank(grid.Cell(column, FieldRow::FilterRecord(filter))) || IsPlainShow(show) != where)
        continue;
      const QString& table = grid.Cell(column, FieldRow::Table);
      QString field = grid.Cell(column, FieldRow::Field);
      if (local && IsBlank(table) && !IsBlank(field)) {
        session.Ui().ShowMessage(QStringLiteral(
            "The database engine does not correctly process search filters on calculated columns "
            "when "
            "searching Paradox and dBase tables.  See \"Troubleshooting Tips and Tricks\" in "
            "QDLHELP.HLP for a workaround."));
        return false;
      }
      field = ColumnItem(table, field);
      const QString quote =
          where ? FieldTypeFor(TypeCodeOfCell(grid.Cell(column, FieldRow::Type))).Quote()
                : QString();
      if (where && local && !filterWrote) {
        switch (BuildJoinConditions(session,
                                    clauseWritten ? JoinMode::Repeat : JoinMode::StartRepeat)) {
          case JoinResult::None:
            prefix = clauseWritten ? QStringLiteral("      OR ((") : QStringLiteral("   WHERE ((");
            break;
          case JoinResult::Written:
            break;
          case JoinResult::Error:
            return false;
        }
      }
      QString line = prefix;
      const bool aggregate = !where && AppendAggregate(show, line);
      clauseWritten = true;
      filterWrote = true;
      FilterCondition condition;
      if (!ParseFilterCell(session, mode, column, filter, condition))
        return false;
      session.AddSqlLine(ConditionLine(line, condition, field, aggregate, quote));
      prefix = QStringLiteral("     AND (");
    }
    if (filterWrote)
      session.AppendToLastLine(QStringLiteral(")"));
    previousWrote = filterWrote;
  }

  if (where) {
    if (clauseWritten && !local)
      session.AppendToLastLine(QStringLiteral(")"));
    if (!clauseWritten && local) {
      switch (BuildJoinConditions(session, JoinMode::StartRepeat)) {
        case JoinResult::Written:
          session.AppendToLastLine(QStringLiteral(")"));
          break;
        case JoinResult::None:
          break;
        case JoinResult::Error:
          return false;
      }
    }
  }
  return true;
}

}  // namespace qdl
