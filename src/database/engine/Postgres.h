#pragma once

#include "database/Field.h"
#include "database/TableReader.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/ResultSet.h"
#include "database/engine/ServerStatement.h"

#include <QString>
#include <QStringList>

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <utility>

namespace qdl::db {

struct PgResultClear {
  void operator()(PGresult* result) const { PQclear(result); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultClear>;

// One connection to a PostgreSQL server, made from an alias's Host, Port, Database, User and
// Service. The password comes from libpq's own password or service file, else from the current
// password source (PasswordSource.h); it is never kept here.
// Every session reads money in the C locale's form and shows times in the system's time zone.
class PgConnection {
 public:
  // A session of an alias: read-only from the start. Throws DatabaseError with the alias name and
  // the server's words.
  explicit PgConnection(const AliasConfig& alias);
  // Connects with a libpq connection string ("host=127.0.0.1 port=5432 dbname=x").
  static std::unique_ptr<PgConnection> FromConnectionString(const QString& name,
                                                            const QString& conninfo);

  // Runs one statement, values passed apart from the text ($1, $2, ...). Throws DatabaseError with
  // the server's message and the statement (or the text given as shown). Inside an open
  // transaction a failing statement is undone alone, so the transaction goes on.
  PgResultPtr Execute(const QString& sql, const QStringList& parameters = {},
                      const QString& shown = {});
  // Runs one statement as it is, without the guard of Execute inside a transaction.
  PgResultPtr ExecuteDirect(const QString& sql, const QString& shown = {});
  // True once the server has gone or the connection has failed.
  bool IsBroken() const;
  bool InTransaction() const;
  // Asked about every 50 ms while a statement runs; false sends the server libpq's cancel
  // request and the statement ends with CanceledError. Empty: statements simply wait.
  void SetInterruptCheck(std::function<bool()> check) { interrupt_ = std::move(check); }
  // Keeps statements from being stopped for its lifetime (the rollback after a cancel).
  class Uninterrupted {
   public:
    explicit Uninterrupted(PgConnection& connection)
        : connection_(connection), check_(std::exchange(connection.interrupt_, {})) {}
    ~Uninterrupted() { connection_.interrupt_ = std::move(check_); }
    Uninterrupted(const Uninterrupted&) = delete;
    Uninterrupted& operator=(const Uninterrupted&) = delete;

   private:
    PgConnection& connection_;
    std::function<bool()> check_;
  };
  // The SQLSTATE code of the last statement that failed ("0A000").
  const QString& LastState() const { return lastState_; }
  // A name quoted for the server: orders -> "orders".
  QString QuoteIdentifier(const QString& name);
  const QString& Name() const { return name_; }

 private:
  PgConnection() = default;
  void Prepare();
  // Throws DatabaseError (and closes) when the role could leave a read-only session.
  void RefusePrivilegedRole();
  void SetSystemTimeZone();
  PgResultPtr Run(const QString& sql, const QStringList& parameters, const QString& shown);
  // Sends the statement and waits for its result while asking the interrupt check; true when
  // the statement was canceled.
  bool RunInterruptible(const QByteArray& sql, const std::vector<const char*>& parameters,
                        PgResultPtr& result);
  struct Finish {
    void operator()(PGconn* connection) const { PQfinish(connection); }
  };
  std::unique_ptr<PGconn, Finish> connection_;
  QString name_;
  QString lastState_;
  std::function<bool()> interrupt_;
};

// The program type code of a server type, with the characters of text types in size.
TypeCode TypeFromOid(Oid type, int modifier, int& size);
// The digits after the point of a numeric(p,s) type, -1 for every other type and for a numeric
// without a scale.
int NumericScale(Oid type, int modifier);
// The value of one cell of a text-format result, as the type code reads it. With exact numbers a
// number of more than 15 significant digits stays its decimal text. Dates before Christ and
// infinite dates stay the server's text.
Value PgCellValue(const PGresult* result, int row, int column, TypeCode type,
                  bool exactNumbers = false);
// The result columns of a server result.
std::vector<ResultColumn> PgResultColumns(const PGresult* result);
// The names of tables and columns of the connection's schema path whose lower case is one of
// these, for ServerStatementText.
QStringList PgMatchingNames(PgConnection& connection, const QStringList& lowerCaseNames);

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

}  // namespace qdl::db
