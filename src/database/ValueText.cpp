// Numbers and dates as texts that read back as the same value.
#include "database/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qdl::db {

namespace {

// The significant digits of a number written by to_chars ("-0.0125" has 3, "1.5e+20" 2).
int SignificantDigits(const char* begin, const char* end) {
  int digits = 0;
  int zeros = 0;  // zeros after the last other digit, which only count when one follows
  bool leading = true;
  for (const char* c = begin; c != end && *c != 'e'; ++c) {
    if (*c < '0' || *c > '9')
      continue;
    if (*c == '0') {
      if (!leading)
        ++zeros;
      continue;
    }
    leading = false;
    digits += zeros + 1;
    zeros = 0;
  }
  return digits;
}

}  // namespace

QString FormatNumber(double value) {
  // Negative zero compares equal to 0 too, so it reads 0 and not -0.
  if (value == 0)
    return QStringLiteral("0");
  char text[64];
  const double magnitude = std::fabs(value);
  // NaN fails both comparisons and takes the scientific branch, as infinity does. The upper limit
  // keeps fixed notation well inside the buffer: 1e20 takes 21 characters.
  const auto format = (magnitude >= 1e-6 && magnitude < 1e21) ? std::chars_format::fixed
                                                              : std::chars_format::scientific;
  const auto result = std::to_chars(text, text + sizeof text, value, format);
  if (result.ec != std::errc())
    return QString::number(value, 'g', 17);
  return QString::fromLatin1(text, result.ptr - text);
}

double RoundToFifteenDigits(double value) {
  if (!std::isfinite(value))
    return value;
  // A double whose shortest form has at most 15 digits lies within half its unit of that
  // decimal, well inside the 15-digit grid's half step: it is its own rounding. That is most
  // numbers read from tables, and the shortest form is the cheap one.
  char text[32];
  if (const auto shortest = std::to_chars(text, text + sizeof text, value);
      shortest.ec == std::errc() && SignificantDigits(text, shortest.ptr) <= 15)
    return value;
  // Both conversions round exactly, so this is the double of the 15-digit decimal; an export
  // asks it of every number, so it goes without a QString.
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double rounded = value;
  if (written.ec != std::errc() || std::from_chars(text, written.ptr, rounded).ec != std::errc())
    return QString::number(value, 'g', 15).toDouble();
  return rounded;
}

QString FormatComputedNumber(double value) {
  if (!std::isfinite(value))
    return FormatNumber(value);
  // A number whose shortest form has at most 15 digits is already what people read.
  char shortest[40];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, value);
  if (end.ec == std::errc()) {
    // Counts significant digits only: sign, point and leading zeros are skipped, and the exponent
    // ends the count. 0.30000000000000004 has 17, so it is rounded below and reads 0.3; 0.1 has
    // one and stays as it is.
    int digits = 0;
    bool leading = true;
    for (const char* c = shortest; c < end.ptr && *c != 'e'; ++c) {
      if (*c < '0' || *c > '9' || (leading && *c == '0'))
        continue;
      leading = false;
      ++digits;
    }
    if (digits <= 15)
      return FormatNumber(value);
  }
  char text[40];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double rounded = value;
  std::from_chars(text, written.ptr, rounded);
  return FormatNumber(rounded);
}

namespace {

QString TimeText(QTime time) {
  return time.toString(time.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz")
                                        : QStringLiteral("HH:mm:ss"));
}

QString DateText(QDate date) {
  // Qt's ISO format gives an empty string for years outside 0 to 9999, so those are put together
  // by hand: 15 March of year -44 becomes -0044-03-15.
  if (date.year() >= 0 && date.year() <= 9999)
    return date.toString(Qt::ISODate);
  return QStringLiteral("%1%2-%3-%4")
      .arg(date.year() < 0 ? QStringLiteral("-") : QString())
      .arg(std::abs(date.year()), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace

QString FormatValue(const Value& value) {
  struct Visitor {
    QString operator()(std::monostate) const { return QString(); }
    QString operator()(bool v) const {
      return v ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    QString operator()(std::int64_t v) const { return QString::number(v); }
    QString operator()(double v) const { return FormatNumber(v); }
    QString operator()(const QString& v) const { return v; }
    QString operator()(const QDate& v) const { return DateText(v); }
    QString operator()(const QTime& v) const { return TimeText(v); }
    QString operator()(const Timestamp& v) const {
      return DateText(v.date) + QLatin1Char(' ') + TimeText(v.time);
    }
    QString operator()(const QByteArray& v) const { return QString::fromLatin1(v.toHex()); }
  };
  return std::visit(Visitor{}, value);
}

QString ValueKindName(const Value& value) {
  // The indexes follow the order of the alternatives in Value, so a change there has to be made
  // here too.
  switch (value.index()) {
    case 0:
      return QStringLiteral("blank");
    case 1:
      return QStringLiteral("logical");
    case 2:
    case 3:
      return QStringLiteral("number");
    case 4:
      return QStringLiteral("text");
    case 5:
      return QStringLiteral("date");
    case 6:
      return QStringLiteral("time");
    case 7:
      return QStringLiteral("timestamp");
    default:
      return QStringLiteral("binary");
  }
}

}  // namespace qdl::db
