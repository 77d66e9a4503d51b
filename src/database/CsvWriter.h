#pragma once

#include "database/Value.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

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
  void EndLine();
  // Writes what is buffered; throws TableError when the device refuses it.
  void Flush();

 private:
  void Separate();
  void AppendUtf8(const QString& text, bool quote);

  QIODevice& out_;
  QByteArray buffer_;
  bool lineStarted_ = false;
};

}  // namespace qdl::db
