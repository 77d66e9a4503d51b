#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace qdl::db {

// The value forms of text tables. Written: dates YYYY-MM-DD, times HH:MM:SS (with .zzz when the
// field is 12 wide or more), timestamps "YYYY-MM-DD HH:MM:SS[.zzz]", logicals T and F.
// Read: those, and the classic forms M/D/YYYY and M/D/YY (two-digit years fall within 50 years
// before this year and 49 after), times with AM/PM, and a 'T' between date and time.

std::optional<QDate> ParseTextDate(QStringView text, QDate today = QDate::currentDate());
std::optional<QTime> ParseTextTime(QStringView text);
std::optional<std::pair<QDate, QTime>> ParseTextTimestamp(QStringView text,
                                                          QDate today = QDate::currentDate());
// T, TRUE, Y, YES and F, FALSE, N, NO without letter case.
std::optional<bool> ParseTextBool(QStringView text);

QString FormatTextDate(QDate date);
QString FormatTextTime(QTime time, bool milliseconds);

}  // namespace qdl::db
