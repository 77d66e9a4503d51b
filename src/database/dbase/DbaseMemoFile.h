#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace qdl::db {

class ByteSource;

// The three memo file layouts: dBase III .DBT (text ended by 0x1A), dBase IV to 7 .DBT (each
// memo starts with FF FF 08 00 and its length) and FoxPro .FPT (type and length, big endian).
enum class MemoLayout { DbtIII, DbtIV, Fpt };

// Reads memos by block number. Every position and length is checked against the file.
class DbaseMemoFile {
 public:
  // Reads the memo file's header; throws TableError when it is too short or its block size is
  // not usable.
  DbaseMemoFile(std::unique_ptr<ByteSource> source, MemoLayout layout);
  ~DbaseMemoFile();

  // The bytes of the memo in this block; nothing for block 0. Throws TableError naming the memo
  // file when the block lies past its end or its length runs past the end.
  std::optional<QByteArray> Read(std::uint32_t block);

 private:
  std::unique_ptr<ByteSource> source_;
  MemoLayout layout_;
  qint64 blockSize_ = 512;
};

}  // namespace qdl::db
