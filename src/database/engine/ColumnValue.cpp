// Values of result columns as the engine shows and compares them.
#include "database/engine/ColumnValue.h"

#include "platform/SystemLocale.h"

#include <cmath>

namespace qdl::db {

QString NumberText(double value) {
  // Infinities and NaN leave first: the cast and the logarithm below need a finite value.
  if (!std::isfinite(value))
    return QString::number(value);
  // The bound keeps the cast within long long. Zero leaves here too, so the logarithm below never
  // gets it.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return QString::number(static_cast<long long>(value));
  }
  // Fifteen significant digits drop the binary noise (0.1 + 0.2 shows 0.3), without exponent.
  QString text = QString::number(
      value, 'f', std::max(0, 14 - static_cast<int>(std::floor(std::log10(std::fabs(value))))));
  // Zeros are cut only after a point, else 1e20 would lose its own digits. 1234.5 gets 14 - 3 = 11
  // decimals, 1234.50000000000, and is cut back to 1234.5.
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
      text.chop(1);
  }
  if (text == QLatin1String("-0"))
    text = QStringLiteral("0");
  return text;
}

// The type held in the value picks the form; the column's type code only refines it, for Currency
// and for bytes.
QString ValueText(const Value& value, TypeCode type) {
  if (IsNull(value))
    return QString();
  if (const auto* text = std::get_if<QString>(&value))
    return *text;
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    // A Currency column may hold whole numbers: 1234 still shows as 1234.00.
    if (type == TypeCode::Currency)
      return QString::number(static_cast<double>(*whole), 'f', 2);
    return QString::number(*whole);
  }
  if (const auto* number = std::get_if<double>(&value)) {
    if (type == TypeCode::Currency)
      return QString::number(*number, 'f', 2);
    return NumberText(*number);
  }
  if (const auto* date = std::get_if<QDate>(&value))
    return SystemLocale::FormatShortDate(*date);
  if (const auto* time = std::get_if<QTime>(&value))
    return time->toString(QStringLiteral("HH:mm:ss"));
  if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    return SystemLocale::FormatShortDate(stamp->date) + QLatin1Char(' ') +
           stamp->time.toString(QStringLiteral("HH:mm:ss"));
  }
  if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    // A memo held as bytes is shown by its size, labelled Blob; one held as text has already
    // returned above.
    if (type == TypeCode::Blob || type == TypeCode::Graphic || type == TypeCode::Memo) {
      return QStringLiteral("(%1, %2 bytes)")
          .arg(type == TypeCode::Graphic ? QStringLiteral("Graphic") : QStringLiteral("Blob"))
          .arg(bytes->size());
    }
    return QString::fromLatin1(bytes->toHex().toUpper());
  }
  return QString();
}

// A result of 0 may be a real zero or a value with no number, so callers that must tell NULL apart
// test for it first.
double ValueNumber(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&value))
    return *number;
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? 1 : 0;
  if (const auto* text = std::get_if<QString>(&value)) {
    bool ok = false;
    const double number = text->trimmed().toDouble(&ok);
    return ok ? number : 0;
  }
  return 0;
}

// Each branch returns only a valid date or time; an invalid one falls through to the empty result,
// as NULL does.
std::optional<QDateTime> ValueDateTime(const Value& value) {
  if (const auto* date = std::get_if<QDate>(&value)) {
    if (date->isValid())
      return QDateTime(*date, QTime(0, 0), Qt::UTC);
  } else if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    // The date alone decides: a timestamp with an invalid time counts as midnight of its day.
    if (stamp->date.isValid())
      return QDateTime(stamp->date, stamp->time.isValid() ? stamp->time : QTime(0, 0), Qt::UTC);
  } else if (const auto* time = std::get_if<QTime>(&value)) {
    if (time->isValid())
      return QDateTime(QDate(1899, 12, 30), *time, Qt::UTC);
  } else if (const auto* text = std::get_if<QString>(&value)) {
    // ISO parsing goes first because it keeps a time of day, which the plain date pattern below
    // can't match.
    QDateTime parsed = QDateTime::fromString(text->trimmed(), Qt::ISODate);
    if (parsed.isValid())
      return parsed;
    // The whole text: "0044-03-15 BC" is no date of our era.
    const QDate day = QDate::fromString(text->trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
      return QDateTime(day, QTime(0, 0), Qt::UTC);
  }
  return std::nullopt;
}

}  // namespace qdl::db
