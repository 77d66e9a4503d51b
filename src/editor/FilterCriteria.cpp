// What the field editor shows and checks for each filter operator and column type.
#include "editor/FilterCriteria.h"

#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "editor/FilterValueForms.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// The operator table's words as the user sees them: for the translation tools, which cannot
// read them from the table itself.
[[maybe_unused]] constexpr const char* OperatorWords[] = {
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Equal To"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Between"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Greater Than"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Greater or Equal To"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Less Than"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Less or Equal To"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Contains"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Not Equal To"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Is Not Between"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Does Not Contain"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Or"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "And"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Use BLANK for empty fields"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Use TODAY for today's date"),
    QT_TRANSLATE_NOOP("qdl::FilterOperators", "Use % as wildcard (ex: street address %NW%)"),
};

// The context string must be the one given to QT_TRANSLATE_NOOP in OperatorWords; with another
// context the lookup finds no translation and the English text comes back.
QString Translated(const char* text) {
  return QCoreApplication::translate("qdl::FilterOperators", text);
}

// Compares the whole text in upper case and without trimming: "today" counts as a keyword, while
// "today " is handled as an ordinary value.
bool IsKeyword(const QString& text) {
  const QString upper = text.toUpper();
  return upper == QLatin1String("BLANK") || upper == QLatin1String("TODAY");
}

}  // namespace

OperatorPresentation PresentOperator(FilterOperator op, TypeClass typeClass) {
  const FilterOperatorInfo& info = InfoOf(op);
  OperatorPresentation presentation;
  const int n = info.shownBoxes;
  presentation.shownBoxes = n;
  // Box 1 is shown for every operator, box 2 from two boxes on, and boxes 3 to 5 only together.
  // With n = 2 this gives two boxes and just the label between them; with n = 5 all boxes and
  // labels; with n = 1 a single box and no label.
  presentation.boxShown = {true, n >= 2, n == 5, n == 5, n == 5};
  presentation.labelShown = {n != 1, n > 2, n == 5, n == 5};
  presentation.labelWord = Translated(info.labelWord);
  QString hint = *info.hint != 0 ? Translated(info.hint) : QString();
  // An operator without a hint of its own gets one by type class. Everything that is not numeric,
  // date columns included, gets the alpha-numeric text.
  if (hint.isEmpty()) {
    hint = typeClass == TypeClass::Numeric
               ? QCoreApplication::translate("qdl::FilterCriteria", "Enter a valid number")
               : QCoreApplication::translate("qdl::FilterCriteria", "Enter an alpha-numeric value");
  }
  presentation.hint = QCoreApplication::translate("qdl::FilterCriteria", "Hint: %1").arg(hint);
  return presentation;
}

// Works in two passes over the boxes. The first checks each value and builds the summary list from
// the texts as typed; the second converts the values for the record. The first refusal ends the
// call, so the user sees one message at a time.
std::variant<EncodedFilter, QString> EncodeFilterCells(FilterOperator op,
                                                       const FilterValues& values, int typeCode) {
  const FilterOperatorInfo& info = InfoOf(op);
  const FieldTypeInfo& type = FieldTypeFor(typeCode);
  const OperatorPresentation presentation = PresentOperator(op, type.typeClass);
  const QString quote = type.Quote();
  const QString separator = QString::fromLatin1(info.separator);

  QString list;
  for (size_t i = 0; i < values.size(); ++i) {
    const QString& text = values[i];
    // Hidden boxes can still hold text from an operator with more boxes. They are skipped before
    // the checks, so such text can neither cause a refusal nor reach the summary.
    if (!presentation.boxShown[i] || text.isEmpty())
      continue;
    if (text.contains(QLatin1Char('|')))
      return QCoreApplication::translate("qdl::FilterCriteria",
                                         "The | character cannot be used in search values.");
    if (text.contains(QLatin1Char('~')))
      return QCoreApplication::translate("qdl::FilterCriteria",
                                         "The ~ character cannot be used in search values.");
    if (text.contains(QLatin1Char('\'')))
      return QCoreApplication::translate("qdl::FilterCriteria",
                                         "The ' character cannot be used in search values.");
    // Keywords must pass before the date check: TODAY is a valid value for a date column but does
    // not parse as a date.
    if (type.typeClass == TypeClass::Date && !IsKeyword(text) &&
        !SystemLocale::ParseShortDate(text)) {
      return QCoreApplication::translate("qdl::FilterCriteria", "The %1 value is an invalid Date.")
          .arg(text);
    }
    if (!list.isEmpty())
      list += separator;
    // Keywords go in bare, other values between the quotes of the column's type, so the summary
    // tells the keyword BLANK from typed text.
    list += IsKeyword(text) ? text : quote + text + quote;
  }
  // Compares the blankness of boxes 1 and 2, so only a half-filled range is refused. Two empty
  // boxes pass and reach the empty list below.
  if (IsBetween(op) && IsBlank(values[0]) != IsBlank(values[1])) {
    return QCoreApplication::translate("qdl::FilterCriteria",
                                       "Is Between requires two search values.");
  }
  // With nothing typed, both cells come back empty and EncodeFilter writes them over the old ones.
  // This is how clearing the boxes and committing deletes a filter.
  if (list.isEmpty())
    return EncodedFilter{};

  // Each value keeps the position of its box, with an empty text for a hidden one, because the
  // field editor puts value i of the parsed record back into box i.
  FilterValues shown;
  for (size_t i = 0; i < values.size(); ++i)
    shown[i] = presentation.boxShown[i] ? StoredFilterValue(values[i], type.typeClass) : QString();
  // The length is measured on the converted values, not on what was typed, since conversion can
  // change it: "1.234,5" in German becomes "1234.5", one character less.
  const QString record = FilterRecordText(op, shown);
  // The record is what the SQL reads, so it is never cut; the summary only shows it.
  if (record.size() > MaxTextLength) {
    return QStringLiteral(
               "The search values are too long: a filter can hold %1 characters, these need %2.")
        .arg(MaxTextLength)
        .arg(record.size());
  }
  return EncodedFilter{CutText(QString::fromLatin1(info.summaryWord) + QLatin1Char(' ') + list),
                       record};
}

// A refusal returns before the first SetCell; otherwise both cells are written together, so the
// summary in the grid always describes the record beside it.
bool EncodeFilter(ReportSession& session, int column, int filter, FilterOperator op,
                  const FilterValues& values, int typeCode) {
  const auto encoded = EncodeFilterCells(op, values, typeCode);
  if (const auto* message = std::get_if<QString>(&encoded)) {
    session.Ui().ShowMessage(*message);
    return false;
  }
  const auto& cells = std::get<EncodedFilter>(encoded);
  session.FieldGrid().SetCell(column, FieldRow::FilterSummary(filter), cells.summary);
  session.FieldGrid().SetCell(column, FieldRow::FilterRecord(filter), cells.record);
  return true;
}

}  // namespace qdl
