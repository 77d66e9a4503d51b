#pragma once

#include "database/TableReader.h"
#include "database/WriterOptions.h"
#include "database/codepage/CodePage.h"
#include "database/io/PendingFile.h"
#include "database/text/TextSchema.h"

#include <QByteArray>

#include <vector>

namespace qdl::db {

// Writes a new FIXED text table: the .TXT with one CR LF line per record, every field at its
// offset and padded to its width (text left aligned, numbers right aligned), and its .SCH
// schema. Forms: dates YYYY-MM-DD, times HH:MM:SS (HH:MM:SS.zzz in fields 12 wide or more),
// timestamps YYYY-MM-DD HH:MM:SS (with .zzz from 23 wide), logicals T and F, FLOAT with the
// field's decimals. A value that does not fit its width, or a text with a line break, is an
// error naming the field.
class TextWriter final : public TableWriter {
 public:
  TextWriter(const QString& hostPath, const FieldList& fields, const WriterOptions& options = {});
  ~TextWriter() override;

  void Append(const std::vector<Value>& record) override;
  void Commit() override;

 private:
  QString Format(const TextFieldLayout& layout, const Value& value) const;

  QString path_;
  CodePage page_;
  TextSchema schema_;
  int lineWidth_ = 0;
  PendingFile data_;
  PendingFile schemaFile_;
  QByteArray pending_;
  bool committed_ = false;
};

}  // namespace qdl::db
