#include "database/DatabaseError.h"
#include "database/engine/TableFormats.h"

#include <QFileInfo>

namespace qdl::db {

namespace {

// Stands in until the format library provides its readers and writers.
class MissingTableFormats : public TableFormats {
 public:
  std::unique_ptr<TableReader> OpenReader(const QString& hostPath) override {
    throw TableError(QStringLiteral("Cannot read %1: this build has no reader for %2 tables")
                         .arg(hostPath, QFileInfo(hostPath).suffix().toUpper()));
  }
  std::unique_ptr<TableWriter> CreateWriter(ExportKind, const QString& hostPath,
                                            const FieldList&) override {
    throw TableError(QStringLiteral("Cannot create %1: this build has no writer for %2 tables")
                         .arg(hostPath, QFileInfo(hostPath).suffix().toUpper()));
  }
};

}  // namespace

std::shared_ptr<TableFormats> BuiltInTableFormats() {
  return std::make_shared<MissingTableFormats>();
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
  }
  return QString();
}

}  // namespace qdl::db
