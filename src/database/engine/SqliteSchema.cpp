// The tables and fields of a SQLite database, as its session and the local store read them.
#include "database/engine/SqliteSchema.h"

#include "database/DatabaseError.h"
#include "database/engine/LocalStore.h"
#include "database/localsql/SqlDialect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace qdl::db {

// Queries SQLite's own catalogue for the tables, their spelling and their fields, each time
// through a short-lived statement on the caller's connection. A schema name that qualifies
// sqlite_master is quoted into the SQL, because an identifier cannot be bound, while table names
// are bound as values. No state is kept between calls, and an error from preparing or stepping
// goes on to the caller.
QString SqliteReadOnlyUri(const QString& hostPath) {
  return QUrl::fromLocalFile(QFileInfo(hostPath).absoluteFilePath()).toString(QUrl::FullyEncoded) +
         QStringLiteral("?mode=ro");
}

QStringList SqliteTableNames(SqliteConnection& connection, const QString& schema) {
  // LIKE takes a bare underscore as any character, so it is escaped: without that, a table named
  // sqlite3data would be left out as well.
  SqliteStatement list(connection, "SELECT name FROM " +
                                       sql::SqliteDialect().QuoteIdentifier(schema) +
                                       ".sqlite_master WHERE type IN ('table', 'view') "
                                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  QStringList tables;
  while (list.Step())
    tables << list.Text(0);
  return tables;
}

QString SqliteTableName(SqliteConnection& connection, const QString& schema, const QString& table,
                        const QString& shownFile) {
  // The comparison in ORDER BY gives 1 for the exact spelling and 0 for another, so DESC puts the
  // exact one first before LIMIT cuts the rest.
  SqliteStatement find(
      connection, "SELECT name FROM " + sql::SqliteDialect().QuoteIdentifier(schema) +
                      ".sqlite_master WHERE type IN ('table', 'view') AND lower(name) = lower(?) "
                      "ORDER BY name = ? DESC LIMIT 1");
  find.BindText(1, table);
  find.BindText(2, table);
  if (!find.Step()) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Table not found: %1 (no such table in %2)")
            .arg(table, shownFile));
  }
  return find.Text(0);
}

FieldList SqliteTableFields(SqliteConnection& connection, const QString& schema,
                            const QString& name) {
  SqliteStatement info(connection, "SELECT name, type FROM pragma_table_info(?, ?)");
  info.BindText(1, name);
  info.BindText(2, schema);
  FieldList fields;
  while (info.Step()) {
    Field field;
    field.name = info.Text(0);
    field.type = TypeFromDeclaredType(info.Text(1), field.size);
    field.native.kind = TableKind::Sqlite;
    field.native.type = info.Text(1);
    field.native.length = field.size;
    fields.push_back(field);
  }
  return fields;
}

}  // namespace qdl::db
