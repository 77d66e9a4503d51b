#pragma once

#include "database/engine/EngineConfig.h"

#include <QString>

namespace qdl::db {

// Where a database name leads: a host directory (a path or a STANDARD alias) or a server alias.
struct DatabasePlace {
  QString hostDirectory;               // for directories and STANDARD aliases
  const AliasConfig* alias = nullptr;  // for every alias
  bool IsDirectory() const { return !alias || FactsOf(alias->driver).directory; }
};

// Turns a database name into its place: an alias name (letter case ignored) or a directory path
// (C:\DATA, C:\DATA\, /srv/data). Throws DatabaseError for an unknown alias or a missing folder.
DatabasePlace ResolveDatabase(const EngineConfig& config, const QString& database);

// One table a statement or the program names.
// Its driver is that of the alias it lies in, STANDARD for a table file however it is reached.
struct TablePlace {
  DriverKind driver = DriverKind::Standard;
  QString location;  // for messages: C:\DATA\CUSTOMER.DB, :SALES:ORDERS
  QString name;      // its name without extension: the default correlation name
  QString hostPath;  // a file: the table file; SQLITE: the database file
  const AliasConfig* alias = nullptr;
  QString table;  // SQLITE and POSTGRES: the table name as written
  bool IsFile() const { return FactsOf(driver).directory; }
};

// Finds a table: a DOS or host path ("C:\DATA\CUSTOMER.DB"), the colon form ":ALIAS:TABLE", or a
// bare name in the database given (empty when the statement names its tables by path). A file
// name may leave out its extension: .DB, .DBF and .TXT are tried in that order.
// Example: LocateTable(config, "DEMO", "customer") finds <DEMO's path>/CUSTOMER.DB.
// Throws DatabaseError naming the table when it does not exist.
TablePlace LocateTable(const EngineConfig& config, const QString& database,
                       const QString& reference);

}  // namespace qdl::db
