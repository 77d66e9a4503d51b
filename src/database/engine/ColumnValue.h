#pragma once

#include "database/TypeCode.h"
#include "database/Value.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qdl::db {

// How the engine shows a value of a result column (ColumnText):
//   NULL                      empty text
//   String, Memo              the text itself
//   SmallInt, Integer, Word   decimal digits: 1234, -5
//   Float, BCD                shortest exact decimal with a point, no thousands separators: 1234.5
//   Currency                  two decimals: 1234.50
//   Boolean                   True / False
//   Date                      the system short date format (SystemLocale): 12/31/96
//   Time                      24-hour HH:MM:SS: 14:05:00
//   DateTime                  short date, a blank and the time: 12/31/96 14:05:00
//   Byte, VarByte             hexadecimal digits: 0A1F
//   Blob, Graphic             (Blob, 1234 bytes) / (Graphic, 1234 bytes)
QString ValueText(const Value& value, TypeCode type);

// The value as a number (ColumnNumber): numbers as they are, True 1 and False 0, a text that
// reads as a number, else 0 (NULL, other texts, dates).
double ValueNumber(const Value& value);

// The value as a date and time (ColumnDateTime): dates at midnight, times on 1899-12-30,
// texts in ISO 8601, all without a time zone (UTC) so no daylight saving shifts them; nothing for
// NULL and for other values.
std::optional<QDateTime> ValueDateTime(const Value& value);

// The plain number text used by ValueText and the CSV output: 1234.5, 1e+20 never.
QString NumberText(double value);

}  // namespace qdl::db
