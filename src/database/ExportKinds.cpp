// The kinds of file an export writes, in one table.
#include "database/ExportKinds.h"

#include <QtGlobal>

namespace qdl::db {

namespace {

// The table kinds' extensions are those of their formats (TableFileFormats); a test holds the
// two tables to each other.
constexpr ExportKindInfo Kinds[] = {
    {ExportKind::Paradox, "Paradox", QT_TRANSLATE_NOOP("qdl::DataExport", "Paradox Tables"), ".DB",
     TableKind::Paradox},
    {ExportKind::DBase, "dBase", QT_TRANSLATE_NOOP("qdl::DataExport", "dBase Tables"), ".DBF",
     TableKind::DBase},
    {ExportKind::Text, "text", QT_TRANSLATE_NOOP("qdl::DataExport", "Fixed ASCII files"), ".TXT",
     TableKind::Text},
    {ExportKind::Csv, "CSV", QT_TRANSLATE_NOOP("qdl::DataExport", "CSV Files"), ".CSV",
     std::nullopt},
    {ExportKind::Xlsx, "XLSX", QT_TRANSLATE_NOOP("qdl::DataExport", "Excel Workbooks"), ".XLSX",
     std::nullopt},
};

}  // namespace

std::span<const ExportKindInfo> ExportKinds() {
  return Kinds;
}

const ExportKindInfo& ExportKindOf(ExportKind kind) {
  for (const ExportKindInfo& info : Kinds) {
    if (info.kind == kind)
      return info;
  }
  Q_ASSERT(false);
  return Kinds[0];
}

}  // namespace qdl::db
