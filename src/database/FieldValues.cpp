// Conversions a table writer applies to the values given for a field.
#include "database/FieldValues.h"

#include "database/codepage/CodePage.h"

#include "database/DatabaseError.h"
#include "database/ValueText.h"

#include <cmath>

#include <QCoreApplication>

namespace qdl::db {

// Turns a Value into the one C++ type a table writer stores, or stops with a TableError that names
// the file and the field. The typed conversions share a pattern: NULL gives nothing, a fitting
// alternative is checked and returned, and what is left over goes to Refuse, which words the
// message and ends in Fail. Text differs by formatting most leftovers instead. MemoData is built
// on Text, Encode and Bytes, so their errors pass through it.
void FieldValues::Fail(const QString& what) const {
  throw TableError(
      QCoreApplication::translate("qdl::TableFiles", "%1: field %2: %3").arg(file_, field_, what));
}

void FieldValues::Refuse(const Value& value, const char* wanted) const {
  QString shown = FormatValue(value);
  // Cuts a long value to its first 40 characters plus dots, so that a large text does not swamp
  // the message.
  if (shown.size() > 40)
    shown = shown.left(40) + QStringLiteral("...");
  Fail(QCoreApplication::translate("qdl::TableFiles", "the %1 '%2' is not a %3")
           .arg(ValueKindName(value), shown, QLatin1String(wanted)));
}

std::optional<double> FieldValues::Number(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<double>(&value)) {
    // NaN and the infinities fail here rather than reach a numeric field.
    if (!std::isfinite(*v))
      Fail(QCoreApplication::translate("qdl::TableFiles", "%1 cannot be stored")
               .arg(FormatNumber(*v)));
    return *v;
  }
  if (const auto* v = std::get_if<std::int64_t>(&value))
    return static_cast<double>(*v);
  Refuse(value, "number");
}

std::optional<std::int64_t> FieldValues::Integer(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<std::int64_t>(&value))
    return *v;
  if (const auto* v = std::get_if<double>(&value)) {
    // The bound stays just under 2^63 (about 9.223e18), because casting a double outside the int64
    // range is undefined. 3.0 passes as 3, while 3.5 differs from its floor of 3 and fails.
    if (std::isfinite(*v) && *v == std::floor(*v) && std::fabs(*v) < 9.2e18) {
      return static_cast<std::int64_t>(*v);
    }
    Fail(QCoreApplication::translate("qdl::TableFiles", "%1 is not a whole number")
             .arg(FormatNumber(*v)));
  }
  Refuse(value, "whole number");
}

std::optional<bool> FieldValues::Logical(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<bool>(&value))
    return *v;
  Refuse(value, "logical value");
}

std::optional<QDate> FieldValues::Date(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  // An invalid QDate counts as NULL, not as an error.
  if (const auto* v = std::get_if<QDate>(&value))
    return v->isValid() ? std::optional(*v) : std::nullopt;
  if (const auto* v = std::get_if<Timestamp>(&value)) {
    // A timestamp fits a date field only when dropping its time loses nothing: midnight or an
    // invalid time passes, 00:00:00.001 fails.
    if (v->time.isValid() && v->time.msecsSinceStartOfDay() != 0) {
      Fail(QCoreApplication::translate(
               "qdl::TableFiles", "the timestamp %1 has a time of day a date field cannot hold")
               .arg(FormatValue(value)));
    }
    return v->date;
  }
  Refuse(value, "date");
}

std::optional<QTime> FieldValues::Time(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<QTime>(&value))
    return v->isValid() ? std::optional(*v) : std::nullopt;
  Refuse(value, "time");
}

std::optional<Timestamp> FieldValues::Stamp(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<Timestamp>(&value)) {
    // The date alone decides whether there is a timestamp; an invalid time becomes midnight, the
    // same time a plain date gets below.
    if (!v->date.isValid())
      return std::nullopt;
    return Timestamp{v->date, v->time.isValid() ? v->time : QTime(0, 0)};
  }
  if (const auto* v = std::get_if<QDate>(&value))
    return v->isValid() ? std::optional(Timestamp{*v, QTime(0, 0)}) : std::nullopt;
  Refuse(value, "timestamp");
}

std::optional<QString> FieldValues::Text(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<QString>(&value))
    return *v;
  // Byte strings have to be stopped before the last line, which formats whatever value reaches it.
  if (std::holds_alternative<QByteArray>(value))
    Refuse(value, "text");
  return FormatValue(value);
}

std::optional<QByteArray> FieldValues::Bytes(const Value& value) const {
  if (IsNull(value))
    return std::nullopt;
  if (const auto* v = std::get_if<QByteArray>(&value))
    return *v;
  Refuse(value, "byte string");
}

QByteArray FieldValues::Encode(const QString& text, const CodePage& page, bool memo) const {
  auto bytes = page.Encode(text);
  if (!bytes) {
    const QString what = memo ? QCoreApplication::translate("qdl::TableFiles", "the memo")
                              : QStringLiteral("'%1'").arg(text.left(40));
    // Dereferencing the result relies on FirstUnencodable finding a character whenever Encode gave
    // nothing for the same text.
    Fail(QCoreApplication::translate("qdl::TableFiles",
                                     "%1 cannot be written in code page %2 (character '%3')")
             .arg(what)
             .arg(page.Number())
             .arg(*page.FirstUnencodable(text)));
  }
  return *bytes;
}

std::optional<QByteArray> FieldValues::MemoData(const Value& value, const CodePage& page,
                                                bool text) const {
  // A text memo goes through Text, so a number or date is stored in its formatted form, while a
  // blob accepts byte strings only.
  if (text) {
    const auto content = Text(value);
    if (!content || content->isEmpty())
      return std::nullopt;
    return Encode(*content, page, true);
  }
  auto bytes = Bytes(value);
  if (!bytes || bytes->isEmpty())
    return std::nullopt;
  return bytes;
}

}  // namespace qdl::db
