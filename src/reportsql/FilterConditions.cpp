// The WHERE conditions of the report's filters.
#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"
#include "reportsql/FilterCondition.h"
#include "reportsql/SqlText.h"

#include <QCoreApplication>

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace qdl {

// BuildFilterConditions calls this for each filled filter cell of its pass, and ConditionLine then
// turns the result into SQL. On false or an exception the condition may be partly filled and must
// not be used.
bool ParseFilterCell(ReportSession& session, FilterMode mode, int column, int filter,
                     FilterCondition& condition) {
  const StringGrid& grid = session.FieldGrid();
  const QString& record = grid.Cell(column, FieldRow::FilterRecord(filter));
  const FieldTypeInfo& type = FieldTypeFor(TypeCodeOfCell(grid.Cell(column, FieldRow::Type)));
  if (type.typeClass == TypeClass::LargeObject) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::ReportSql", "ERROR: Data types of Unknown, Blob and Graphic cannot be queried."));
    return false;
  }
  const FilterRecord parsed = ParseFilterRecord(record);
  // Counted afresh, as the number of filled values decides below between the list form and the
  // plain form of the operator.
  condition.filledValues = 0;
  for (size_t i = 0; i < parsed.values.size(); ++i) {
    const QString& value = parsed.values[i];
    condition.parameterValues[i] = false;
    if (const std::optional<QString> label = ParameterLabel(value)) {
      const auto given = session.Parameters().find(*label);
      // A parameter without a value is checked as an empty text, so ParameterValueProblem decides
      // on it as on any other value.
      const QString typed = given == session.Parameters().end() ? QString() : given->second;
      // An aggregate's condition writes its values unquoted: there a parameter is a number.
      const int typeCode =
          mode == FilterMode::Having ? 0 : TypeCodeOfCell(grid.Cell(column, FieldRow::Type));
      if (const auto problem = ParameterValueProblem(*label, typed, typeCode))
        throw ConversionError(*problem);
      // A parameter's value is kept at full length; the cuts to 200 and 40 characters apply to
      // values written in the record itself.
      condition.values[i] = typed;
      condition.parameterValues[i] = true;
    } else {
      condition.values[i] = LiteralFilterValue(value).left(i == 0 ? 200 : 40);
    }
    // The word BLANK counts as filled here, although ConditionLine later writes it as Is Null and
    // not as a value.
    if (!IsBlank(condition.values[i]))
      ++condition.filledValues;
  }
  const std::optional<FilterOperator> op = FilterOperatorOf(parsed.operatorNumber);
  if (!op) {
    session.Ui().ShowMessage(
        QCoreApplication::translate("qdl::ReportSql",
                                    "ERROR: The filter record %1 holds an unknown operator.")
            .arg(record));
    return false;
  }
  condition.op = *op;
  if (mode == FilterMode::Having && IsContains(*op)) {
    session.Ui().ShowMessage(QCoreApplication::translate(
        "qdl::ReportSql",
        "ERROR: The CONTAINS command cannot be used on aggregates and custom expressions."));
    return false;
  }
  // The list form serves a WHERE condition whose count of filled values is not exactly one, on a
  // column that is not logical. The values 5 and BLANK count as two and so take the list operator
  // where the operator has one, even though only 5 ends up in the list.
  const FilterOperatorInfo& info = InfoOf(*op);
  const bool single = mode == FilterMode::Having || condition.filledValues == 1 ||
                      type.typeClass == TypeClass::Logical;
  if (info.sqlListOperator != nullptr && !single) {
    condition.operatorText = QString::fromLatin1(info.sqlListOperator);
    condition.separator = QStringLiteral(", ");
  } else {
    condition.operatorText = QString::fromLatin1(info.sqlOperator);
    condition.separator = QString::fromLatin1(info.sqlSeparator);
  }
  return true;
}

namespace {

// A value inside its quotes with every quote in it doubled, so no value can end its literal.
QString QuotedValue(QString value, const QString& quote) {
  // An empty quote marks a type written bare; replacing an empty text below would insert between
  // all characters, so it has to leave here.
  if (quote.isEmpty())
    return value;
  return quote + value.replace(quote, quote + quote) + quote;
}

// What stands for a value written without quotes, where a value is SQL text: a number as typed,
// or a text the user put in single quotes, unquoted and quoted again here so that nothing in it
// can end its literal. Anything else would let a filter value, which a report file carries from
// whoever wrote it, change the statement: nothing.
std::optional<QString> UnquotedLiteral(const QString& value) {
  // Group 1 is the leading space, 2 a number, 3 the inside of a quoted text and 4 the trailing
  // space. -1.5e3 and 'O''Hara' match; 1,5 and 5 OR 1=1 do not. The anchors make the whole value
  // match, not just a part of it.
  static const QRegularExpression literal(QStringLiteral(
      "^(\\s*)(?:([-+]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][-+]?\\d+)?)|'((?:[^']|'')*)')(\\s*)$"));
  const QRegularExpressionMatch match = literal.match(value);
  if (!match.hasMatch())
    return std::nullopt;
  // A number has at least one digit, so an empty group 2 means that the quoted alternative
  // matched, even for the empty text ''.
  if (match.capturedLength(2) > 0)
    return match.captured(1) + match.captured(2) + match.captured(4);
  QString text = match.captured(3);
  // Doubled quotes are made single first because QuotedValue doubles them again: O''Hara becomes
  // O'Hara and is written as 'O''Hara'.
  text.replace(QStringLiteral("''"), QStringLiteral("'"));
  return match.captured(1) + QuotedValue(text, QStringLiteral("'")) + match.captured(4);
}

// The condition line of one filter of one column, after the prefix P (which may already hold
// the opening of an aggregate). The field and operator go before the first value written, so a
// first value that is empty or BLANK still gives a valid line.
QString ConditionLine(QString line, const FilterCondition& condition, const QString& field,
                      bool aggregate, const QString& quote) {
  // For an aggregate the prefix ends with its open bracket, which is closed right behind the
  // field.
  const QString target = aggregate ? field + QLatin1Char(')') : field;
  const bool in = condition.operatorText.endsWith(QLatin1String(" IN("));
  const bool between = IsBetween(condition.op);
  bool mayBeNull = false;
  bool first = true;
  for (size_t i = 0; i < condition.values.size(); ++i) {
    QString value = condition.values[i];
    const bool keyword = !condition.parameterValues[i];
    // BLANK is held back until the values are written: in SQL a comparison with NULL is never
    // true, so it needs its own Is Null test. Clearing the value makes the next check skip it.
    if (keyword && value.toUpper() == QLatin1String("BLANK")) {
      mayBeNull = true;
      value.clear();
    }
    // A parameter made of spaces is searched as it is, while a record value of spaces counts as
    // not filled in.
    if (value.isEmpty() || (keyword && IsBlank(value)))
      continue;
    // Keywords are replaced after the blank check; SPACE turned into " " any earlier would be
    // skipped as an empty value.
    if (keyword && value.toUpper() == QLatin1String("TODAY")) {
      value = SystemLocale::FormatShortDate(QDate::currentDate());
    } else if (keyword && value.toUpper() == QLatin1String("SPACE")) {
      value = QStringLiteral(" ");
    }
    if (first) {
      line += target + condition.operatorText;
      first = false;
    } else {
      line += condition.separator;
      // Between and IN( name the field and operator once, and later values follow the separator
      // alone. With the other operators each value is a full comparison of its own.
      if (!between && !in)
        line += target + condition.operatorText;
    }
    // An empty quote comes from the column type, or from the HAVING pass, which passes none for
    // any column. The value is then SQL text and must pass UnquotedLiteral.
    if (quote.isEmpty()) {
      const std::optional<QString> literal = UnquotedLiteral(value);
      if (!literal) {
        throw ConversionError(
            QCoreApplication::translate(
                "qdl::ReportSql",
                "The filter value %1 is no number; a text here must be in single quotes.")
                .arg(value));
      }
      line += *literal;
    } else {
      line += QuotedValue(value, quote);
    }
  }
  // A line still ending in an open bracket has had no value written and thus no IN( to close.
  if (in && !line.endsWith(QLatin1Char('(')))
    line += QLatin1Char(')');
  if (mayBeNull) {
    // With the prefix "     AND (", the field T.A, the operator " IN(" and the values 5 and BLANK,
    // the line reads "     AND (T.A IN(5) OR T.A Is Null)". With BLANK alone nothing precedes it,
    // so the OR is left out: "     AND (T.A Is Null)".
    if (!line.endsWith(QLatin1Char('(')))
      line += QStringLiteral(" OR ");
    line += field + QStringLiteral(" Is Null");
  }
  return line + QLatin1Char(')');
}

}  // namespace

// Filter numbers are alternatives joined by OR, and the columns within one filter number are
// joined by AND. The LocalTables setting must be settled before the call. On false or an
// exception, lines already added stay in the session, so the statement is incomplete.
bool BuildFilterConditions(ReportSession& session, FilterMode mode) {
  const bool local = session.Setting(SettingIndex::LocalTables) == QLatin1String("Y");
  const bool where = mode == FilterMode::Where;
  QString prefix;
  // Tables that are not local get their joins once, ahead of all filters. Of the three brackets
  // opened after them, ConditionLine closes the innermost, the end of the filter number the next,
  // and the end of this method the outermost, which keeps the ORs from escaping the joins.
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
    // Goes behind the joins that are written again for each filter number; when there are none,
    // the prefix is replaced in the column loop.
    prefix = QStringLiteral("     AND (");
  } else {
    prefix = QStringLiteral("  HAVING ((");
  }

  const StringGrid& grid = session.FieldGrid();
  bool clauseWritten = false;
  bool previousWrote = false;
  for (int filter = 1; filter <= FilterCount; ++filter) {
    // Set only after a filter that wrote something. If filter 2 is empty, the OR prefix made for
    // it stays in place and serves filter 3.
    if (previousWrote) {
      prefix = (where && local) ? QStringLiteral("     AND (") : QStringLiteral("      OR ((");
    }
    bool filterWrote = false;
    for (int column = 1; column < grid.ColumnCount(); ++column) {
      const QString& show = grid.Cell(column, FieldRow::Show);
      // The WHERE pass takes the columns with a plain Show cell and the HAVING pass the rest, so a
      // filter lands in just one of the two clauses.
      if (IsBlank(grid.Cell(column, FieldRow::FilterRecord(filter))) || IsPlainShow(show) != where)
        continue;
      const QString& table = grid.Cell(column, FieldRow::Table);
      QString field = grid.Cell(column, FieldRow::Field);
      if (local && IsBlank(table) && !IsBlank(field)) {
        session.Ui().ShowMessage(QCoreApplication::translate(
            "qdl::ReportSql",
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
      // For local tables the joins are repeated inside each alternative: (joins AND filter 1) OR
      // (joins AND filter 2). They are written just before the first condition of a filter number,
      // so an empty one adds no joins.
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
      // AppendAggregate adds the opening of the aggregate to the line, and its result tells
      // ConditionLine to close that bracket.
      const bool aggregate = !where && AppendAggregate(show, line);
      clauseWritten = true;
      filterWrote = true;
      FilterCondition condition;
      if (!ParseFilterCell(session, mode, column, filter, condition))
        return false;
      session.AddSqlLine(ConditionLine(line, condition, field, aggregate, quote));
      prefix = QStringLiteral("     AND (");
    }
    // Closes the bracket around this filter number; for local tables with joins it is the one
    // BuildJoinConditions left open.
    if (filterWrote)
      session.AppendToLastLine(QStringLiteral(")"));
    previousWrote = filterWrote;
  }

  if (where) {
    if (clauseWritten && !local)
      session.AppendToLastLine(QStringLiteral(")"));
    // No filter has triggered the joins of the local tables, so they are written once here.
    // Without this the tables would be combined row by row with no condition.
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
