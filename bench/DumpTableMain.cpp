// qdl-dump-table LOCATION [--schema]: the table dump the program offers on its command line,
// as a stand-alone program for the benchmark.
#include "database/DatabaseError.h"
#include "database/TableDump.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  const bool schema = arguments.removeAll(QStringLiteral("--schema")) > 0;
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: qdl-dump-table LOCATION [--schema]\n");
    return 2;
  }
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly))
    return 1;
  try {
    QStringList warnings;
    qdl::db::DumpTable(qdl::DriveMap(), arguments.first(), out, schema, &warnings);
    out.flush();
    for (const QString& warning : warnings)
      std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
  } catch (const qdl::db::DatabaseError& error) {
    out.flush();
    std::fprintf(stderr, "%s\n", error.Message().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
