#pragma once

#include "database/CsvRecordSource.h"
#include "database/TableReader.h"
#include "database/codepage/DecodeCache.h"
#include "database/dbase/DbaseHeader.h"
#include "database/dbase/DbaseMemoFile.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>

namespace qdl::db {

class ByteSource;

// Reads a dBase III to 7, FoxPro or Visual FoxPro .DBF table record by record; deleted records
// are skipped. Memo fields read from the .DBT/.FPT file; without one they read as NULL and
// Warnings() says so. The header's record count is read when the file holds that many records;
// a shorter file gives the whole records it has, with a warning.
class DbaseReader final : public TableReader, public CsvRecordSource {
 public:
  // memo is the memo file or null; sidecarPage the page a .cpg file names, if any;
  // unmarkedPage the page for a table whose header names none.
  DbaseReader(std::unique_ptr<ByteSource> dbf, std::unique_ptr<ByteSource> memo,
              std::optional<CodePage> sidecarPage = std::nullopt,
              std::optional<CodePage> unmarkedPage = std::nullopt);
  ~DbaseReader() override;

  const FieldList& Fields() const override { return fields_; }
  bool Next() override;
  Value Get(int field) override;
  std::optional<std::int64_t> RecordPlace() const override;
  bool Seek(std::int64_t place) override;
  // Whole and decimal numbers, dates, logicals and plain ASCII texts.
  bool AppendCsvText(int field, std::string& utf8) override;
  // The same fields, and memo fields without a memo, for records where every field has one.
  std::size_t CsvRecordBound() const override { return csvRecordBound_; }
  std::optional<std::size_t> PutCsvRecord(char* out) override;
  std::optional<std::int64_t> RecordCountHint() const override { return header_.recordCount; }
  QString CodePageName() const override { return header_.codePage->Name(); }
  QStringList Warnings() const override;

  const DbaseHeader& Header() const { return header_; }

 private:
  bool NullFlag(int bit) const;
  Value Invalid(const DbaseFieldInfo& info, const QString& what);
  std::optional<QByteArray> Memo(const DbaseFieldInfo& info, const char* p);

  std::unique_ptr<ByteSource> dbf_;
  std::unique_ptr<DbaseMemoFile> memo_;
  DbaseHeader header_;
  FieldList fields_;
  // How each reported field is decoded, worked out once from its descriptor.
  enum class Decoding {
    Text,
    VarText,
    VarBytes,
    WholeNumber,
    Decimal,
    Date,
    Logical,
    FoxDateTime,
    Dbase7Timestamp,
    FoxCurrency,
    FoxInteger,
    Dbase7Integer,
    Dbase7Double,
    FoxSignDouble,
    FoxDouble,
    MemoText,
    MemoBytes,
    Raw
  };
  struct Plan {
    const DbaseFieldInfo* info;
    Decoding decoding;
    std::unique_ptr<DecodeCache> texts;  // for short text fields
  };
  std::vector<Plan> plans_;
  std::size_t csvRecordBound_ = 0;  // 0 when some field never takes the record shortcut
  std::int64_t records_ = 0;        // records read from the file
  std::int64_t current_ = -1;       // record number in the file, from 0
  QByteArray chunk_;                // a run of whole records
  std::int64_t chunkFirst_ = 0;
  std::int64_t chunkCount_ = 0;
  const char* record_ = nullptr;
  bool memoMissing_ = false;
  bool asciiAsIs_ = false;  // the code page reads printable ASCII bytes as themselves
  QStringList warnings_;
};

}  // namespace qdl::db
