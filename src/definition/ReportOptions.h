#pragma once

#include <QString>
#include <QStringList>

namespace qdl {

class StringGrid;

// How report cells show dates.
enum class DateForm {
  Classic,      // "MM/DD/YY" with the system's date separator
  SystemShort,  // the system's short date, years with four digits
  Iso,          // "YYYY-MM-DD"
};

// The report settings beyond the classic ones. Their defaults are the classic behaviour, and a
// report file stores a key only when it differs from its default, so a report that uses none
// of them is written exactly as before.
struct ReportOptions {
  DateForm dates = DateForm::Classic;
  bool pagePerGroup = false;        // a new page for each value of the outermost group column
  bool keepGroupsTogether = false;  // a group that fits on a page is not broken across two

  bool operator==(const ReportOptions&) const = default;
};

// The options of a new report: the classic ones, except that where the system's short date is
// not month first dates start as the system's short date, which no reader there takes for
// another day. A report file read keeps the form it has (ReportOptions() before its lines).
ReportOptions NewReportOptions();

// The settings lines of a report file for the options that differ from their defaults:
// "DatesAs=ISO", "DatesAs=System", "GroupPages=Y", "KeepGroups=Y".
QStringList ReportOptionLines(const ReportOptions& options);

// Reads one settings line into the options when its key is one of theirs; true when it was.
// Values the program does not know leave the default.
bool ReadReportOption(const QString& key, const QString& value, ReportOptions& options);

// Field grid row 10 of a column starting a group begins with this word (ColumnAdditions).
inline constexpr const char* GroupMark = "Group";

// The column starts a group at each new value: its row 10 begins with "Group" and it is sorted.
bool StartsGroup(const StringGrid& fieldGrid, int column);

}  // namespace qdl
