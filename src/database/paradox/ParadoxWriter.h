#pragma once

#include "database/TableReader.h"
#include "database/WriterOptions.h"
#include "database/codepage/CodePage.h"
#include "database/io/PendingFile.h"
#include "database/paradox/ParadoxBlobWriter.h"
#include "database/paradox/ParadoxTypes.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace qdl::db {

// Writes a new unkeyed Paradox 7 table (file type 2) with a .MB file when it has memo or blob
// fields. Records fill the blocks in order; the header, written last, gives their count. The
// blocks are as large as the records the options say are to come need.
class ParadoxWriter final : public TableWriter {
 public:
  // Throws TableError naming the field for names that are empty, longer than 25 characters or
  // repeated, and for types Paradox cannot hold.
  ParadoxWriter(const QString& hostPath, const FieldList& fields,
                const WriterOptions& options = {});
  ~ParadoxWriter() override;

  void Append(const std::vector<Value>& record) override;
  void Commit() override;

 private:
  struct Column {
    QString name;
    const ParadoxType* type = nullptr;
    int sizeByte = 0;
    int bytes = 0;
    int offset = 0;
  };

  void EncodeField(const Column& column, const Value& value, char* out);
  void WriteBlock(bool last);
  QByteArray Header() const;
  // The message for more records than a table can hold, saying how many it can.
  QString TooLarge() const;

  QString path_;
  WriterOptions options_;
  CodePage page_;
  std::vector<Column> columns_;
  int recordSize_ = 0;
  int blockSize_ = 0;
  int headerSize_ = 0;
  PendingFile db_;
  std::unique_ptr<ParadoxBlobWriter> mb_;
  QByteArray block_;  // records of the block being filled
  int recordsInBlock_ = 0;
  int blocksWritten_ = 0;
  std::int64_t records_ = 0;
  std::int64_t nextAutoInc_ = 1;
  bool committed_ = false;
};

}  // namespace qdl::db
