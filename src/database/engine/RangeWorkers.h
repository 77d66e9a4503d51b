#pragma once

#include "database/engine/LocalStore.h"
#include "database/engine/ScanConditions.h"
#include "database/localsql/EscapedSql.h"

#include <QString>

#include <vector>

namespace qdl::db {

// One statement run on several connections at once, each reading a range of the records of a
// table file the store scans in place; each connection probes the store's keyed copies, shared
// rather than copied. The ranges cut the file's records evenly.
struct RangeStatement {
  QString scanTable;                 // the store's virtual table of the file (ScanFile)
  std::vector<QString> keyedTables;  // the keyed copies the statement probes
  sql::EscapedSql sql;               // over those tables, by their names in the store
  int connections = 2;
};

// The rows of the statement on each range, range after range. Progress goes to the store's
// handler, on this thread, as the rows read on every connection together; a stop requested
// ends every connection (CanceledError), and a failure on one ends the others and is thrown
// as it was. A file that changed while it was read throws TableError rather than give rows
// from two states of it.
std::vector<std::vector<OwnedCell>> RunOverRanges(LocalStore& store,
                                                  const RangeStatement& statement);

}  // namespace qdl::db
