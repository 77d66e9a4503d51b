// Small test tables of given fields and records.
#include "database/support/TestTables.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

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

QString RewriteKeepingTime(const QString& hostPath, const db::FieldList& fields,
                           const std::vector<Row>& rows, bool renameIn) {
  const QByteArray name = QFile::encodeName(hostPath);
  struct stat before {};
  if (::stat(name.constData(), &before) != 0)
    return QStringLiteral("no file to write again");
  const QFileInfo info(hostPath);
  const QString fresh = info.dir().filePath(QStringLiteral("fresh.") + info.suffix());
  WriteTable(fresh, fields, rows);
  if (renameIn) {
    if (std::rename(QFile::encodeName(fresh).constData(), name.constData()) != 0)
      return QStringLiteral("the rename failed");
  } else {
    QFile source(fresh);
    QFile target(hostPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::ReadWrite))
      return QStringLiteral("cannot open the files");
    const QByteArray bytes = source.readAll();
    if (!target.resize(0) || target.write(bytes) != bytes.size())
      return QStringLiteral("the write in place failed");
    target.close();
    QFile::remove(fresh);
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  struct stat after {};
  if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0 ||
      ::stat(name.constData(), &after) != 0)
    return QStringLiteral("cannot put the time back");
  if (after.st_size != before.st_size)
    return QStringLiteral("the rewrite changed the size");
  return QString();
}

}  // namespace qdl::test
