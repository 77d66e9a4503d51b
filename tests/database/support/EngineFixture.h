#pragma once

#include "database/engine/EngineAccess.h"
#include "database/support/SampleTables.h"
#include "database/support/TestTables.h"
#include "support/TempDir.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qdl::test {

// A machine with the sample tables: drive C: is a temporary folder, the tables sit in C:\DATA,
// alias DEMO (STANDARD) points there and alias SALES (SQLITE) at a SQLite file with the same rows.
// Extra configuration lines may be added before the engine is made.
class EngineFixture {
 public:
  explicit EngineFixture(const QString& extraConfig = QString(), int customers = 60);

  db::EngineAccess& Access() { return *access_; }
  CountingFormats& Formats() { return *formats_; }
  const TempDir& Dir() const { return dir_; }
  QString DataDir() const { return dir_.File(QStringLiteral("DATA")); }
  QString SqliteFile() const { return dir_.File(QStringLiteral("sales.sqlite")); }
  const std::vector<SampleTable>& Tables() const { return tables_; }

  // Opens the statement (lines as given) and returns every record as ColumnText values.
  std::vector<QStringList> Rows(const QStringList& lines, const QString& database = QString());
  // The same, for one statement text split at line breaks.
  std::vector<QStringList> Rows(const QString& text, const QString& database = QString());
  // The message of the DatabaseError that opening the statement throws, or "" when it opens.
  QString ErrorOf(const QString& text, const QString& database = QString());

 private:
  TempDir dir_;
  std::shared_ptr<CountingFormats> formats_;
  std::vector<SampleTable> tables_;
  std::unique_ptr<db::EngineAccess> access_;
};

}  // namespace qdl::test
