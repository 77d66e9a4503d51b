#pragma once

#include "database/TableReader.h"
#include "database/codepage/DecodeCache.h"
#include "database/paradox/ParadoxBlobFile.h"
#include "database/paradox/ParadoxHeader.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace qdl::db {

class ByteSource;

// Reads a Paradox .DB table (versions 3.0 to 7.x) record by record, following the chain of data
// blocks from the header's first block; the header's record count is only a hint. Memos and blobs
// come from the .MB file when there is one. Encrypted tables are refused.
class ParadoxReader final : public TableReader {
 public:
  // db is the table file; mb its .MB file or null. Throws TableError for a damaged header.
  ParadoxReader(std::unique_ptr<ByteSource> db, std::unique_ptr<ByteSource> mb);
  ~ParadoxReader() override;

  const FieldList& Fields() const override { return fields_; }
  bool Next() override;
  Value Get(int field) override;
  std::optional<std::int64_t> RecordCountHint() const override { return header_.recordCount; }
  QString CodePageName() const override { return header_.codePage->Name(); }
  QStringList Warnings() const override;

  const ParadoxHeader& Header() const { return header_; }

 private:
  bool LoadBlock(int number);
  void CheckChainEnd() const;
  [[noreturn]] void FailBlock(int number, const QString& what) const;

  std::unique_ptr<ByteSource> db_;
  ParadoxBlobFile blobs_;
  ParadoxHeader header_;
  FieldList fields_;
  std::vector<bool> visited_;  // blocks seen, to stop a chain that loops
  QByteArray block_;           // the records of the current block
  int blockNumber_ = 0;        // 0 before the first block and after the last
  int nextBlock_ = 0;
  int recordsInBlock_ = 0;
  int recordIndex_ = -1;
  bool started_ = false;
  std::int64_t recordNumber_ = 0;  // 1-based number of the current record, for messages
  QStringList warnings_;
  std::vector<std::unique_ptr<DecodeCache>> texts_;  // for short alpha fields
};

}  // namespace qdl::db
