// The file names and extensions of the built-in table formats.
#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/TableFormats.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qdl::db {

namespace {

// The Paradox, dBase and text table formats of the format library.
class FileTableFormats : public TableFormats {
 public:
  std::unique_ptr<TableReader> OpenReader(const QString& hostPath,
                                          std::optional<int> unmarkedCodePage) override {
    return OpenTableReader(hostPath, unmarkedCodePage);
  }
  std::unique_ptr<TableWriter> CreateWriter(ExportKind kind, const QString& hostPath,
                                            const FieldList& fields, int codePage,
                                            std::optional<std::int64_t> records) override {
    WriterOptions options;
    options.codePage = codePage;
    options.records = records;
    return CreateTableWriter(ToTableKind(kind), hostPath, fields, options);
  }
};

}  // namespace

TableKind ToTableKind(ExportKind kind) {
  switch (kind) {
    case ExportKind::Paradox:
      return TableKind::Paradox;
    case ExportKind::DBase:
      return TableKind::DBase;
    case ExportKind::Text:
      return TableKind::Text;
    case ExportKind::Csv:
    case ExportKind::Xlsx:
      break;
  }
  throw DatabaseError(QCoreApplication::translate(
      "qdl::Engine", "CSV and XLSX files are not tables of the engine"));
}

std::shared_ptr<TableFormats> BuiltInTableFormats() {
  return std::make_shared<FileTableFormats>();
}

bool IsTableFileName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toUpper();
  return suffix == QLatin1String("DB") || suffix == QLatin1String("DBF") ||
         suffix == QLatin1String("TXT");
}

QString TableExtension(ExportKind kind) {
  switch (kind) {
    case ExportKind::Paradox:
      return QStringLiteral(".DB");
    case ExportKind::DBase:
      return QStringLiteral(".DBF");
    case ExportKind::Text:
      return QStringLiteral(".TXT");
    case ExportKind::Csv:
      return QStringLiteral(".CSV");
    case ExportKind::Xlsx:
      return QStringLiteral(".XLSX");
  }
  return QString();
}

}  // namespace qdl::db
