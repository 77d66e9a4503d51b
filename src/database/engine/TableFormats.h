#pragma once

#include "database/DatabaseAccess.h"
#include "database/Field.h"
#include "database/TableReader.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace qdl::db {

// How the engine reaches table files: readers by host path and writers for new tables. The
// built-in implementation uses the Paradox, dBase and text formats; tests may give their own.
class TableFormats {
 public:
  virtual ~TableFormats() = default;
  // Opens a table file (.DB, .DBF or .TXT), unmarked tables in the code page given
  // (OpenTableReader). Throws TableError naming the file.
  virtual std::unique_ptr<TableReader> OpenReader(const QString& hostPath,
                                                  std::optional<int> unmarkedCodePage) = 0;
  // Starts a new table of that kind at a host path (with its extension) with these fields, its
  // texts in a single-byte code page; records, when known, is how many are to come. Throws
  // TableError naming the file, also for more records than a table of the kind holds.
  virtual std::unique_ptr<TableWriter> CreateWriter(ExportKind kind, const QString& hostPath,
                                                    const FieldList& fields, int codePage,
                                                    std::optional<std::int64_t> records) = 0;
};

// The program's own table formats.
std::shared_ptr<TableFormats> BuiltInTableFormats();

// True for the file names a directory lists as tables: *.DB, *.DBF and *.TXT, any letter case.
bool IsTableFileName(const QString& fileName);

// The table format of an export kind.
TableKind ToTableKind(ExportKind kind);

// The extension of a new table of that kind: ".DB", ".DBF", ".TXT".
QString TableExtension(ExportKind kind);

}  // namespace qdl::db
