// The field codes of titles and footers and the filters in words they may print.
#include "output/FieldCodes.h"

#include "definition/FilterRecord.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "definition/StringGrid.h"
#include "output/ValueFormat.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace qdl {

namespace {

// An empty optional means the code is unknown, which is not the same as a known code with an empty
// value: a blank title replaces {title} with nothing, while an unknown code keeps its braces.
// Apart from a parameter's label nothing is trimmed, so "{ page }" is unknown.
std::optional<QString> CodeValue(const QString& code, const FieldCodeValues& values) {
  const QString lower = code.toLower();
  if (lower == QLatin1String("page"))
    return QString::number(values.page);
  if (lower == QLatin1String("pages"))
    return QString::number(values.pages);
  if (lower == QLatin1String("date"))
    return FormatFooterDate(values.date);
  if (lower == QLatin1String("time"))
    return SystemLocale::Current().toString(values.time, QLocale::ShortFormat);
  if (lower == QLatin1String("title"))
    return values.title;
  if (lower == QLatin1String("filters"))
    return values.filters;
  if (lower.startsWith(QLatin1String("param:"))) {
    // The label is cut from the code as written, not from the lowered copy, so the lookup gets its
    // letter case unchanged; 6 is the length of "param:".
    const auto found = values.parameters.find(code.mid(6).trimmed());
    if (found != values.parameters.end())
      return found->second;
  }
  return std::nullopt;
}

}  // namespace

QString ExpandFieldCodes(const QString& text, const FieldCodeValues& values) {
  if (!text.contains(QLatin1Char('{')))
    return text;
  QString expanded;
  qsizetype at = 0;
  // Everything before at is already in the result. Only the source text is searched, so braces
  // inside an inserted value, such as a title holding "{page}", are not expanded again.
  while (at < text.size()) {
    const qsizetype open = text.indexOf(QLatin1Char('{'), at);
    if (open < 0)
      break;
    const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
      break;
    // A brace opened again before this one closes: the first prints as written.
    const qsizetype reopened = text.indexOf(QLatin1Char('{'), open + 1);
    // In "{a{page}" the braces open at 0 and 2 and the first close is at 7: "{a" is copied, and
    // the next pass starts at 2 and expands {page}.
    if (reopened >= 0 && reopened < close) {
      expanded += text.mid(at, reopened - at);
      at = reopened;
      continue;
    }
    expanded += text.mid(at, open - at);
    if (const std::optional<QString> value =
            CodeValue(text.mid(open + 1, close - open - 1), values))
      expanded += *value;
    else
      expanded += text.mid(open, close - open + 1);
    at = close + 1;
  }
  // Adds what the loop left, including a brace that never closes.
  return expanded + text.mid(at);
}

FieldCodeValues ReportFieldCodes(ReportSession& session, const QString& title, int pages,
                                 QDate date, QTime time) {
  // The page member stays 0 here, since it differs from page to page.
  FieldCodeValues codes;
  codes.pages = pages;
  codes.date = date;
  codes.time = time;
  codes.title = title;
  codes.parameters = session.Parameters();
  // Must follow the parameters' assignment, because the filter texts take their values from it.
  codes.filters = FiltersInWords(session.FieldGrid(), codes.parameters);
  return codes;
}

QString FiltersInWords(const StringGrid& fieldGrid, const ParameterValues& parameters) {
  // Longest labels first, so "?From date" is not taken for "?From".
  std::vector<std::pair<QString, QString>> byLength(parameters.begin(), parameters.end());
  std::sort(byLength.begin(), byLength.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  const QString andWord = QCoreApplication::translate("qdl::ReportPage", "and");
  const QString orWord = QCoreApplication::translate("qdl::ReportPage", "or");
  QStringList rows;
  for (int filter = 1; filter <= FilterCount; ++filter) {
    QStringList conditions;
    // The SHOW cell is not consulted, so a hidden column's condition is listed too.
    for (int column = 1; column < fieldGrid.ColumnCount(); ++column) {
      // A copy, because the replacements below change it and the grid must keep its labels.
      QString summary = fieldGrid.Cell(column, FieldRow::FilterSummary(filter));
      if (IsBlank(summary) || IsBlank(fieldGrid.Cell(column, FieldRow::FilterRecord(filter))))
        continue;
      for (const auto& [label, value] : byLength)
        summary.replace(QLatin1Char('?') + label, value);
      QString heading = fieldGrid.Cell(column, FieldRow::Header).trimmed();
      if (heading.isEmpty())
        heading = fieldGrid.Cell(column, FieldRow::Field).trimmed();
      conditions.append(heading + QLatin1Char(' ') + summary.simplified());
    }
    // A filter row without conditions adds no entry, so rows 1 and 3 alone are joined by a single
    // "or".
    if (!conditions.isEmpty())
      rows.append(conditions.join(QLatin1Char(' ') + andWord + QLatin1Char(' ')));
  }
  return rows.join(QLatin1Char(' ') + orWord + QLatin1Char(' '));
}

}  // namespace qdl
