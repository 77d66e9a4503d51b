// The memo files of dBase and FoxPro tables: .DBT in both dBase layouts and .FPT.
#include "database/dbase/DbaseMemoFile.h"

#include "database/io/ByteSource.h"
#include "database/io/Endian.h"

#include <cstring>

#include <QCoreApplication>

namespace qdl::db {

namespace {
// Fetches one memo from a .DBT or .FPT file, given the block number stored in the table. The
// constructor settles the block size once, and Read turns a block number into a byte position with
// it. Read then finds the end of the memo in the way its form demands: a big endian length in
// .FPT, a little endian one behind a marker in .DBT, or an end byte after plain text.
constexpr qint64 DbtIIIBlockSize = 512;
constexpr char EndOfText = 0x1A;
}  // namespace

DbaseMemoFile::DbaseMemoFile(std::unique_ptr<ByteSource> source, MemoLayout layout)
    : source_(std::move(source)), layout_(layout) {
  char header[32] = {};
  const qint64 got = source_->ReadSome(0, header, sizeof header);
  if (layout_ == MemoLayout::Fpt) {
    if (got < 8)
      source_->Fail(QCoreApplication::translate("qdl::TableFiles",
                                                "the memo file is too short for its header"));
    blockSize_ = LoadBe16(header + 6);
    if (blockSize_ == 0)
      source_->Fail(
          QCoreApplication::translate("qdl::TableFiles", "the memo block size (byte 6) is 0"));
  } else if (layout_ == MemoLayout::DbtIV) {
    // The size takes bytes 20 and 21, so a header shorter than 22 bytes counts as stating none.
    const qint64 stated = got >= 22 ? LoadLe16(header + 20) : 0;
    // Files whose header leaves it blank use the dBase default.
    blockSize_ = stated >= 64 ? stated : DbtIIIBlockSize;
  } else {
    blockSize_ = DbtIIIBlockSize;
  }
}

// Defined here because unique_ptr needs the complete ByteSource to delete it, and the header only
// declares that class.
DbaseMemoFile::~DbaseMemoFile() = default;

std::optional<QByteArray> DbaseMemoFile::Read(std::uint32_t block) {
  if (block == 0)
    return std::nullopt;
  // Block 3 with 512-byte blocks starts at byte 1536.
  const qint64 position = static_cast<qint64>(block) * blockSize_;
  if (position >= source_->Size()) {
    source_->Fail(
        QCoreApplication::translate(
            "qdl::TableFiles", "memo block %1 (byte %2) lies past the end of the file (%3 bytes)")
            .arg(block)
            .arg(position)
            .arg(source_->Size()));
  }
  const auto what = [&] {
    return QCoreApplication::translate("qdl::TableFiles", "the memo in block %1").arg(block);
  };
  char head[8];
  if (layout_ == MemoLayout::Fpt) {
    source_->ReadExactAs(position, head, 8, what);
    // This length leaves out the 8 bytes in front of the memo's data.
    const std::uint32_t length = LoadBe32(head + 4);
    return source_->ReadExactAs(position + 8, length, what);
  }
  const qint64 got = source_->ReadSome(position, head, 8);
  // Tested for both .DBT layouts. A memo without the marker, or with fewer than 8 bytes left in
  // the file, is read as text from its first byte.
  if (got == 8 && static_cast<unsigned char>(head[0]) == 0xFF &&
      static_cast<unsigned char>(head[1]) == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
    const std::uint32_t total = LoadLe32(head + 4);
    // The total counts its own 8 bytes, so 20 means 12 bytes of data; below 8 the subtraction
    // would wrap.
    if (total < 8) {
      source_->Fail(QCoreApplication::translate("qdl::TableFiles",
                                                "the memo in block %1 has the invalid length %2")
                        .arg(block)
                        .arg(total));
    }
    return source_->ReadExactAs(position + 8, total - 8, what);
  }
  // dBase III: text up to the first 0x1A, or the end of the file.
  QByteArray text;
  char chunk[4096];
  qint64 at = position;
  for (;;) {
    const qint64 read = source_->ReadSome(at, chunk, sizeof chunk);
    if (read <= 0)
      break;
    const char* end =
        static_cast<const char*>(std::memchr(chunk, EndOfText, static_cast<std::size_t>(read)));
    if (end != nullptr) {
      text.append(chunk, end - chunk);
      break;
    }
    text.append(chunk, read);
    at += read;
  }
  return text;
}

}  // namespace qdl::db
