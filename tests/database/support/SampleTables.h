#pragma once

#include "database/support/TestTables.h"

#include <QString>

#include <vector>

namespace qdl::test {

struct SampleTable {
  QString file;  // CUSTOMER.DB
  db::FieldList fields;
  std::vector<Row> rows;
};

// The sample tables the engine tests query, the same on every run: CUSTOMER.DB, ORDERS.DB,
// ITEMS.DB, PARTS.DB and EMPLOYEE.DB, with blank (NULL) fields, texts that differ only in letter
// case, apostrophes and letters beyond ASCII.
std::vector<SampleTable> MakeSampleTables(int customers = 60);

// Writes them as Paradox tables into a directory.
void WriteSampleTables(const QString& directory, const std::vector<SampleTable>& tables);

// Writes them into a SQLite database file, one table per sample table named without its
// extension; dates and times as ISO text, logicals 0 and 1.
void WriteSqliteFile(const QString& file, const std::vector<SampleTable>& tables);

}  // namespace qdl::test
