// The texts of report cells and totals in the conventions of the system locale.
#include "output/ValueFormat.h"

#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace qdl {

namespace {

constexpr int SignificantDigits = 15;

// The digits of a non-negative finite value rounded to 15 significant digits, and the power of
// ten of the first: 1234.5 gives "123450000000000" and 3.
struct DecimalDigits {
  QString digits;
  int exponent = 0;
};

DecimalDigits SignificantDigitsOf(double magnitude) {
  // to_chars, not printf: Qt sets the C library's locale from the environment at start-up, and a
  // German one would turn the decimal point of "%e" into a comma. Only the locale of the final
  // text (UnsignedText) may depend on the user's settings.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, SignificantDigits - 1);
  const QString text = QString::fromLatin1(buffer, written.ptr - buffer);
  const qsizetype e = text.indexOf(QLatin1Char('e'));
  DecimalDigits result;
  result.digits = text.left(e).remove(QLatin1Char('.'));
  result.exponent = text.mid(e + 1).toInt();
  return result;
}

// The integer and fraction digits of the value rounded to the decimals.
struct FixedDigits {
  QString integer;
  QString fraction;
};

FixedDigits RoundToDecimals(double magnitude, int decimals) {
  const DecimalDigits significant = SignificantDigitsOf(magnitude);
  QString digits = significant.digits;
  int pointAt = significant.exponent + 1;  // digits before the decimal point
  // Leading zeros make every digit position up to the rounding point exist.
  if (pointAt < 0) {
    digits.prepend(QString(-pointAt, QLatin1Char('0')));
    pointAt = 0;
  }
  const qsizetype kept = pointAt + decimals;
  if (digits.size() < kept + 1)
    digits.append(QString(kept + 1 - digits.size(), QLatin1Char('0')));
  const bool roundUp = digits.at(kept) >= QLatin1Char('5');
  digits.truncate(kept);
  if (roundUp) {
    qsizetype i = kept - 1;
    for (; i >= 0; --i) {
      if (digits.at(i) == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
      } else {
        digits[i] = QChar(digits.at(i).unicode() + 1);
        break;
      }
    }
    if (i < 0) {
      digits.prepend(QLatin1Char('1'));
      ++pointAt;
    }
  }
  FixedDigits fixed;
  fixed.integer = digits.left(pointAt);
  fixed.fraction = digits.mid(pointAt);
  while (fixed.integer.size() > 1 && fixed.integer.startsWith(QLatin1Char('0')))
    fixed.integer.remove(0, 1);
  if (fixed.integer.isEmpty())
    fixed.integer = QStringLiteral("0");
  return fixed;
}

bool IsZero(const FixedDigits& fixed) {
  for (QChar c : fixed.integer + fixed.fraction) {
    if (c != QLatin1Char('0'))
      return false;
  }
  return true;
}

// How a locale groups the integer digits: the group next to the decimal point, the groups
// above it (India: 3, then 2), and the fewest digits a number needs before it is grouped at all
// (Spanish and Polish leave "1234" whole). Read off the locale's own form of sample integers,
// since Qt does not publish its grouping.
struct Grouping {
  int first = 3;
  int higher = 3;
  int least = 4;
};

Grouping ReadGrouping(const QLocale& locale) {
  Grouping grouping;
  const QString separator = locale.groupSeparator();
  if (separator.isEmpty() || (locale.numberOptions() & QLocale::OmitGroupSeparator)) {
    grouping.least = std::numeric_limits<int>::max();
    return grouping;
  }
  const QStringList groups = locale.toString(Q_INT64_C(1234567890123456)).split(separator);
  if (groups.size() < 2) {
    grouping.least = std::numeric_limits<int>::max();
    return grouping;
  }
  const auto digits = [&locale](const QString& group) {
    return static_cast<int>(group.size() / std::max<qsizetype>(1, locale.zeroDigit().size()));
  };
  grouping.first = digits(groups.last());
  grouping.higher = groups.size() > 2 ? digits(groups.at(groups.size() - 2)) : grouping.first;
  grouping.least = grouping.first + 1;
  while (grouping.least < 18 &&
         !locale.toString(std::pow(10.0, grouping.least - 1), 'f', 0).contains(separator)) {
    ++grouping.least;
  }
  return grouping;
}

// Cells are formatted by the thousand: the grouping is read once per locale.
Grouping GroupingOf(const QLocale& locale) {
  thread_local std::optional<std::pair<QLocale, Grouping>> cached;
  if (!cached || cached->first != locale)
    cached.emplace(locale, ReadGrouping(locale));
  return cached->second;
}

// ASCII digits in the locale's own digits (Arabic-Indic in Egypt, for example).
QString LocaleDigits(const QLocale& locale, QString digits) {
  const QString zero = locale.zeroDigit();
  if (zero == QLatin1String("0") || zero.size() != 1)
    return digits;
  for (QChar& c : digits)
    c = QChar(zero.at(0).unicode() + (c.unicode() - u'0'));
  return digits;
}

// The unsigned number text with the locale's digits, group and decimal separators.
QString UnsignedText(const FixedDigits& fixed) {
  const QLocale& locale = SystemLocale::Current();
  const Grouping grouping = GroupingOf(locale);
  const QString& integer = fixed.integer;
  const qsizetype length = integer.size();
  QString grouped;
  for (qsizetype i = 0; i < length; ++i) {
    const qsizetype fromRight = length - i;  // digits from here to the decimal point
    if (i > 0 && length >= grouping.least && fromRight >= grouping.first &&
        (fromRight - grouping.first) % grouping.higher == 0) {
      grouped += locale.groupSeparator();
    }
    grouped += LocaleDigits(locale, QString(integer.at(i)));
  }
  if (!fixed.fraction.isEmpty())
    grouped += locale.decimalPoint() + LocaleDigits(locale, fixed.fraction);
  return grouped;
}

}  // namespace

QString FormatNumber(double value, int decimals) {
  if (!std::isfinite(value))
    return SystemLocale::Current().toString(value);
  const FixedDigits fixed = RoundToDecimals(std::fabs(value), decimals);
  const QString text = UnsignedText(fixed);
  if (value < 0 && !IsZero(fixed))
    return SystemLocale::Current().negativeSign() + text;
  return text;
}

std::optional<CurrencyPattern> CurrencyPatternOf(bool negative) {
  const QLocale& locale = SystemLocale::Current();
  // The pattern (symbol, sign and their places) is read off a sample amount, so the digits can
  // be our own 15-digit ones.
  constexpr double Sample = 1234.5;
  const QString sampleNumber = locale.toString(Sample, 'f', 2);
  const QString pattern = locale.toCurrencyString(negative ? -Sample : Sample, QString(), 2);
  const qsizetype at = pattern.indexOf(sampleNumber);
  if (at < 0)
    return std::nullopt;
  return CurrencyPattern{pattern.left(at), pattern.mid(at + sampleNumber.size())};
}

QString FormatCurrency(double value) {
  const QLocale& locale = SystemLocale::Current();
  if (!std::isfinite(value))
    return locale.toCurrencyString(value, QString(), 2);
  const FixedDigits fixed = RoundToDecimals(std::fabs(value), 2);
  const bool negative = value < 0 && !IsZero(fixed);
  const std::optional<CurrencyPattern> pattern = CurrencyPatternOf(negative);
  if (!pattern) {
    const double rounded =
        (negative ? -1 : 1) * (fixed.integer + QLatin1Char('.') + fixed.fraction).toDouble();
    return locale.toCurrencyString(rounded, QString(), 2);
  }
  return pattern->before + UnsignedText(fixed) + pattern->after;
}

QString FormatReportDate(QDate date) {
  // Where dates are not written month first, the locale's separator would dress the American
  // order as the local one (7 December as "12.07.97"): the slash keeps it recognisably American.
  const QString separator =
      SystemLocale::MonthFirst() ? SystemLocale::DateSeparator() : QStringLiteral("/");
  auto two = [](int number) {
    return QStringLiteral("%1").arg(number % 100, 2, 10, QLatin1Char('0'));
  };
  return two(date.month()) + separator + two(date.day()) + separator + two(date.year());
}

QString FormatReportDate(QDate date, DateForm form) {
  switch (form) {
    case DateForm::Classic:
      break;
    case DateForm::Iso:
      return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
    case DateForm::SystemShort: {
      // Two-digit years are what makes dates ambiguous: they are widened to four.
      QString pattern = SystemLocale::ShortDateFormat();
      static const QRegularExpression years(QStringLiteral("y+"));
      pattern.replace(years, QStringLiteral("yyyy"));
      return SystemLocale::Current().toString(date, pattern);
    }
  }
  return FormatReportDate(date);
}

QString FormatFooterDate(QDate date) {
  return SystemLocale::Current().toString(date, QLocale::LongFormat);
}

QString ShownBoolean(const QString& engineText) {
  if (engineText == QLatin1String("True"))
    return QCoreApplication::translate("qdl::ReportPage", "True");
  if (engineText == QLatin1String("False"))
    return QCoreApplication::translate("qdl::ReportPage", "False");
  return engineText;
}

}  // namespace qdl
