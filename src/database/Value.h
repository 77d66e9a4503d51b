#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <variant>

namespace qdl::db {

// A date with a time of day, without a time zone.
struct Timestamp {
  QDate date;
  QTime time;
  friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// One field value of a record. Empty (blank) fields are Null.
using Value = std::variant<std::monostate,  // Null
                           bool,            // logical
                           std::int64_t,    // whole numbers
                           double,          // floating point, currency, BCD
                           QString,         // text and memo
                           QDate,           // date
                           QTime,           // time of day
                           Timestamp,       // date and time
                           QByteArray>;     // bytes, blobs, graphics

inline bool IsNull(const Value& value) {
  return std::holds_alternative<std::monostate>(value);
}

}  // namespace qdl::db
