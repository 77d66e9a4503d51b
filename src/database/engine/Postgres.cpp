// One libpq connection to a PostgreSQL server, read-only, and its results.
#include "database/engine/Postgres.h"

#include "database/DatabaseError.h"
#include "database/engine/PostgresLogin.h"
#include "database/engine/ServerValues.h"
#include "database/engine/drivers/ServerBehavior.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <poll.h>

#include <charconv>
#include <vector>

namespace qdl::db {

namespace {

// Server type ids (pg_type.oid) that are fixed across versions.
enum : Oid {
  BoolOid = 16,
  ByteaOid = 17,
  NameOid = 19,
  Int8Oid = 20,
  Int2Oid = 21,
  Int4Oid = 23,
  TextOid = 25,
  OidOid = 26,
  Float4Oid = 700,
  Float8Oid = 701,
  MoneyOid = 790,
  BpcharOid = 1042,
  VarcharOid = 1043,
  DateOid = 1082,
  TimeOid = 1083,
  TimestampOid = 1114,
  TimestampTzOid = 1184,
  NumericOid = 1700,
};

// libpq ends its messages with a line break, which would split the sentence they are put into.
QString ServerMessage(PGconn* connection) {
  return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

// In these three states the connection takes no new statement until the COPY has been ended.
bool IsCopy(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COPY_OUT || status == PGRES_COPY_IN || status == PGRES_COPY_BOTH;
}

// Ends a COPY with the client the server has started (its rows are read and dropped, nothing is
// sent) and reads the results after it; true when the statement was such a COPY. An error of the
// server stays the result.
bool EndCopy(PGconn* connection, PgResultPtr& result) {
  // Any other result is left untouched for the caller. When the function returns true instead,
  // result has been moved from and holds nothing to read.
  if (!result || !IsCopy(result.get()))
    return false;
  PgResultPtr last;
  // Moving current into last empties it, and the reset then takes the next result. The loop runs
  // until PQgetResult gives null, which libpq requires before another statement can be sent.
  for (PgResultPtr current = std::move(result); current; current.reset(PQgetResult(connection))) {
    const ExecStatusType status = PQresultStatus(current.get());
    if (status == PGRES_COPY_OUT) {
      char* row = nullptr;
      // With 0 as its last argument the call waits for a row; a negative return means the end of
      // the data or an error. Each row is a buffer of libpq's that has to be freed here.
      while (PQgetCopyData(connection, &row, 0) > 0)
        PQfreemem(row);
    } else if (status == PGRES_COPY_IN || status == PGRES_COPY_BOTH) {
      // A message in place of null makes the server fail the COPY, so an error result follows and
      // becomes the one the caller reports.
      PQputCopyEnd(connection, "a report sends no rows");
    } else if (!last || PQresultStatus(last.get()) != PGRES_FATAL_ERROR) {
      last = std::move(current);
    }
    // With the connection lost there is no orderly end of results to wait for.
    if (PQstatus(connection) == CONNECTION_BAD)
      break;
  }
  if (last && PQresultStatus(last.get()) == PGRES_FATAL_ERROR) {
    result = std::move(last);
    return false;
  }
  return true;
}

}  // namespace

// Connects from the alias's settings, asking for a password where needed, then prepares the
// session and checks the role. Any failure throws, so a constructed object has a session ready for
// statements.
PgConnection::PgConnection(const AliasConfig& alias) : name_(alias.name) {
  // Parallel lists: the value at an index belongs to the key at the same index, so both grow only
  // through add.
  std::vector<QByteArray> keys, values;
  const auto add = [&](const char* key, const QString& value) {
    // A setting left out lets libpq fall back on its environment variables, the service file or
    // its defaults; an empty host or user is therefore not sent.
    if (value.isEmpty())
      return;
    keys.emplace_back(key);
    values.push_back(value.toUtf8());
  };
  add("host", alias.host);
  add("port", alias.port);
  add("dbname", alias.database);
  add("user", alias.user);
  add("service", alias.service);
  add("connect_timeout", QStringLiteral("10"));
  add("application_name", QStringLiteral("quendel"));
  // Read-only before the first statement; a statement may change the setting only for the
  // transaction it runs in, which is always rolled back.
  add("options", QStringLiteral("-c default_transaction_read_only=on"));
  connection_.reset(PgConnectAskingPassword(keys, values, {alias.name, alias.host, alias.user}));
  // Must come before the role check, which runs a statement and needs a connection known to be
  // open.
  Prepare();
  if (!alias.allowPrivilegedRole)
    RefusePrivilegedRole();
}

// The query gives one row per reason, with the role and the reason as its columns; no row means
// the role is accepted. Only the first reason is named in the message.
void PgConnection::RefusePrivilegedRole() {
  const PgResultPtr reasons = Execute(PostgresBehavior().privilegeQuery);
  if (PQntuples(reasons.get()) == 0)
    return;
  const QString role = QString::fromUtf8(PQgetvalue(reasons.get(), 0, 0));
  const QString reason = QString::fromUtf8(PQgetvalue(reasons.get(), 0, 1));
  // The session is closed before the throw. The texts were copied out of the result above, so the
  // message does not depend on it.
  connection_.reset();
  throw DatabaseError(PrivilegedRoleMessage(name_, role, reason));
}

// Uses the string as it stands. The alias constructor's options, password prompt and role check
// are not part of this path; only the session settings of Prepare are shared.
std::unique_ptr<PgConnection> PgConnection::FromConnectionString(const QString& name,
                                                                 const QString& conninfo) {
  std::unique_ptr<PgConnection> connection(new PgConnection());
  // Set before Prepare, whose error messages name it.
  connection->name_ = name;
  connection->connection_.reset(PQconnectdb(conninfo.toUtf8().constData()));
  connection->Prepare();
  return connection;
}

void PgConnection::Prepare() {
  // PQconnectdb gives null only when memory runs out. Any other failure gives an object with a bad
  // status, and that object holds the message.
  if (!connection_ || PQstatus(connection_.get()) != CONNECTION_OK) {
    const QString why = connection_ ? ServerMessage(connection_.get())
                                    : QCoreApplication::translate("qdl::Engine", "out of memory");
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine",
                                    "Cannot connect to the PostgreSQL database of alias %1: %2")
            .arg(name_, why));
  }
  // Every text from the server is decoded as UTF-8 in this engine, so the encoding is fixed before
  // the first statement runs.
  PQsetClientEncoding(connection_.get(), "UTF8");
  // Notices ("there is no transaction in progress") are no messages for the user.
  PQsetNoticeProcessor(
      connection_.get(), [](void*, const char*) {}, nullptr);
  // Results in forms this engine reads whatever the server's defaults are.
  Execute(QStringLiteral("SET DateStyle = ISO, MDY"));
  Execute(QStringLiteral("SET IntervalStyle = iso_8601"));
  // PgCellValue recognizes bytes by the \x prefix of this form; in the server's escape form they
  // would be kept as the text's own bytes.
  Execute(QStringLiteral("SET bytea_output = hex"));
  Execute(QStringLiteral("SET extra_float_digits = 1"));
  // Money as "$1,234.50" whatever locale the server was created with.
  Execute(QStringLiteral("SET lc_monetary = 'C'"));
  SetSystemTimeZone();
}

// Makes the server write timestamps with a zone in the local time of this computer, for the whole
// session.
void PgConnection::SetSystemTimeZone() {
  const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  if (!zone.isEmpty()) {
    try {
      // SET takes no parameters, but set_config does, so the zone name needs no quoting. The false
      // makes it last for the session, not just the transaction.
      Execute(QStringLiteral("SELECT set_config('TimeZone', $1, false)"), {zone});
      return;
    } catch (const DatabaseError&) {
      // A zone name the server does not know: its offset from UTC now.
    }
  }
  // Positive is east of UTC both in Qt and in this interval form. The sign is written apart and
  // the digits come from the absolute value: -12600 seconds gives 3 hours and 1800 / 60 = 30
  // minutes, so '-03:30'. A fixed offset does not follow a later change to or from summer time.
  const int offset = QDateTime::currentDateTime().offsetFromUtc();
  Execute(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
              .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
              .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
              .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0')));
}

// A connection dropped by RefusePrivilegedRole counts as broken too, hence the null test first.
bool PgConnection::IsBroken() const {
  return !connection_ || PQstatus(connection_.get()) == CONNECTION_BAD;
}

// Anything but idle counts: a running statement, an open transaction, a failed one, and also the
// unknown state libpq reports for a bad connection.
bool PgConnection::InTransaction() const {
  return connection_ && PQtransactionStatus(connection_.get()) != PQTRANS_IDLE;
}

// Inside an open transaction PostgreSQL refuses everything after an error until a rollback, so
// each statement there gets a savepoint to go back to. Outside a transaction none is possible, and
// in a failed one the server would refuse it, so the statement runs directly.
PgResultPtr PgConnection::Execute(const QString& sql, const QStringList& parameters,
                                  const QString& shown) {
  if (PQtransactionStatus(connection_.get()) != PQTRANS_INTRANS)
    return Run(sql, parameters, shown);
  Run(QStringLiteral("SAVEPOINT qdl_statement"), {}, {});
  try {
    PgResultPtr result = Run(sql, parameters, shown);
    // Released after success so that savepoints do not pile up over a long transaction.
    Run(QStringLiteral("RELEASE SAVEPOINT qdl_statement"), {}, {});
    return result;
  } catch (...) {
    // A canceled statement too leaves the transaction to go on without it.
    if (!IsBroken())
      PQclear(PQexec(connection_.get(), "ROLLBACK TO SAVEPOINT qdl_statement"));
    // The first error is the one passed on. The rollback above uses PQexec, not Run, so it can
    // neither throw in its place nor overwrite lastState_.
    throw;
  }
}

// Sets no savepoint, as suits COMMIT or ROLLBACK: they end the transaction the savepoint would
// live in, and its release would then fail.
PgResultPtr PgConnection::ExecuteDirect(const QString& sql, const QString& shown) {
  return Run(sql, {}, shown);
}

// Execute and ExecuteDirect both end here. It runs one statement, turns every outcome except rows
// or a completed command into an exception, and returns a result that is never null.
PgResultPtr PgConnection::Run(const QString& sql, const QStringList& parameters,
                              const QString& shown) {
  // Owns the bytes that pointers only refers to, so it is filled completely first and must live
  // until the statement has been sent.
  std::vector<QByteArray> texts;
  std::vector<const char*> pointers;
  for (const QString& parameter : parameters)
    texts.push_back(parameter.toUtf8());
  pointers.reserve(texts.size());
  for (const QByteArray& text : texts)
    pointers.push_back(text.constData());
  PgResultPtr result;
  // With an interrupt function set, the statement is sent and polled so that it can be stopped;
  // without one, the call simply blocks. Both ask for results as text (the final 0), the form
  // PgCellValue parses, and leave the parameter types to the server.
  if (interrupt_) {
    if (RunInterruptible(sql.toUtf8(), pointers, result)) {
      // PostgreSQL's state for a canceled query, set by hand because the throw comes before any
      // result is looked at. A statement that finished just before the cancel arrived is reported
      // as canceled too.
      lastState_ = QStringLiteral("57014");
      throw CanceledError();
    }
  } else {
    result.reset(PQexecParams(connection_.get(), sql.toUtf8().constData(),
                              static_cast<int>(pointers.size()), nullptr, pointers.data(), nullptr,
                              nullptr, 0));
  }
  // Done before the status check, since a COPY left open would block the next statement on this
  // connection.
  if (EndCopy(connection_.get(), result)) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine",
                                    "PostgreSQL (alias %1): a COPY to or from the program gives "
                                    "a report no rows; write a SELECT\nStatement: %2")
            .arg(name_, (shown.isEmpty() ? sql : shown).simplified()));
  }
  // No result at all, as when sending failed, is treated like an error of the server; the
  // connection then supplies the message.
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    if (result)
      lastState_ = QString::fromLatin1(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE));
    QString why =
        result ? QString::fromUtf8(PQresultErrorMessage(result.get())).trimmed() : QString();
    if (why.isEmpty())
      why = ServerMessage(connection_.get());
    // The statement as the user knows it is preferred over the text sent, and simplified() brings
    // it onto one line.
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "PostgreSQL (alias %1): %2\nStatement: %3")
            .arg(name_, why, (shown.isEmpty() ? sql : shown).simplified()));
  }
  return result;
}

// Returns whether a cancel was asked for, not whether the statement failed; a server error is left
// in result for Run to report.
bool PgConnection::RunInterruptible(const QByteArray& sql,
                                    const std::vector<const char*>& parameters,
                                    PgResultPtr& result) {
  PGconn* connection = connection_.get();
  if (!PQsendQueryParams(connection, sql.constData(), static_cast<int>(parameters.size()), nullptr,
                         parameters.data(), nullptr, nullptr, 0)) {
    return false;  // no result: the caller reports the connection's message
  }
  bool canceled = false;
  while (PQisBusy(connection)) {
    pollfd socket{PQsocket(connection), POLLIN, 0};
    constexpr int WaitMilliseconds = 50;
    // poll returns 0 when 50 ms pass in silence, and then there is nothing to read. On a silent
    // server interrupt_ is thus asked about 20 times a second.
    if (poll(&socket, 1, WaitMilliseconds) != 0 && !PQconsumeInput(connection))
      break;  // the connection has gone; PQgetResult tells how
    // interrupt_ returns false to stop. The request is sent once, and the loop goes on because the
    // server still has to answer the statement.
    if (!canceled && !interrupt_()) {
      canceled = true;
      // The server stops the statement with an error, which is then read as any other result.
      if (PGcancel* cancel = PQgetCancel(connection)) {
        char why[256] = {};
        // The request travels over a connection of its own, so its effect shows only in the result
        // of the statement.
        PQcancel(cancel, why, sizeof why);
        PQfreeCancel(cancel);
      }
    }
  }
  // The statement's result, then the end of results; an error is kept over what follows it.
  while (PGresult* next = PQgetResult(connection)) {
    // While a COPY is open PQgetResult keeps returning a COPY result and never null, so the loop
    // has to be left here.
    if (IsCopy(next)) {
      result.reset(next);
      return canceled;  // Run ends the COPY
    }
    if (!result || PQresultStatus(result.get()) == PGRES_TUPLES_OK ||
        PQresultStatus(result.get()) == PGRES_COMMAND_OK) {
      result.reset(next);
    } else {
      // Each result from PQgetResult belongs to the caller, so one that is not kept must be
      // cleared.
      PQclear(next);
    }
  }
  return canceled;
}

QString PgConnection::QuoteIdentifier(const QString& name) {
  const QByteArray bytes = name.toUtf8();
  // The result includes the surrounding quotes and doubles those inside: my"col becomes "my""col".
  // Null means failure, for example bytes that are not valid in the client encoding.
  char* quoted = PQescapeIdentifier(connection_.get(), bytes.constData(), bytes.size());
  if (!quoted)
    throw DatabaseError(QCoreApplication::translate("qdl::Engine", "PostgreSQL: %1")
                            .arg(ServerMessage(connection_.get())));
  const QString text = QString::fromUtf8(quoted);
  PQfreemem(quoted);
  return text;
}

int NumericScale(Oid type, int modifier) {
  // numeric(p,s) keeps ((p << 16) | s) + 4; an unconstrained numeric has -1.
  constexpr int header = 4;
  if (type != NumericOid || modifier < header)
    return -1;
  // For numeric(10,2) the modifier is 655360 + 2 + 4 = 655366; less the header, its low 16 bits
  // are 2. The -1 above stands for no fixed scale.
  return (modifier - header) & 0xffff;
}

TypeCode TypeFromOid(Oid type, int modifier, int& size) {
  // Cleared first so that the caller gets 0 for every type without a length, whatever size held
  // before.
  size = 0;
  switch (type) {
    case BoolOid:
      return TypeCode::Boolean;
    case Int2Oid:
      return TypeCode::SmallInt;
    case Int4Oid:
    // Eight-byte integers share this code because PgCellValue reads all whole numbers into 64
    // bits.
    case Int8Oid:
    case OidOid:
      return TypeCode::Integer;
    case Float4Oid:
    case Float8Oid:
      return TypeCode::Float;
    case NumericOid:
      return TypeCode::BCD;
    case MoneyOid:
      return TypeCode::Currency;
    case DateOid:
      return TypeCode::Date;
    case TimeOid:
      return TypeCode::Time;
    case TimestampOid:
    // Its text is in the session's time zone, which SetSystemTimeZone has set.
    case TimestampTzOid:
      return TypeCode::DateTime;
    case ByteaOid:
      return TypeCode::Blob;
    case BpcharOid:
    case VarcharOid:
      // The modifier is the declared length plus 4: varchar(30) has 34. Without a length it is -1
      // and size stays 0.
      if (modifier > 4)
        size = modifier - 4;
      return TypeCode::String;
    case NameOid:
      size = 63;
      return TypeCode::String;
    case TextOid:
      return TypeCode::Memo;
    // Types such as uuid, json, interval and arrays are shown in the server's own text.
    default:
      return TypeCode::String;
  }
}

// Works in two passes: the first switch parses the usual forms from the raw bytes, and what it
// cannot read falls through to the second, which keeps the server's text so that no cell is lost
// or replaced by a guess.
Value PgCellValue(const PGresult* result, int row, int column, TypeCode type, bool exactNumbers) {
  // Has to be asked apart, since PQgetvalue gives an empty string for NULL as well.
  if (PQgetisnull(result, row, column))
    return Value();
  const char* raw = PQgetvalue(result, row, column);
  const int length = PQgetlength(result, row, column);
  // The common forms first, without making a text of the cell.
  switch (type) {
    case TypeCode::Boolean:
      return Value(length == 1 && raw[0] == 't');
    case TypeCode::SmallInt:
    case TypeCode::Integer: {
      std::int64_t whole = 0;
      const auto [end, error] = std::from_chars(raw, raw + length, whole);
      // The number must use up the whole cell; one that is followed by other characters or does
      // not fit 64 bits is kept as text.
      if (error == std::errc() && end == raw + length)
        return Value(whole);
      break;
    }
    case TypeCode::Float:
      // exactNumbers is not passed on here: it matters only for numeric and money.
      return DecimalValue(QByteArray::fromRawData(raw, length), false);
    case TypeCode::BCD:
      return DecimalValue(QByteArray::fromRawData(raw, length), exactNumbers);
    case TypeCode::Date:
      if (const auto date = ServerDate({raw, static_cast<size_t>(length)}))
        return Value(*date);
      break;
    case TypeCode::Time:
      if (const auto time = ServerTime({raw, static_cast<size_t>(length)}))
        return Value(*time);
      break;
    case TypeCode::DateTime:
      if (const auto stamp = ServerTimestamp({raw, static_cast<size_t>(length)}))
        return Value(*stamp);
      break;
    default:
      break;
  }
  const QString text = QString::fromUtf8(raw, length);
  bool ok = false;
  switch (type) {
    // Only whole numbers that from_chars did not take get here; the other three types have
    // returned above.
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Boolean:
    case TypeCode::Float:
    case TypeCode::BCD:
      return Value(text);
    case TypeCode::Currency: {
      QString digits;
      // Keeps digits, point and minus, so "-$1,234.50" becomes "-1234.50".
      for (QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
          digits.append(c);
      }
      // Parentheses are another way to write a negative amount: "($5.00)" leaves "5.00" and
      // becomes "-5.00".
      if (text.contains(QLatin1Char('(')) && !digits.startsWith(QLatin1Char('-')))
        digits.prepend(QLatin1Char('-'));
      // Only checks that a number is left; the value itself is made from the digits, not from this
      // double.
      digits.toDouble(&ok);
      return ok ? DecimalValue(digits.toLatin1(), exactNumbers) : Value(text);
    }
    case TypeCode::Date:
    case TypeCode::Time:
    case TypeCode::DateTime:
      // Before Christ, infinity, a year past 9999, 24:00:00: the server's own words.
      return Value(text);
    case TypeCode::Blob: {
      // After the prefix come two hex digits per byte: \x4142 gives the bytes "AB".
      if (text.startsWith(QLatin1String("\\x")))
        return Value(QByteArray::fromHex(text.mid(2).toLatin1()));
      return Value(text.toUtf8());
    }
    default:
      return Value(text);
  }
}

// Lists tables and views of the schemas on the search path; the false leaves out those the server
// adds implicitly, such as pg_catalog.
QStringList PgListTables(PgConnection& connection) {
  const PgResultPtr result = connection.Execute(QStringLiteral(
      "SELECT table_name FROM information_schema.tables "
      "WHERE table_schema = ANY (current_schemas(false)) AND table_type IN ('BASE TABLE', 'VIEW') "
      "ORDER BY table_name"));
  QStringList tables;
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    tables << QString::fromUtf8(PQgetvalue(result.get(), row, 0));
  }
  return tables;
}

QString PgQualifiedTable(PgConnection& connection, const QString& table) {
  // The exact spelling first, then the first schema of the path that has it in any letter case.
  const PgResultPtr result = connection.Execute(
      QStringLiteral(
          "SELECT table_schema, table_name FROM information_schema.tables "
          "WHERE lower(table_name) = lower($1) AND table_schema = ANY (current_schemas(false)) "
          "ORDER BY table_name = $1 DESC, array_position(current_schemas(false), "
          "table_schema::name) "
          "LIMIT 1"),
      {table});
  if (PQntuples(result.get()) == 0) {
    throw DatabaseError(
        QCoreApplication::translate(
            "qdl::Engine", "Table not found: %1 (no such table in the database of alias %2)")
            .arg(table, connection.Name()));
  }
  // Quoted names are case-sensitive, so the spelling the server returned is used, not the one
  // asked for. Naming the schema ties later statements to this very table.
  return connection.QuoteIdentifier(QString::fromUtf8(PQgetvalue(result.get(), 0, 0))) +
         QLatin1Char('.') +
         connection.QuoteIdentifier(QString::fromUtf8(PQgetvalue(result.get(), 0, 1)));
}

// LIMIT 0 brings the column descriptions without any row, in the table's order, which is the order
// PgReadTable's used flags follow.
FieldList PgTableFields(PgConnection& connection, const QString& table) {
  const PgResultPtr result = connection.Execute(
      QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(PgQualifiedTable(connection, table)));
  FieldList fields;
  for (int column = 0; column < PQnfields(result.get()); ++column) {
    Field field;
    field.name = QString::fromUtf8(PQfname(result.get(), column));
    // Also fills field.size, so the native length has to be set after it.
    field.type =
        TypeFromOid(PQftype(result.get(), column), PQfmod(result.get(), column), field.size);
    field.native.kind = TableKind::Postgres;
    field.native.type = QString::number(PQftype(result.get(), column));
    field.native.length = field.size;
    fields.push_back(field);
  }
  return fields;
}

namespace {

// A whole server table read through the TableReader interface, as local tables are.
class PgTableReader : public TableReader {
 public:
  // The result is complete in memory and independent of the connection, so rows can be read
  // without further statements.
  PgTableReader(PgResultPtr result, FieldList fields, std::vector<int> columns)
      : result_(std::move(result)), fields_(std::move(fields)), columns_(std::move(columns)) {}
  const FieldList& Fields() const override { return fields_; }
  // row_ starts at -1, so Next() must succeed once before Get() has a record to read.
  bool Next() override { return ++row_ < PQntuples(result_.get()); }
  Value Get(int field) override {
    const int column = columns_[field];
    // A field that was not asked for reads as null, as no column was fetched for it.
    if (column < 0)
      return Value();
    return PgCellValue(result_.get(), row_, column, fields_[field].type);
  }
  std::optional<std::int64_t> RecordCountHint() const override { return PQntuples(result_.get()); }

 private:
  PgResultPtr result_;
  FieldList fields_;
  std::vector<int> columns_;  // result column per field, -1 for fields not read
  int row_ = -1;
};

}  // namespace

// Fetches only the fields marked in used but still reports all of them, so field numbers stay
// those of the table. Fields past the end of used count as not used.
std::unique_ptr<TableReader> PgReadTable(PgConnection& connection, const QString& table,
                                         const std::vector<bool>& used) {
  FieldList fields = PgTableFields(connection, table);
  QStringList names;
  std::vector<int> columns;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i < used.size() && used[i]) {
      // The next result column is the number of names so far: used flags true, false, true give 0,
      // -1, 1.
      columns.push_back(static_cast<int>(names.size()));
      names << connection.QuoteIdentifier(fields[i].name);
    } else {
      columns.push_back(-1);
    }
  }
  // With no field wanted, a constant still brings one row per record, so the records can be
  // counted.
  const QString list = names.isEmpty() ? QStringLiteral("1") : names.join(QStringLiteral(", "));
  PgResultPtr result = connection.Execute(
      QStringLiteral("SELECT %1 FROM %2").arg(list, PgQualifiedTable(connection, table)));
  return std::make_unique<PgTableReader>(std::move(result), std::move(fields), std::move(columns));
}

std::vector<ResultColumn> PgResultColumns(const PGresult* result) {
  std::vector<ResultColumn> columns;
  for (int column = 0; column < PQnfields(result); ++column) {
    ResultColumn info;
    info.label = QString::fromUtf8(PQfname(result, column));
    info.type = TypeFromOid(PQftype(result, column), PQfmod(result, column), info.size);
    info.scale = NumericScale(PQftype(result, column), PQfmod(result, column));
    columns.push_back(info);
  }
  return columns;
}

// Finds tables and columns whose lower-case form is in the list and returns them as the server
// spells them, each spelling once through UNION. The names must come in lower case already, as
// only the server's side is lowered.
QStringList PgMatchingNames(PgConnection& connection, const QStringList& lowerCaseNames) {
  QStringList quoted;
  for (QString name : lowerCaseNames) {
    // The names travel as one array literal such as {"a","b"}, in which backslash and quote need a
    // backslash. Backslashes go first, or those added for the quotes would be doubled. An empty
    // list gives {}, which matches nothing.
    name.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    name.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted << QLatin1Char('"') + name + QLatin1Char('"');
  }
  const PgResultPtr result =
      connection.Execute(QStringLiteral("SELECT table_name FROM information_schema.tables "
                                        "WHERE table_schema = ANY (current_schemas(false)) "
                                        "AND lower(table_name) = ANY ($1::text[]) "
                                        "UNION SELECT column_name FROM information_schema.columns "
                                        "WHERE table_schema = ANY (current_schemas(false)) "
                                        "AND lower(column_name) = ANY ($1::text[])"),
                         {QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}')});
  QStringList names;
  for (int row = 0; row < PQntuples(result.get()); ++row)
    names << QString::fromUtf8(PQgetvalue(result.get(), row, 0));
  return names;
}

// The columns are read from the member, as the parameter is empty once moved. This needs result_
// to be initialized before columns_.
PostgresResult::PostgresResult(PgResultPtr result)
    : result_(std::move(result)), columns_(PgResultColumns(result_.get())) {}

Value PostgresResult::Get(int row, int column) const {
  // Asks for exact numbers in numeric and money cells. Neither index is checked here, so the
  // caller keeps both in range.
  return PgCellValue(result_.get(), row, column, columns_[column].type, true);
}

}  // namespace qdl::db
