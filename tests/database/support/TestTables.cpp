/*
 * Writes test tables through the engine's own table writers, choosing the format by the file name.
 */
#include "database/support/TestTables.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"

namespace qdl::test {

db::Field MakeField(const QString& name, db::TypeCode type, int size) {
  db::Field field;
  field.name = name;
  field.type = type;
  field.size = size;
  return field;
}

void WriteTable(const QString& hostPath, const db::FieldList& fields,
                const std::vector<Row>& rows) {
  const auto kind = db::TableKindOfPath(hostPath);
  if (!kind)
    throw db::TableError(QStringLiteral("%1 is no table file name").arg(hostPath));
  // Rows are appended in the given order, and Commit follows once the last one has been accepted.
  auto writer = db::CreateTableWriter(*kind, hostPath, fields);
  for (const Row& row : rows)
    writer->Append(row);
  writer->Commit();
}

}  // namespace qdl::test
