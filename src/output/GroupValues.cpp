// Whether two records belong to one group, as the engine's sort compares them.
#include "output/GroupValues.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <optional>

namespace qdl {

namespace {

struct Number {
  std::optional<std::int64_t> whole;
  double real = 0;
};

std::optional<Number> AsNumber(const db::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return Number{*whole, static_cast<double>(*whole)};
  if (const auto* logical = std::get_if<bool>(&value))
    return Number{*logical ? 1 : 0, *logical ? 1.0 : 0.0};
  if (const auto* real = std::get_if<double>(&value))
    return Number{std::nullopt, *real};
  return std::nullopt;
}

// A whole number and a real are equal only when the real is exactly that whole number; a
// comparison through double would join neighbours beyond 2^53.
bool SameNumber(const Number& a, const Number& b) {
  if (a.whole && b.whole)
    return *a.whole == *b.whole;
  if (!a.whole && !b.whole)
    return a.real == b.real;
  const std::int64_t whole = a.whole ? *a.whole : *b.whole;
  const double real = a.whole ? b.real : a.real;
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (!(real >= -limit && real < limit) || std::trunc(real) != real)
    return false;
  return static_cast<std::int64_t>(real) == whole;
}

std::optional<std::strong_ordering> OrderOfNumbers(const Number& a, const Number& b) {
  if (a.whole && b.whole)
    return *a.whole <=> *b.whole;
  // A long double holds every 64-bit whole number exactly, so mixed pairs compare exactly.
  const long double left = a.whole ? static_cast<long double>(*a.whole) : a.real;
  const long double right = b.whole ? static_cast<long double>(*b.whole) : b.real;
  if (std::isnan(left) || std::isnan(right))
    return std::nullopt;
  if (left < right)
    return std::strong_ordering::less;
  if (left > right)
    return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

// A date, or a date with a time, as one point in time.
std::optional<QDateTime> AsMoment(const db::Value& value) {
  if (const auto* date = std::get_if<QDate>(&value))
    return QDateTime(*date, QTime(0, 0), Qt::UTC);
  if (const auto* stamp = std::get_if<db::Timestamp>(&value))
    return QDateTime(stamp->date, stamp->time, Qt::UTC);
  return std::nullopt;
}

template <typename T>
std::strong_ordering Order(const T& a, const T& b) {
  if (a < b)
    return std::strong_ordering::less;
  if (b < a)
    return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

}  // namespace

std::optional<std::strong_ordering> OrderOfValues(const db::Value& a, const db::Value& b) {
  if (const std::optional<Number> left = AsNumber(a)) {
    const std::optional<Number> right = AsNumber(b);
    return right ? OrderOfNumbers(*left, *right) : std::nullopt;
  }
  if (const std::optional<QDateTime> left = AsMoment(a)) {
    const std::optional<QDateTime> right = AsMoment(b);
    if (!right || !left->isValid() || !right->isValid())
      return std::nullopt;
    return Order(*left, *right);
  }
  if (const auto* left = std::get_if<QString>(&a)) {
    const auto* right = std::get_if<QString>(&b);
    if (right == nullptr)
      return std::nullopt;
    // UTF-8 bytes sort as code points, which UTF-16 units do not past U+FFFF.
    return Order(left->toUtf8(), right->toUtf8());
  }
  if (const auto* left = std::get_if<QTime>(&a)) {
    const auto* right = std::get_if<QTime>(&b);
    if (right == nullptr)
      return std::nullopt;
    return Order(*left, *right);
  }
  if (const auto* left = std::get_if<QByteArray>(&a)) {
    const auto* right = std::get_if<QByteArray>(&b);
    if (right == nullptr)
      return std::nullopt;
    return Order(*left, *right);
  }
  return std::nullopt;
}

bool SameGroupValue(const db::Value& a, const db::Value& b) {
  const std::optional<Number> left = AsNumber(a);
  const std::optional<Number> right = AsNumber(b);
  if (left || right)
    return left && right && SameNumber(*left, *right);
  return a == b;
}

}  // namespace qdl
