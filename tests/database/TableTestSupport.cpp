// Helpers of the table tests: tables written in each format and read back as text.
#include "TableTestSupport.h"

#include <QFileInfo>

#include "database/TableFiles.h"
#include "database/ValueText.h"

#include <gtest/gtest.h>

#include <QDir>

namespace qdl::test {

// Moves tables between files and plain text for the tests: WriteTable creates and commits a file,
// and ReadTableText drains a reader into strings that TableText::At looks up by field name. A
// missing field or row is recorded as a test failure and yields an empty string, so the calling
// test runs on.
QString TableText::At(int row, const QString& field) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == field) {
      if (row < 0 || row >= static_cast<int>(rows.size())) {
        ADD_FAILURE() << "no row " << row;
        return QString();
      }
      return rows[row].at(static_cast<int>(i));
    }
  }
  ADD_FAILURE() << "no field " << field.toStdString();
  return QString();
}

TableText ReadTableText(db::TableReader& reader) {
  TableText table;
  table.fields = reader.Fields();
  while (reader.Next()) {
    QStringList row;
    for (int i = 0; i < static_cast<int>(table.fields.size()); ++i)
      row.append(db::FormatValue(reader.Get(i)));
    table.rows.push_back(row);
  }
  // Taken after the last record, so that warnings raised while reading are included.
  table.warnings = reader.Warnings();
  return table;
}

TableText ReadTableText(const QString& hostPath) {
  auto reader = db::OpenTableReader(hostPath);
  // The reader lives only for this call; the result holds its own texts.
  return ReadTableText(*reader);
}

void WriteTable(db::TableKind kind, const QString& hostPath, const db::FieldList& fields,
                const std::vector<std::vector<db::Value>>& rows) {
  auto writer = db::CreateTableWriter(kind, hostPath, fields);
  for (const auto& row : rows)
    writer->Append(row);
  // Comes after the last Append, so the commit covers every row.
  writer->Commit();
}

db::Field NativeField(db::TableKind kind, const QString& name, const QString& type, int length,
                      int decimals) {
  db::Field field;
  field.name = name;
  field.native = db::NativeType{kind, type, length, decimals};
  return field;
}

QString CorpusPath(const QString& relative) {
  return QDir(QStringLiteral(QDL_CORPUS_DIR)).filePath(relative);
}

// A single marker file stands for the whole corpus.
bool CorpusAvailable() {
  return QFileInfo::exists(CorpusPath(QStringLiteral("INVENTORY.md")));
}

QString FixturePath(const QString& relative) {
  return QDir(QStringLiteral(QDL_FIXTURE_DIR)).filePath(relative);
}

}  // namespace qdl::test
