// Writing a new dBase III or IV table with its memo file.
#include "database/dbase/DbaseWriter.h"

#include "database/DatabaseError.h"
#include "database/FieldValues.h"
#include "database/ValueText.h"
#include "database/dbase/DbaseTypes.h"
#include "database/io/Companion.h"
#include "database/io/Endian.h"
#include "database/io/PendingFile.h"
#include "database/io/TableCommit.h"
#include "database/text/TextValues.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace qdl::db {

namespace {

// Counted in encoded bytes. A descriptor has 11 bytes for the name before the type letter, so ten
// leave room for the closing zero.
constexpr int MaxNameLength = 10;
constexpr int MemoBlockSize = 512;
constexpr qint64 FlushBytes = 256 * 1024;

// The page the texts are written in: a single-byte page, or UTF-8, which a .cpg file beside
// the table names (there is no language driver byte for it).
CodePage WritingPage(const QString& hostPath, int number) {
  if (number == CodePage::Utf8)
    return *CodePage::ForNumber(CodePage::Utf8);
  return CodePage::ForWriting(hostPath, number);
}

}  // namespace

// Returns 0 for a page without a driver byte, UTF-8 among them, and the header then names no page.
int LanguageDriverIdOf(int codePage) {
  switch (codePage) {
    case 437:
      return 0x01;
    case 850:
      return 0x02;
    case 1252:
      return 0x03;
    case 10000:
      return 0x04;
    case 865:
      return 0x66;
    case 852:
      return 0x64;
    case 866:
      return 0x65;
    case 861:
      return 0x67;
    case 895:
      return 0x68;
    case 620:
      return 0x69;
    case 737:
      return 0x6A;
    case 857:
      return 0x6B;
    case 874:
      return 0x7C;
    case 1255:
      return 0x7D;
    case 1256:
      return 0x7E;
    case 1250:
      return 0xC8;
    case 1251:
      return 0xC9;
    case 1254:
      return 0xCA;
    case 1253:
      return 0xCB;
    default:
      return 0;
  }
}

// Checks every field and lays out the record before anything is appended, so a field list dBase
// cannot hold throws TableError with no header written. The columns built here are what Header()
// and EncodeField() rely on without checking again.
DbaseWriter::DbaseWriter(const QString& hostPath, const FieldList& fields,
                         const WriterOptions& options)
    : path_(hostPath),
      options_(options),
      page_(WritingPage(hostPath, options.codePage)),
      dbf_(hostPath) {
  const auto fail = [&](const QString& what) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "%1: %2").arg(path_, what));
  };
  if (fields.size() > 1024)
    fail(QCoreApplication::translate("qdl::TableFiles",
                                     "a dBase table holds at most 1024 fields, not %1")
             .arg(fields.size()));
  std::set<QString> names;
  for (const Field& field : fields) {
    std::optional<NativeType> native = field.native;
    // A field that came from a dBase table keeps its own letter, width and decimals. Others are
    // mapped by type code and size, so an Integer from another format becomes N 11.
    if (field.native.kind != TableKind::DBase || field.native.type.isEmpty())
      native = DbaseNativeFor(field.type, field.size);
    if (!native || native->type.size() != 1) {
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: dBase has no type for it (type code %2, size %3)")
               .arg(field.name)
               .arg(ToInt(field.type))
               .arg(field.size));
    }
    Column column;
    column.name = field.name.toUpper();
    column.letter = native->type.at(0).toUpper().toLatin1();
    column.length = native->length;
    column.decimals = native->decimals;
    // A C column made from a Time or DateTime field must have its values formatted into text, so
    // EncodeField needs to know which of the two it was.
    column.timeText = column.letter == 'C' && field.type == TypeCode::Time;
    column.stampText = column.letter == 'C' && field.type == TypeCode::DateTime;
    if (column.name.isEmpty())
      fail(QCoreApplication::translate("qdl::TableFiles", "a field has no name"));
    // The limit applies to the encoded name: in UTF-8, six two-byte letters take 12 bytes and are
    // refused. A name the page cannot encode fails here too, which lets Header() use the encoded
    // name untested.
    const auto nameBytes = page_.Encode(column.name);
    if (!nameBytes || nameBytes->size() > MaxNameLength) {
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: dBase field names have at most %2 characters")
               .arg(field.name)
               .arg(MaxNameLength));
    }
    // Names are compared after upper-casing, so "Id" and "ID" count as the same field.
    if (!names.insert(column.name).second)
      fail(QCoreApplication::translate("qdl::TableFiles", "field %1 is named twice")
               .arg(field.name));
    bool valid = true;
    switch (column.letter) {
      case 'C':
        valid = column.length >= 1 && column.length <= 254 && column.decimals == 0;
        break;
      case 'N':
      case 'F':
        // Decimals need room for the point and one digit before it: width 5 with 3 decimals passes
        // (9.999), width 4 with 3 does not.
        valid = column.length >= 1 && column.length <= 20 && column.decimals >= 0 &&
                (column.decimals == 0 || column.decimals <= column.length - 2);
        break;
      case 'D':
        valid = column.length == 8;
        break;
      case 'L':
        valid = column.length == 1;
        break;
      case 'M':
      case 'B':
        // The record holds the memo's block number as ten characters of text. One such field is
        // enough to give the table a memo file and the header its memo signature.
        valid = column.length == 10;
        memo_ = true;
        break;
      default:
        valid = false;
        break;
    }
    if (!valid) {
      fail(
          QCoreApplication::translate(
              "qdl::TableFiles", "field %1: type %2 width %3.%4 cannot be written to a dBase table")
              .arg(field.name, QString(QLatin1Char(column.letter)))
              .arg(column.length)
              .arg(column.decimals));
    }
    // Columns lie back to back in field order, each starting where the record ended so far.
    column.offset = recordLength_;
    column.values = FieldValues(path_, column.name);
    recordLength_ += column.length;
    columns_.push_back(column);
  }
  // The header stores the record length in 16 bits.
  if (recordLength_ > 65535)
    fail(QCoreApplication::translate("qdl::TableFiles",
                                     "a record of %1 bytes is longer than dBase allows")
             .arg(recordLength_));
  // Reserves the header's place so that records can follow it. Commit() overwrites it with the
  // final record count, which works because the size depends on the number of columns alone. It
  // must come after the loop, which settles the columns, the record length and memo_.
  dbf_.Append(Header());
  if (memo_) {
    dbt_ = std::make_unique<PendingFile>(CompanionPath(hostPath, QStringLiteral("dbt")));
    // Reserves the first block for the memo file's own header, which Commit() fills in once the
    // next free block is known.
    dbt_->Append(QByteArray(MemoBlockSize, '\0'));
  }
}

DbaseWriter::~DbaseWriter() = default;

QByteArray DbaseWriter::Header() const {
  const int count = static_cast<int>(columns_.size());
  // A 32-byte head, 32 bytes for each field and the end mark: three fields give 32 + 96 + 1 = 129
  // bytes. Zero filling also ends the names and clears the bytes not set below.
  QByteArray bytes(32 + 32 * count + 1, '\0');
  char* h = bytes.data();
  const QDate date = options_.modified.value_or(QDateTime::currentDateTime()).date();
  // 0x8B marks a dBase IV table with a memo file, 0x03 a table without one.
  h[0] = static_cast<char>(memo_ ? 0x8B : 0x03);
  // The year is stored as an offset from 1900, so 2024 is written as 124.
  h[1] = static_cast<char>(date.year() - 1900);
  h[2] = static_cast<char>(date.month());
  h[3] = static_cast<char>(date.day());
  StoreLe32(h + 4, static_cast<std::uint32_t>(records_));
  StoreLe16(h + 8, static_cast<std::uint16_t>(bytes.size()));
  StoreLe16(h + 10, static_cast<std::uint16_t>(recordLength_));
  h[29] = static_cast<char>(LanguageDriverIdOf(page_.Number()));
  for (int i = 0; i < count; ++i) {
    const Column& column = columns_[i];
    char* d = h + 32 + 32 * i;
    const QByteArray name = *page_.Encode(column.name);
    std::memcpy(d, name.constData(), name.size());
    d[11] = column.letter;
    d[16] = static_cast<char>(column.length);
    d[17] = static_cast<char>(column.decimals);
  }
  h[32 + 32 * count] = 0x0D;
  return bytes;
}

// Appends one memo and returns the number of its first block. Padding to whole blocks makes the
// next memo start on a block boundary, which block numbers require.
std::uint32_t DbaseWriter::StoreMemo(const QByteArray& data) {
  const std::uint32_t block = nextMemoBlock_;
  const qint64 total = data.size() + 8;
  if (total > 0x7FFFFFFF)
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: a memo of %2 bytes is too large")
            .arg(path_)
            .arg(data.size()));
  // Two 0x1F bytes after the memo, as dBase IV leaves them: some readers stop there instead of
  // at the length, which counts the 8-byte head.
  const qint64 blocks = (total + 2 + MemoBlockSize - 1) / MemoBlockSize;
  // Ten digits in the record and 32 bits in the memo header both limit block numbers; the 32-bit
  // limit is the lower. Testing before the first append keeps a refused memo out of the file.
  if (nextMemoBlock_ + blocks > 9'999'999'999LL || nextMemoBlock_ + blocks > 0xFFFFFFFFLL) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles",
                                                 "%1: the memo file is larger than dBase allows")
                         .arg(path_));
  }
  char head[8];
  head[0] = static_cast<char>(0xFF);
  head[1] = static_cast<char>(0xFF);
  head[2] = 0x08;
  head[3] = 0x00;
  StoreLe32(head + 4, static_cast<std::uint32_t>(total));
  dbt_->Append(head, 8);
  dbt_->Append(data);
  dbt_->Append("\x1F\x1F", 2);
  // A memo of 1000 bytes has a total of 1008 and takes 2 blocks, so 1024 - 1008 - 2 = 14 zeros
  // follow. One of 502 bytes fills a single block exactly, and 503 bytes need a second.
  dbt_->Append(QByteArray(blocks * MemoBlockSize - total - 2, '\0'));
  nextMemoBlock_ += static_cast<std::uint32_t>(blocks);
  return block;
}

void DbaseWriter::PutText(const Column& column, const QString& text, char* out) {
  const FieldValues& values = column.values;
  const QByteArray bytes = values.Encode(text, page_);
  // The width is in bytes, so a text in a multi-byte page can be too long with fewer characters
  // than the field is wide. The copy below relies on Fail not returning. A shorter text leaves the
  // blanks after it.
  if (bytes.size() > column.length) {
    values.Fail(QCoreApplication::translate(
                    "qdl::TableFiles", "the text of %1 characters is longer than the field (%2)")
                    .arg(text.size())
                    .arg(column.length));
  }
  std::memcpy(out, bytes.constData(), bytes.size());
}

void DbaseWriter::EncodeField(const Column& column, const Value& value, char* out) {
  // The record starts as blanks: every NULL stays all spaces.
  const FieldValues& values = column.values;
  switch (column.letter) {
    case 'C': {
      std::optional<QString> text;
      if (column.timeText) {
        if (const auto time = values.Time(value))
          text = FormatTextTime(*time, time->msec() != 0);
      } else if (column.stampText) {
        if (const auto stamp = values.Stamp(value)) {
          text = FormatTextDate(stamp->date) + QLatin1Char(' ') +
                 FormatTextTime(stamp->time, stamp->time.msec() != 0);
        }
      } else {
        text = values.Text(value);
      }
      // An empty text leaves the field blank, just as NULL does, so the two cannot be told apart
      // in the table.
      if (!text || text->isEmpty())
        return;
      PutText(column, *text, out);
      return;
    }
    case 'N':
    case 'F': {
      const auto number = values.Number(value);
      if (!number)
        return;
      // Room for the longest result: the largest double has 309 whole digits, and with a sign, a
      // point and at most 18 decimals that makes 329 characters.
      char text[400];
      const auto result = std::to_chars(text, text + sizeof text, *number, std::chars_format::fixed,
                                        column.decimals);
      int length = static_cast<int>(result.ptr - text);
      // "-0.00" reads back as 0; store it as such.
      bool zero = true;
      for (int i = 0; i < length; ++i)
        zero = zero && (text[i] == '0' || text[i] == '.' || text[i] == '-');
      const char* start = text;
      // With 2 decimals, -0.004 is rounded to "-0.00" and stored as "0.00". Dropping the sign
      // before the width test lets it fit a field 4 wide.
      if (zero && text[0] == '-')
        ++start, --length;
      if (result.ec != std::errc() || length > column.length) {
        values.Fail(QCoreApplication::translate("qdl::TableFiles",
                                                "%1 does not fit the field (width %2, %3 decimals)")
                        .arg(FormatNumber(*number))
                        .arg(column.length)
                        .arg(column.decimals));
      }
      // Numbers are right-aligned over the blanks: 12.5 in width 8 with 2 decimals becomes three
      // spaces and "12.50".
      std::memcpy(out + column.length - length, start, length);
      return;
    }
    case 'D': {
      const auto date = values.Date(value);
      if (!date)
        return;
      // The calendar once, and YYYYMMDD by hand: each of QDate's parts and its toString work
      // it out again.
      int year = 0;
      int month = 0;
      int day = 0;
      date->getDate(&year, &month, &day);
      if (year < 1 || year > 9999) {
        values.Fail(QCoreApplication::translate(
                        "qdl::TableFiles", "the date %1 is outside the years 1 to 9999 dBase holds")
                        .arg(FormatValue(*date)));
      }
      // Each part gives two digits, which the year check above ensures for the century: 7 March
      // 2024 splits into 20, 24, 3 and 7 and is written as 20240307.
      const int parts[] = {year / 100, year % 100, month, day};
      for (const int part : parts) {
        *out++ = static_cast<char>('0' + part / 10);
        *out++ = static_cast<char>('0' + part % 10);
      }
      return;
    }
    case 'L': {
      const auto logical = values.Logical(value);
      if (!logical) {
        // A NULL logical is written as a question mark, dBase's sign for a value not set, rather
        // than left blank.
        out[0] = '?';
        return;
      }
      out[0] = *logical ? 'T' : 'F';
      return;
    }
    case 'M':
    case 'B': {
      const auto memo = values.MemoData(value, page_, column.letter == 'M');
      if (!memo)
        return;
      const QByteArray& data = *memo;
      // Stores the memo first, because its block number is what the record holds: block 12 becomes
      // eight spaces and "12". The limit in StoreMemo keeps the number within ten digits. A NULL
      // memo returned above, so it takes no block and its pointer stays blank.
      const QByteArray number = QByteArray::number(StoreMemo(data)).rightJustified(10, ' ');
      std::memcpy(out, number.constData(), 10);
      return;
    }
    default:
      return;
  }
}

// Encodes one record, with values in the order of the constructor's fields, at the end of
// pending_. Full batches go to the file here and the rest in Commit(), after which further records
// are refused.
void DbaseWriter::Append(const std::vector<Value>& record) {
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
  // The header counts records in 32 bits.
  if (records_ >= 0xFFFFFFFFLL)
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: too many records for dBase")
            .arg(path_));
  const qsizetype start = pending_.size();
  pending_.resize(start + recordLength_);
  // The bytes resize adds are not initialised, and EncodeField counts on blanks both for NULL and
  // for padding.
  std::memset(pending_.data() + start, ' ', recordLength_);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    EncodeField(columns_[i], record[i], pending_.data() + start + columns_[i].offset);
  }
  ++records_;
  if (pending_.size() >= FlushBytes) {
    dbf_.Append(pending_);
    pending_.clear();
  }
}

// Finishes the contents of each file first, then hands them to one TableCommit, so that the table,
// its memo file and its .cpg file are placed together. A call after a successful commit does
// nothing.
void DbaseWriter::Commit() {
  if (committed_)
    return;
  // The end-of-file mark follows the last record, or the header directly when the table is empty.
  pending_.append('\x1A');
  dbf_.Append(pending_);
  pending_.clear();
  // records_ is final now, so this header replaces the one the constructor wrote with a count
  // taken before any record.
  dbf_.Overwrite(0, Header());
  dbf_.Flush();
  // The convention of GDAL, QGIS and the shapefile tools for a table in UTF-8.
  std::optional<PendingFile> cpg;
  if (page_.Number() == CodePage::Utf8) {
    cpg.emplace(CompanionPath(path_, QStringLiteral("cpg")));
    cpg->Append(QByteArrayLiteral("UTF-8"));
  }
  TableCommit commit(path_);
  if (dbt_) {
    QByteArray head(MemoBlockSize, '\0');
    // The memo header starts with the next free block, where a program adding memos would
    // continue.
    StoreLe32(head.data(), nextMemoBlock_);
    // At most eight characters of the table's name, so customers.dbf gives CUSTOMER; a shorter
    // name is followed by zeros.
    const QByteArray base = QFileInfo(path_).completeBaseName().toUpper().toLatin1().left(8);
    std::memcpy(head.data() + 8, base.constData(), base.size());
    head[16] = 0x00;
    head[17] = 0x00;
    head[18] = 0x02;
    head[19] = 0x01;
    StoreLe16(head.data() + 20, MemoBlockSize);
    dbt_->Overwrite(0, head);
    commit.Place(*dbt_);
  }
  commit.Place(dbf_);
  if (cpg)
    commit.Place(*cpg);
  // Files left beside the path by an earlier table of the same name would be taken as belonging to
  // this one: a memo file with other texts, or indexes over other records.
  commit.RemoveStale({QStringLiteral("fpt"), QStringLiteral("mdx"), QStringLiteral("cdx")});
  // A leftover .cpg file would name a page other than the one these texts are written in.
  if (!cpg)
    commit.RemoveStale({QStringLiteral("cpg")});
  if (!dbt_)
    commit.RemoveStale({QStringLiteral("dbt")});
  commit.Run();
  committed_ = true;
}

}  // namespace qdl::db
