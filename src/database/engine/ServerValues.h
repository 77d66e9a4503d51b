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

// The forms in which a server's text already is what the CSV writes for the value read from it,
// so that it goes there as it is; nothing where the value is to be read (a zero or BC date, a
// decimal below 1e-6, -0, a text that is not UTF-8 or opens with a byte order mark):
//   PlainDate("2024-01-31")            "2024-01-31", a valid date of the years 1 to 9999
//   PlainDecimal("2328.60")            "2328.6", the shortest form of its double
//   PlainDecimal("12345678901234567.89") as it is: more than 15 digits stay the server's text
//   PlainDecimal("2328.60", 2)         "2328.60": with the column's scale, a text of exactly that
//                                      many decimals, as the CSV writes a fixed-decimal column
//   PlainUtf8("Müller")                "Müller"
std::optional<std::string_view> PlainDate(std::string_view text);
std::optional<std::string_view> PlainDecimal(std::string_view text, int scale = -1);
std::optional<std::string_view> PlainUtf8(std::string_view text);

}  // namespace qdl::db
