#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace qdl {

// The system's formatting conventions: the short date format, thousands and decimal separators,
// currency and the names of days and months. Without locale data (the C locale) the English
// (United States) conventions stand in. Tests set a locale explicitly.
class SystemLocale {
 public:
  static const QLocale& Current();
  // The locale the system settings (LANG, LC_ALL) give, English (United States) for C.
  static QLocale FromEnvironment();
  // Replaces the locale for the rest of the process (tests, the --locale option).
  static void Set(const QLocale& locale);

  // The short date format as a Qt pattern, for example "M/d/yy".
  static QString ShortDateFormat();
  // The date separator of the short date format ("/" in English).
  static QString DateSeparator();
  // Whether the short date puts the month first ("M/d/yy"), as in the United States.
  static bool MonthFirst();

  // Reads a date in the short date format (with two- or four-digit years, leading zeros
  // optional), in ISO 8601 (YYYY-MM-DD) or, in every locale, day first with dots ("31.12.1999",
  // which no locale writes month first). Two-digit years fall within 50 years before this year
  // and 49 after it. Nothing when the text is no valid date.
  static std::optional<QDate> ParseShortDate(const QString& text,
                                             QDate today = QDate::currentDate());
  // Formats a date in the short date format.
  static QString FormatShortDate(QDate date);
};

}  // namespace qdl
