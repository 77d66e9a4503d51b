#include "database/engine/StoreCells.h"

#include "database/engine/LocalStore.h"
#include "database/io/DayNumbers.h"
#include "database/localsql/SqlDialect.h"

#include <cmath>

namespace qdl::db {

namespace {

void PutDigits(char* out, std::int64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// The store's text of a value that is not a number, a text or bytes; false for a NULL.
bool StoreText(const Value& value, std::string& out) {
  out.clear();
  if (const auto* date = std::get_if<QDate>(&value)) {
    if (!date->isValid())
      return false;
    if (const auto civil = FourDigitYearDate(date->toJulianDay())) {
      char text[10] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0};
      PutDigits(text, static_cast<int>(civil->year()), 4);
      PutDigits(text + 5, static_cast<unsigned>(civil->month()), 2);
      PutDigits(text + 8, static_cast<unsigned>(civil->day()), 2);
      out.assign(text, sizeof text);
    } else {
      AppendUtf8(date->toString(QString::fromLatin1(sql::SqliteDialect().dateFormat)), out);
    }
    return true;
  }
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  QString quoted;
  if (const auto* time = std::get_if<QTime>(&value)) {
    if (!time->isValid())
      return false;
    quoted = dialect.Time(*time).Text();
  } else if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    if (!stamp->date.isValid())
      return false;
    quoted =
        dialect.Timestamp(stamp->date, stamp->time.isValid() ? stamp->time : QTime(0, 0)).Text();
  } else {
    return false;
  }
  // The dialect's quoted form without its quotes.
  AppendUtf8(QStringView(quoted).mid(1, quoted.size() - 2), out);
  return true;
}

}  // namespace

void AppendUtf8(QStringView text, std::string& out) {
  const char16_t* p = text.utf16();
  const char16_t* end = p + text.size();
  while (p < end) {
    char32_t c = *p++;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && p < end && *p >= 0xDC00 && *p < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      out.push_back('?');
      continue;
    }
    if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void BindStoreValue(sqlite3_stmt* statement, int position, const Value& value,
                    std::string& buffer) {
  if (const auto* flag = std::get_if<bool>(&value)) {
    sqlite3_bind_int(statement, position, *flag ? 1 : 0);
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement, position, *whole);
  } else if (const auto* number = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, position, *number);
  } else if (const auto* text = std::get_if<QString>(&value)) {
    buffer.clear();
    AppendUtf8(*text, buffer);
    sqlite3_bind_text(statement, position, buffer.data(), static_cast<int>(buffer.size()),
                      SQLITE_TRANSIENT);
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    sqlite3_bind_blob(statement, position, bytes->constData(), static_cast<int>(bytes->size()),
                      SQLITE_TRANSIENT);
  } else if (StoreText(value, buffer)) {
    sqlite3_bind_text(statement, position, buffer.data(), static_cast<int>(buffer.size()),
                      SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(statement, position);
  }
}

StoreAffinity AffinityOf(TypeCode type) {
  const QLatin1StringView storage(SqliteStorageType(type));
  if (storage == QLatin1StringView("INTEGER"))
    return StoreAffinity::Integer;
  if (storage == QLatin1StringView("REAL"))
    return StoreAffinity::Real;
  return StoreAffinity::Other;
}

void ResultStoreValue(sqlite3_context* context, const Value& value, StoreAffinity affinity,
                      std::string& buffer) {
  const bool real = affinity == StoreAffinity::Real;
  const bool integer = affinity == StoreAffinity::Integer;
  if (const auto* flag = std::get_if<bool>(&value)) {
    real ? sqlite3_result_double(context, *flag ? 1.0 : 0.0)
         : sqlite3_result_int(context, *flag ? 1 : 0);
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    real ? sqlite3_result_double(context, static_cast<double>(*whole))
         : sqlite3_result_int64(context, *whole);
  } else if (const auto* number = std::get_if<double>(&value)) {
    // INTEGER columns keep a real that is a whole number as an integer.
    if (integer && std::isfinite(*number) && *number == std::floor(*number) &&
        std::fabs(*number) < 9.0e18) {
      sqlite3_result_int64(context, static_cast<sqlite3_int64>(*number));
    } else {
      sqlite3_result_double(context, *number);
    }
  } else if (const auto* text = std::get_if<QString>(&value)) {
    buffer.clear();
    AppendUtf8(*text, buffer);
    sqlite3_result_text(context, buffer.data(), static_cast<int>(buffer.size()), SQLITE_TRANSIENT);
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    sqlite3_result_blob(context, bytes->constData(), static_cast<int>(bytes->size()),
                        SQLITE_TRANSIENT);
  } else if (StoreText(value, buffer)) {
    sqlite3_result_text(context, buffer.data(), static_cast<int>(buffer.size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_result_null(context);
  }
}

std::optional<QDate> ParseIsoDate(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  int parts[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8};
  const int lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (int i = 0; i < lengths[p]; ++i) {
      const char c = text[static_cast<size_t>(starts[p] + i)];
      if (c < '0' || c > '9')
        return std::nullopt;
      parts[p] = parts[p] * 10 + (c - '0');
    }
  }
  const std::optional<std::int64_t> julianDay = JulianDayOf(parts[0], parts[1], parts[2]);
  if (!julianDay)
    return std::nullopt;
  return QDate::fromJulianDay(*julianDay);
}

}  // namespace qdl::db
