#pragma once

#include "database/DatabaseError.h"
#include "database/TableReader.h"
#include "database/engine/ResultSet.h"
#include "database/engine/StoreCells.h"
#include "database/io/FileIdentity.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qdl::db {

// The file a scan reads is no longer the one its statement saw.
class TableChangedError : public TableError {
 public:
  using TableError::TableError;
};

// The rows of a statement of plain fields over every record of one table file, read from the
// file in file order without the engine: each value as the store would give it back. A pass
// that needs the rows but not their order (the measuring pass of a table copy) reads them so.
// The file is the one the statement saw: a change found before the first or after the last
// record fails the pass with TableChangedError.
class RecordScan {
 public:
  // columns and fields: the result's columns and the table field of each; identity: the file's
  // and its companions' as the statement read them; opener: a new reader from the start.
  RecordScan(const std::vector<ResultColumn>& columns, std::vector<int> fields, QString hostPath,
             TableIdentity identity, const std::function<std::unique_ptr<TableReader>()>& opener);

  // Moves to the next record; false after the last.
  bool Next();
  Value Get(int column);

 private:
  void CheckUnchanged() const;

  std::vector<TypeCode> types_;
  std::vector<int> fields_;
  std::vector<StoreAffinity> affinities_;
  QString hostPath_;
  TableIdentity identity_;
  std::unique_ptr<TableReader> reader_;
  std::string buffer_;
};

}  // namespace qdl::db
