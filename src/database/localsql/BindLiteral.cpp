// Binding literals: numbers, texts, dates, times and timestamps.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"
#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Literals, and the reading of a text literal as the type it is compared with.
namespace qdl::db::sql {

namespace {

std::optional<QTime> ParseTime(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?\\s*([AaPp][Mm])?$"));
  const auto match = pattern.match(text.trimmed());
  if (!match.hasMatch())
    return std::nullopt;
  int hour = match.captured(1).toInt();
  const QString half = match.captured(5).toUpper();
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12)
      return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 1 PM gives 13.
    hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
  }
  // The fraction is padded on the right, so .5 becomes 500 ms and .05 becomes 50 ms; a plain toInt
  // would read both as 5.
  const int ms = match.captured(4).isEmpty()
                     ? 0
                     : match.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
  const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt(), ms);
  // The pattern limits only the number of digits, so 24:00 or 10:75 gets this far and is refused
  // here.
  if (!time.isValid())
    return std::nullopt;
  return time;
}

// Gives no value when the text does not fit the type. The default branch treats its target as a
// number, so callers must filter out types such as String or Blob first, as CoerceLiteral does.
std::optional<Value> ReadAs(const QString& text, TypeCode target) {
  const QString trimmed = text.trimmed();
  switch (target) {
    case TypeCode::Date:
      if (auto date = SystemLocale::ParseShortDate(trimmed))
        return Value(*date);
      return std::nullopt;
    case TypeCode::Time:
      if (auto time = ParseTime(trimmed))
        return Value(*time);
      return std::nullopt;
    case TypeCode::DateTime: {
      QString datePart = trimmed, timePart;
      // The first blank or T parts date from time: 2024-03-05T14:30 gives 2024-03-05 and 14:30. A
      // date alone counts as midnight, but a time that cannot be read makes the whole text
      // invalid.
      const int split =
          static_cast<int>(trimmed.indexOf(QRegularExpression(QStringLiteral("[ T]"))));
      if (split > 0) {
        datePart = trimmed.left(split);
        timePart = trimmed.mid(split + 1);
      }
      const auto date = SystemLocale::ParseShortDate(datePart);
      if (!date)
        return std::nullopt;
      QTime time(0, 0);
      if (!timePart.trimmed().isEmpty()) {
        const auto parsed = ParseTime(timePart);
        if (!parsed)
          return std::nullopt;
        time = *parsed;
      }
      return Value(Timestamp{*date, time});
    }
    case TypeCode::Boolean: {
      const QString upper = trimmed.toUpper();
      if (upper == QLatin1String("T") || upper == QLatin1String("TRUE") ||
          upper == QLatin1String("Y") || upper == QLatin1String("YES")) {
        return Value(true);
      }
      if (upper == QLatin1String("F") || upper == QLatin1String("FALSE") ||
          upper == QLatin1String("N") || upper == QLatin1String("NO")) {
        return Value(false);
      }
      return std::nullopt;
    }
    default: {
      bool ok = false;
      // Whole-number types try the 64-bit reading first, because a double cannot hold every whole
      // number above 2^53 exactly.
      if (target == TypeCode::SmallInt || target == TypeCode::Integer || target == TypeCode::Word) {
        const qlonglong whole = trimmed.toLongLong(&ok);
        if (ok)
          return Value(static_cast<std::int64_t>(whole));
      }
      const double number = trimmed.toDouble(&ok);
      if (ok)
        return Value(number);
      return std::nullopt;
    }
  }
}

}  // namespace

// Each case must set bound, since its offset is written after the switch; a new literal type needs
// a case of its own.
BoundExprPtr BindLiteral(BindContext&, const ParsedLiteral& literal) {
  std::unique_ptr<BoundLiteral> bound;
  switch (literal.type) {
    case ParsedLiteral::Type::String:
      bound = std::make_unique<BoundLiteral>(TypeCode::String, Value(literal.text));
      bound->fromText = true;
      break;
    case ParsedLiteral::Type::Integer: {
      bool ok = false;
      const qlonglong whole = literal.text.toLongLong(&ok);
      // Digits beyond 64 bits become a Float instead of an error: 9223372036854775807 is still
      // Integer, one more is Float.
      bound = ok ? std::make_unique<BoundLiteral>(TypeCode::Integer,
                                                  Value(static_cast<std::int64_t>(whole)))
                 : std::make_unique<BoundLiteral>(TypeCode::Float, Value(literal.text.toDouble()));
      break;
    }
    case ParsedLiteral::Type::Decimal:
      bound = std::make_unique<BoundLiteral>(TypeCode::Float, Value(literal.text.toDouble()));
      break;
    case ParsedLiteral::Type::Null:
      // NULL has no type of its own; Expression lets it pass the number checks of arithmetic,
      // SUBSTRING, SUM and AVG.
      bound = std::make_unique<BoundLiteral>(TypeCode::Expression, Value());
      break;
  }
  bound->begin = literal.begin;
  return bound;
}

// Changes the literal in place and hands the same node back. The parameter against is used only in
// the error message.
BoundExprPtr CoerceLiteral(BindContext& context, BoundExprPtr value, TypeCode target,
                           const QString& against) {
  auto* literal = const_cast<BoundLiteral*>(TryCast<BoundLiteral>(*value));
  // Only text that has not yet been given a type is read, so numbers, NULL and columns come back
  // unchanged.
  if (!literal || !literal->fromText || !std::holds_alternative<QString>(literal->value))
    return value;
  if (!IsTemporal(target) && target != TypeCode::Boolean && !IsNumeric(target))
    return value;
  const QString text = std::get<QString>(literal->value);
  const auto read = ReadAs(text, target);
  if (!read) {
    QString what = TypeName(target);
    if (target == TypeCode::Date) {
      what = QCoreApplication::translate("qdl::LocalSql", "date (%1 or YYYY-MM-DD)")
                 .arg(SystemLocale::ShortDateFormat());
    } else if (target == TypeCode::Boolean) {
      what = QCoreApplication::translate("qdl::LocalSql",
                                         "logical value (T, F, TRUE, FALSE, Y, N, YES or NO)");
    } else if (IsNumeric(target)) {
      what = QCoreApplication::translate("qdl::LocalSql", "number");
    }
    context.Fail(literal->begin, QCoreApplication::translate(
                                     "qdl::LocalSql", "'%1' is not a valid %2 to compare with %3")
                                     .arg(text, what, against));
  }
  // Value and type change together so that they agree. Clearing fromText makes the first reading
  // final: a later call with another target leaves the literal alone.
  literal->value = *read;
  literal->type = target;
  literal->fromText = false;
  return value;
}

}  // namespace qdl::db::sql
