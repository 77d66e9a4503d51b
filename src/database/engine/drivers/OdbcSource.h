#pragma once

#include "database/engine/EngineConfig.h"
#include "database/engine/drivers/ServerBehavior.h"

#include <QString>

namespace qdl::db {

// MariaDB Connector/ODBC's OPTION flag that lets one call run several statements.
inline constexpr qint64 MultiStatementsFlag = 1 << 26;

// The connection string an ODBC alias connects with, its data source definition read from
// odbc.ini where it names one:
// - a source whose OPTION (or OPTIONS) asks for several statements a call is refused with a
//   DatabaseError naming the option;
// - a SQLite file is opened read-only (mode=ro) and never made (NoCreat=1), so that ATTACH
//   cannot make or write a file either;
// - a psqlODBC session is read-only from its connect settings on (ConnSettings).
QString ReadOnlyConnectionText(const AliasConfig& alias);

// The facts of the server an ODBC alias's driver serves, as far as the driver's name tells
// before connecting: the Driver of its connection string or of its data source in odbc.ini, and
// the library odbcinst.ini gives for it. psqlODBC's are PostgreSQL's, MariaDB's and MySQL's
// connectors MariaDB's, SQLite's driver SQLite's; any other gets the generic facts, which count
// every server's words.
const ServerBehavior& OdbcDriverBehavior(const AliasConfig& alias);

}  // namespace qdl::db
