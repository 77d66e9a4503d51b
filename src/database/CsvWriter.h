#pragma once

#include "database/Value.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace qdl::db {

// Writes RFC 4180 CSV in UTF-8 to a device: CR LF line ends, a field in double quotes when it
// holds a comma, quote or line break, quotes doubled. Values take the forms of FormatValue;
// output is buffered and written in large pieces.
class CsvWriter {
 public:
  explicit CsvWriter(QIODevice& out) : out_(out) {}
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void AddText(const QString& text);
  void AddValue(const Value& value);
  // Adds a field given as UTF-8, quoted when it needs to be.
  void AddUtf8(std::string_view text);
  void EndLine();
  // Room for a whole line of up to n bytes, written by the caller at the start of a line;
  // EndWrittenLine(length) counts the bytes written and ends the line.
  char* LineRoom(std::size_t n) { return Reserve(n + 2); }
  void EndWrittenLine(std::size_t length) {
    Advance(length);
    EndLine();
  }
  // Writes what is buffered; throws TableError when the device refuses it.
  void Flush();

 private:
  void Separate();
  void AppendUtf8(const QString& text, bool quote);
  // Room for n more bytes at the end of the buffer; the bytes count once Advance says so.
  char* Reserve(std::size_t n) {
    if (size_ + n > buffer_.size())
      Grow(n);
    return buffer_.data() + size_;
  }
  void Grow(std::size_t n);
  void Advance(std::size_t n) { size_ += n; }
  void Append(const char* data, std::size_t n) {
    char* out = Reserve(n);
    // Most pieces are a few bytes, where a loop beats a call to memcpy.
    if (n <= 16) {
      for (std::size_t i = 0; i < n; ++i)
        out[i] = data[i];
    } else {
      std::memcpy(out, data, n);
    }
    size_ += n;
  }

  QIODevice& out_;
  std::vector<char> buffer_;
  std::size_t size_ = 0;
  bool lineStarted_ = false;
};

}  // namespace qdl::db
