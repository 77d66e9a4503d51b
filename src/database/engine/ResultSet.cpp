#include "database/engine/ResultSet.h"

#include "database/engine/StoreCells.h"

#include <cstring>

namespace qdl::db {

namespace {

constexpr std::int64_t msPerDay = 86400000;

std::int64_t DoubleBits(double value) {
  std::int64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double BitsDouble(std::int64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Invalid dates and times keep their own marks, so they come back invalid.
constexpr std::int64_t invalidMark = INT64_MIN;

constexpr std::uint8_t textKind = 4;
static_assert(std::is_same_v<std::variant_alternative_t<textKind, Value>, QString>);

void PutLength(std::string& texts, std::size_t size) {
  const auto length = static_cast<std::uint32_t>(size);
  char bytes[4];
  std::memcpy(bytes, &length, sizeof bytes);
  texts.append(bytes, sizeof bytes);
}

}  // namespace

MaterializedResult::MaterializedResult(std::vector<ResultColumn> columns)
    : columns_(std::move(columns)), data_(columns_.size()) {}

void MaterializedResult::Append(const Value& value) {
  if (columns_.empty())
    return;
  ColumnData& column = data_[next_];
  column.kinds.push_back(static_cast<std::uint8_t>(value.index()));
  std::int64_t packed = 0;
  if (const auto* flag = std::get_if<bool>(&value)) {
    packed = *flag ? 1 : 0;
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    packed = *whole;
  } else if (const auto* number = std::get_if<double>(&value)) {
    packed = DoubleBits(*number);
  } else if (const auto* text = std::get_if<QString>(&value)) {
    const std::size_t at = column.texts.size();
    packed = static_cast<std::int64_t>(at);
    PutLength(column.texts, 0);
    db::AppendUtf8(*text, column.texts);
    const auto length = static_cast<std::uint32_t>(column.texts.size() - at - 4);
    std::memcpy(column.texts.data() + at, &length, sizeof length);
  } else if (const auto* date = std::get_if<QDate>(&value)) {
    packed = date->isValid() ? date->toJulianDay() : invalidMark;
  } else if (const auto* time = std::get_if<QTime>(&value)) {
    packed = time->isValid() ? time->msecsSinceStartOfDay() : invalidMark;
  } else if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    packed = stamp->date.isValid() && stamp->time.isValid()
                 ? stamp->date.toJulianDay() * msPerDay + stamp->time.msecsSinceStartOfDay()
                 : invalidMark;
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    packed = static_cast<std::int64_t>(column.bytes.size());
    column.bytes.push_back(*bytes);
  }
  column.packed.push_back(packed);
  EndValue();
}

void MaterializedResult::AppendUtf8(std::string_view text) {
  if (columns_.empty())
    return;
  ColumnData& column = data_[next_];
  column.kinds.push_back(textKind);
  column.packed.push_back(static_cast<std::int64_t>(column.texts.size()));
  PutLength(column.texts, text.size());
  column.texts.append(text);
  EndValue();
}

void MaterializedResult::EndValue() {
  if (++next_ == columns_.size()) {
    next_ = 0;
    ++rows_;
  }
}

Value MaterializedResult::Get(int row, int column) const {
  const ColumnData& data = data_[column];
  const std::int64_t packed = data.packed[row];
  switch (data.kinds[row]) {
    case 1:
      return Value(packed != 0);
    case 2:
      return Value(packed);
    case 3:
      return Value(BitsDouble(packed));
    case textKind: {
      std::uint32_t length = 0;
      const char* start = data.texts.data() + packed;
      std::memcpy(&length, start, sizeof length);
      return Value(QString::fromUtf8(start + sizeof length, static_cast<qsizetype>(length)));
    }
    case 5:
      return Value(packed == invalidMark ? QDate() : QDate::fromJulianDay(packed));
    case 6:
      return Value(packed == invalidMark
                       ? QTime()
                       : QTime::fromMSecsSinceStartOfDay(static_cast<int>(packed)));
    case 7:
      if (packed == invalidMark)
        return Value(Timestamp{});
      return Value(Timestamp{QDate::fromJulianDay(packed / msPerDay),
                             QTime::fromMSecsSinceStartOfDay(static_cast<int>(packed % msPerDay))});
    case 8:
      return Value(data.bytes[packed]);
    default:
      return Value();
  }
}

}  // namespace qdl::db
