#pragma once

#include "database/FieldValues.h"
#include "database/TableReader.h"
#include "database/WriterOptions.h"
#include "database/codepage/CodePage.h"
#include "database/io/PendingFile.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace qdl::db {

// Writes a new dBase table: dBase III (version 0x03) when it has no memo fields, else dBase IV
// (0x8B) with a dBase IV .DBT, whose memos carry their length and so may hold any bytes. Field
// types C, N, F, D, L, M and B (binary memo); names in upper case, at most 10 characters.
class DbaseWriter final : public TableWriter {
 public:
  // Throws TableError naming the field for invalid names, widths and types.
  DbaseWriter(const QString& hostPath, const FieldList& fields, const WriterOptions& options = {});
  ~DbaseWriter() override;

  void Append(const std::vector<Value>& record) override;
  void Commit() override;

 private:
  struct Column {
    QString name;
    char letter = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;
    bool timeText = false;                     // a time kept as HH:MM:SS text
    bool stampText = false;                    // a timestamp kept as YYYY-MM-DD HH:MM:SS text
    FieldValues values{QString(), QString()};  // made once: a record asks it of every field
  };

  void EncodeField(const Column& column, const Value& value, char* out);
  void PutText(const Column& column, const QString& text, char* out);
  std::uint32_t StoreMemo(const QByteArray& data);
  QByteArray Header() const;

  QString path_;
  WriterOptions options_;
  CodePage page_;
  std::vector<Column> columns_;
  int recordLength_ = 1;
  bool memo_ = false;
  PendingFile dbf_;
  std::unique_ptr<PendingFile> dbt_;
  std::uint32_t nextMemoBlock_ = 1;
  QByteArray pending_;  // records not yet handed to the file
  std::int64_t records_ = 0;
  bool committed_ = false;
};

// The language driver byte that names a code page (1252 gives 0x03), or 0 when none does.
int LanguageDriverIdOf(int codePage);

}  // namespace qdl::db
