// Writing a new unkeyed Paradox 7 table.
#include "database/paradox/ParadoxWriter.h"

#include "database/DatabaseError.h"
#include "database/FieldValues.h"
#include "database/io/Companion.h"
#include "database/io/Endian.h"
#include "database/io/FlippedNumbers.h"
#include "database/io/TableCommit.h"
#include "database/paradox/ParadoxBcd.h"
#include "database/paradox/ParadoxBlockSize.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <set>

namespace qdl::db {

namespace {

constexpr int MaxNameLength = 25;
constexpr int TableNameSize = 261;  // Paradox 7
constexpr int DataHeaderStart = 0x78;
constexpr int BlockHeaderSize = 6;
constexpr int Version7 = 12;
constexpr unsigned char SortOrder = 0x62;  // with the name below and code page 1252
const char* const SortOrderId = "ANSIINTL";
constexpr qint64 MaxBlob = 255LL * 1024 * 1024;

}  // namespace

ParadoxWriter::ParadoxWriter(const QString& hostPath, const FieldList& fields,
                             const WriterOptions& options)
    : path_(hostPath),
      options_(options),
      page_(CodePage::ForWriting(hostPath, options.codePage)),
      db_(hostPath) {
  const auto fail = [&](const QString& what) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "%1: %2").arg(path_, what));
  };
  if (fields.empty())
    fail(QCoreApplication::translate("qdl::TableFiles", "a table needs at least one field"));
  if (fields.size() > 255)
    fail(QCoreApplication::translate("qdl::TableFiles",
                                     "a Paradox table holds at most 255 fields, not %1")
             .arg(fields.size()));
  std::set<QString> names;
  bool blobs = false;
  for (const Field& field : fields) {
    std::optional<NativeType> native = field.native;
    if (field.native.kind != TableKind::Paradox || field.native.type.isEmpty())
      native = ParadoxNativeFor(field.type, field.size);
    const ParadoxType* type =
        native ? FindParadoxTypeByLetter(native->type.isEmpty() ? QChar() : native->type.at(0))
               : nullptr;
    if (type == nullptr || native->type.size() != 1) {
      fail(QCoreApplication::translate(
               "qdl::TableFiles", "field %1: Paradox has no type for it (type code %2, size %3)")
               .arg(field.name)
               .arg(ToInt(field.type))
               .arg(field.size));
    }
    Column column;
    column.name = field.name;
    column.type = type;
    if (field.name.isEmpty())
      fail(QCoreApplication::translate("qdl::TableFiles", "a field has no name"));
    if (field.name.size() > MaxNameLength) {
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: Paradox field names have at most %2 characters")
               .arg(field.name)
               .arg(MaxNameLength));
    }
    if (!names.insert(field.name.toUpper()).second)
      fail(QCoreApplication::translate("qdl::TableFiles", "field %1 is named twice")
               .arg(field.name));
    if (!page_.Encode(field.name)) {
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: the name cannot be written in code page %2")
               .arg(field.name)
               .arg(page_.Number()));
    }
    if (type->code == ParadoxBcdCode) {
      column.sizeByte = native->decimals;
      column.bytes = ParadoxBcdBytes;
      if (column.sizeByte < 0 || column.sizeByte > 32)
        fail(
            QCoreApplication::translate("qdl::TableFiles", "field %1: BCD decimals must be 0 to 32")
                .arg(field.name));
    } else {
      column.sizeByte = native->length;
      column.bytes = native->length;
      if (column.bytes < type->minSize || column.bytes > type->maxSize) {
        fail(QCoreApplication::translate(
                 "qdl::TableFiles", "field %1: size %2 is not valid for Paradox type %3 (%4 to %5)")
                 .arg(field.name)
                 .arg(column.bytes)
                 .arg(QLatin1Char(type->letter))
                 .arg(type->minSize)
                 .arg(type->maxSize));
      }
    }
    column.offset = recordSize_;
    recordSize_ += column.bytes;
    blobs = blobs || type->blob;
    columns_.push_back(column);
  }
  // Blocks as large as the records to come need, so a table too large fails before writing.
  const std::optional<int> blockKb = ParadoxBlockKb(recordSize_, options_.records);
  if (!blockKb && ParadoxRecordCapacity(recordSize_) == 0)
    fail(QCoreApplication::translate("qdl::TableFiles",
                                     "a record of %1 bytes is longer than Paradox allows")
             .arg(recordSize_));
  if (!blockKb)
    throw TableError(TooLarge());
  blockSize_ = *blockKb * 1024;
  const QByteArray header = Header();
  headerSize_ = static_cast<int>(header.size());
  db_.Append(header);
  if (blobs)
    mb_ = std::make_unique<ParadoxBlobWriter>(CompanionPath(hostPath, QStringLiteral("mb")));
  block_.reserve(blockSize_);
}

ParadoxWriter::~ParadoxWriter() = default;

// Builds the whole header from the current counters. Its size depends on the columns alone, so it
// does not change as records are added.
QByteArray ParadoxWriter::Header() const {
  const int fieldCount = static_cast<int>(columns_.size());
  std::vector<QByteArray> names;
  int namesSize = 0;
  for (const Column& column : columns_) {
    names.push_back(*page_.Encode(column.name));
    namesSize += static_cast<int>(names.back().size()) + 1;
  }
  const int used = DataHeaderStart + fieldCount * 2 + 4 + fieldCount * 4 + TableNameSize +
                   namesSize + fieldCount * 2 + static_cast<int>(std::strlen(SortOrderId)) + 1;
  // Rounds up to a multiple of 2048. One field named ID uses 120 + 2 + 4 + 4 + 261 + 3 + 2 + 9 =
  // 405 bytes and gets a header of 2048; 2049 used bytes would get 4096.
  const int headerSize = (used + 0x7FF) / 0x800 * 0x800;
  QByteArray bytes(headerSize, '\0');
  char* h = bytes.data();
  const int blocks = blocksWritten_;
  StoreLe16(h + 0x00, static_cast<std::uint16_t>(recordSize_));
  StoreLe16(h + 0x02, static_cast<std::uint16_t>(headerSize));
  h[0x04] = 2;  // unkeyed data table
  h[0x05] = static_cast<char>(blockSize_ / 1024);
  StoreLe32(h + 0x06, static_cast<std::uint32_t>(records_));
  StoreLe16(h + 0x0A, static_cast<std::uint16_t>(blocks));
  StoreLe16(h + 0x0C, static_cast<std::uint16_t>(blocks));
  // A table without records has no block at all, and 0 tells the reader that there is no chain to
  // follow.
  StoreLe16(h + 0x0E, blocks > 0 ? 1 : 0);
  StoreLe16(h + 0x10, static_cast<std::uint16_t>(blocks));
  StoreLe16(h + 0x21, static_cast<std::uint16_t>(fieldCount));
  // ReadParadoxHeader takes a nonzero value here as encryption only below version 5. For this
  // version it tests 0x5C, which stays zero.
  StoreLe32(h + 0x25, 0xFF00FF00u);
  h[0x29] = static_cast<char>(SortOrder);
  h[0x2D] = 2;
  h[0x2E] = 1;
  StoreLe32(h + 0x30, DataHeaderStart + fieldCount * 2);  // where the table name pointer sits
  StoreLe32(h + 0x34, DataHeaderStart);
  h[0x39] = Version7;
  StoreLe16(h + 0x3A, static_cast<std::uint16_t>(blocks));
  h[0x3E] = 0x1F;
  h[0x3F] = 0x0F;
  // nextAutoInc_ is one past the highest '+' value, so the value stored is the last one used:
  // after 41 it is 42, and 41 is written.
  StoreLe32(h + 0x49, static_cast<std::uint32_t>(nextAutoInc_ > 0 ? nextAutoInc_ - 1 : 0));
  StoreLe16(h + 0x51, static_cast<std::uint16_t>(used));
  h[0x56] = 0x20;
  StoreLe16(h + 0x58, 0x010C);
  StoreLe16(h + 0x5A, 0x010C);
  const QDateTime modified = options_.modified.value_or(QDateTime::currentDateTime());
  StoreLe32(h + 0x60, static_cast<std::uint32_t>(modified.toSecsSinceEpoch()));
  StoreLe16(h + 0x64, static_cast<std::uint16_t>(fieldCount + 1));
  // This equals the distance from 0x58 to the field numbers. For one field named ID it is 32 + 6 +
  // 4 + 261 + 3 = 306, and the numbers start at 88 + 306 = 394.
  StoreLe16(h + 0x66,
            static_cast<std::uint16_t>(0x20 + fieldCount * 6 + 4 + TableNameSize + namesSize));
  StoreLe16(h + 0x6A, static_cast<std::uint16_t>(page_.Number()));
  h[0x6C] = 1;
  h[0x6D] = 1;
  // The same distance, taken to the sort order name behind the field numbers: 308 in that example,
  // which leads to byte 396.
  StoreLe16(h + 0x6E,
            static_cast<std::uint16_t>(0x18 + fieldCount * 8 + 4 + TableNameSize + namesSize + 8));

  // From here on the parts must follow in the order and sizes that ReadParadoxHeader walks
  // through, as it finds the names by position alone.
  int position = DataHeaderStart;
  for (const Column& column : columns_) {
    h[position++] = static_cast<char>(column.type->code);
    h[position++] = static_cast<char>(column.sizeByte);
  }
  position += 4 + fieldCount * 4;  // table and field name pointers: memory addresses, left 0
  // Cutting the name to 260 bytes keeps at least one zero of the 261-byte area as its terminator.
  const QByteArray tableName = QFileInfo(path_).fileName().toLatin1().left(TableNameSize - 1);
  std::memcpy(h + position, tableName.constData(), tableName.size());
  position += TableNameSize;
  for (const QByteArray& name : names) {
    std::memcpy(h + position, name.constData(), name.size());
    // The extra byte skips a zero already in the buffer, which ends the name.
    position += static_cast<int>(name.size()) + 1;
  }
  for (int i = 0; i < fieldCount; ++i) {
    StoreLe16(h + position, static_cast<std::uint16_t>(i + 1));
    position += 2;
  }
  std::memcpy(h + position, SortOrderId, std::strlen(SortOrderId));
  return bytes;
}

void ParadoxWriter::EncodeField(const Column& column, const Value& value, char* out) {
  const FieldValues values(path_, column.name);
  switch (column.type->letter) {
    case 'A': {
      const auto text = values.Text(value);
      if (!text || text->isEmpty())
        return;
      if (text->contains(QChar(0)))
        values.Fail(
            QCoreApplication::translate("qdl::TableFiles", "the text holds a NUL character"));
      const QByteArray bytes = values.Encode(*text, page_);
      if (bytes.size() > column.bytes) {
        values.Fail(
            QCoreApplication::translate("qdl::TableFiles",
                                        "the text of %1 characters is longer than the field (%2)")
                .arg(text->size())
                .arg(column.bytes));
      }
      std::memcpy(out, bytes.constData(), bytes.size());
      return;
    }
    case 'D': {
      const auto date = values.Date(value);
      if (!date)
        return;
      EncodeFlippedInt(out, 4, ParadoxDaysFromDate(*date));
      return;
    }
    case 'S':
    case 'I':
    case '+': {
      const auto number = values.Integer(value);
      if (!number)
        return;
      const std::int64_t limit = column.bytes == 2 ? std::numeric_limits<std::int16_t>::max()
                                                   : std::numeric_limits<std::int32_t>::max();
      // The lowest value of the width would be stored as all zeros, which means blank.
      if (*number > limit || *number < -limit) {
        values.Fail(QCoreApplication::translate("qdl::TableFiles", "%1 is out of range (%2 to %3)")
                        .arg(*number)
                        .arg(-limit)
                        .arg(limit));
      }
      if (column.type->letter == '+')
        nextAutoInc_ = std::max(nextAutoInc_, *number + 1);
      EncodeFlippedInt(out, column.bytes, *number);
      return;
    }
    case 'N':
    case '$': {
      const auto number = values.Number(value);
      if (!number)
        return;
      EncodeFlippedDouble(out, *number == 0 ? 0.0 : *number);
      return;
    }
    case 'L': {
      const auto logical = values.Logical(value);
      if (!logical)
        return;
      out[0] = static_cast<char>(*logical ? 0x81 : 0x80);
      return;
    }
    case 'T': {
      const auto time = values.Time(value);
      if (!time)
        return;
      EncodeFlippedInt(out, 4, time->msecsSinceStartOfDay());
      return;
    }
    case '@': {
      const auto stamp = values.Stamp(value);
      if (!stamp)
        return;
      EncodeFlippedDouble(out, ParadoxMsFromTimestamp(*stamp));
      return;
    }
    case '#': {
      const auto number = values.Number(value);
      if (!number)
        return;
      if (!EncodeBcd(out, *number, column.sizeByte)) {
        values.Fail(
            QCoreApplication::translate(
                "qdl::TableFiles", "%1 has more digits than a BCD field with %2 decimals holds")
                .arg(*number)
                .arg(column.sizeByte));
      }
      return;
    }
    case 'Y': {
      const auto bytes = values.Bytes(value);
      if (!bytes || bytes->isEmpty())
        return;
      if (bytes->size() > column.bytes) {
        values.Fail(QCoreApplication::translate("qdl::TableFiles",
                                                "%1 bytes are more than the field holds (%2)")
                        .arg(bytes->size())
                        .arg(column.bytes));
      }
      std::memcpy(out, bytes->constData(), bytes->size());
      return;
    }
    default:
      break;
  }
  // Memos and blobs: a leader in the record, the whole value in the .MB file.
  const char letter = column.type->letter;
  const auto memo = values.MemoData(value, page_, letter == 'M' || letter == 'F');
  if (!memo)
    return;
  QByteArray data = *memo;
  if (letter == 'G') {
    QByteArray prefix(8, '\0');
    StoreLe32(prefix.data(), 0x01000001u);
    StoreLe32(prefix.data() + 4, static_cast<std::uint32_t>(data.size()));
    data.prepend(prefix);
  }
  if (data.size() > MaxBlob)
    values.Fail(QCoreApplication::translate("qdl::TableFiles", "a blob of %1 bytes is too large")
                    .arg(data.size()));
  const int leader = column.bytes - 10;
  std::memcpy(out, data.constData(), std::min<qsizetype>(leader, data.size()));
  char* pointer = out + leader;
  if (data.size() <= leader) {
    StoreLe32(pointer, 0);
    StoreLe32(pointer + 4, static_cast<std::uint32_t>(data.size()));
    StoreLe16(pointer + 8, 0);
    return;
  }
  mb_->Store(data, pointer);
}

QString ParadoxWriter::TooLarge() const {
  return QStringLiteral(
             "%1: the table is larger than a Paradox table can be (at most %2 records "
             "of %3 bytes)")
      .arg(path_)
      .arg(ParadoxRecordCapacity(recordSize_))
      .arg(recordSize_);
}

void ParadoxWriter::WriteBlock(bool last) {
  if (recordsInBlock_ == 0)
    return;
  if (blocksWritten_ >= 65535)
    throw TableError(TooLarge());
  const int number = blocksWritten_ + 1;
  QByteArray block(blockSize_, '\0');
  StoreLe16(block.data(), static_cast<std::uint16_t>(last ? 0 : number + 1));
  StoreLe16(block.data() + 2, static_cast<std::uint16_t>(number - 1));
  StoreLe16(block.data() + 4, static_cast<std::uint16_t>((recordsInBlock_ - 1) * recordSize_));
  std::memcpy(block.data() + BlockHeaderSize, block_.constData(), block_.size());
  db_.Append(block);
  ++blocksWritten_;
  block_.clear();
  recordsInBlock_ = 0;
}

void ParadoxWriter::Append(const std::vector<Value>& record) {
  if (committed_)
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: the table is already finished")
            .arg(path_));
  if (record.size() != columns_.size()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: a record has %2 values for %3 fields")
            .arg(path_)
            .arg(record.size())
            .arg(columns_.size()));
  }
  QByteArray bytes(recordSize_, '\0');
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    EncodeField(columns_[i], record[i], bytes.data() + columns_[i].offset);
  }
  // A full block is written once the next record is known to follow, so the last block can be
  // marked as last.
  if ((recordsInBlock_ + 1) * recordSize_ + BlockHeaderSize > blockSize_)
    WriteBlock(false);
  block_.append(bytes);
  ++recordsInBlock_;
  ++records_;
}

void ParadoxWriter::Commit() {
  if (committed_)
    return;
  WriteBlock(true);
  const QByteArray header = Header();
  if (header.size() != headerSize_) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: the header changed size while writing")
            .arg(path_));
  }
  db_.Overwrite(0, header);
  db_.Flush();
  TableCommit commit(path_);
  if (mb_) {
    mb_->Finish();
    commit.Place(mb_->File());
  }
  commit.Place(db_);
  // The old table's primary index no longer fits the new records.
  commit.RemoveStale({QStringLiteral("px")});
  if (!mb_)
    commit.RemoveStale({QStringLiteral("mb")});
  commit.Run();
  committed_ = true;
}

}  // namespace qdl::db
