#pragma once

#include "database/Field.h"
#include "database/Value.h"
#include "database/engine/TableFormats.h"

#include <QString>

#include <memory>
#include <vector>

namespace qdl::test {

using Row = std::vector<db::Value>;

// The built-in table formats, counting the readers the engine opens (to see its cache at
// work) and keeping the fields of the last table it wrote (to see what a copy chose).
class CountingFormats : public db::TableFormats {
 public:
  CountingFormats() : formats_(db::BuiltInTableFormats()) {}
  std::unique_ptr<db::TableReader> OpenReader(const QString& hostPath,
                                              std::optional<int> unmarkedCodePage) override {
    ++readersOpened_;
    return formats_->OpenReader(hostPath, unmarkedCodePage);
  }
  std::unique_ptr<db::TableWriter> CreateWriter(db::ExportKind kind, const QString& hostPath,
                                                const db::FieldList& fields, int codePage,
                                                std::optional<std::int64_t> records) override {
    lastWritten_ = fields;
    return formats_->CreateWriter(kind, hostPath, fields, codePage, records);
  }
  int ReadersOpened() const { return readersOpened_; }
  const db::FieldList& LastWrittenFields() const { return lastWritten_; }

 private:
  std::shared_ptr<db::TableFormats> formats_;
  int readersOpened_ = 0;
  db::FieldList lastWritten_;
};

// Writes a table file of the format its extension names (.DB, .DBF, .TXT) with the format's
// own field types for the type codes.
void WriteTable(const QString& hostPath, const db::FieldList& fields, const std::vector<Row>& rows);

// Writes the table again as copy and restore tools do: the new bytes in place over the old file
// (or, with renameIn, a new file renamed over it), then the old modification time put back.
// With as many records as before the size stays too; only the inode or change time shows it.
// Returns what went wrong, empty when it worked.
QString RewriteKeepingTime(const QString& hostPath, const db::FieldList& fields,
                           const std::vector<Row>& rows, bool renameIn);

// A field for test tables.
db::Field MakeField(const QString& name, db::TypeCode type, int size = 0);

}  // namespace qdl::test
