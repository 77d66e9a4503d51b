#pragma once

#include "definition/ReportOptions.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qdl {

// The texts of report cells and totals, in the conventions of the system locale
// (SystemLocale::Current(); English defaults without locale data).

// A number with thousands separators and a fixed number of decimals, from at most 15
// significant digits: the value is first rounded to 15 significant digits, then to the
// decimals with halves away from zero. 1234.5 gives "1,234.50" (2 decimals), 1234 gives
// "1,234" (0 decimals), 1.005 gives "1.01", 12345678901234567 gives "12,345,678,901,234,600.00".
QString FormatNumber(double value, int decimals);

// A value in the system's currency format with 2 decimals, digits as FormatNumber gives them:
// "$1,234.50", "($3.00)" in English.
QString FormatCurrency(double value);

// What the system's currency writes around the digits of an amount of a sign: "$" before and
// nothing after in English, nothing before and " €" after in German, each with the locale's
// sign before a negative amount. Nothing where the locale's pattern cannot be read.
struct CurrencyPattern {
  QString before;
  QString after;
};
std::optional<CurrencyPattern> CurrencyPatternOf(bool negative);

// Two-digit month, day and year in this order, separated by the system's date separator where
// the short date is month first, else by "/": 21 December 2026 gives "12/21/26".
QString FormatReportDate(QDate date);

// A report cell's date in the form the report asks for: the classic form above, the system's
// short date with a four-digit year ("21.12.2026" in German, "12/21/2026" in English) or
// "2026-12-21".
QString FormatReportDate(QDate date, DateForm form);

// The footer's date: the system's long date, "Monday, December 21, 2026" in English and
// "Montag, 21. Dezember 2026" in German.
QString FormatFooterDate(QDate date);

// A Boolean value as the report prints it, in the user's language; the engine's text
// ("True", "False") stays what exports and SQL see.
QString ShownBoolean(const QString& engineText);

}  // namespace qdl
