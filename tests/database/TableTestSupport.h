#pragma once

#include "database/Field.h"
#include "database/TableReader.h"
#include "database/Value.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace qdl::test {

// A table read whole, each value in its CSV form (FormatValue), for comparisons in tests.
struct TableText {
  db::FieldList fields;
  std::vector<QStringList> rows;
  QStringList warnings;
  // The value of a row and field name; fails the test when the name is not a field.
  QString At(int row, const QString& field) const;
};

TableText ReadTableText(const QString& hostPath);
TableText ReadTableText(db::TableReader& reader);

// Writes a table and commits it.
void WriteTable(db::TableKind kind, const QString& hostPath, const db::FieldList& fields,
                const std::vector<std::vector<db::Value>>& rows);

// A field of a format's own native type: NativeField(TableKind::DBase, "AMOUNT", 'N', 12, 2).
db::Field NativeField(db::TableKind kind, const QString& name, const QString& type, int length,
                      int decimals = 0);

QString CorpusPath(const QString& relative);
// The corpus of real table files lives beside the project, not in it; machines without it
// skip the tests that read it.
bool CorpusAvailable();
QString FixturePath(const QString& relative);

}  // namespace qdl::test
