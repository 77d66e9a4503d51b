#pragma once

#include "database/DatabaseAccess.h"
#include "database/Field.h"

#include <QString>

#include <optional>
#include <span>

namespace qdl::db {

// One kind of file an export writes: a table of one of the table file formats, or a CSV file
// or workbook of the whole result.
struct ExportKindInfo {
  ExportKind kind;
  const char* name;                // "Paradox": how messages name what was written
  const char* description;         // "Paradox Tables": the save dialog's filter, translated in the
                                   // context "qdl::DataExport"
  const char* extension;           // ".DB", in upper case
  std::optional<TableKind> table;  // the table format it writes; nothing for CSV and XLSX
};

// The export kinds in the order of the save dialog's filters: Paradox, dBase, text, CSV, XLSX.
std::span<const ExportKindInfo> ExportKinds();

// The row of a kind.
const ExportKindInfo& ExportKindOf(ExportKind kind);

}  // namespace qdl::db
