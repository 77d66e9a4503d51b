// The file names and extensions of the built-in table formats.
#include "database/DatabaseError.h"
#include "database/ExportKinds.h"
#include "database/TableFiles.h"
#include "database/engine/TableFormats.h"

#include <QCoreApplication>

namespace qdl::db {

namespace {

// The Paradox, dBase and text table formats of the format library.
class FileTableFormats : public TableFormats {
 public:
  // An empty unmarkedCodePage is handed on as it is, so the default is left to OpenTableReader.
  std::unique_ptr<TableReader> OpenReader(const QString& hostPath,
                                          std::optional<int> unmarkedCodePage) override {
    return OpenTableReader(hostPath, unmarkedCodePage);
  }
  std::unique_ptr<TableWriter> CreateWriter(ExportKind kind, const QString& hostPath,
                                            const FieldList& fields, int codePage,
                                            std::optional<std::int64_t> records) override {
    // Options not set here keep the defaults of WriterOptions, and an unknown record count stays
    // empty rather than becoming 0.
    WriterOptions options;
    options.codePage = codePage;
    options.records = records;
    // ToTableKind is evaluated before the call, so a CSV or XLSX kind throws before
    // CreateTableWriter is entered.
    return CreateTableWriter(ToTableKind(kind), hostPath, fields, options);
  }
};

}  // namespace

// The optional table of the kind's ExportKindOf entry decides: without one there is no TableKind
// to return, hence the exception.
TableKind ToTableKind(ExportKind kind) {
  if (const auto table = ExportKindOf(kind).table)
    return *table;
  throw DatabaseError(QCoreApplication::translate(
      "qdl::Engine", "CSV and XLSX files are not tables of the engine"));
}

std::shared_ptr<TableFormats> BuiltInTableFormats() {
  return std::make_shared<FileTableFormats>();
}

bool IsTableFileName(const QString& fileName) {
  return FileFormatOfPath(fileName) != nullptr;
}

// Unlike ToTableKind, this doesn't ask for a table kind, so CSV and XLSX don't raise its exception
// here.
QString TableExtension(ExportKind kind) {
  return QLatin1String(ExportKindOf(kind).extension);
}

}  // namespace qdl::db
