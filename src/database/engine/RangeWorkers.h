#pragma once

#include "database/engine/LocalStore.h"
#include "database/localsql/EscapedSql.h"

#include <QString>

#include <functional>
#include <vector>

namespace qdl::db {

// One statement run on several connections at once, each reading a range of the records of a
// table file the store scans in place; each connection probes the store's keyed copies, shared
// rather than copied. The ranges cut the file's records evenly.
struct RangeStatement {
  QString scanTable;                 // the store's virtual table of the file (ScanFile)
  std::vector<QString> keyedTables;  // the keyed copies the statement probes
  sql::EscapedSql sql;               // over those tables, by their names in the store
  int columns = 1;                   // of its rows
  int connections = 2;
};

// Runs the statement on each range; then, on this thread, hands row the statement's rows
// (row's statement stands on each in turn), range after range. Each connection keeps its rows
// in a table of its own until they are handed on, as compact as SQLite keeps them. Progress
// goes to the store's handler, on this thread, as the records read on every connection
// together; a stop requested ends every connection (CanceledError), and a failure on one ends
// the others and is thrown as it was. A file that changed while it was read throws TableError
// rather than give rows from two states of it.
void RunOverRanges(LocalStore& store, const RangeStatement& statement,
                   const std::function<void(sqlite3_stmt* row)>& row);

}  // namespace qdl::db
