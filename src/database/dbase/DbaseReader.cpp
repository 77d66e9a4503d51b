// Reading a dBase or FoxPro table record by record, memos included.
#include "database/dbase/DbaseReader.h"

#include "database/DatabaseError.h"
#include "database/io/ByteSource.h"
#include "database/io/DayNumbers.h"
#include "database/io/Endian.h"
#include "database/io/FlippedNumbers.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstring>

namespace qdl::db {

namespace {

// Walks the records of a table and hands out their fields, either as typed values or directly as
// CSV text. The constructor reads the header and builds one Plan per visible field, so the work on
// each record switches on a ready Decoding instead of a type letter. Next and Seek point record_
// into chunk_; Get, AppendCsvText and PutCsvRecord read from there and need one of the two to have
// succeeded first. The CSV methods handle only plain cases and decline the rest, which must then
// go through Get, where unreadable values become blanks with a warning.
constexpr qint64 ChunkBytes = 256 * 1024;
// The limit applies to warnings_ as a whole, so a shortfall of records reported by the constructor
// uses up one of the 20.
constexpr int MaxWarnings = 20;

MemoLayout LayoutFor(const DbaseHeader& header) {
  if (header.flavor == DbaseFlavor::VisualFoxPro || header.flavor == DbaseFlavor::FoxPro) {
    return MemoLayout::Fpt;
  }
  // Version 0x83 means plain text memos. Other dBase versions are opened as DbtIV, whose reading
  // falls back to plain text when a memo lacks the marker.
  return header.version == 0x83 ? MemoLayout::DbtIII : MemoLayout::DbtIV;
}

// The field's bytes without trailing blanks and NULs; leading blanks stay for text.
std::string_view Trimmed(const char* p, int length) {
  int end = length;
  while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == 0))
    --end;
  return std::string_view(p, end);
}

inline std::string_view TrimmedBoth(const char* p, int length) {
  std::string_view text = Trimmed(p, length);
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  return text;
}

bool AllBytes(const char* p, int length, char byte) {
  for (int i = 0; i < length; ++i) {
    if (p[i] != byte)
      return false;
  }
  return true;
}

QString Printable(std::string_view text) {
  return QString::fromLatin1(text.data(), text.size());
}

// Plain decimal text ("-123.45") as a double, exact in the way a full parse is: the digits make
// an integer below 2^53 and one division by an exact power of ten rounds correctly. Nothing for
// any other form, which the full parse then reads.
std::optional<double> ParseSimpleDecimal(std::string_view text) {
  static constexpr double Powers[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative)
    ++i;
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Long text can wrap this unsigned number, but the limit on count below then discards it.
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      ++count;
      if (decimals >= 0)
        ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return std::nullopt;
    }
  }
  // With 15 digits the integer stays below 10^15, under 2^53, and decimals stays within Powers.
  // For -123.45 the digits are 12345 with 2 decimals, so 12345 / 100 gives 123.45 before the sign.
  if (count == 0 || count > 15)
    return std::nullopt;
  const double value = static_cast<double>(digits) / Powers[decimals < 0 ? 0 : decimals];
  return negative ? -value : value;
}

}  // namespace

// The header is read through dbf_, so dbf_ has to be declared before header_ in the class. The
// memo file is opened near the end, once the header tells its layout.
DbaseReader::DbaseReader(std::unique_ptr<ByteSource> dbf, std::unique_ptr<ByteSource> memo,
                         std::optional<CodePage> sidecarPage, std::optional<CodePage> unmarkedPage)
    : dbf_(std::move(dbf)), header_(ReadDbaseHeader(*dbf_, sidecarPage, unmarkedPage)) {
  const bool fox =
      header_.flavor == DbaseFlavor::VisualFoxPro || header_.flavor == DbaseFlavor::FoxPro;
  const bool visualFox = header_.flavor == DbaseFlavor::VisualFoxPro;
  for (const DbaseFieldInfo& info : header_.fields) {
    // Leaving out _NullFlags keeps plans_ and fields_ in step with each other, but an index into
    // them may differ from one into header_.fields.
    if (info.hidden)
      continue;
    fields_.push_back(
        MakeDbaseField(info.name, info.letter, info.length, info.decimals, header_.flavor));
    Decoding decoding = Decoding::Raw;
    switch (info.letter) {
      case 'C':
        decoding = Decoding::Text;
        break;
      case 'V':
        decoding = Decoding::VarText;
        break;
      case 'Q':
        decoding = Decoding::VarBytes;
        break;
      case 'N':
      case 'F':
        // The plan follows the type MakeDbaseField chose, so that the values Get returns agree
        // with the announced column.
        decoding =
            fields_.back().type == TypeCode::Float ? Decoding::Decimal : Decoding::WholeNumber;
        break;
      case 'D':
        decoding = Decoding::Date;
        break;
      case 'L':
        decoding = Decoding::Logical;
        break;
      case 'T':
        decoding = Decoding::FoxDateTime;
        break;
      case '@':
        decoding = Decoding::Dbase7Timestamp;
        break;
      case 'Y':
        decoding = Decoding::FoxCurrency;
        break;
      case 'I':
      case '+':
        decoding = fox ? Decoding::FoxInteger : Decoding::Dbase7Integer;
        break;
      // Visual FoxPro has no O type; the files that carry one anyway (written by Java tools)
      // only flip the sign bit of negative values instead of inverting every bit.
      case 'O':
        decoding = visualFox ? Decoding::FoxSignDouble : Decoding::Dbase7Double;
        break;
      case 'B':
        // B holds a double in Visual FoxPro but names a memo block elsewhere.
        decoding = visualFox ? Decoding::FoxDouble : Decoding::MemoBytes;
        break;
      case 'G':
      case 'P':
        decoding = Decoding::MemoBytes;
        break;
      case 'M':
        decoding = Decoding::MemoText;
        break;
      default:
        break;
    }
    std::unique_ptr<DecodeCache> texts;
    // Each such field has its own cache. A wider field gets none, since its longer texts would
    // bypass the cache anyway.
    if (decoding == Decoding::Text && info.length <= DecodeCache::MaxBytes)
      texts = std::make_unique<DecodeCache>();
    // The plan keeps a pointer into header_.fields, so that vector must not grow or be replaced
    // while plans_ is in use.
    plans_.push_back({&info, decoding, std::move(texts)});
  }
  char printable[0x7F - 0x20];
  for (int i = 0; i < static_cast<int>(sizeof printable); ++i)
    printable[i] = static_cast<char>(0x20 + i);
  // Decodes the 95 characters from 0x20 to 0x7E once to learn whether the page leaves them alone.
  // Only then may the CSV methods copy text bytes without decoding.
  asciiAsIs_ = header_.codePage->Decode(printable, sizeof printable) ==
               QLatin1StringView(printable, sizeof printable);
  // Room for every field at its widest: a text quoted with every byte doubled, a number's
  // text of at most 24 bytes, and the commas between them.
  std::size_t bound = 0;
  for (const Plan& plan : plans_) {
    const int length = plan.info->length;
    const bool shortcut =
        (plan.decoding == Decoding::Text && asciiAsIs_) || plan.decoding == Decoding::WholeNumber ||
        plan.decoding == Decoding::Decimal || plan.decoding == Decoding::Date ||
        plan.decoding == Decoding::Logical ||
        ((plan.decoding == Decoding::MemoText || plan.decoding == Decoding::MemoBytes) &&
         length > 0);
    // One field without a shortcut sets the bound to 0, which turns PutCsvRecord off for the whole
    // table.
    if (!shortcut || length <= 0) {
      bound = 0;
      break;
    }
    // A 10-byte text reserves 45 bytes and needs at most 23: 20 for doubled quotes, 2 around them
    // and the comma.
    bound += 2 * static_cast<std::size_t>(length) + 24 + 1;
  }
  csvRecordBound_ = bound;
  if (memo) {
    memo_ = std::make_unique<DbaseMemoFile>(std::move(memo), LayoutFor(header_));
  } else {
    memoMissing_ = header_.usesMemo;
  }
  // The division drops a partial last record: with a 200-byte header and 100-byte records, a
  // 1050-byte file holds 8.
  const qint64 available = (dbf_->Size() - header_.headerLength) / header_.recordLength;
  // The smaller count wins, so bytes behind the announced records are not read as records.
  records_ = std::min<std::int64_t>(header_.recordCount, available);
  if (available < header_.recordCount) {
    warnings_.append(
        QCoreApplication::translate("qdl::TableFiles",
                                    "%1: the header announces %2 records, the file holds %3 whole "
                                    "records; the missing ones are left out")
            .arg(dbf_->Name())
            .arg(header_.recordCount)
            .arg(available));
  }
}

DbaseReader::~DbaseReader() = default;

// Moves to the next record that is not deleted, loading a chunk when the current one is used up.
// At the end current_ is parked at records_ and record_ is null, so further calls keep returning
// false and Get gives blanks.
bool DbaseReader::Next() {
  for (;;) {
    if (current_ + 1 >= records_) {
      current_ = records_;
      record_ = nullptr;
      return false;
    }
    ++current_;
    if (current_ >= chunkFirst_ + chunkCount_) {
      // Chunks hold whole records only: 100-byte records give 262144 / 100 = 2621 per read.
      const std::int64_t perChunk = std::max<std::int64_t>(1, ChunkBytes / header_.recordLength);
      chunkFirst_ = current_;
      chunkCount_ = std::min(perChunk, records_ - current_);
      chunk_.resize(chunkCount_ * header_.recordLength);
      dbf_->ReadExact(
          header_.headerLength + chunkFirst_ * header_.recordLength, chunk_.data(), chunk_.size(),
          QCoreApplication::translate("qdl::TableFiles", "record %1").arg(current_ + 1));
    }
    record_ = chunk_.constData() + (current_ - chunkFirst_) * header_.recordLength;
    if (record_[0] == '*')
      continue;  // deleted
    return true;
  }
}

// The place is the physical index from 0, deleted records included, which is what Seek takes.
std::optional<std::int64_t> DbaseReader::RecordPlace() const {
  return current_;
}

// Gives false for a place out of range, a failed read or a deleted record. In the last case
// record_ already points at the deleted record, so the result has to be tested before fields are
// read.
bool DbaseReader::Seek(std::int64_t place) {
  if (place < 0 || place >= records_)
    return false;
  // One record read on its own: a result in another order jumps about the file.
  if (place < chunkFirst_ || place >= chunkFirst_ + chunkCount_) {
    // The chunk shrinks to this one record, so a following Next loads a fresh chunk that starts at
    // place + 1.
    chunkFirst_ = place;
    chunkCount_ = 1;
    chunk_.resize(header_.recordLength);
    if (dbf_->ReadApart(header_.headerLength + place * header_.recordLength, chunk_.data(),
                        chunk_.size()) != chunk_.size()) {
      chunkCount_ = 0;
      return false;
    }
  }
  current_ = place;
  record_ = chunk_.constData() + (place - chunkFirst_) * header_.recordLength;
  return record_[0] != '*';
}

// Bit 10 is bit 2 of the second byte, counted from the lowest. A negative bit, the mark of a field
// that has none, reads as not set.
bool DbaseReader::NullFlag(int bit) const {
  if (bit < 0 || header_.nullFlagsField < 0)
    return false;
  const DbaseFieldInfo& flags = header_.fields[header_.nullFlagsField];
  const auto byte = static_cast<unsigned char>(record_[flags.offset + bit / 8]);
  return (byte >> (bit % 8)) & 1;
}

// Gives a blank for a value that cannot be read, so one damaged field does not stop the table.
// Warnings beyond the limit are dropped.
Value DbaseReader::Invalid(const DbaseFieldInfo& info, const QString& what) {
  if (warnings_.size() < MaxWarnings) {
    // Name and reason go in through one arg call, so a percent sign in the name cannot be taken
    // for the next place mark.
    warnings_.append(
        QCoreApplication::translate("qdl::TableFiles", "%1: record %2, field %3: %4; read as blank")
            .arg(dbf_->Name())
            .arg(current_ + 1)
            .arg(info.name, what));
  }
  return {};
}

// Finds the block number in the field and reads the memo; no block number, no memo file and a
// damaged memo all give nothing. A 4-byte field holds the number in binary, other widths hold it
// as digits, so eight blanks and 12 mean block 12.
std::optional<QByteArray> DbaseReader::Memo(const DbaseFieldInfo& info, const char* p) {
  std::uint32_t block = 0;
  if (info.length == 4) {
    block = LoadLe32(p);
  } else {
    // Block numbers are right aligned: a blank last byte means no memo.
    if (p[info.length - 1] == ' ' || p[info.length - 1] == 0)
      return std::nullopt;
    const std::string_view digits = TrimmedBoth(p, info.length);
    if (digits.empty())
      return std::nullopt;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), block);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
      Invalid(info, QCoreApplication::translate("qdl::TableFiles", "'%1' is no memo block number")
                        .arg(Printable(digits)));
      return std::nullopt;
    }
  }
  if (block == 0)
    return std::nullopt;
  // There is no warning per record here: Warnings reports the missing file once.
  if (!memo_) {
    return std::nullopt;
  }
  // One damaged memo blanks its field, as a missing memo file blanks them all.
  try {
    return memo_->Read(block);
  } catch (const TableError& error) {
    Invalid(info, error.Message());
    return std::nullopt;
  }
}

// Decodes one field of the current record; the index counts visible fields only. A default Value
// stands for a blank, whether the field is NULL, empty or unreadable.
Value DbaseReader::Get(int field) {
  if (record_ == nullptr || field < 0 || field >= static_cast<int>(plans_.size()))
    return {};
  const Plan& plan = plans_[field];
  const DbaseFieldInfo& info = *plan.info;
  const char* p = record_ + info.offset;
  if (info.nullBit >= 0 && NullFlag(info.nullBit))
    return {};
  switch (plan.decoding) {
    case Decoding::Text: {
      int end = info.length;
      while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == 0))
        --end;
      if (end == 0)
        return {};
      if (plan.texts)
        return plan.texts->Decode(*header_.codePage, p, end);
      return header_.codePage->Decode(p, end);
    }
    case Decoding::VarText:
    case Decoding::VarBytes: {
      int length = info.length;
      // A set length bit means that the last byte of the field holds the count: in a 10-byte field
      // ending in the byte 3, three bytes are data. The min keeps a damaged count inside the
      // field. Without the bit the full width is data.
      if (NullFlag(info.lengthBit))
        length = std::min<int>(static_cast<unsigned char>(p[info.length - 1]), info.length);
      // Bytes are not trimmed as text is, since a trailing blank or NUL may be data.
      if (plan.decoding == Decoding::VarBytes)
        return length == 0 ? Value{} : Value{QByteArray(p, length)};
      const std::string_view text = Trimmed(p, length);
      if (text.empty())
        return {};
      return header_.codePage->Decode(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Decoding::WholeNumber:
    case Decoding::Decimal: {
      std::string_view text = TrimmedBoth(p, info.length);
      // Asterisks stand for a number that did not fit its field.
      if (text.empty() || text.front() == '*')
        return {};
      // std::from_chars accepts a minus sign but no plus sign.
      if (text.front() == '+')
        text.remove_prefix(1);
      // The direct parse serves the usual case. Text such as 12.0 stops at the point and goes on
      // to the parse as a double, where it is still accepted as 12.
      if (plan.decoding == Decoding::WholeNumber) {
        std::int64_t number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec == std::errc() && result.ptr == text.data() + text.size())
          return number;
      } else if (const auto simple = ParseSimpleDecimal(text)) {
        // A field such as -0.00 would otherwise come out as negative zero.
        return *simple == 0 ? 0.0 : *simple;
      }
      char buffer[64];
      const std::size_t size = std::min(text.size(), sizeof buffer);
      std::memcpy(buffer, text.data(), size);
      for (std::size_t i = 0; i < size; ++i) {
        // A decimal comma is read as a point: 1,5 gives 1.5.
        if (buffer[i] == ',')
          buffer[i] = '.';
      }
      double number = 0;
      const auto result = std::from_chars(buffer, buffer + size, number);
      // std::from_chars also accepts words such as inf and nan, so the result must be tested for
      // being finite.
      if (result.ec != std::errc() || result.ptr != buffer + size || !std::isfinite(number)) {
        return Invalid(info, QCoreApplication::translate("qdl::TableFiles", "'%1' is no number")
                                 .arg(Printable(text)));
      }
      if (plan.decoding == Decoding::WholeNumber) {
        // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow.
        if (number == std::floor(number) && std::fabs(number) < 9.0e18) {
          return static_cast<std::int64_t>(number);
        }
        return Invalid(info,
                       QCoreApplication::translate("qdl::TableFiles", "'%1' is no whole number")
                           .arg(Printable(text)));
      }
      return number == 0 ? 0.0 : number;
    }
    case Decoding::Date: {
      const std::string_view text = TrimmedBoth(p, info.length);
      if (text.empty() || AllBytes(text.data(), static_cast<int>(text.size()), '0'))
        return {};
      bool digits = text.size() == 8;
      int number = 0;
      for (std::size_t i = 0; digits && i < 8; ++i) {
        digits = text[i] >= '0' && text[i] <= '9';
        number = number * 10 + (text[i] - '0');
      }
      // The number 20240131 splits into 2024, 1 and 31.
      const std::optional<std::int64_t> julianDay =
          digits ? JulianDayOf(number / 10000, number / 100 % 100, number % 100) : std::nullopt;
      const QDate date = julianDay ? QDate::fromJulianDay(*julianDay) : QDate();
      if (!date.isValid())
        return Invalid(
            info,
            QCoreApplication::translate("qdl::TableFiles", "'%1' is no date").arg(Printable(text)));
      return date;
    }
    case Decoding::Logical:
      switch (p[0]) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
          return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
          return false;
        // A question mark or a blank is an unknown value, and so is any other byte.
        default:
          return {};
      }
    case Decoding::FoxDateTime: {
      if (info.length < 8 || AllBytes(p, 8, ' ') || AllBytes(p, 8, 0))
        return {};
      // The field holds two little endian 32-bit numbers: the Julian day, then the milliseconds
      // since midnight.
      const std::int64_t day = LoadLe32(p);
      const std::int64_t ms = LoadLe32(p + 4);
      const QDate date = QDate::fromJulianDay(day);
      if (!date.isValid() || ms >= MsPerDay || day <= 0) {
        return Invalid(info, QCoreApplication::translate("qdl::TableFiles",
                                                         "day %1, %2 ms is no date and time")
                                 .arg(day)
                                 .arg(ms));
      }
      // FoxPro keeps datetimes to the second; the milliseconds stored carry the rounding of its
      // double arithmetic (13:35:39 is often stored as 13:35:38.999).
      const std::int64_t second = (ms + 500) / 1000;
      // Rounding can reach midnight: 23:59:59.500 and later become 00:00 of the next day.
      if (second >= MsPerDay / 1000)
        return Timestamp{date.addDays(1), QTime(0, 0)};
      return Timestamp{date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(second * 1000))};
    }
    case Decoding::Dbase7Timestamp: {
      if (info.length < 8)
        return {};
      const auto ms = DecodeFlippedDouble(p);
      if (!ms)
        return {};
      const auto stamp = TimestampFromParadoxMs(*ms);
      // A number that decodes but gives no timestamp is reported; one that does not decode at all
      // is just blank.
      if (!stamp)
        return Invalid(
            info, QCoreApplication::translate("qdl::TableFiles", "%1 ms is no timestamp").arg(*ms));
      return *stamp;
    }
    case Decoding::FoxCurrency: {
      if (info.length < 8)
        return {};
      // Currency is a signed 64-bit count of ten-thousandths: 123456 gives 12.3456.
      return static_cast<double>(static_cast<std::int64_t>(LoadLe64(p))) / 10000.0;
    }
    case Decoding::FoxInteger:
      if (info.length < 4)
        return {};
      // The cast to signed 32 bits comes first, so 0xFFFFFFFF gives -1 and not 4294967295.
      return static_cast<std::int64_t>(static_cast<std::int32_t>(LoadLe32(p)));
    case Decoding::Dbase7Integer: {
      if (info.length < 4)
        return {};
      const auto number = DecodeFlippedInt(p, 4);
      if (!number)
        return {};
      return *number;
    }
    case Decoding::Dbase7Double: {
      if (info.length < 8)
        return {};
      const auto number = DecodeFlippedDouble(p);
      if (!number)
        return {};
      return *number;
    }
    case Decoding::FoxSignDouble:
      // Eight zero bytes are a blank field; flipping their sign bit would give -0.0.
      if (info.length < 8 || AllBytes(p, 8, 0))
        return {};
      return DoubleFromBits(LoadBe64(p) ^ (std::uint64_t{1} << 63));
    case Decoding::FoxDouble:
      if (info.length < 8)
        return {};
      return DoubleFromBits(LoadLe64(p));
    case Decoding::MemoText: {
      auto bytes = Memo(info, p);
      if (!bytes)
        return {};
      return header_.codePage->Decode(*bytes);
    }
    case Decoding::MemoBytes: {
      auto bytes = Memo(info, p);
      if (!bytes)
        return {};
      return *bytes;
    }
    case Decoding::Raw:
      break;
  }
  // Letters without a decoding of their own come out as raw bytes at full width, unless the field
  // is all blanks or all NULs.
  if (AllBytes(p, info.length, ' ') || AllBytes(p, info.length, 0))
    return {};
  return QByteArray(p, info.length);
}

namespace {

// The text a whole number written in a field has in the CSV: an optional sign and up to 18
// digits, without leading zeros, written to out (room for 20 bytes). The length, or -1 for any
// other form.
int PutWholeNumber(std::string_view text, char* out) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Any 18 digits fit a signed 64-bit integer, so Get would read the same number; longer text is
  // left to it. Text like 12.0 fails the digit test below and goes there too.
  if (text.empty() || text.size() > 18)
    return -1;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return -1;
  }
  // One digit is kept, so 000 becomes 0 and +007 becomes 7.
  while (text.size() > 1 && text.front() == '0')
    text.remove_prefix(1);
  int length = 0;
  // The text -0 is written as 0, as the integer Get reads has no negative zero.
  if (negative && text != "0")
    out[length++] = '-';
  // Numbers are a few bytes, where a loop beats a call to memcpy.
  for (const char c : text)
    out[length++] = c;
  return length;
}

// The same for a decimal number: below 10^9 with up to 9 decimals and 15 digits in all, which
// the double it reads as writes back digit for digit, trailing zeros dropped (room for 24 bytes).
int PutDecimal(std::string_view text, char* out) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // One pass finds the point and checks the digits.
  std::size_t point = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9')
      continue;
    // While point equals text.size() no point has been seen; a second one ends the attempt, as
    // does a comma.
    if (c != '.' || point != text.size())
      return -1;
    point = i;
  }
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == text.size() ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty())
    return -1;
  // Zeros at both ends carry no value: 0012.500 becomes 12.5, and only the digits left count
  // toward the limits.
  while (!whole.empty() && whole.front() == '0')
    whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.remove_suffix(1);
  if (whole.size() > 9 || fraction.size() > 9 || whole.size() + fraction.size() > 15)
    return -1;
  // Both 0.00 and -0.0 end up here, so zero is written without a sign.
  if (whole.empty() && fraction.empty()) {
    out[0] = '0';
    return 1;
  }
  int length = 0;
  if (negative)
    out[length++] = '-';
  if (whole.empty())
    out[length++] = '0';
  for (const char c : whole)
    out[length++] = c;
  if (!fraction.empty()) {
    out[length++] = '.';
    for (const char c : fraction)
      out[length++] = c;
  }
  return length;
}

// A number field's CSV text into out (room for 24 bytes): 0 for a blank or overflowed field,
// -1 when the value must be read.
int PutNumberField(const char* p, int fieldLength, bool whole, char* out) {
  std::string_view text = TrimmedBoth(p, fieldLength);
  if (text.empty() || text.front() == '*')
    return 0;
  return whole ? PutWholeNumber(text, out) : PutDecimal(text, out);
}

// A date field's CSV text, YYYY-MM-DD, into out (room for 10 bytes): 0 for a blank date, -1
// when the value must be read.
int PutDateField(const char* p, int fieldLength, char* out) {
  const std::string_view text = TrimmedBoth(p, fieldLength);
  if (text.empty() || AllBytes(text.data(), static_cast<int>(text.size()), '0'))
    return 0;
  // Years with a leading zero are left to the general path.
  if (text.size() != 8 || text[0] == '0')
    return -1;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return -1;
    number = number * 10 + (c - '0');
  }
  // A date JulianDayOf rejects goes to Get, which adds the warning; nothing has been written to
  // out by then.
  if (!JulianDayOf(number / 10000, number / 100 % 100, number % 100))
    return -1;
  std::memcpy(out, text.data(), 4);
  out[4] = '-';
  std::memcpy(out + 5, text.data() + 4, 2);
  out[7] = '-';
  std::memcpy(out + 8, text.data() + 6, 2);
  return 10;
}

// A logical field's CSV text into out (room for 5 bytes); 0 for an unknown value.
int PutLogicalField(char c, char* out) {
  switch (c) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
      std::memcpy(out, "TRUE", 4);
      return 4;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      std::memcpy(out, "FALSE", 5);
      return 5;
    default:
      return 0;
  }
}

}  // namespace

// Appends the field's text without building a Value. True with nothing appended is a blank field;
// false leaves utf8 untouched and tells the caller to use Get. Quoting for CSV is not done here,
// unlike in PutCsvRecord.
bool DbaseReader::AppendCsvText(int field, std::string& utf8) {
  if (record_ == nullptr || field < 0 || field >= static_cast<int>(plans_.size()))
    return false;
  const Plan& plan = plans_[field];
  const DbaseFieldInfo& info = *plan.info;
  const char* p = record_ + info.offset;
  if (info.nullBit >= 0 && NullFlag(info.nullBit))
    return true;
  char buffer[32];
  int length = -1;
  switch (plan.decoding) {
    case Decoding::Text: {
      if (!asciiAsIs_)
        return false;
      const std::string_view text = Trimmed(p, info.length);
      for (const char c : text) {
        // Bytes from 0x80 up are refused whether char is signed or not: as negative numbers they
        // fail the first test, as positive ones the second.
        if (c < 0x20 || c > 0x7E)
          return false;
      }
      utf8.append(text);
      return true;
    }
    case Decoding::WholeNumber:
    case Decoding::Decimal:
      length = PutNumberField(p, info.length, plan.decoding == Decoding::WholeNumber, buffer);
      break;
    case Decoding::Date:
      length = PutDateField(p, info.length, buffer);
      break;
    case Decoding::Logical:
      length = PutLogicalField(p[0], buffer);
      break;
    default:
      return false;
  }
  if (length < 0)
    return false;
  utf8.append(buffer, static_cast<std::size_t>(length));
  return true;
}

// Writes the whole current record without a line end. The buffer needs csvRecordBound_ bytes,
// since nothing below checks the space. When nothing is returned, out may hold part of a record,
// which the caller must discard.
std::optional<std::size_t> DbaseReader::PutCsvRecord(char* out) {
  if (record_ == nullptr || csvRecordBound_ == 0)
    return std::nullopt;
  char* at = out;
  bool first = true;
  for (const Plan& plan : plans_) {
    // The comma comes before the skip for NULL, so a blank field still has its place.
    if (!first)
      *at++ = ',';
    first = false;
    const DbaseFieldInfo& info = *plan.info;
    const char* p = record_ + info.offset;
    if (info.nullBit >= 0 && NullFlag(info.nullBit))
      continue;
    int length = 0;
    switch (plan.decoding) {
      case Decoding::Text: {
        // There is no need to test asciiAsIs_ here: with a text field in the table, a nonzero
        // csvRecordBound_ implies it.
        const std::string_view text = Trimmed(p, info.length);
        bool quote = false;
        for (const char c : text) {
          if (c < 0x20 || c > 0x7E)
            return std::nullopt;
          // Line breaks need no quotes, because control characters have already been refused
          // above.
          quote = quote || c == ',' || c == '"';
        }
        if (!quote) {
          for (const char c : text)
            *at++ = c;
          continue;
        }
        *at++ = '"';
        for (const char c : text) {
          if (c == '"')
            *at++ = '"';
          *at++ = c;
        }
        *at++ = '"';
        continue;
      }
      case Decoding::WholeNumber:
      case Decoding::Decimal:
        // The text goes straight into the output; a result of -1 gives up the whole record, not
        // just this field.
        length = PutNumberField(p, info.length, plan.decoding == Decoding::WholeNumber, at);
        break;
      case Decoding::Date:
        length = PutDateField(p, info.length, at);
        break;
      case Decoding::Logical:
        length = PutLogicalField(p[0], at);
        break;
      case Decoding::MemoText:
      case Decoding::MemoBytes: {
        // Only a field naming no memo block: a memo to read takes the general path.
        const bool none = info.length == 4 ? LoadLe32(p) == 0
                                           : p[info.length - 1] == ' ' || p[info.length - 1] == 0;
        if (!none)
          return std::nullopt;
        continue;
      }
      default:
        return std::nullopt;
    }
    if (length < 0)
      return std::nullopt;
    at += length;
  }
  return static_cast<std::size_t>(at - out);
}

// The missing memo file is added at each call rather than kept in warnings_, so it comes first and
// is not subject to MaxWarnings.
QStringList DbaseReader::Warnings() const {
  QStringList all;
  if (memoMissing_) {
    all.append(QCoreApplication::translate(
                   "qdl::TableFiles", "%1: the memo file is missing; memo fields read as blank")
                   .arg(dbf_->Name()));
  }
  all += warnings_;
  return all;
}

}  // namespace qdl::db
