// Result sets: the rows of a statement with a current record, whichever way they are kept.
#include "database/engine/ResultSet.h"

#include "database/DatabaseError.h"
#include "database/engine/StoreCells.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace qdl::db {

namespace {

// Keeps a result's rows column by column and gives any cell back as a Value. Append and AppendUtf8
// fill data_ one value at a time, and EndValue counts the rows and has PackBlock turn each full
// block into a single string, held in memory or written to a temporary file. Get finds the block
// from the row number, reads the open one from data_ and a packed one through BlockData, which
// keeps a few file blocks in cache_. Both ways end in Unpack, so the packed forms written by
// Append and read there must match.
constexpr std::int64_t msPerDay = 86400000;

// Carries a double through the integer column bit for bit; BitsDouble is the way back.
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

// The kinds are the alternatives' positions in Value, so the case numbers in Unpack depend on
// their order. AppendUtf8 writes this one without a Value at hand, hence the check.
constexpr std::uint8_t textKind = 4;
static_assert(std::is_same_v<std::variant_alternative_t<textKind, Value>, QString>);

void PutLength(std::string& texts, std::size_t size) {
  const auto length = static_cast<std::uint32_t>(size);
  char bytes[4];
  std::memcpy(bytes, &length, sizeof bytes);
  texts.append(bytes, sizeof bytes);
}

template <typename T>
void PutRaw(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies the bytes out, as the parts of a packed block follow each other without padding and a
// number may start at any address.
template <typename T>
T GetRaw(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// packed is the offset of the length within the column's texts, so the UTF-8 starts four bytes
// after it.
QString TextAt(const char* texts, std::int64_t packed) {
  const char* start = texts + packed;
  const auto length = GetRaw<std::uint32_t>(start);
  return QString::fromUtf8(start + sizeof length, static_cast<qsizetype>(length));
}

// A value from its kind and packed form; texts and bytes come from their own places.
template <typename Text, typename Bytes>
Value Unpack(std::uint8_t kind, std::int64_t packed, Text&& text, Bytes&& bytes) {
  switch (kind) {
    case 1:
      return Value(packed != 0);
    case 2:
      return Value(packed);
    case 3:
      return Value(BitsDouble(packed));
    case textKind:
      return Value(text(packed));
    case 5:
      return Value(packed == invalidMark ? QDate() : QDate::fromJulianDay(packed));
    case 6:
      return Value(packed == invalidMark
                       ? QTime()
                       : QTime::fromMSecsSinceStartOfDay(static_cast<int>(packed)));
    case 7:
      // Tested before the division, which would make an ordinary date and time of the mark.
      if (packed == invalidMark)
        return Value(Timestamp{});
      // Julian day 2460000 at 01:00 is packed as 2460000 * 86400000 + 3600000 = 212544003600000;
      // the quotient gives the day back and the remainder the 3600000 ms.
      return Value(Timestamp{QDate::fromJulianDay(packed / msPerDay),
                             QTime::fromMSecsSinceStartOfDay(static_cast<int>(packed % msPerDay))});
    case 8:
      return Value(bytes(packed));
    default:
      return Value();
  }
}

}  // namespace

// data_ is sized from columns_, since the parameter has been moved from; this needs columns_
// declared before data_.
MaterializedResult::MaterializedResult(std::vector<ResultColumn> columns, ResultStorage storage)
    : columns_(std::move(columns)), storage_(storage), data_(columns_.size()) {
  // Get divides by blockRows, and EndValue waits for the fill to reach it, so it must be at least
  // 1.
  storage_.blockRows = std::max(1, storage_.blockRows);
  storage_.cachedBlocks = std::max(1, storage_.cachedBlocks);
}

MaterializedResult::~MaterializedResult() = default;

// Every value adds one kind and one packed number, an empty one too, so a row's position in the
// block finds both. Only texts and bytes need a further place.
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
    // The UTF-8 length is known only after the conversion, so four bytes are reserved here and
    // filled in below. For "é" appended at offset 10 the texts end at 16, and 16 - 10 - 4 = 2 is
    // written.
    PutLength(column.texts, 0);
    db::AppendUtf8(*text, column.texts);
    const auto length = static_cast<std::uint32_t>(column.texts.size() - at - 4);
    std::memcpy(column.texts.data() + at, &length, sizeof length);
  } else if (const auto* date = std::get_if<QDate>(&value)) {
    packed = date->isValid() ? date->toJulianDay() : invalidMark;
  } else if (const auto* time = std::get_if<QTime>(&value)) {
    packed = time->isValid() ? time->msecsSinceStartOfDay() : invalidMark;
  } else if (const auto* stamp = std::get_if<Timestamp>(&value)) {
    // One mark stands for the whole timestamp: if either part is invalid, both come back empty.
    packed = stamp->date.isValid() && stamp->time.isValid()
                 ? stamp->date.toJulianDay() * msPerDay + stamp->time.msecsSinceStartOfDay()
                 : invalidMark;
  } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
    // Here the packed number counts the column's byte values and is no offset; Get looks it up in
    // the list or, in a packed block, in the offset table.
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
  // The offset is taken before PutLength moves the end of the texts.
  column.packed.push_back(static_cast<std::int64_t>(column.texts.size()));
  PutLength(column.texts, text.size());
  column.texts.append(text);
  EndValue();
}

// A row counts in rows_ only once its last column is in, so RowCount leaves out a row still being
// filled.
void MaterializedResult::EndValue() {
  if (++next_ < columns_.size())
    return;
  next_ = 0;
  ++rows_;
  if (++blockFill_ == storage_.blockRows)
    PackBlock();
}

// Lays the columns one after another, each as kinds, packed numbers, texts, byte offsets and
// bytes, and notes where each part starts. The offsets within texts stay valid because the texts
// are copied as one piece.
void MaterializedResult::PackBlock() {
  Block block;
  std::string data;
  for (ColumnData& column : data_) {
    ColumnPlace place;
    place.kinds = data.size();
    data.append(reinterpret_cast<const char*>(column.kinds.data()), column.kinds.size());
    place.packed = data.size();
    data.append(reinterpret_cast<const char*>(column.packed.data()),
                column.packed.size() * sizeof(std::int64_t));
    place.texts = data.size();
    data += column.texts;
    place.byteOffsets = data.size();
    std::uint64_t offset = 0;
    for (const QByteArray& bytes : column.bytes) {
      PutRaw(data, offset);
      offset += static_cast<std::uint64_t>(bytes.size());
    }
    // One offset more than there are values, so the last has an end as well: values of 3 and 5
    // bytes give 0, 3, 8, and the second runs from 3 to 8.
    PutRaw(data, offset);
    place.bytes = data.size();
    for (const QByteArray& bytes : column.bytes)
      data.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    block.places.push_back(place);
    column.kinds.clear();
    column.packed.clear();
    column.texts.clear();
    column.bytes.clear();
  }
  blockFill_ = 0;
  block.size = data.size();
  // Only blocks kept in memory count toward the limit, and none of them moves to the file later.
  if (memoryUsed_ + data.size() > storage_.memoryBytes) {
    if (!file_) {
      file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                               QStringLiteral("/quendel-result-XXXXXX"));
      if (file_->open()) {
        // Nameless from the start: the file goes with the process, however it ends.
        ::unlink(QFile::encodeName(file_->fileName()).constData());
      } else {
        // Without a file this block stays in memory, and the next one over the limit tries to open
        // one again.
        file_.reset();
      }
    }
    // A file that cannot take the block (a full disk) leaves it in memory: no row is lost.
    if (file_ && file_->seek(file_->size())) {
      // Written at the end each time, as BlockData moves the file's position when it reads. The
      // offset is stored only if write takes every byte; null data then tells BlockData to look in
      // the file.
      const qint64 at = file_->pos();
      if (file_->write(data.data(), static_cast<qint64>(data.size())) ==
          static_cast<qint64>(data.size())) {
        block.fileOffset = at;
        blocks_.push_back(std::move(block));
        return;
      }
    }
  }
  memoryUsed_ += data.size();
  block.data = std::make_shared<const std::string>(std::move(data));
  blocks_.push_back(std::move(block));
}

// The shared pointer keeps the bytes alive for the caller even if the cache drops the block
// meanwhile. The call is const but changes cache_ and the file's position, so threads must not
// make it at the same time.
std::shared_ptr<const std::string> MaterializedResult::BlockData(std::size_t index) const {
  const Block& block = blocks_[index];
  if (block.data)
    return block.data;
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->first == index) {
      // The front is the block used last: with 5, 2, 9 cached, asking for 9 leaves 9, 5, 2, and
      // the next one dropped is 2.
      std::rotate(cache_.begin(), it, it + 1);
      return cache_.front().second;
    }
  }
  auto data = std::make_shared<std::string>(block.size, '\0');
  if (!file_->seek(block.fileOffset) ||
      file_->read(data->data(), static_cast<qint64>(block.size)) !=
          static_cast<qint64>(block.size)) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Cannot read back the stored result from %1: %2")
            .arg(file_->fileName(), file_->errorString()));
  }
  cache_.insert(cache_.begin(), {index, data});
  if (cache_.size() > static_cast<std::size_t>(storage_.cachedBlocks))
    cache_.pop_back();
  return data;
}

int MaterializedResult::SpilledBlocks() const {
  return static_cast<int>(
      std::count_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return !b.data; }));
}

// Rows are numbered through all the blocks: with 65536 rows a block, row 70000 is row 4464 of
// block 1.
Value MaterializedResult::Get(int row, int column) const {
  const auto blockIndex = static_cast<std::size_t>(row / storage_.blockRows);
  const auto inBlock = static_cast<std::size_t>(row % storage_.blockRows);
  // Past the packed blocks lies only the one being filled, whose values are still in data_.
  if (blockIndex >= blocks_.size()) {
    const ColumnData& data = data_[column];
    return Unpack(
        data.kinds[inBlock], data.packed[inBlock],
        [&](std::int64_t at) { return TextAt(data.texts.data(), at); },
        [&](std::int64_t at) { return data.bytes[static_cast<std::size_t>(at)]; });
  }
  // Held until the value is built, as base points into it.
  const std::shared_ptr<const std::string> data = BlockData(blockIndex);
  const ColumnPlace& place = blocks_[blockIndex].places[column];
  const char* base = data->data();
  return Unpack(
      static_cast<std::uint8_t>(base[place.kinds + inBlock]),
      GetRaw<std::int64_t>(base + place.packed + inBlock * sizeof(std::int64_t)),
      [&](std::int64_t at) { return TextAt(base + place.texts, at); },
      [&](std::int64_t at) {
        // Each entry of the offset table takes eight bytes, and the entry after a value's own
        // marks its end.
        const char* offsets = base + place.byteOffsets + static_cast<std::size_t>(at) * 8;
        const auto from = GetRaw<std::uint64_t>(offsets);
        const auto to = GetRaw<std::uint64_t>(offsets + 8);
        return QByteArray(base + place.bytes + from, static_cast<qsizetype>(to - from));
      });
}

}  // namespace qdl::db
