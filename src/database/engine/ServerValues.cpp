// Server texts read as values without regular expressions: numbers, dates, times.
#include "database/engine/ServerValues.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>

namespace qdl::db {

namespace {

// The digits of text[at, at + count) as a number; nothing when one is no digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size())
    return std::nullopt;
  int number = 0;
  for (size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9')
      return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::optional<QDate> ServerDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  if (!year || !month || !day)
    return std::nullopt;
  const QDate date(*year, *month, *day);
  if (!date.isValid())
    return std::nullopt;
  return date;
}

std::optional<QTime> ServerTime(std::string_view text) {
  if (text.size() < 8 || text[2] != ':' || text[5] != ':')
    return std::nullopt;
  const auto hour = Digits(text, 0, 2);
  const auto minute = Digits(text, 3, 2);
  const auto second = Digits(text, 6, 2);
  if (!hour || !minute || !second)
    return std::nullopt;
  size_t at = 8;
  int milliseconds = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const size_t first = at;
    int scale = 100;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      milliseconds += (text[at] - '0') * scale;  // past the third digit the scale is 0
      scale /= 10;
      ++at;
    }
    if (at == first)
      return std::nullopt;
  }
  // What may follow: the zone of a time with time zone, "+02", "-05:30", "+05:45:30".
  if (at < text.size()) {
    if (text[at] != '+' && text[at] != '-')
      return std::nullopt;
    for (size_t i = at + 1; i < text.size(); ++i) {
      if ((text[i] < '0' || text[i] > '9') && text[i] != ':')
        return std::nullopt;
    }
  }
  // 24:00:00 is a time PostgreSQL has and QTime has not.
  const QTime time(*hour, *minute, *second, milliseconds);
  if (!time.isValid())
    return std::nullopt;
  return time;
}

std::optional<Timestamp> ServerTimestamp(std::string_view text) {
  if (text.size() < 19 || text[10] != ' ')
    return std::nullopt;
  const auto date = ServerDate(text.substr(0, 10));
  const auto time = date ? ServerTime(text.substr(11)) : std::nullopt;
  if (!time)
    return std::nullopt;
  return Timestamp{*date, *time};
}

// A number as a double, or as its decimal text when a double cannot hold every digit.
Value DecimalValue(const QByteArray& text, bool exact) {
  double number = 0;
  const char* begin = text.constData();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error != std::errc() || stop != end) {
    // NaN and Infinity, and what is no number at all.
    bool ok = false;
    number = QString::fromLatin1(text).toDouble(&ok);
    return ok ? Value(number) : Value(QString::fromUtf8(text));
  }
  if (exact) {
    int significant = 0;
    bool leading = true;
    qsizetype length = text.size();
    if (text.contains('.')) {
      while (length > 0 && text[length - 1] == '0')
        --length;
    }
    for (qsizetype i = 0; i < length; ++i) {
      const char c = text[i];
      if (c < '0' || c > '9' || (leading && c == '0'))
        continue;
      leading = false;
      ++significant;
    }
    if (significant > 15)
      return Value(QString::fromLatin1(text));
  }
  return Value(number);
}

// A date of our era with a four-digit year: not BC, not infinity, not beyond 9999.
bool IsOrdinaryDate(const QString& text) {
  if (text.size() < 10 || (text.size() > 10 && text[10] != QLatin1Char(' ')))
    return false;
  for (int i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text[i] != QLatin1Char('-') : !text[i].isDigit())
      return false;
  }
  return !text.endsWith(QLatin1String(" BC"));
}

std::optional<std::string_view> PlainDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  // QDate has no year 0: MariaDB's zero dates stay texts.
  if (!year || !month || !day || *year < 1 || !QDate::isValid(*year, *month, *day))
    return std::nullopt;
  return text;
}

std::optional<std::string_view> PlainDecimal(std::string_view text, int scale) {
  // [-]digits[.digits], no leading zero but a lone one: the form DecimalValue reads exactly.
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t point = std::min(text.find('.'), text.size());
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (point == sign || (point - sign > 1 && text[sign] == '0') || point + 1 == text.size() ||
      !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign),
                   text.begin() + static_cast<std::ptrdiff_t>(point), isDigit) ||
      (point < text.size() &&
       !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), isDigit))) {
    return std::nullopt;
  }
  if (scale >= 0) {
    const std::size_t decimals = point < text.size() ? text.size() - point - 1 : 0;
    // A negative zero is written 0, with its decimals.
    const bool zero = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                                  [](char c) { return c == '0' || c == '.'; });
    if (decimals != static_cast<std::size_t>(scale) || (sign == 1 && zero))
      return std::nullopt;
    return text;
  }
  // Trailing zeros of the fraction, and its point, are no digits of the number.
  std::size_t end = text.size();
  if (point < text.size()) {
    while (end > point + 1 && text[end - 1] == '0')
      --end;
    if (end == point + 1)
      end = point;
  }
  std::size_t significant = 0;
  std::size_t firstDigit = std::string_view::npos;
  for (std::size_t i = sign; i < end; ++i) {
    if (text[i] == '.' || (firstDigit == std::string_view::npos && text[i] == '0'))
      continue;
    if (firstDigit == std::string_view::npos)
      firstDigit = i;
    ++significant;
  }
  if (significant == 0)
    return sign == 0 ? std::optional<std::string_view>(text.substr(0, 1)) : std::nullopt;
  // Past 15 digits a double keeps no exact number: the text is the value.
  if (significant > 15)
    return text;
  // Below 1e-6 the shortest form has an exponent (from 1e21 on has more than 15 digits).
  if (point == sign + 1 && text[sign] == '0' && firstDigit > point + 6)
    return std::nullopt;
  return text.substr(0, end);
}

std::optional<std::string_view> PlainUtf8(std::string_view text) {
  // QString::fromUtf8 drops a byte order mark at the start.
  if (text.starts_with("\xEF\xBB\xBF"))
    return std::nullopt;
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }) ||
      QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
    return text;
  }
  return std::nullopt;
}

}  // namespace qdl::db
