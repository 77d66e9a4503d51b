// Reading a Paradox table record by record along its chain of data blocks.
#include "database/paradox/ParadoxReader.h"

#include "database/DatabaseError.h"
#include "database/io/ByteSource.h"
#include "database/io/Endian.h"
#include "database/io/FlippedNumbers.h"
#include "database/paradox/ParadoxBcd.h"

#include <QCoreApplication>

namespace qdl::db {

namespace {
constexpr int BlockHeaderSize = 6;
constexpr int MaxWarnings = 20;
}  // namespace

// Members are initialised in the order the class declares them, so db_ must stay declared before
// header_, which is read from it here.
ParadoxReader::ParadoxReader(std::unique_ptr<ByteSource> db, std::unique_ptr<ByteSource> mb)
    : db_(std::move(db)), blobs_(std::move(mb)), header_(ReadParadoxHeader(*db_)) {
  for (const ParadoxFieldInfo& info : header_.fields) {
    fields_.push_back(MakeParadoxField(info.name, *info.type, info.sizeByte));
    // Fields without a cache get a null entry, so that texts_ can be indexed by the same field
    // number as header_.fields.
    const bool shortText = info.type->letter == 'A' && info.recordBytes <= DecodeCache::MaxBytes;
    texts_.push_back(shortText ? std::make_unique<DecodeCache>() : nullptr);
  }
  // The division rounds up, so a cut-off last block still counts. With a 2048-byte header,
  // 2048-byte blocks and a file of 7000 bytes it gives 6999 / 2048 = 3 blocks. One more entry is
  // added because block numbers start at 1 and entry 0 is unused.
  const qint64 blocks =
      (db_->Size() - header_.headerSize + header_.blockSize - 1) / header_.blockSize;
  visited_.assign(static_cast<std::size_t>(std::max<qint64>(blocks, 0)) + 1, false);
}

ParadoxReader::~ParadoxReader() = default;

void ParadoxReader::FailBlock(int number, const QString& what) const {
  const qint64 offset = header_.headerSize + static_cast<qint64>(number - 1) * header_.blockSize;
  db_->Fail(QCoreApplication::translate("qdl::TableFiles", "data block %1 at byte %2: %3")
                .arg(number)
                .arg(offset)
                .arg(what));
}

// Reads block `number` of the chain; false when it holds no records (an empty block).
bool ParadoxReader::LoadBlock(int number) {
  if (number < 1 || static_cast<std::size_t>(number) >= visited_.size()) {
    db_->Fail(QCoreApplication::translate(
                  "qdl::TableFiles",
                  "the block chain leads to block %1, past the end of the file (%2 "
                  "blocks)")
                  .arg(number)
                  .arg(visited_.size() - 1));
  }
  if (visited_[number]) {
    db_->Fail(
        QCoreApplication::translate("qdl::TableFiles", "the block chain loops back to block %1")
            .arg(number));
  }
  visited_[number] = true;
  const qint64 offset = header_.headerSize + static_cast<qint64>(number - 1) * header_.blockSize;
  char head[BlockHeaderSize];
  db_->ReadExactAs(offset, head, BlockHeaderSize, [&] {
    return QCoreApplication::translate("qdl::TableFiles", "the header of data block %1")
        .arg(number);
  });
  nextBlock_ = LoadLe16(head);
  const int addDataSize = static_cast<std::int16_t>(LoadLe16(head + 4));
  blockNumber_ = number;
  recordIndex_ = -1;
  if (addDataSize < 0) {
    recordsInBlock_ = 0;
    return false;
  }
  recordsInBlock_ = addDataSize / header_.recordSize + 1;
  const qint64 bytes = static_cast<qint64>(recordsInBlock_) * header_.recordSize;
  if (BlockHeaderSize + bytes > header_.blockSize) {
    FailBlock(number, QCoreApplication::translate(
                          "qdl::TableFiles",
                          "it claims %1 records of %2 bytes, more than a block of %3 "
                          "bytes holds")
                          .arg(recordsInBlock_)
                          .arg(header_.recordSize)
                          .arg(header_.blockSize));
  }
  block_.resize(bytes);
  db_->ReadExactAs(offset + BlockHeaderSize, block_.data(), bytes, [&] {
    return QCoreApplication::translate("qdl::TableFiles", "the records of data block %1")
        .arg(number);
  });
  return true;
}

// A chain that ends before the announced records would lose rows without a word.
void ParadoxReader::CheckChainEnd() const {
  if (recordNumber_ < header_.recordCount) {
    db_->Fail(
        QCoreApplication::translate("qdl::TableFiles",
                                    "the header announces %1 records, but its chain of data blocks "
                                    "ends after %2")
            .arg(header_.recordCount)
            .arg(recordNumber_));
  }
}

bool ParadoxReader::Next() {
  if (!started_) {
    started_ = true;
    if (header_.firstBlock == 0) {
      CheckChainEnd();
      return false;
    }
    LoadBlock(header_.firstBlock);
  } else if (blockNumber_ == 0) {
    return false;
  }
  // This is a loop because the block just loaded may be empty, in which case the chain is followed
  // further.
  while (recordIndex_ + 1 >= recordsInBlock_) {
    if (nextBlock_ == 0) {
      // Block number 0 records that the end was reached: later calls to Next return false at once
      // and Get gives blank values.
      blockNumber_ = 0;
      recordsInBlock_ = 0;
      CheckChainEnd();
      return false;
    }
    LoadBlock(nextBlock_);
  }
  ++recordIndex_;
  ++recordNumber_;
  return true;
}

Value ParadoxReader::Get(int field) {
  if (field < 0 || field >= static_cast<int>(header_.fields.size()) || recordIndex_ < 0 ||
      blockNumber_ == 0) {
    return {};
  }
  const ParadoxFieldInfo& info = header_.fields[field];
  const char* p =
      block_.constData() + static_cast<qint64>(recordIndex_) * header_.recordSize + info.offset;
  const auto invalid = [&](const QString& what) {
    if (warnings_.size() < MaxWarnings) {
      warnings_.append(QCoreApplication::translate("qdl::TableFiles",
                                                   "%1: record %2, field %3: %4; read as blank")
                           .arg(db_->Name())
                           .arg(recordNumber_)
                           .arg(info.name, what));
    }
    return Value{};
  };
  switch (info.type->letter) {
    case 'A': {
      int length = 0;
      while (length < info.recordBytes && p[length] != 0)
        ++length;
      if (length == 0)
        return {};
      if (texts_[field])
        return texts_[field]->Decode(*header_.codePage, p, length);
      return header_.codePage->Decode(p, length);
    }
    case 'D': {
      const auto days = DecodeFlippedInt(p, 4);
      if (!days)
        return {};
      const QDate date = DateFromParadoxDays(*days);
      if (!date.isValid())
        return invalid(
            QCoreApplication::translate("qdl::TableFiles", "day %1 is no date").arg(*days));
      return date;
    }
    case 'S':
    case 'I':
    case '+': {
      const auto number = DecodeFlippedInt(p, info.recordBytes);
      if (!number)
        return {};
      return *number;
    }
    case '$':
    case 'N': {
      const auto number = DecodeFlippedDouble(p);
      if (!number)
        return {};
      return *number;
    }
    case 'L': {
      const auto byte = static_cast<unsigned char>(p[0]);
      if (byte == 0)
        return {};
      if (byte == 0x80)
        return false;
      if (byte == 0x81)
        return true;
      return invalid(QCoreApplication::translate("qdl::TableFiles", "0x%1 is no logical value")
                         .arg(byte, 2, 16, QLatin1Char('0')));
    }
    case 'T': {
      const auto ms = DecodeFlippedInt(p, 4);
      if (!ms)
        return {};
      if (*ms < 0 || *ms >= MsPerDay)
        return invalid(
            QCoreApplication::translate("qdl::TableFiles", "%1 ms is no time of day").arg(*ms));
      return QTime::fromMSecsSinceStartOfDay(static_cast<int>(*ms));
    }
    case '@': {
      const auto ms = DecodeFlippedDouble(p);
      if (!ms)
        return {};
      const auto stamp = TimestampFromParadoxMs(*ms);
      if (!stamp)
        return invalid(
            QCoreApplication::translate("qdl::TableFiles", "%1 ms is no timestamp").arg(*ms));
      return *stamp;
    }
    case '#': {
      bool bad = false;
      const auto number = DecodeBcd(p, &bad);
      if (bad)
        return invalid(
            QCoreApplication::translate("qdl::TableFiles", "the BCD digits are not valid"));
      if (!number)
        return {};
      return *number;
    }
    case 'Y': {
      bool blank = true;
      for (int i = 0; i < info.recordBytes && blank; ++i)
        blank = p[i] == 0;
      if (blank)
        return {};
      return QByteArray(p, info.recordBytes);
    }
    case 'M':
    case 'F': {
      std::optional<QByteArray> bytes;
      try {
        bytes = blobs_.Read(p, info.recordBytes, false);
      } catch (const TableError& error) {
        return invalid(error.Message());
      }
      if (!bytes)
        return {};
      // Memo text may carry a trailing NUL.
      qsizetype length = bytes->size();
      while (length > 0 && bytes->at(length - 1) == 0)
        --length;
      return header_.codePage->Decode(bytes->constData(), length);
    }
    case 'B':
    case 'O':
    case 'G': {
      std::optional<QByteArray> bytes;
      try {
        bytes = blobs_.Read(p, info.recordBytes, info.type->letter == 'G');
      } catch (const TableError& error) {
        return invalid(error.Message());
      }
      if (!bytes)
        return {};
      return *bytes;
    }
    default:
      return {};
  }
}

QStringList ParadoxReader::Warnings() const {
  QStringList all;
  if (blobs_.MissingFile()) {
    all.append(QCoreApplication::translate(
                   "qdl::TableFiles",
                   "%1: the memo file (.MB) is missing; memos and blobs kept in it read "
                   "as blank")
                   .arg(db_->Name()));
  }
  all += warnings_;
  return all;
}

}  // namespace qdl::db
