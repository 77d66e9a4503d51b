#pragma once

#include "database/TableReader.h"
#include "database/codepage/CodePage.h"
#include "database/text/TextSchema.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace qdl::db {

class ByteSource;

// Reads a text table (.TXT) line by line as its schema (.SCH) describes it: FIXED files take each
// field from its columns, VARYING files split at the separator with CHAR values enclosed in the
// delimiter. A value that does not read as its type throws TableError naming the file, the line
// and the field.
class TextReader final : public TableReader {
 public:
  // unmarkedPage is the page for a schema without a known CHARSET.
  TextReader(std::unique_ptr<ByteSource> data, TextSchema schema,
             std::optional<CodePage> unmarkedPage = std::nullopt);
  ~TextReader() override;

  const FieldList& Fields() const override { return fields_; }
  bool Next() override;
  Value Get(int field) override;
  std::optional<std::int64_t> RecordCountHint() const override { return std::nullopt; }
  QString CodePageName() const override { return page_->Name(); }

 private:
  bool ReadLine();
  void SplitVarying();
  [[noreturn]] void Fail(int field, const QString& what) const;

  std::unique_ptr<ByteSource> data_;
  TextSchema schema_;
  std::optional<CodePage> page_;
  FieldList fields_;
  QByteArray buffer_;
  qint64 bufferStart_ = 0;  // file offset of buffer_[0]
  qsizetype bufferPos_ = 0;
  QByteArray line_;
  std::int64_t lineNumber_ = 0;
  bool atEnd_ = false;
  std::vector<QString> varying_;  // the values of the current line of a VARYING file
  std::vector<bool> quoted_;
};

// The page of a CHARSET name; when the schema names none or an unknown one, the unmarked page
// when given, else Windows-1252 with texts that are valid UTF-8 read as UTF-8.
CodePage TextCodePage(const QString& charset,
                      const std::optional<CodePage>& unmarkedPage = std::nullopt);

}  // namespace qdl::db
