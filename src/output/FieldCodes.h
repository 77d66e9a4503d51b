#pragma once

#include "definition/ReportParameters.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace qdl {

class ReportSession;
class StringGrid;

// What the field codes of a title, subtitle or footer stand for on one page.
struct FieldCodeValues {
  int page = 0;
  int pages = 0;
  QDate date;
  QTime time;
  QString title;    // the report's title as written
  QString filters;  // FiltersInWords
  ParameterValues parameters;
};

// The text with its field codes replaced: {page}, {pages}, {date} (the locale's long date, as
// the footer prints it), {time} (the locale's short time), {title}, {filters} and
// {param:Label}. Codes are English in every language and match in any letter case; a brace
// that opens no known code, and {param:...} of a parameter without a value, print as written.
// "Page {page} of {pages}" on page 3 of 18 gives "Page 3 of 18".
QString ExpandFieldCodes(const QString& text, const FieldCodeValues& values);

// The values of the session's report's codes on every page but {page}: pages, the title as
// written, the parameters' values and the filters in words, with the engine's date and time.
// The page walk and the workbook as the report both take theirs from here.
FieldCodeValues ReportFieldCodes(ReportSession& session, const QString& title, int pages,
                                 QDate date, QTime time);

// The report's filters in words, from the filter summaries of the field grid: the conditions
// of one filter row joined by "and", the rows by "or", each after its column's heading
// ("Region Equals 'North' and Qty > 5"); a parameter shows its value. Empty without filters.
QString FiltersInWords(const StringGrid& fieldGrid, const ParameterValues& parameters);

}  // namespace qdl
