#pragma once

#include "database/Value.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <string_view>

namespace qdl::db {

// A server's decimal text as a double; with exact, a number of more than 15 significant digits
// stays its text. NaN and Infinity read as doubles; a text that is no number stays text.
Value DecimalValue(const QByteArray& text, bool exact);

// Readers of the texts a server writes for dates and times, without a text or a pattern made
// first. Each gives nothing for what is not its plain form, which then stays the server's text:
//   ServerDate("2024-01-31")                           a date of our era, four-digit year
//   ServerTime("13:45:07.25+02")                       a time, to the millisecond; a zone after it
//                                                      is left out (the session's zone is ours)
//   ServerTimestamp("2024-01-31 13:45:07.123456+01")   a date, one blank and a time
std::optional<QDate> ServerDate(std::string_view text);
std::optional<QTime> ServerTime(std::string_view text);
std::optional<Timestamp> ServerTimestamp(std::string_view text);

// A date of our era with a four-digit year ("2024-01-31", maybe a time after a blank): not BC,
// not infinity, not beyond 9999.
bool IsOrdinaryDate(const QString& text);

}  // namespace qdl::db
