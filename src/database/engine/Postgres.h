#pragma once

#include "database/Field.h"
#include "database/TableReader.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/ResultSet.h"

#include <QString>
#include <QStringList>

#include <libpq-fe.h>

#include <memory>

namespace qdl::db {

struct PgResultClear {
  void operator()(PGresult* result) const { PQclear(result); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultClear>;

// One connection to a PostgreSQL server, made from an alias's Host, Port, Database, User and
// Service. The password comes from libpq's own password or service file, never from us.
class PgConnection {
 public:
  // Throws DatabaseError with the alias name and the server's words.
  explicit PgConnection(const AliasConfig& alias);
  // Connects with a libpq connection string ("host=127.0.0.1 port=5432 dbname=x").
  static std::unique_ptr<PgConnection> FromConnectionString(const QString& name,
                                                            const QString& conninfo);

  // Runs one statement, values passed apart from the text ($1, $2, ...). Throws DatabaseError with
  // the server's message and the statement.
  PgResultPtr Execute(const QString& sql, const QStringList& parameters = {});
  // A name quoted for the server: orders -> "orders".
  QString QuoteIdentifier(const QString& name);
  const QString& Name() const { return name_; }

 private:
  PgConnection() = default;
  void Prepare();
  struct Finish {
    void operator()(PGconn* connection) const { PQfinish(connection); }
  };
  std::unique_ptr<PGconn, Finish> connection_;
  QString name_;
};

// The program type code of a server type, with the characters of text types in size.
TypeCode TypeFromOid(Oid type, int modifier, int& size);
// The value of one cell of a text-format result, as the type code reads it.
Value PgCellValue(const PGresult* result, int row, int column, TypeCode type);

// The tables of the connection's schema path, sorted, without system tables.
QStringList PgListTables(PgConnection& connection);
// The server's own spelling of a table named without letter case, schema-qualified and quoted
// for the server. Throws DatabaseError when there is no such table.
QString PgQualifiedTable(PgConnection& connection, const QString& table);
// The fields of a table, in table order.
FieldList PgTableFields(PgConnection& connection, const QString& table);
// Reads a whole table (only the fields marked used) as a TableReader.
std::unique_ptr<TableReader> PgReadTable(PgConnection& connection, const QString& table,
                                         const std::vector<bool>& used);

// A server result kept whole: libpq already gives random access to its rows.
class PostgresResult : public ResultSet {
 public:
  explicit PostgresResult(PgResultPtr result);
  const std::vector<ResultColumn>& Columns() const override { return columns_; }
  int RowCount() const override { return PQntuples(result_.get()); }
  Value Get(int row, int column) const override;

 private:
  PgResultPtr result_;
  std::vector<ResultColumn> columns_;
};

// Rewrites the local dialect's "a NOT = b" (the program's "is not equal to") as "a <> b" for the
// server; every other character of the statement goes as written.
QString ServerStatementText(const QString& text);

}  // namespace qdl::db
