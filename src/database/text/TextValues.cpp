// The value forms of text tables, read and written.
#include "database/text/TextValues.h"

#include <QRegularExpression>

namespace qdl::db {

namespace {

// Turns the text of a cell into dates, times and logicals, and dates and times back into text.
// Each reader trims its input, matches a whole pattern or word and returns nothing if that fails,
// without throwing. A timestamp is cut in two and handed to the date and time readers, so it
// accepts the forms they accept. The current day comes in as a parameter and matters only for
// two-digit years.
int WindowYear(int twoDigits, QDate today) {
  // Within 50 years before this year and 49 after it.
  const int year = today.year();
  int candidate = (year / 100) * 100 + twoDigits;
  // With today in 2024, 80 starts as 2080, lies past 2073 and becomes 1980, while 73 stays 2073.
  if (candidate > year + 49)
    candidate -= 100;
  // Needed late in a century: in 2080, 10 starts as 2010, lies before 2030 and becomes 2110.
  if (candidate < year - 50)
    candidate += 100;
  return candidate;
}

}  // namespace

std::optional<QDate> ParseTextDate(QStringView text, QDate today) {
  static const QRegularExpression iso(QStringLiteral("^(-?\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
  static const QRegularExpression us(
      QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
  const QString trimmed = text.trimmed().toString();
  QDate date;
  if (auto isoMatch = iso.match(trimmed); isoMatch.hasMatch()) {
    date = QDate(isoMatch.captured(1).toInt(), isoMatch.captured(2).toInt(),
                 isoMatch.captured(3).toInt());
  } else if (auto usMatch = us.match(trimmed); usMatch.hasMatch()) {
    int year = usMatch.captured(3).toInt();
    if (usMatch.captured(3).size() == 2)
      year = WindowYear(year, today);
    date = QDate(year, usMatch.captured(1).toInt(), usMatch.captured(2).toInt());
  }
  // If neither pattern matched, the date is still null and so invalid. This one check therefore
  // covers both foreign text and impossible days such as 2023-02-30.
  if (!date.isValid())
    return std::nullopt;
  return date;
}

std::optional<QTime> ParseTextTime(QStringView text) {
  static const QRegularExpression form(
      QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,3}))?)?\\s*([AaPp][Mm])?$"));
  const auto m = form.match(text.trimmed().toString());
  if (!m.hasMatch())
    return std::nullopt;
  int hour = m.captured(1).toInt();
  const QString half = m.captured(5).toUpper();
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12)
      return std::nullopt;
    // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
    hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
  }
  int ms = 0;
  // The digits are a fraction of a second, so they are filled up on the right: ".5" is 500 ms and
  // ".05" is 50 ms.
  if (!m.captured(4).isEmpty())
    ms = m.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
  const QTime time(hour, m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(),
                   ms);
  // The pattern only counts digits; 24:00 or 10:61 gets this far and is refused here.
  if (!time.isValid())
    return std::nullopt;
  return time;
}

std::optional<std::pair<QDate, QTime>> ParseTextTimestamp(QStringView text, QDate today) {
  const QStringView trimmed = text.trimmed();
  // The first blank is the cut, so in "1/2/2024 3:05 PM" the PM stays with the time.
  qsizetype split = trimmed.indexOf(QLatin1Char(' '));
  if (split < 0)
    split = trimmed.indexOf(QLatin1Char('T'));
  if (split < 0) {
    const auto date = ParseTextDate(trimmed, today);
    if (!date)
      return std::nullopt;
    return std::pair{*date, QTime(0, 0)};
  }
  const auto date = ParseTextDate(trimmed.left(split), today);
  const auto time = ParseTextTime(trimmed.mid(split + 1));
  if (!date || !time)
    return std::nullopt;
  return std::pair{*date, *time};
}

std::optional<bool> ParseTextBool(QStringView text) {
  const QString word = text.trimmed().toString().toUpper();
  if (word == QLatin1String("T") || word == QLatin1String("TRUE") || word == QLatin1String("Y") ||
      word == QLatin1String("YES")) {
    return true;
  }
  if (word == QLatin1String("F") || word == QLatin1String("FALSE") || word == QLatin1String("N") ||
      word == QLatin1String("NO")) {
    return false;
  }
  return std::nullopt;
}

QString FormatTextDate(QDate date) {
  int year = 0;
  int month = 0;
  int day = 0;
  date.getDate(&year, &month, &day);
  // The years of four digits by hand: an export writes one a record, and arg() takes a QString
  // apiece.
  if (year >= 1 && year <= 9999) {
    const char text[] = {static_cast<char>('0' + year / 1000),
                         static_cast<char>('0' + year / 100 % 10),
                         static_cast<char>('0' + year / 10 % 10),
                         static_cast<char>('0' + year % 10),
                         '-',
                         static_cast<char>('0' + month / 10),
                         static_cast<char>('0' + month % 10),
                         '-',
                         static_cast<char>('0' + day / 10),
                         static_cast<char>('0' + day % 10)};
    // The array has no closing zero, so its length must be passed along.
    return QString::fromLatin1(text, sizeof text);
  }
  return QStringLiteral("%1-%2-%3")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString FormatTextTime(QTime time, bool milliseconds) {
  return time.toString(milliseconds ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

}  // namespace qdl::db
