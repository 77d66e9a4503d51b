#pragma once

#include "database/Field.h"
#include "database/engine/Sqlite.h"

#include <QString>
#include <QStringList>

namespace qdl::db {

// The URI that opens a SQLite database file read-only, whatever its name holds:
// "/data/my shop?.db" gives "file:///data/my%20shop%3F.db?mode=ro". Opened so, a file that is
// not there is never made.
QString SqliteReadOnlyUri(const QString& hostPath);

// The tables and views of a schema of the connection ("main", an attached one), sorted; SQLite's
// own tables left out.
QStringList SqliteTableNames(SqliteConnection& connection, const QString& schema);

// A table's own spelling in a schema, found without letter case (the exact spelling first).
// Throws DatabaseError "Table not found: T (no such table in FILE)".
QString SqliteTableName(SqliteConnection& connection, const QString& schema, const QString& table,
                        const QString& shownFile);

// The fields of a table of a schema by their declared types (TypeFromDeclaredType).
FieldList SqliteTableFields(SqliteConnection& connection, const QString& schema,
                            const QString& name);

}  // namespace qdl::db
