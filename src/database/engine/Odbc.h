#pragma once

#include "database/Field.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/ResultSet.h"
#include "database/engine/ServerStatement.h"
#include "database/engine/drivers/ServerBehavior.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qdl::db {

// What a data source says about its SQL through SQLGetInfo.
struct OdbcDialect {
  QString dbms;  // "PostgreSQL", "MariaDB", "SQLite"
  QString identifierQuote;
  NameFolding folding = NameFolding::None;
};

// The rows of one statement read forward as the driver fetches them, with no copy of the whole
// result: a block of rows at a time, or a row at a time where a column has no bounded size. The
// statement's transaction ends with its last row or the stream.
class OdbcRowStream {
 public:
  virtual ~OdbcRowStream() = default;
  virtual const std::vector<ResultColumn>& Columns() const = 0;
  // Fetches the next rows and says how many, 0 at the end. Throws DatabaseError in the driver's
  // words with the statement.
  virtual int Next() = 0;
  // A value of the rows Next fetched last, row counted from 0 among them.
  virtual Value Get(int row, int column) const = 0;
  // A cell of those rows as ResultSet::PlainText gives it.
  virtual std::optional<std::string_view> PlainText(int /*row*/, int /*column*/) const {
    return std::nullopt;
  }
};

// One connection through the ODBC driver manager, made from an alias's DSN or ConnectionString.
// The password comes from the data source definition or the driver's own store, never from us.
// Every statement runs alone in a read-only session and a transaction that is rolled back.
class OdbcConnection {
 public:
  // Throws DatabaseError with the alias name and the driver's words.
  explicit OdbcConnection(const AliasConfig& alias);
  ~OdbcConnection();
  OdbcConnection(const OdbcConnection&) = delete;
  OdbcConnection& operator=(const OdbcConnection&) = delete;

  const OdbcDialect& Dialect() const { return dialect_; }
  // The facts of the server behind the driver.
  const ServerBehavior& Behavior() const { return *behavior_; }
  const QString& Name() const { return name_; }
  // True once the data source has gone.
  bool IsBroken() const { return broken_; }
  // Asked about every 50 ms while a statement runs; false cancels it (SQLCancel) and the
  // statement ends with CanceledError. Empty: statements simply wait.
  void SetInterruptCheck(std::function<bool()> check) { interrupt_ = std::move(check); }

  // Tables and views, sorted, through the catalog functions.
  QStringList Tables();
  // The fields of a table named without letter case, in table order.
  FieldList Fields(const QString& table);
  // Runs one statement of the program's dialect, adapted to the data source, and keeps its rows.
  std::unique_ptr<ResultSet> Run(const QString& text);
  // A statement of the program's dialect as the data source reads it; throws DatabaseError for
  // a text of several statements.
  QString ServerText(const QString& text);
  // Runs one statement in the data source's words (ServerText, or one the program builds around
  // it) in a read-only transaction and reads its rows whole; shown is the statement messages
  // name. Throws DatabaseError, CanceledError.
  std::unique_ptr<MaterializedResult> Query(const QString& sql, const QString& shown);
  // Runs one statement as Query does and hands its rows on as they come; the connection runs no
  // other statement while the stream is read. Throws DatabaseError, CanceledError.
  std::unique_ptr<OdbcRowStream> Stream(const QString& sql, const QString& shown);
  // The table and column names of the data source whose lower case is one of these.
  QStringList MatchingNames(const QStringList& lowerCaseNames);

 private:
  struct Handles;
  class Reader;
  void Apply(const QString& sql);
  // Refuses a text of several statements and makes the next transaction read-only.
  void ReadOnlyStatement(const QString& sql, const QString& shown);
  void EndTransaction();
  // Throws DatabaseError when the session's role, or a role it may take, could leave a
  // read-only session.
  void RefusePrivilegedRole();
  // Marks the session broken when the driver says its connection is dead.
  void CheckConnection();
  bool SeveralStatements(const QString& text) const;
  // SQLExecute, canceled when the interrupt check says so: then CanceledStatus.
  static constexpr short CanceledStatus = -100;
  short ExecuteInterruptible(void* statement);
  QString ServerName(const QString& table);
  std::unique_ptr<MaterializedResult> Execute(const QString& sql, const QString& shown);

  QString name_;
  OdbcDialect dialect_;
  const ServerBehavior* behavior_ = &GenericBehavior();
  std::unique_ptr<Handles> handles_;
  bool broken_ = false;
  std::function<bool()> interrupt_;
};

// The program type code of an ODBC SQL type, with the characters of text types in size.
TypeCode TypeFromSqlType(int sqlType, int columnSize, int& size);

// A cell the driver gave as narrow UTF-8 text, as the column's type code reads it: "2024-01-31"
// a date of a Date column, "0000-00-00" its text.
Value NarrowCellValue(std::string_view text, TypeCode type);

// Whether a text holds more than one statement (a ";" with more after it, outside quotes and
// comments).
bool HasSeveralStatements(const QString& text);

}  // namespace qdl::db
