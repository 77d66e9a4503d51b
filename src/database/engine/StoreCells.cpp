// Values on their way into and out of the local store without per-cell allocations.
#include "database/engine/StoreCells.h"

#include "database/engine/LocalStore.h"
#include "database/io/DayNumbers.h"
#include "database/localsql/SqlDialect.h"

#include <cmath>

namespace qdl::db {

namespace {

// Converts between Values and the cells SQLite stores, with StoredCell as the form in between.
// StoreCellOf picks the storage class on the way in, the bind and result functions hand the cell
// to SQLite, and ReadStoredCell turns a cell back into a Value by its column type. A cell's bytes
// are only a view, of the caller's buffer or of the value itself, so the cell must be used before
// either changes. PutDigits fills a fixed width from the right for the date text, padding with
// zeros, and expects a number that is not negative.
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
    // An invalid date, like an invalid time or a timestamp without a valid date, is stored as
    // NULL.
    if (!date->isValid())
      return false;
    if (const auto civil = FourDigitYearDate(date->toJulianDay())) {
      // The zeros are places for PutDigits to fill: 7 March 2024 becomes 2024-03-07. There is no
      // closing zero, so the length is given when the text is assigned.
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
    // A timestamp with a valid date but no valid time is stored as midnight of that day.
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
    // A surrogate pair is joined into one code point: D83D and DE00 give 10000 + F400 + 200 =
    // 1F600, all in hex. The test against end keeps a high surrogate in last place from reading
    // past the text.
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
    // Each form longer than one byte ends in the low six bits, so the branches above write only
    // what comes before them: for U+20AC they write E2 82 and this adds AC.
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Goes by the storage type name of the column, so the two cannot drift apart. With any name but
// INTEGER or REAL, numbers keep the form they came in.
StoreAffinity AffinityOf(TypeCode type) {
  const QLatin1StringView storage(SqliteStorageType(type));
  if (storage == QLatin1StringView("INTEGER"))
    return StoreAffinity::Integer;
  if (storage == QLatin1StringView("REAL"))
    return StoreAffinity::Real;
  return StoreAffinity::Other;
}

StoredCell StoreCellOf(const Value& value, StoreAffinity affinity, std::string& buffer) {
  const bool real = affinity == StoreAffinity::Real;
  const bool integer = affinity == StoreAffinity::Integer;
  // The cell starts as NULL and stays so when no branch below takes the value.
  StoredCell cell;
  // Logicals and whole numbers share this step: in a REAL column 5 is held as 5.0, elsewhere as
  // the integer 5.
  const auto whole = [&](std::int64_t number) {
    if (real) {
      cell.storage = SQLITE_FLOAT;
      cell.real = static_cast<double>(number);
    } else {
      cell.storage = SQLITE_INTEGER;
      cell.whole = number;
    }
  };
  if (const auto* flag = std::get_if<bool>(&value)) {
    whole(*flag ? 1 : 0);
  } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
    whole(*number);
  } else if (const auto* decimal = std::get_if<double>(&value)) {
    // INTEGER columns keep a real that is a whole number as an integer.
    if (integer && std::isfinite(*decimal) && *decimal == std::floor(*decimal) &&
        std::fabs(*decimal) < 9.0e18) {
      // In an INTEGER column 4.0 becomes 4 while 4.5 stays real. The limit of 9.0e18 lies below
      // 2^63, so the cast cannot overflow.
      cell.storage = SQLITE_INTEGER;
      cell.whole = static_cast<std::int64_t>(*decimal);
    } else {
      cell.storage = SQLITE_FLOAT;
      cell.real = *decimal;
    }
  } else if (const auto* text = std::get_if<QString>(&value)) {
    buffer.clear();
    AppendUtf8(*text, buffer);
    cell.storage = SQLITE_TEXT;
    // The view is taken after the text is complete, because appending may move the buffer. An
    // empty text stays an empty text and does not become NULL.
    cell.bytes = buffer;
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    cell.storage = SQLITE_BLOB;
    // Nothing is copied here, so the value must outlive the cell.
    cell.bytes = std::string_view(bytes->constData(), static_cast<size_t>(bytes->size()));
  } else if (StoreText(value, buffer)) {
    cell.storage = SQLITE_TEXT;
    cell.bytes = buffer;
  }
  return cell;
}

void ResultStoredCell(sqlite3_context* context, const StoredCell& cell, bool bytesStay) {
  // With SQLITE_STATIC SQLite keeps the pointer it is given; with SQLITE_TRANSIENT it copies the
  // bytes before the call returns.
  const auto keep = bytesStay ? SQLITE_STATIC : SQLITE_TRANSIENT;
  switch (cell.storage) {
    case SQLITE_INTEGER:
      sqlite3_result_int64(context, cell.whole);
      break;
    case SQLITE_FLOAT:
      sqlite3_result_double(context, cell.real);
      break;
    case SQLITE_TEXT:
      sqlite3_result_text(context, cell.bytes.data(), static_cast<int>(cell.bytes.size()), keep);
      break;
    case SQLITE_BLOB:
      sqlite3_result_blob(context, cell.bytes.data(), static_cast<int>(cell.bytes.size()), keep);
      break;
    default:
      sqlite3_result_null(context);
      break;
  }
}

void ResultStoreValue(sqlite3_context* context, const Value& value, StoreAffinity affinity,
                      std::string& buffer) {
  // The bytes are copied by default here, which lets the caller reuse the buffer for the next
  // column.
  ResultStoredCell(context, StoreCellOf(value, affinity, buffer));
}

void BindStoreValue(sqlite3_stmt* statement, int position, const Value& value,
                    std::string& buffer) {
  // No column type is known when binding, so 4.0 is bound as a real; an insert then converts it by
  // the affinity of the column it goes into.
  BindStoredCell(statement, position, StoreCellOf(value, StoreAffinity::Other, buffer));
}

void BindStoredCell(sqlite3_stmt* statement, int position, const StoredCell& cell) {
  switch (cell.storage) {
    case SQLITE_INTEGER:
      sqlite3_bind_int64(statement, position, cell.whole);
      break;
    case SQLITE_FLOAT:
      sqlite3_bind_double(statement, position, cell.real);
      break;
    case SQLITE_TEXT:
      // SQLite copies the bytes, since the buffer may hold the next parameter's text before the
      // statement is stepped.
      sqlite3_bind_text(statement, position, cell.bytes.data(), static_cast<int>(cell.bytes.size()),
                        SQLITE_TRANSIENT);
      break;
    case SQLITE_BLOB:
      sqlite3_bind_blob(statement, position, cell.bytes.data(), static_cast<int>(cell.bytes.size()),
                        SQLITE_TRANSIENT);
      break;
    default:
      // NULL is bound outright because bindings outlast a reset: the value of the row before would
      // otherwise remain.
      sqlite3_bind_null(statement, position);
      break;
  }
}

// Each case returns only for storage that suits the type; the others break out to the second
// switch, so a value that does not fit is kept rather than lost.
Value ReadStoredCell(const StoredCell& cell, TypeCode type) {
  const int storage = cell.storage;
  if (storage == SQLITE_NULL)
    return Value();
  const auto text = [&] {
    return QString::fromUtf8(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size()));
  };
  switch (type) {
    case TypeCode::String:
    case TypeCode::Memo:
      if (storage == SQLITE_TEXT || storage == SQLITE_BLOB)
        return Value(text());
      break;
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Word:
      if (storage == SQLITE_INTEGER)
        return Value(static_cast<std::int64_t>(cell.whole));
      // A real in a whole-number column stays a real, so 2.5 keeps its fraction.
      if (storage == SQLITE_FLOAT)
        return Value(cell.real);
      break;
    case TypeCode::Float:
    case TypeCode::Currency:
    case TypeCode::BCD:
      // Whole numbers are widened so that the column gives doubles throughout: a stored 3 reads as
      // 3.0.
      if (storage == SQLITE_INTEGER)
        return Value(static_cast<double>(cell.whole));
      if (storage == SQLITE_FLOAT)
        return Value(cell.real);
      break;
    case TypeCode::Boolean:
      if (storage == SQLITE_INTEGER)
        return Value(cell.whole != 0);
      if (storage == SQLITE_FLOAT)
        return Value(cell.real != 0);
      break;
    case TypeCode::Date:
      if (storage == SQLITE_TEXT) {
        // The quick parser goes first and Qt gets only what it refuses. Both look at the first ten
        // characters, so a time after the date is dropped; a text that neither can read comes back
        // as text.
        if (const auto date = ParseIsoDate(cell.bytes))
          return Value(*date);
        const QDate date = QDate::fromString(text().left(10), Qt::ISODate);
        if (date.isValid())
          return Value(date);
      }
      break;
    case TypeCode::Time:
      if (storage == SQLITE_TEXT) {
        const QString value = text();
        QTime time = QTime::fromString(value, Qt::ISODateWithMs);
        if (!time.isValid())
          time = QTime::fromString(value, Qt::ISODate);
        if (time.isValid())
          return Value(time);
      }
      break;
    case TypeCode::DateTime:
      if (storage == SQLITE_TEXT) {
        const QString value = text();
        const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
        QTime time(0, 0);
        // The time starts at index 11, after the ten characters of the date and one separator:
        // "2024-03-07 10:15:00" gives "10:15:00". A date alone reads as midnight, and a time that
        // cannot be read leaves the whole text as it is.
        if (value.size() > 11) {
          time = QTime::fromString(value.mid(11), Qt::ISODateWithMs);
          if (!time.isValid())
            time = QTime::fromString(value.mid(11), Qt::ISODate);
        }
        if (date.isValid() && time.isValid())
          return Value(Timestamp{date, time});
      }
      break;
    case TypeCode::Byte:
    case TypeCode::VarByte:
    case TypeCode::Blob:
    case TypeCode::Graphic:
      if (storage == SQLITE_BLOB || storage == SQLITE_TEXT)
        return Value(QByteArray(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
      break;
    default:
      break;
  }
  // A value whose storage does not fit its column type is kept as SQLite gives it.
  switch (storage) {
    case SQLITE_INTEGER:
      return Value(static_cast<std::int64_t>(cell.whole));
    case SQLITE_FLOAT:
      return Value(cell.real);
    case SQLITE_BLOB:
      return Value(QByteArray(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
    default:
      return Value(text());
  }
}

std::optional<QDate> ParseIsoDate(std::string_view text) {
  // The length is tested first, so the fixed positions below are all inside the text.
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
      // The digits build up from the left: 2, 20, 202, 2024.
      parts[p] = parts[p] * 10 + (c - '0');
    }
  }
  // Ten well-formed characters may still name no day, as 2023-02-30 does, and then there is no
  // julian day to use.
  const std::optional<std::int64_t> julianDay = JulianDayOf(parts[0], parts[1], parts[2]);
  if (!julianDay)
    return std::nullopt;
  return QDate::fromJulianDay(*julianDay);
}

}  // namespace qdl::db
