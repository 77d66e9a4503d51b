// A table written as CSV, or its schema, for --dump-table.
#include "database/TableDump.h"

#include "database/CsvRecordSource.h"
#include "database/CsvWriter.h"
#include "database/DatabaseError.h"
#include "database/TableFiles.h"

namespace qdl::db {

// Writes one table file to a device as CSV, either its schema or its records. DumpTable resolves
// the path, opens the reader and picks DumpSchema or DumpRecords; each fills its own CsvWriter and
// has to flush it at the end. NativeTypeText supplies the schema's last column, such as N(10,2)
// for length 10 and 2 decimals.
QString NativeTypeText(const NativeType& native) {
  if (native.length <= 0)
    return native.type;
  if (native.decimals > 0)
    return QStringLiteral("%1(%2,%3)").arg(native.type).arg(native.length).arg(native.decimals);
  return QStringLiteral("%1(%2)").arg(native.type).arg(native.length);
}

void DumpSchema(const FieldList& fields, QIODevice& out) {
  CsvWriter csv(out);
  for (const Field& field : fields) {
    csv.AddText(field.name);
    csv.AddValue(static_cast<std::int64_t>(ToInt(field.type)));
    csv.AddValue(static_cast<std::int64_t>(field.size));
    csv.AddText(NativeTypeText(field.native));
    csv.EndLine();
  }
  csv.Flush();
}

void DumpRecords(TableReader& reader, QIODevice& out) {
  CsvWriter csv(out);
  const FieldList& fields = reader.Fields();
  for (const Field& field : fields)
    csv.AddText(field.name);
  csv.EndLine();
  const int count = static_cast<int>(fields.size());
  std::string text;
  // A reader that is also a CsvRecordSource offers two shortcuts, whole records and single fields
  // as UTF-8; a bound of 0 turns the first off.
  auto* direct = dynamic_cast<CsvRecordSource*>(&reader);
  const std::size_t bound = direct ? direct->CsvRecordBound() : 0;
  while (reader.Next()) {
    if (bound > 0) {
      // The record goes straight into the writer's buffer. Without a length nothing is counted, so
      // the field loop below starts the line again from the same position.
      if (const auto length = direct->PutCsvRecord(csv.LineRoom(bound))) {
        csv.EndWrittenLine(*length);
        continue;
      }
    }
    for (int i = 0; i < count; ++i) {
      text.clear();
      if (direct && direct->AppendCsvText(i, text)) {
        csv.AddUtf8(text);
      } else {
        csv.AddValue(reader.Get(i));
      }
    }
    csv.EndLine();
  }
  csv.Flush();
}

void DumpTable(const DriveMap& drives, const QString& location, QIODevice& out,
               const DumpOptions& options) {
  QString hostPath;
  try {
    hostPath = ResolveExistingPath(drives, location);
  } catch (const PathError& error) {
    // Callers thus meet a path fault as the same DatabaseError as other failures.
    throw DatabaseError(error.Message());
  }
  auto reader = OpenTableReader(
      hostPath, options.codePageOf ? options.codePageOf(hostPath) : std::optional<int>());
  // Set before any output, so the caller has the name even when the dump throws midway.
  if (options.codePageName != nullptr)
    *options.codePageName = reader->CodePageName();
  if (options.schemaOnly) {
    DumpSchema(reader->Fields(), out);
  } else {
    DumpRecords(*reader, out);
  }
  // Asked for after the dump, so that warnings raised while reading can be included, and appended
  // to keep those already there.
  if (options.warnings != nullptr)
    *options.warnings += reader->Warnings();
}

}  // namespace qdl::db
