#include "database/engine/ServerValues.h"

#include <charconv>

namespace qdl::db {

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

}  // namespace qdl::db
