// Choosing the fields of a new table from what a copy has seen of each result column.
#include "database/CopyFields.h"

#include "database/DatabaseError.h"
#include "database/ValueText.h"

#include <QCoreApplication>
#include <QSet>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace qdl::db {

namespace {

// Profiles the values of result columns and picks destination fields from those profiles. Observe
// takes in values and widens the running maxima and flags of a ColumnProfile; ChooseCopyFields
// then settles a type code, a legal unique name and a native type for the table format. Widths
// come from the profiles alone, so a value must be observed before the fields are chosen to have a
// say in them. A column the format cannot hold ends in a TableError instead of a narrower field.
constexpr int DbaseMaxNumeric = 20;
constexpr int DbaseMaxText = 254;
constexpr int ParadoxMaxText = 255;
constexpr int TextMaxNumeric = 40;

// The type code a column stands for: its own, or for code 0 the kind of values it held.
TypeCode EffectiveType(const ColumnProfile& column) {
  // A declared type code wins whatever the values were; the kinds seen matter for Expression
  // columns.
  if (column.type != TypeCode::Expression)
    return column.type;
  const auto has = [&](int index) { return (column.kinds & (1u << index)) != 0; };
  // Bit 0 is the empty alternative, so NULLs are masked out: a column of NULLs and dates still
  // counts as one kind. With nothing but NULLs the column becomes a String, which the native types
  // make one character wide.
  const int kinds = __builtin_popcount(column.kinds & ~1u);
  if (kinds == 0)
    return TypeCode::String;
  if (kinds == 1) {
    if (has(1))
      return TypeCode::Boolean;
    // Nine digits reach 999999999, which fits 32 bits; ten digits may pass 2147483647, so such
    // columns become Float.
    if (has(2))
      return column.maxIntegerDigits <= 9 ? TypeCode::Integer : TypeCode::Float;
    if (has(3))
      return TypeCode::Float;
    if (has(5))
      return TypeCode::Date;
    if (has(6))
      return TypeCode::Time;
    if (has(7))
      return TypeCode::DateTime;
    if (has(8))
      return TypeCode::Blob;
    // Text ends up here. The 255 limit applies whatever the destination: a text of 255 characters
    // stays String, and DbaseNative then makes it a memo because its own limit is 254.
    return column.maxTextLength > ParadoxMaxText ? TypeCode::Memo : TypeCode::String;
  }
  // Whole numbers mixed with doubles still form a numeric column.
  if (kinds == 2 && has(2) && has(3))
    return TypeCode::Float;
  return TypeCode::String;  // mixed kinds are copied as their text
}

NativeType Native(TableKind kind, const char* type, int length, int decimals = 0) {
  return NativeType{kind, QString::fromLatin1(type), length, decimals};
}

// Being noreturn lets callers end a switch branch or a function with it, without a dummy return.
[[noreturn]] void Refuse(const ColumnProfile& column, const QString& what) {
  throw TableError(
      QCoreApplication::translate("qdl::TableFiles", "Column %1: %2").arg(column.name, what));
}

// Width of a numeric field: sign, digits, point and decimals.
int NumericWidth(const ColumnProfile& column, int decimals) {
  // One negative value reserves a sign column for the whole field, and at least one digit is kept
  // for the zero before the point. A widest value of 123.45 with a negative seen gives 1 + 3 + 3 =
  // 7.
  return (column.negative ? 1 : 0) + std::max(1, column.maxIntegerDigits) +
         (decimals > 0 ? decimals + 1 : 0);
}

NativeType ParadoxNative(const ColumnProfile& column, TypeCode type) {
  const TableKind k = TableKind::Paradox;
  switch (type) {
    case TypeCode::String:
      // Text past 255 characters does not fail here: it moves to a memo, and ChooseCopyFields
      // changes the field's type code to match.
      if (column.maxTextLength > ParadoxMaxText)
        return Native(k, "M", 20);
      return Native(k, "A", std::max(1, column.maxTextLength));
    case TypeCode::Memo:
      return Native(k, "M", 20);
    case TypeCode::SmallInt:
      return Native(k, "S", 2);
    case TypeCode::Integer:
    case TypeCode::Word:
      // The digits seen overrule the declared type: an Integer or Word column holding a ten-digit
      // number gets N.
      return column.maxIntegerDigits <= 9 ? Native(k, "I", 4) : Native(k, "N", 8);
    case TypeCode::Boolean:
      return Native(k, "L", 1);
    case TypeCode::Currency:
      return Native(k, "$", 8);
    case TypeCode::BCD: {
      // Decimals are held between 2 and 32 and share 32 digits with the integer part: 4 decimals
      // leave 28 digits before the point, and a 29th switches the column to N.
      const int decimals = std::min(32, std::max(2, column.maxDecimals));
      if (column.maxIntegerDigits > 32 - decimals)
        return Native(k, "N", 8);
      return Native(k, "#", 17, decimals);
    }
    case TypeCode::Date:
      return Native(k, "D", 4);
    case TypeCode::Time:
      return Native(k, "T", 4);
    case TypeCode::DateTime:
      return Native(k, "@", 8);
    case TypeCode::Byte:
      if (column.maxBytes <= ParadoxMaxText)
        return Native(k, "Y", std::max(1, column.maxBytes));
      return Native(k, "B", 10);
    case TypeCode::VarByte:
    case TypeCode::Blob:
      return Native(k, "B", 10);
    case TypeCode::Graphic:
      return Native(k, "G", 10);
    default:
      return Native(k, "N", 8);
  }
}

NativeType DbaseNative(const ColumnProfile& column, TypeCode type) {
  const TableKind k = TableKind::DBase;
  // Shared by the numeric codes: minimumDecimals forces a decimal part, and defaultWidth is a
  // floor that wider values exceed. An Integer column of 3-digit values gets width 9, while 12
  // digits with 8 decimals need 12 + 9 = 21 characters and are refused.
  const auto numeric = [&](int minimumDecimals, int defaultWidth) {
    int decimals = std::max(minimumDecimals, column.maxDecimals);
    int width = NumericWidth(column, decimals);
    if (width > DbaseMaxNumeric) {
      // Keep every digit before the point; fewer decimals than seen would cut values.
      Refuse(column, QCoreApplication::translate(
                         "qdl::TableFiles",
                         "numbers with %1 digits and %2 decimals do not fit a dBase "
                         "numeric field (%3 characters)")
                         .arg(column.maxIntegerDigits)
                         .arg(decimals)
                         .arg(DbaseMaxNumeric));
    }
    width = std::max(width, std::min(defaultWidth, DbaseMaxNumeric));
    if (decimals > 0)
      width = std::max(width, decimals + 2);
    return Native(k, "N", width, decimals);
  };
  switch (type) {
    case TypeCode::String:
      if (column.maxTextLength > DbaseMaxText)
        return Native(k, "M", 10);
      return Native(k, "C", std::max(1, column.maxTextLength));
    case TypeCode::Memo:
      return Native(k, "M", 10);
    case TypeCode::SmallInt:
      return numeric(0, 4);
    case TypeCode::Integer:
    case TypeCode::Word:
      return numeric(0, 9);
    case TypeCode::Boolean:
      return Native(k, "L", 1);
    // Decimals keep these Float when read back; the width grows with the values.
    case TypeCode::Currency:
    case TypeCode::BCD:
      return numeric(2, 1);
    case TypeCode::Float:
    case TypeCode::Expression:
      return numeric(1, 1);
    case TypeCode::Date:
      return Native(k, "D", 8);
    case TypeCode::Time:
      // Times go into character fields sized for their text: HH:MM:SS takes 8, and .mmm adds 4.
      return Native(k, "C", column.milliseconds ? 12 : 8);
    case TypeCode::DateTime:
      // Date, space and time: 10 + 1 + 8 = 19, or 23 with milliseconds.
      return Native(k, "C", column.milliseconds ? 23 : 19);
    default:
      return Native(k, "B", 10);
  }
}

NativeType TextNative(const ColumnProfile& column, TypeCode type) {
  const TableKind k = TableKind::Text;
  const auto numeric = [&](const char* name, int minimumDecimals, int defaultWidth) {
    const int decimals = std::max(minimumDecimals, column.maxDecimals);
    // The default width is a minimum. The 40-character limit is tested on the result, and a wider
    // column is refused rather than rounded.
    const int width = std::max(NumericWidth(column, decimals), defaultWidth);
    if (width > TextMaxNumeric)
      Refuse(column, QCoreApplication::translate(
                         "qdl::TableFiles", "numbers this wide do not fit a text table field"));
    return Native(k, name, width, decimals);
  };
  switch (type) {
    case TypeCode::String:
    case TypeCode::Memo:
      // Memo shares this branch with String, so long text simply widens the CHAR field, while one
      // line break anywhere in the column refuses it.
      if (column.lineBreak)
        Refuse(column, QCoreApplication::translate(
                           "qdl::TableFiles", "a text table cannot hold texts with line breaks"));
      return Native(k, "CHAR", std::max(1, column.maxTextLength));
    case TypeCode::SmallInt:
      return numeric("NUMBER", 0, 6);
    case TypeCode::Integer:
    case TypeCode::Word:
      // Past nine digits LONGINT gives way to FLOAT, at least 20 characters wide and without
      // decimals unless some were seen.
      return column.maxIntegerDigits <= 9 ? numeric("LONGINT", 0, 11) : numeric("FLOAT", 0, 20);
    case TypeCode::Boolean:
      return Native(k, "BOOL", 1);
    case TypeCode::Currency:
      return numeric("MONEY", 2, 12);
    case TypeCode::BCD:
      return numeric("FLOAT", 2, 12);
    case TypeCode::Float:
    case TypeCode::Expression:
      return numeric("FLOAT", 1, 12);
    case TypeCode::Date:
      return Native(k, "DATE", 10);
    case TypeCode::Time:
      return Native(k, "TIME", column.milliseconds ? 12 : 8);
    case TypeCode::DateTime:
      return Native(k, "TIMESTAMP", column.milliseconds ? 23 : 19);
    default:
      // Refuse throws, so control does not run off the end of this function.
      Refuse(column, QCoreApplication::translate("qdl::TableFiles",
                                                 "a text table cannot hold binary data"));
  }
}

// A name valid for the format and not yet taken (compared without letter case).
QString UniqueName(TableKind kind, const QString& wanted, int index, QSet<QString>& taken) {
  QString name = wanted.trimmed();
  int limit = 25;
  if (kind == TableKind::DBase) {
    limit = 10;
    QString clean;
    for (QChar c : name.toUpper()) {
      // Whatever is not an ASCII letter, digit or underscore becomes an underscore, so "Net %"
      // turns into NET__.
      clean += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('_')
                   ? c
                   : QLatin1Char('_');
    }
    name = clean;
    // The prefix goes in before the cut to the limit, so it counts towards the ten characters:
    // 2020 becomes F2020.
    if (!name.isEmpty() && name.at(0).isDigit())
      name.prepend(QLatin1Char('F'));
  } else if (kind == TableKind::Text) {
    limit = 64;
    name.replace(QLatin1Char(','), QLatin1Char(' '));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The replacements can leave spaces at the ends; a name made of commas alone becomes empty
    // here and takes the FIELD fallback.
    name = name.trimmed();
  }
  if (name.isEmpty())
    name = QStringLiteral("FIELD%1").arg(index + 1);
  // The cut comes before the duplicate test because names that differ only in their tails collide
  // once shortened.
  name = name.left(limit);
  QString candidate = name;
  for (int suffix = 2; taken.contains(candidate.toUpper()); ++suffix) {
    const QString tail = QStringLiteral("_%1").arg(suffix);
    // The base gives up as many characters as the suffix needs, keeping the limit. In dBase,
    // CUSTOMER_NAME and CUSTOMER_NUMBER both cut to CUSTOMER_N, so the second becomes CUSTOMER_2.
    candidate = name.left(limit - static_cast<int>(tail.size())) + tail;
  }
  taken.insert(candidate.toUpper());
  return candidate;
}

// Counts UTF-16 units, so a character stored as a surrogate pair counts as two.
int TextLength(const QString& text) {
  return static_cast<int>(text.size());
}

int Utf8Length(const QString& text) {
  qsizetype bytes = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    // A surrogate pair is four bytes, two for each half.
    bytes += unit < 0x80 ? 1 : unit < 0x800 || c.isSurrogate() ? 2 : 3;
  }
  return static_cast<int>(bytes);
}

}  // namespace

// Widens the profile by one value and never narrows it, so the order of the values does not
// matter. A NULL leaves nothing but its kind bit.
void ColumnProfile::Observe(const Value& value) {
  kinds |= 1u << value.index();
  if (const auto* text = std::get_if<QString>(&value)) {
    maxTextLength = std::max(maxTextLength, TextLength(*text));
    maxUtf8Length = std::max(maxUtf8Length, Utf8Length(*text));
    lineBreak = lineBreak || text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r'));
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    maxBytes = std::max(maxBytes, static_cast<int>(bytes->size()));
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    negative = negative || *whole < 0;
    // Negating in unsigned arithmetic keeps the smallest int64 well defined: its magnitude, 2^63,
    // has no signed counterpart.
    std::uint64_t magnitude =
        *whole < 0 ? 0 - static_cast<std::uint64_t>(*whole) : static_cast<std::uint64_t>(*whole);
    int digits = 1;
    for (; magnitude >= 10; magnitude /= 10)
      ++digits;
    maxIntegerDigits = std::max(maxIntegerDigits, digits);
  } else if (const auto* number = std::get_if<double>(&value)) {
    negative = negative || *number < 0;
    // FormatNumber's text, in a buffer rather than a QString for each of a million values.
    const double magnitude = std::fabs(*number);
    // Zero keeps this preset text and counts as one digit. Other values get the shortest digits
    // that read back as the same double, so 0.1 counts as one decimal.
    char digits[64] = "0";
    std::string fallback;
    std::string_view shortest(digits, 1);
    if (magnitude != 0) {
      const auto format = (magnitude >= 1e-6 && magnitude < 1e21) ? std::chars_format::fixed
                                                                  : std::chars_format::scientific;
      const auto written = std::to_chars(digits, digits + sizeof digits, magnitude, format);
      if (written.ec == std::errc()) {
        shortest = std::string_view(digits, static_cast<size_t>(written.ptr - digits));
      } else {
        fallback = FormatNumber(magnitude).toStdString();
        shortest = fallback;
      }
    }
    if (const size_t exponent = shortest.find('e'); exponent != std::string_view::npos) {
      // Outside the fixed range: a magnitude of 1e21 and up, or below 1e-6.
      const char* power = shortest.data() + exponent + 1;
      // from_chars accepts a minus sign but not a plus.
      if (*power == '+')
        ++power;
      int tens = 0;
      std::from_chars(power, shortest.data() + shortest.size(), tens);
      // 1e21 is a 1 followed by 21 zeros, hence 22 digits before the point.
      if (tens > 0) {
        maxIntegerDigits = std::max(maxIntegerDigits, tens + 1);
      } else {
        maxDecimals = std::max(maxDecimals, static_cast<int>(exponent) - 2 - tens + 1);
      }
    } else {
      // In plain form, 123.45 has its point at index 3: 3 digits before it and 6 - 3 - 1 = 2
      // after.
      const size_t point = shortest.find('.');
      const int wholeDigits =
          static_cast<int>(point == std::string_view::npos ? shortest.size() : point);
      maxIntegerDigits = std::max(maxIntegerDigits, wholeDigits);
      if (point != std::string_view::npos)
        maxDecimals = std::max(maxDecimals, static_cast<int>(shortest.size() - point - 1));
    }
  } else if (const auto* time = std::get_if<QTime>(&value)) {
    milliseconds = milliseconds || time->msec() != 0;
  } else if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    milliseconds = milliseconds || stamp->time.msec() != 0;
  }
}

// Builds the fields in column order, which also decides the names: the first column to claim one
// keeps it, and later ones get a suffix through the shared taken set. The first column that cannot
// be held ends the call by exception, with no partial list.
FieldList ChooseCopyFields(TableKind kind, const std::vector<ColumnProfile>& columns) {
  FieldList fields;
  QSet<QString> taken;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ColumnProfile& column = columns[i];
    const TypeCode type = EffectiveType(column);
    Field field;
    field.name = UniqueName(kind, column.name, static_cast<int>(i), taken);
    switch (kind) {
      case TableKind::Paradox:
        field.native = ParadoxNative(column, type);
        break;
      case TableKind::DBase:
        field.native = DbaseNative(column, type);
        break;
      case TableKind::Text:
        field.native = TextNative(column, type);
        break;
      default:
        throw TableError(QCoreApplication::translate(
            "qdl::TableFiles", "Tables of this kind are not written by a copy"));
    }
    // The logical type is kept even where the native one is text: a Time in dBase is a C field
    // with type code Time.
    field.type = type;
    const QString letter = field.native.type;
    // The native choice may have answered an overlong String with a memo, and the type code has to
    // follow. The whole type string is compared, so MONEY does not match.
    if (letter == QLatin1String("M") && type == TypeCode::String)
      field.type = TypeCode::Memo;
    // Types other than String and Byte carry size 0; their width is found in field.native.
    field.size =
        (field.type == TypeCode::String || field.type == TypeCode::Byte) ? field.native.length : 0;
    fields.push_back(field);
  }
  return fields;
}

}  // namespace qdl::db
