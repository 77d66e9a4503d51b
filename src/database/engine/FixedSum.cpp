// Exact sums of fixed-decimal fields, the same in whatever order or parts their values come.
#include "database/engine/FixedSum.h"

#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace qdl::db {

namespace {

// Kept in SQLite's aggregate memory, aligned to 8 bytes only: the exact sum in two halves.
struct FixedTotal {
  std::uint64_t low = 0;  // the exact sum, in units of the scale
  // Carries the sign: the two halves are one two's-complement number, so a sum of -1 is high -1
  // with every bit of low set.
  std::int64_t high = 0;
  double plain = 0;  // the plain sum of the numbers, for a value that is not of the scale
  // Set by the first value that is not NULL; it tells a sum of 0 from no values at all, which
  // gives NULL.
  bool any = false;
  bool inexact = false;

  __int128 Units() const {
    return static_cast<__int128>(
        (static_cast<unsigned __int128>(static_cast<std::uint64_t>(high)) << 64) | low);
  }
  void AddUnits(__int128 units) {
    const __int128 sum = Units() + units;
    low = static_cast<std::uint64_t>(sum);
    high = static_cast<std::int64_t>(sum >> 64);
  }
};

// Every power up to 10^18 is a whole number a double holds exactly.
double PowerOfTen(int scale) {
  // Built at the first call. The 19 entries are the scales 0 to 18, so an index must have come
  // through ScaleOf.
  static const auto powers = [] {
    std::array<double, 19> table{};
    double power = 1;
    for (double& entry : table) {
      entry = power;
      power *= 10;
    }
    return table;
  }();
  return powers[static_cast<size_t>(scale)];
}

// Keeps the scale within the table of powers and 10^scale within 64 bits: 25 counts as 18, a
// negative scale as 0.
int ScaleOf(sqlite3_value* value) {
  const int scale = sqlite3_value_int(value);
  return scale < 0 ? 0 : (scale > 18 ? 18 : scale);
}

// The value in units of the scale, when it is exactly such a number of them.
std::optional<std::int64_t> Units(sqlite3_value* value, int scale) {
  const double power = PowerOfTen(scale);
  if (sqlite3_value_type(value) == SQLITE_INTEGER) {
    const std::int64_t whole = sqlite3_value_int64(value);
    // Tested by division before the product is made, since signed overflow is undefined. At scale
    // 2 a whole 123 becomes 12300 units.
    if (whole > INT64_MAX / static_cast<std::int64_t>(power) ||
        whole < INT64_MIN / static_cast<std::int64_t>(power)) {
      return std::nullopt;
    }
    return whole * static_cast<std::int64_t>(power);
  }
  if (sqlite3_value_type(value) != SQLITE_FLOAT)
    return std::nullopt;
  const double number = sqlite3_value_double(value);
  const double scaled = number * power;
  // Beyond 2^52 units a number no longer tells its last unit for sure.
  if (!(std::fabs(scaled) < 4503599627370496.0))
    return std::nullopt;
  // The nearest whole number of units counts only if dividing it gives back the very same double.
  // At scale 2, 123.45 gives 12345, and 12345 / 100 is 123.45 again; 123.456 gives 12346, which
  // reads back as 123.46 and is refused.
  const auto units = static_cast<std::int64_t>(std::llround(scaled));
  if (static_cast<double>(units) / power != number)
    return std::nullopt;
  return units;
}

void Add(FixedTotal& total, sqlite3_value* value, int scale) {
  if (sqlite3_value_type(value) == SQLITE_NULL)
    return;
  total.any = true;
  // Summed even while the units are exact, because a later value may be inexact and the plain sum
  // must then cover the earlier ones too.
  total.plain += sqlite3_value_double(value);
  if (const auto units = Units(value, scale))
    total.AddUnits(*units);
  else
    total.inexact = true;
}

std::string Digits(__int128 units) {
  const bool negative = units < 0;
  // The lowest 128-bit number has no positive counterpart, so 1 is added before negating and again
  // after: -5 goes through -4 and 4 to 5.
  unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-(units + 1)) + 1
                                         : static_cast<unsigned __int128>(units);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

// The number nearest to units / 10^scale: its decimal text read once, rounded once.
double Nearest(__int128 units, int scale) {
  std::string text = Digits(units);
  // Zeros go in after the sign until a digit stands before the point: at scale 2, -5 becomes -005
  // and then -0.05.
  const size_t sign = text.front() == '-' ? 1 : 0;
  while (text.size() - sign <= static_cast<size_t>(scale))
    text.insert(sign, 1, '0');
  text.insert(text.size() - static_cast<size_t>(scale), 1, '.');
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void Result(sqlite3_context* context, const FixedTotal* total, int scale) {
  if (total == nullptr || !total->any) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_double(context, total->inexact ? total->plain : Nearest(total->Units(), scale));
}

// SQLite hands this memory out filled with zeros and frees it without a destructor, and no
// constructor runs here: members must be plain data whose zero bytes mean the start of a sum.
struct Aggregate {
  FixedTotal total;
  int scale = 0;
};

// A size of 0 allocates nothing and gives null when no step has run, which the final functions
// turn into NULL. Otherwise the calls of one group share one block.
Aggregate* Context(sqlite3_context* context, bool make) {
  return static_cast<Aggregate*>(sqlite3_aggregate_context(context, make ? sizeof(Aggregate) : 0));
}

void SumStep(sqlite3_context* context, int, sqlite3_value** values) {
  Aggregate* aggregate = Context(context, true);
  if (aggregate == nullptr)
    return sqlite3_result_error_nomem(context);
  // The last row's scale is the one the final function sees. Units already summed are not
  // rescaled, so a group must pass one scale throughout.
  aggregate->scale = ScaleOf(values[1]);
  Add(aggregate->total, values[0], aggregate->scale);
}

void SumFinal(sqlite3_context* context) {
  const Aggregate* aggregate = Context(context, false);
  Result(context, aggregate ? &aggregate->total : nullptr, aggregate ? aggregate->scale : 0);
}

void PartFinal(sqlite3_context* context) {
  const Aggregate* aggregate = Context(context, false);
  // MergeStep skips this NULL, so a part without values leaves the merged sum as it is.
  if (aggregate == nullptr || !aggregate->total.any) {
    sqlite3_result_null(context);
    return;
  }
  // An inexact part hands on its plain sum, marked, in the shortest text that reads back to it.
  std::string text;
  if (aggregate->total.inexact) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, aggregate->total.plain).ptr;
    text = "~" + std::string(buffer, end);
  } else {
    text = Digits(aggregate->total.Units());
  }
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void MergeStep(sqlite3_context* context, int, sqlite3_value** values) {
  Aggregate* aggregate = Context(context, true);
  if (aggregate == nullptr)
    return sqlite3_result_error_nomem(context);
  aggregate->scale = ScaleOf(values[1]);
  if (sqlite3_value_type(values[0]) == SQLITE_NULL)
    return;
  // The text is fetched before its length, as the conversion to text can change the number of
  // bytes.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  const std::string_view text(bytes ? bytes : "",
                              static_cast<size_t>(sqlite3_value_bytes(values[0])));
  FixedTotal& total = aggregate->total;
  total.any = true;
  if (!text.empty() && text.front() == '~') {
    double plain = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), plain);
    total.plain += plain;
    total.inexact = true;
    return;
  }
  // Expects the text as Digits writes it: an optional minus, then only digits.
  __int128 units = 0;
  const bool negative = !text.empty() && text.front() == '-';
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i)
    units = units * 10 + (text[i] - '0');
  units = negative ? -units : units;
  total.AddUnits(units);
  // Kept beside the exact sum in case another part is inexact: "12345" and "~0.125" at scale 2
  // give 123.45 + 0.125.
  total.plain += Nearest(units, aggregate->scale);
}

}  // namespace

int FixedScale(const Field& field) {
  const NativeType& native = field.native;
  switch (native.kind) {
    case TableKind::DBase:
      if ((native.type == QLatin1String("N") || native.type == QLatin1String("F")) &&
          native.decimals > 0) {
        return native.decimals;
      }
      return -1;
    case TableKind::Paradox:
      return field.type == TypeCode::BCD ? native.decimals : -1;
    case TableKind::Sqlite: {
      // Brings the spellings to one form before the search: "Numeric (10, 2)" becomes
      // "NUMERIC(10,2)", and the scale is the text between the comma and the bracket.
      const QString declared = native.type.toUpper().simplified().remove(QLatin1Char(' '));
      if (!declared.startsWith(QLatin1String("NUMERIC(")) &&
          !declared.startsWith(QLatin1String("DECIMAL("))) {
        return -1;
      }
      const qsizetype comma = declared.indexOf(QLatin1Char(','));
      const qsizetype close = declared.indexOf(QLatin1Char(')'));
      if (comma < 0 || close < comma)
        return -1;
      bool ok = false;
      const int scale = declared.mid(comma + 1, close - comma - 1).toInt(&ok);
      return ok && scale >= 0 && scale <= 30 ? scale : -1;
    }
    default:
      return -1;
  }
}

void RegisterFixedSums(sqlite3* connection) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function_v2(connection, "qdl_fixed_sum", 2, flags, nullptr, nullptr, SumStep,
                             SumFinal, nullptr);
  sqlite3_create_function_v2(connection, "qdl_fixed_part", 2, flags, nullptr, nullptr, SumStep,
                             PartFinal, nullptr);
  sqlite3_create_function_v2(connection, "qdl_fixed_merge", 2, flags, nullptr, nullptr, MergeStep,
                             SumFinal, nullptr);
}

}  // namespace qdl::db
