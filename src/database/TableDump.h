#pragma once

#include "database/TableReader.h"
#include "platform/DosPath.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qdl::db {

// Writes a table as CSV: a header line of field names, then one line per record (see
// CsvWriter and FormatValue for the forms; blobs as hexadecimal). With schemaOnly, one CSV
// line per field instead: name, type code, size, native type ("AMOUNT,6,0,N(12,2)").
// location is a DOS path (C:\DATA\ORDERS.DBF) or a host path. What was read leniently (see
// TableReader::Warnings) is added to warnings when given. Throws DatabaseError for a path
// that does not exist and TableError for a file that cannot be read. Unmarked tables are read in
// the page codePageOf gives for the host path (see OpenTableReader); the name of the page used
// goes to codePageName when given.
struct DumpOptions {
  bool schemaOnly = false;
  std::function<std::optional<int>(const QString& hostPath)> codePageOf;
  QStringList* warnings = nullptr;
  QString* codePageName = nullptr;
};
void DumpTable(const DriveMap& drives, const QString& location, QIODevice& out,
               const DumpOptions& options);
inline void DumpTable(const DriveMap& drives, const QString& location, QIODevice& out,
                      bool schemaOnly, QStringList* warnings = nullptr) {
  DumpTable(drives, location, out, DumpOptions{schemaOnly, {}, warnings, nullptr});
}

// The same for an open reader.
void DumpRecords(TableReader& reader, QIODevice& out);
void DumpSchema(const FieldList& fields, QIODevice& out);

// A native type as the schema listing shows it: "A(30)", "N(12,2)", "CHAR(20)".
QString NativeTypeText(const NativeType& native);

}  // namespace qdl::db
