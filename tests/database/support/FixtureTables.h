#pragma once

#include "database/Field.h"
#include "database/Value.h"
#include "database/engine/TableFormats.h"

#include <QString>

#include <vector>

namespace qdl::test {

// A small text form of a table for engine tests, read and written through the engine's
// TableFormats seam whatever the file's extension. First line: the fields, tab-separated, each
// NAME:TYPECODE[:SIZE]; then one record a line, values tab-separated, an empty value NULL.
// Values: dates YYYY-MM-DD, times HH:MM:SS, timestamps "YYYY-MM-DD HH:MM:SS", logicals T/F,
// bytes in hex; \t, \n and \\ stand for themselves in texts.
//   CustNo:3	Company:1:30	Since:9
//   1001	Kauai Dive	1994-04-03
class FixtureFormats : public db::TableFormats {
 public:
  std::unique_ptr<db::TableReader> OpenReader(const QString& hostPath) override;
  std::unique_ptr<db::TableWriter> CreateWriter(db::ExportKind kind, const QString& hostPath,
                                                const db::FieldList& fields) override;
  // How many readers were opened: shows whether the engine's cache was used.
  int ReadersOpened() const { return readersOpened_; }
  // The fields of the last table written, as the copy chose them.
  const db::FieldList& LastWrittenFields() const { return lastWritten_; }

 private:
  int readersOpened_ = 0;
  db::FieldList lastWritten_;
};

using Row = std::vector<db::Value>;

// Writes a table file in the fixture form.
void WriteFixtureTable(const QString& hostPath, const db::FieldList& fields,
                       const std::vector<Row>& rows);

// A field for fixture tables.
db::Field MakeField(const QString& name, db::TypeCode type, int size = 0);

}  // namespace qdl::test
