#pragma once

#include "database/DatabaseAccess.h"
#include "database/localsql/BoundTree.h"

#include <QString>

#include <vector>

namespace qdl::db {

// What the caller knows of one source of a statement (a table named in its FROM, by the
// resolver's number), gathered before planning so that the plan itself reads nothing.
enum class SourceKind { TableFile, SqliteTable, ServerTable };
struct SourceFacts {
  SourceKind kind = SourceKind::TableFile;
  QString file;          // a table file's absolute path: the same file named twice is read twice
  qint64 bytes = 0;      // a table file's size
  bool canSeek = false;  // a table file whose reader goes back to a record by its place
};

// How one table of a statement is read.
enum class TableAccess {
  Loaded,              // copied into the store and kept there, indexed on its link fields
  KeyedCopy,           // loaded, and probed through a hash of its key field when that is distinct
  ScannedInPlace,      // read from the file by a virtual table, once, as the outer loop
  Attached,            // a table of a SQLite database file, attached read-only
  LoadedForStatement,  // a server's table, read into the store for this statement alone
};

// How the result of a statement is read.
enum class ResultAccess {
  RecordPlaces,  // the places of its records in the file, each row read from it when asked
  Streamed,      // taken from the statement as it runs, nothing copied
  Stored,        // every row kept in the store's result
};

struct TablePlan {
  TableAccess access = TableAccess::Loaded;
  std::vector<bool> fields;   // per field: read by any use of the same source
  std::vector<bool> indexed;  // per field: a link field the loaded table is indexed on
  int keyField = -1;          // of a loaded table: the field a keyed copy is tried on, else -1
};

// How far a grouped statement may be spread: on at most connections connections, each reading
// at least bytesPerConnection of the file scanned in place.
struct Parallelism {
  int connections = 1;
  qint64 bytesPerConnection = qint64{8} << 20;
};

struct AccessPlan {
  std::vector<TablePlan> tables;  // the statement's tables, in FROM order
  ResultAccess result = ResultAccess::Stored;
  // More than one: the statement is grouped on that many connections, each over a range of the
  // records of the file scanned in place, and their partial results merged into its rows.
  int groupConnections = 1;
  // The statement could be read as record places: however it is read, its ties come in file
  // order, so every way gives the same rows in the same order.
  bool tiesInFileOrder = false;
};

// How to read each table of a bound statement and its result. sources holds the facts of each
// source by its number (ResolvedTable::source); intent is what the caller reads. Reads nothing.
// Example: "SELECT O.A FROM ORDERS O ORDER BY O.B" over a dBase file, for pages: ORDERS scanned
// in place, the result as record places.
// A statement read whole (pages or every record) that groups a file scanned in place, whose
// other tables are keyed copies, is grouped in parallel as far as parallel allows when it
// fits (GroupsInParts).
AccessPlan PlanAccess(const sql::BoundSelect& select, const std::vector<SourceFacts>& sources,
                      ReadIntent intent, const Parallelism& parallel = {});

// Whether a statement's grouping gives the same rows when its records are grouped in parts and
// the parts' results merged: no DISTINCT, a GROUP BY of plain fields (or none, with an
// aggregate), aggregates COUNT, MIN and MAX of anything and SUM and AVG of whole numbers or of a
// fixed-decimal field (the sums that are exact in any order), none of them DISTINCT, and every
// field outside an aggregate one of the GROUP BY.
bool GroupsInParts(const sql::BoundSelect& select);

// The scale of a SUM or AVG whose operand is a plain fixed-decimal field (summed exactly by
// qdl_fixed_sum), else -1.
int FixedSumScale(const sql::BoundSelect& select, const sql::BoundAggregate& aggregate);

// Whether an open result read as `result` is run again before it is read as intent says: a
// result of record places read whole would cost a read of the file per record, and streamed
// rows read whole by index would run their statement again for every read back; read in
// passes, they start it again once a pass.
bool RunsAgainFor(ResultAccess result, ReadIntent intent);

}  // namespace qdl::db
