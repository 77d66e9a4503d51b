// A fixture with an engine over sample tables in a temporary directory.
#include "database/support/EngineFixture.h"

#include "database/DatabaseError.h"

#include <QDir>
#include <QFile>

namespace qdl::test {

// Builds a small machine in a temporary directory and runs statements on it through the engine.
// The constructor writes the sample tables as files and as a SQLite database, then a configuration
// that names both, and makes the engine last, from that configuration. Rows drives a statement
// from opening to the last record, and ErrorOf wraps it to turn a failure into text.
EngineFixture::EngineFixture(const QString& extraConfig, int customers)
    : formats_(std::make_shared<CountingFormats>()), tables_(MakeSampleTables(customers)) {
  WriteSampleTables(DataDir(), tables_);
  // ORDERS once more as a dBase file, whose ranges of records statements can be grouped over.
  for (const SampleTable& table : tables_) {
    if (table.file == QLatin1String("ORDERS.DB")) {
      QDir().mkpath(dir_.File(QStringLiteral("DBASE")));
      WriteTable(dir_.File(QStringLiteral("DBASE/ORDERS.DBF")), table.fields, table.rows);
    }
  }
  WriteSqliteFile(SqliteFile(), tables_);
  // The two-argument arg fills both places in one pass, so a percent sign in the directory's path
  // is left alone. extraConfig follows the SALES section, so it must open a section of its own
  // unless it is meant for that alias.
  const QString config = QStringLiteral(
                             "[Drives]\nC=%1\n\n[Alias DEMO]\nDriver=STANDARD\nPath=C:\\DATA\n\n"
                             "[Alias SALES]\nDriver=SQLITE\nDatabase=%2\n")
                             .arg(dir_.Path(), SqliteFile()) +
                         extraConfig;
  const QString file = dir_.Write(QStringLiteral("engine.ini"), config.toUtf8());
  access_ = db::EngineAccess::FromConfigFile(file, formats_);
}

std::vector<QStringList> EngineFixture::Rows(const QStringList& lines, const QString& database) {
  db::EngineAccess& access = *access_;
  // Ends the query of an earlier call before the database and text change. This call's own query
  // stays open on return.
  access.CloseQuery();
  access.SetQueryDatabase(database);
  access.SetQueryText(lines);
  access.OpenQuery();
  std::vector<QStringList> rows;
  for (access.FirstRecord(); !access.AtEnd(); access.NextRecord()) {
    QStringList row;
    for (int c = 0; c < access.ResultColumnCount(); ++c)
      row << access.ColumnText(c);
    rows.push_back(row);
  }
  return rows;
}

std::vector<QStringList> EngineFixture::Rows(const QString& text, const QString& database) {
  return Rows(text.split(QLatin1Char('\n')), database);
}

QString EngineFixture::ErrorOf(const QString& text, const QString& database) {
  try {
    Rows(text, database);
  } catch (const db::DatabaseError& error) {
    return error.Message();
  }
  return QString();
}

}  // namespace qdl::test
