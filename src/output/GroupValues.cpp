// Whether two records belong to one group, as the engine's sort compares them.
#include "output/GroupValues.h"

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

}  // namespace

bool SameGroupValue(const db::Value& a, const db::Value& b) {
  const std::optional<Number> left = AsNumber(a);
  const std::optional<Number> right = AsNumber(b);
  if (left || right)
    return left && right && SameNumber(*left, *right);
  return a == b;
}

}  // namespace qdl
