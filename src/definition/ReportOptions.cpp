// Report options kept in the settings: the date form and a page per outer group.
#include "definition/ReportOptions.h"

#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "definition/StringGrid.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"

namespace qdl {

namespace {

// Writes the report options as settings lines and reads them back through the same keys. Default
// values produce no line, so the reader has to start from default options, not from
// NewReportOptions, whose date form depends on the system. StartsGroup stands apart from the
// lines: it reads the field grid to tell whether a column opens a group.
const QLatin1String DatesKey("DatesAs");
const QLatin1String GroupPagesKey("GroupPages");
const QLatin1String KeepGroupsKey("KeepGroups");
const QLatin1String IsoValue("ISO");
const QLatin1String SystemValue("System");

}  // namespace

ReportOptions NewReportOptions() {
  ReportOptions options;
  if (!SystemLocale::MonthFirst())
    options.dates = DateForm::SystemShort;
  return options;
}

QStringList ReportOptionLines(const ReportOptions& options) {
  QStringList lines;
  if (options.dates == DateForm::Iso)
    lines << DatesKey + QLatin1Char('=') + IsoValue;
  else if (options.dates == DateForm::SystemShort)
    lines << DatesKey + QLatin1Char('=') + SystemValue;
  if (options.pagePerGroup)
    lines << GroupPagesKey + QStringLiteral("=Y");
  if (options.keepGroupsTogether)
    lines << KeepGroupsKey + QStringLiteral("=Y");
  return lines;
}

bool ReadReportOption(const QString& key, const QString& value, ReportOptions& options) {
  if (key == DatesKey) {
    if (value == IsoValue)
      options.dates = DateForm::Iso;
    else if (value == SystemValue)
      options.dates = DateForm::SystemShort;
    else
      options.dates = DateForm::Classic;
    // True means the key was recognised, even when its value was not.
    return true;
  }
  if (key == KeepGroupsKey) {
    // Only the exact text "Y" turns the option on; any other value turns it off.
    options.keepGroupsTogether = value == QLatin1String("Y");
    return true;
  }
  if (key == GroupPagesKey) {
    options.pagePerGroup = value == QLatin1String("Y");
    return true;
  }
  return false;
}

bool StartsGroup(const StringGrid& fieldGrid, int column) {
  const QString& sort = fieldGrid.Cell(column, FieldRow::Sort);
  // A group mark alone is not enough: a column whose sort cell is blank or says "None" starts no
  // group, even if its spare cell carries the mark.
  return ReadColumnAdditions(fieldGrid.Cell(column, FieldRow::Spare)).group && !IsBlank(sort) &&
         sort != QLatin1String("None");
}

}  // namespace qdl
