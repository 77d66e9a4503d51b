// The system's formatting conventions.
#include "platform/SystemLocale.h"

#include <QRegularExpression>

namespace qdl {

namespace {

QLocale& Stored() {
  static QLocale locale = SystemLocale::FromEnvironment();
  return locale;
}

// Which of day, month and year come first, second and third in a pattern such as "dd.MM.yyyy".
QString FieldOrder(const QString& pattern) {
  QString order;
  for (QChar c : pattern) {
    const QChar lower = c.toLower();
    // Repeated letters count once, so "dd.MM.yyyy" gives "dmy". A pattern lacking one of the three
    // falls back to "mdy".
    if ((lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) &&
        !order.contains(lower)) {
      order.append(lower);
    }
  }
  return order.size() == 3 ? order : QStringLiteral("mdy");
}

int WindowedYear(int year, int digits, int thisYear) {
  if (digits > 2)
    return year;
  // In 2024 the threshold is 1974: 74 becomes 1974, while 73 first gives 1973, lies below it and
  // moves on to 2073.
  const int threshold = thisYear - 50;
  int full = (threshold / 100) * 100 + year;
  if (full < threshold)
    full += 100;
  return full;
}

}  // namespace

QLocale SystemLocale::FromEnvironment() {
  QLocale system = QLocale::system();
  if (system.language() == QLocale::C)
    return QLocale(QLocale::English, QLocale::UnitedStates);
  return system;
}

const QLocale& SystemLocale::Current() {
  return Stored();
}

void SystemLocale::Set(const QLocale& locale) {
  Stored() = locale;
}

QString SystemLocale::ShortDateFormat() {
  return Current().dateFormat(QLocale::ShortFormat);
}

QString SystemLocale::DateSeparator() {
  const QString pattern = ShortDateFormat();
  for (QChar c : pattern) {
    if (!c.isLetter())
      return QString(c);
  }
  return QStringLiteral("/");
}

bool SystemLocale::MonthFirst() {
  return FieldOrder(ShortDateFormat()).startsWith(QLatin1Char('m'));
}

std::optional<QDate> SystemLocale::ParseShortDate(const QString& text, QDate today) {
  const QString trimmed = text.trimmed();
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  if (const auto match = iso.match(trimmed); match.hasMatch()) {
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (date.isValid())
      return date;
    return std::nullopt;
  }
  // Three groups of digits separated by one non-digit character each, in the locale's order.
  static const QRegularExpression parts(QStringLiteral("^(\\d{1,4})\\D(\\d{1,4})\\D(\\d{1,4})$"));
  const auto match = parts.match(trimmed);
  if (!match.hasMatch())
    return std::nullopt;
  // Dots are read day first in every locale; slashes that give no date in the locale's order
  // are read month first, as the classic "MM/DD/YY" wrote them ("12/31/1999" in Germany).
  const QString localeOrder = FieldOrder(ShortDateFormat());
  const bool dotted = trimmed.count(QLatin1Char('.')) == 2;
  const bool slashed = trimmed.count(QLatin1Char('/')) == 2;
  const QString first = dotted ? QStringLiteral("dmy") : localeOrder;
  const QString second = dotted ? localeOrder : (slashed ? QStringLiteral("mdy") : localeOrder);
  for (const QString& order : {first, second}) {
    int day = 0, month = 0, year = 0, yearDigits = 0;
    for (int i = 0; i < 3; ++i) {
      const QString group = match.captured(i + 1);
      const int number = group.toInt();
      switch (order.at(i).toLatin1()) {
        case 'd':
          day = number;
          break;
        case 'm':
          month = number;
          break;
        default:
          year = number;
          yearDigits = static_cast<int>(group.size());
          break;
      }
    }
    const QDate date(WindowedYear(year, yearDigits, today.year()), month, day);
    if (date.isValid())
      return date;
  }
  return std::nullopt;
}

QString SystemLocale::FormatShortDate(QDate date) {
  return Current().toString(date, ShortDateFormat());
}

}  // namespace qdl
