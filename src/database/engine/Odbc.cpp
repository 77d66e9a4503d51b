// ODBC connections and statements: connect, prepare, run and read the cells of a result.
#include "database/engine/Odbc.h"

#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/OdbcBlocks.h"
#include "database/engine/ServerValues.h"
#include "database/engine/drivers/OdbcSource.h"
#include "database/engine/drivers/PostgresStatements.h"
#include "platform/CNumericLocale.h"

#include <QCoreApplication>
#include <QSet>
#include <QTime>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace qdl::db {

namespace {

// The pointer leads into the string itself, so the string must outlive the call and stay
// unchanged. It ends in a zero, which is why callers can pass SQL_NTS. The cast needs a 16-bit
// SQLWCHAR.
const SQLWCHAR* Wide(const QString& text) {
  return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

SQLWCHAR* WideBuffer(std::vector<char16_t>& buffer) {
  return reinterpret_cast<SQLWCHAR*>(buffer.data());
}

// Every diagnostic record of a handle: "[08001] could not connect".
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle, bool* connectionLost = nullptr) {
  QStringList lines;
  for (SQLSMALLINT record = 1;; ++record) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    std::vector<char16_t> message(1024);
    SQLSMALLINT length = 0;
    const SQLRETURN status =
        SQLGetDiagRecW(type, handle, record, state, &native, WideBuffer(message),
                       static_cast<SQLSMALLINT>(message.size()), &length);
    if (!SQL_SUCCEEDED(status))
      break;
    const QString code = QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5);
    if (connectionLost && (code.startsWith(QLatin1String("08")) || code == QLatin1String("HY000")))
      *connectionLost = *connectionLost || code.startsWith(QLatin1String("08"));
    lines << QStringLiteral("[%1] %2").arg(
        code, QString::fromUtf16(message.data(), std::min<qsizetype>(length, 1023)).trimmed());
  }
  return lines.isEmpty() ? QCoreApplication::translate("qdl::Engine", "the driver gave no reason")
                         : lines.join(QLatin1Char('\n'));
}

// Owns a statement handle for one call, so that it is freed, and its cursor closed, on every way
// out, exceptions included. Copying is barred because two owners would free the same handle twice.
struct StatementHandle {
  SQLHSTMT handle = SQL_NULL_HSTMT;
  explicit StatementHandle(SQLHDBC connection) {
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle);
  }
  ~StatementHandle() {
    if (handle != SQL_NULL_HSTMT)
      SQLFreeHandle(SQL_HANDLE_STMT, handle);
  }
  StatementHandle(const StatementHandle&) = delete;
  StatementHandle& operator=(const StatementHandle&) = delete;
};

// A cell read whole as UTF-16 text, or nothing for NULL.
std::optional<QString> TextData(SQLHSTMT statement, SQLUSMALLINT column) {
  QString text;
  // Repeated SQLGetData calls for one column each give the next piece, and the last unit of every
  // piece is the closing zero.
  std::vector<char16_t> buffer(4096);
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN status =
        SQLGetData(statement, column, SQL_C_WCHAR, buffer.data(),
                   static_cast<SQLLEN>(buffer.size() * sizeof(char16_t)), &indicator);
    if (status == SQL_NO_DATA)
      break;
    if (!SQL_SUCCEEDED(status))
      throw DatabaseError(Diagnostics(SQL_HANDLE_STMT, statement));
    // NULL shows in the indicator, not in the status, and differs from an empty text, which
    // returns an empty string.
    if (indicator == SQL_NULL_DATA)
      return std::nullopt;
    const qsizetype room = static_cast<qsizetype>(buffer.size()) - 1;
    // The indicator counts the bytes left before this call, or says the driver cannot tell. A text
    // of 10,000 characters reports 20,000 bytes, of which 4095 characters are taken; the next call
    // takes 4095 more and the third the last 1810.
    const qsizetype got = indicator == SQL_NO_TOTAL || indicator / 2 > room
                              ? room
                              : static_cast<qsizetype>(indicator / 2);
    text.append(QString::fromUtf16(buffer.data(), got));
    // Plain success means that this was the last piece; a piece cut short comes with
    // SQL_SUCCESS_WITH_INFO and the loop goes on.
    if (status == SQL_SUCCESS)
      break;
  }
  return text;
}

// A cell read whole, part by part, as the C type asks; nothing for NULL. Each part of a text
// ends with a terminating zero that is not part of the value.
std::optional<std::string> CellParts(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type) {
  std::string bytes;
  std::vector<char> buffer(8192);
  const SQLLEN room = static_cast<SQLLEN>(buffer.size()) - (type == SQL_C_CHAR ? 1 : 0);
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN status = SQLGetData(statement, column, type, buffer.data(),
                                        static_cast<SQLLEN>(buffer.size()), &indicator);
    if (status == SQL_NO_DATA)
      break;
    if (!SQL_SUCCEEDED(status))
      throw DatabaseError(Diagnostics(SQL_HANDLE_STMT, statement));
    if (indicator == SQL_NULL_DATA)
      return std::nullopt;
    const SQLLEN got = indicator == SQL_NO_TOTAL || indicator > room ? room : indicator;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (status == SQL_SUCCESS)
      break;
  }
  return bytes;
}

// A cell read whole as the driver's narrow text, or nothing for NULL. The drivers whose server
// the engine knows give it as UTF-8 under the UTF-8 character locale, at a fraction of the cost
// of wide characters, and say its true length (MariaDB's wide lengths may cut the last letter).
std::optional<std::string> NarrowData(SQLHSTMT statement, SQLUSMALLINT column) {
  return CellParts(statement, column, SQL_C_CHAR);
}

std::optional<QByteArray> BinaryData(SQLHSTMT statement, SQLUSMALLINT column) {
  const std::optional<std::string> bytes = CellParts(statement, column, SQL_C_BINARY);
  if (!bytes)
    return std::nullopt;
  return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

std::optional<QTime> TimeText(const QString& text) {
  // Twelve characters reach to the milliseconds, as in 12:34:56.789, so finer digits are cut off.
  // The second try keeps only 12:34:56, which leaves out a zone written right after the seconds.
  QTime time = QTime::fromString(text.left(12), Qt::ISODateWithMs);
  if (!time.isValid())
    time = QTime::fromString(text.left(8), Qt::ISODate);
  if (!time.isValid())
    return std::nullopt;
  return time;
}

// A cell's text as the column's type code reads it.
Value TextValue(const QString& text, TypeCode type) {
  switch (type) {
    case TypeCode::Boolean:
      // Only 1, t and true, in either case, count as true; any other text is false.
      return Value(text == QLatin1String("1") ||
                   text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0 ||
                   text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    case TypeCode::SmallInt:
    case TypeCode::Integer: {
      bool ok = false;
      const qlonglong whole = text.toLongLong(&ok);
      // Text that is no whole number, or one too large for 64 bits, is kept as text instead of
      // being lost.
      return ok ? Value(static_cast<std::int64_t>(whole)) : Value(text);
    }
    case TypeCode::Float:
      return DecimalValue(text.toLatin1(), false);
    case TypeCode::BCD:
      return DecimalValue(text.toLatin1(), true);
    case TypeCode::Currency: {
      // Money as the server writes it in the C locale: -$1,234.50 or ($1,234.50).
      QByteArray digits;
      // Drops the currency sign and the thousands separators: -$1,234.50 becomes -1234.50.
      for (QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'))
          digits.append(static_cast<char>(c.unicode()));
      }
      // Parentheses mean a negative amount, so ($1,234.50) also becomes -1234.50.
      if (text.contains(QLatin1Char('(')) && !digits.startsWith('-'))
        digits.prepend('-');
      return digits.isEmpty() ? Value(text) : DecimalValue(digits, true);
    }
    case TypeCode::Date: {
      // Text that is not an ordinary date, or does not parse as one, stays as the server wrote it.
      const QDate date = IsOrdinaryDate(text)
                             ? QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"))
                             : QDate();
      return date.isValid() ? Value(date) : Value(text);
    }
    case TypeCode::Time: {
      const auto time = TimeText(text);
      return time ? Value(*time) : Value(text);
    }
    case TypeCode::DateTime: {
      // The first 10 characters are the date and the eleventh is skipped as the separator, whether
      // a space or a T; the time starts after it.
      if (!IsOrdinaryDate(text))
        return Value(text);
      const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
      const auto time = TimeText(text.mid(11));
      // A missing or unreadable time counts as midnight, while an unreadable date leaves the whole
      // cell as text.
      return date.isValid() ? Value(Timestamp{date, time.value_or(QTime(0, 0))}) : Value(text);
    }
    default:
      return Value(text);
  }
}

// Decides how Execute fetches a cell. It goes by the SQL type rather than the type code, and a
// binary type left out here would be fetched as text.
bool IsBinary(int sqlType) {
  return sqlType == SQL_BINARY || sqlType == SQL_VARBINARY || sqlType == SQL_LONGVARBINARY;
}

}  // namespace

Value NarrowCellValue(std::string_view text, TypeCode type) {
  // The plain forms without a QString or a pattern; anything else as TextValue reads it.
  switch (type) {
    case TypeCode::SmallInt:
    case TypeCode::Integer: {
      std::int64_t whole = 0;
      const char* end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, whole);
      if (error == std::errc() && stop == end && !text.empty())
        return Value(whole);
      break;
    }
    case TypeCode::Float:
    case TypeCode::BCD:
      if (std::all_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return DecimalValue(
            QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
            type == TypeCode::BCD);
      }
      break;
    case TypeCode::Date:
      if (const auto date = ServerDate(text))
        return Value(*date);
      break;
    case TypeCode::DateTime:
      // Without a zone after it: TextValue reads no fraction of a second before one.
      if (text.size() <= 19 ||
          text.find_first_not_of("0123456789.", 19) == std::string_view::npos) {
        if (const auto stamp = ServerTimestamp(text))
          return Value(*stamp);
      }
      break;
    default:
      break;
  }
  return TextValue(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), type);
}

// size is set only for binary columns and short texts, and is 0 for everything else.
TypeCode TypeFromSqlType(int sqlType, int columnSize, int& size) {
  size = 0;
  switch (sqlType) {
    case SQL_BIT:
      return TypeCode::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
      return TypeCode::SmallInt;
    case SQL_INTEGER:
    // BIGINT loses nothing by sharing the code with INTEGER, as TextValue reads both as 64-bit
    // numbers.
    case SQL_BIGINT:
      return TypeCode::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return TypeCode::Float;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
      return TypeCode::BCD;
    // Date, time and timestamp each have two codes, one from ODBC 3 and one from ODBC 2, and a
    // driver may report either.
    case SQL_TYPE_DATE:
    case SQL_DATE:
      return TypeCode::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME:
      return TypeCode::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
      return TypeCode::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
      size = columnSize;
      return TypeCode::Byte;
    case SQL_LONGVARBINARY:
      return TypeCode::Blob;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
      // VARCHAR(255) is a String of size 255. VARCHAR(256) is a Memo, and so is a column whose
      // length the driver reports as 0.
      if (columnSize > 0 && columnSize <= 255) {
        size = columnSize;
        return TypeCode::String;
      }
      return TypeCode::Memo;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
      return TypeCode::Memo;
    // Other types, such as SQL_GUID, are fetched as text.
    default:
      return TypeCode::String;
  }
}

// Looks for anything but white space after a semicolon that stands outside quotes and comments.
// "SELECT 1;" is one statement, "SELECT 1; SELECT 2" is several, and a semicolon within a quoted
// text does not count.
bool HasSeveralStatements(const QString& text) {
  bool ended = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSpace())
      continue;
    // Tested before comments are skipped, so even a comment after the semicolon counts as more
    // text.
    if (ended)
      return true;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
      // A doubled quote, as in 'it''s', reads as two quoted texts side by side, which comes to the
      // same.
      const qsizetype close = text.indexOf(c, i + 1);
      // A quote that never closes takes up the rest of the text, so no second statement can follow
      // it.
      if (close < 0)
        return false;
      i = close;
    } else if (c == QLatin1Char('-') && text.mid(i, 2) == QLatin1String("--")) {
      const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
      if (end < 0)
        return false;
      i = end;
    } else if (c == QLatin1Char('/') && text.mid(i, 2) == QLatin1String("/*")) {
      const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
      if (end < 0)
        return false;
      // Stops on the closing slash, and the loop's own step moves past it.
      i = end + 1;
    } else if (c == QLatin1Char(';')) {
      ended = true;
    }
  }
  return false;
}

// Releases in the order ODBC asks for: disconnect, then the connection, then the environment. As a
// member of its own it also cleans up when the constructor throws, where the destructor of
// OdbcConnection does not run.
struct OdbcConnection::Handles {
  SQLHENV environment = SQL_NULL_HENV;
  SQLHDBC connection = SQL_NULL_HDBC;
  bool connected = false;
  ~Handles() {
    if (connected)
      SQLDisconnect(connection);
    if (connection != SQL_NULL_HDBC)
      SQLFreeHandle(SQL_HANDLE_DBC, connection);
    if (environment != SQL_NULL_HENV)
      SQLFreeHandle(SQL_HANDLE_ENV, environment);
  }
};

OdbcConnection::OdbcConnection(const AliasConfig& alias)
    : name_(alias.name), handles_(std::make_unique<Handles>()) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);  // printf and mbstowcs
  // Refuses a source that asks for several statements a call, before anything is sent.
  const QString text = ReadOnlyConnectionText(alias);
  Handles& h = *handles_;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.environment);
  SQLSetEnvAttr(h.environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                0);
  SQLAllocHandle(SQL_HANDLE_DBC, h.environment, &h.connection);
  SQLSetConnectAttr(h.connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(10), 0);
  // A hint the driver may take; the session settings below are what holds.
  SQLSetConnectAttr(h.connection, SQL_ATTR_ACCESS_MODE,
                    reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  std::vector<char16_t> out(1024);
  SQLSMALLINT outLength = 0;
  const SQLRETURN status = SQLDriverConnectW(
      h.connection, nullptr, const_cast<SQLWCHAR*>(Wide(text)), SQL_NTS, WideBuffer(out),
      static_cast<SQLSMALLINT>(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(status)) {
    throw DatabaseError(QCoreApplication::translate(
                            "qdl::Engine", "Cannot connect to the ODBC data source of alias %1: %2")
                            .arg(name_, Diagnostics(SQL_HANDLE_DBC, h.connection)));
  }
  h.connected = true;
  SQLSetConnectAttr(h.connection, SQL_ATTR_AUTOCOMMIT,
                    reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);

  std::vector<char16_t> info(256);
  SQLSMALLINT length = 0;
  if (SQL_SUCCEEDED(SQLGetInfoW(h.connection, SQL_DBMS_NAME, info.data(),
                                static_cast<SQLSMALLINT>(info.size() * 2), &length))) {
    dialect_.dbms = QString::fromUtf16(info.data(), length / 2);
  }
  behavior_ = &BehaviorOfDbms(dialect_.dbms);
  if (SQL_SUCCEEDED(SQLGetInfoW(h.connection, SQL_IDENTIFIER_QUOTE_CHAR, info.data(),
                                static_cast<SQLSMALLINT>(info.size() * 2), &length))) {
    dialect_.identifierQuote = QString::fromUtf16(info.data(), length / 2).trimmed();
  }
  SQLUSMALLINT identifierCase = 0;
  if (SQL_SUCCEEDED(SQLGetInfoW(h.connection, SQL_IDENTIFIER_CASE, &identifierCase,
                                sizeof identifierCase, nullptr))) {
    dialect_.folding = identifierCase == SQL_IC_UPPER   ? NameFolding::Upper
                       : identifierCase == SQL_IC_LOWER ? NameFolding::Lower
                                                        : NameFolding::None;
  }
  // The server's own facts over what the driver reports: psqlODBC says mixed case, but the
  // server folds unquoted names to lower case; MariaDB is told to read double quotes.
  if (behavior_ != &GenericBehavior()) {
    dialect_.folding = behavior_->folding;
    dialect_.identifierQuote = behavior_->identifierQuote;
  }
  for (const QString& statement : behavior_->readOnlySession)
    Apply(statement);
  for (const QString& statement : behavior_->valueForms)
    Apply(statement);
  // The settings stay for the session; they change no data.
  SQLEndTran(SQL_HANDLE_DBC, handles_->connection, SQL_COMMIT);
  if (!alias.allowPrivilegedRole)
    RefusePrivilegedRole();
}

void OdbcConnection::RefusePrivilegedRole() {
  const auto text = [](const ResultSet& rows, int row, int column) {
    return ValueText(rows.Get(row, column), TypeCode::String);
  };
  if (!behavior_->privilegeQuery.isEmpty()) {
    const auto reasons = Execute(behavior_->privilegeQuery, QString());
    if (reasons->RowCount() > 0) {
      throw DatabaseError(PrivilegedRoleMessage(name_, text(*reasons, 0, 0), text(*reasons, 0, 1)));
    }
  }
  const ServerBehavior::RoleCheck& check = behavior_->roleCheck;
  if (check.roles.isEmpty())
    return;
  const auto roles = Execute(check.roles, QString());
  if (roles->RowCount() == 0)
    return;
  const auto quoted = [](QString name) {
    name.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + name + QLatin1Char('`');
  };
  const auto current = Execute(check.current, QString());
  const Value before = current->RowCount() > 0 ? current->Get(0, 0) : Value();
  const QString restore = std::holds_alternative<std::monostate>(before)
                              ? QStringLiteral("NONE")
                              : quoted(ValueText(before, TypeCode::String));
  QString reason;
  for (int row = 0; row < roles->RowCount() && reason.isEmpty(); ++row) {
    const QString role = text(*roles, row, 0);
    Apply(check.take.arg(quoted(role)));
    const auto grants = Execute(check.grants, QString());
    for (int line = 0; line < grants->RowCount() && reason.isEmpty(); ++line) {
      const QStringList found = PrivilegedGrants(text(*grants, line, 0), check.privileged);
      if (!found.isEmpty()) {
        reason = QCoreApplication::translate("qdl::Engine", "able to take the role %1, granted %2")
                     .arg(role, found.join(QStringLiteral(", ")));
      }
    }
  }
  Apply(check.take.arg(restore));
  if (!reason.isEmpty()) {
    const auto user = Execute(QStringLiteral("SELECT CURRENT_USER()"), QString());
    throw DatabaseError(PrivilegedRoleMessage(name_, text(*user, 0, 0), reason));
  }
}

// Defined here because deleting handles_ needs the complete Handles type.
OdbcConnection::~OdbcConnection() = default;

void OdbcConnection::Apply(const QString& sql) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  StatementHandle statement(handles_->connection);
  const SQLRETURN status =
      SQLExecDirectW(statement.handle, const_cast<SQLWCHAR*>(Wide(sql)), SQL_NTS);
  if (!SQL_SUCCEEDED(status) && status != SQL_NO_DATA) {
    const QString why = Diagnostics(SQL_HANDLE_STMT, statement.handle);
    CheckConnection();
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "ODBC (alias %1): %2\nStatement: %3")
            .arg(name_, why, sql));
  }
}

void OdbcConnection::CheckConnection() {
  // Drivers tell a lost server in their own ways (MariaDB: HY000 "Lost connection"); the driver
  // manager's question is the same for all.
  SQLUINTEGER dead = SQL_CD_FALSE;
  if (SQL_SUCCEEDED(
          SQLGetConnectAttr(handles_->connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
      dead == SQL_CD_TRUE) {
    broken_ = true;
  }
}

SQLRETURN OdbcConnection::ExecuteInterruptible(SQLHSTMT statement) {
  if (!interrupt_)
    return SQLExecute(statement);
  // The statement runs on a thread of its own while this one asks the check; SQLCancel from here
  // is how ODBC stops a statement that is running.
  std::future<SQLRETURN> running = std::async(std::launch::async, [statement] {
    const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
    return SQLExecute(statement);
  });
  bool canceled = false;
  constexpr auto Wait = std::chrono::milliseconds(50);
  while (running.wait_for(Wait) != std::future_status::ready) {
    if (!canceled && !interrupt_()) {
      canceled = true;
      SQLCancel(statement);
    }
  }
  const SQLRETURN status = running.get();
  // Stopped is stopped: a killed SLEEP() of MariaDB still gives its row.
  return canceled ? CanceledStatus : status;
}

// Rolls back after success as well as after failure. Call it only when the last row has been
// fetched, as a driver may close open cursors at this point.
void OdbcConnection::EndTransaction() {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  SQLEndTran(SQL_HANDLE_DBC, handles_->connection, SQL_ROLLBACK);
}

QStringList OdbcConnection::Tables() {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  StatementHandle statement(handles_->connection);
  const QString types = QStringLiteral("TABLE,VIEW");
  if (!SQL_SUCCEEDED(SQLTablesW(statement.handle, nullptr, 0, nullptr, 0, nullptr, 0,
                                const_cast<SQLWCHAR*>(Wide(types)), SQL_NTS))) {
    const QString why = Diagnostics(SQL_HANDLE_STMT, statement.handle);
    CheckConnection();
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "ODBC (alias %1): %2").arg(name_, why));
  }
  QStringList tables;
  while (SQL_SUCCEEDED(SQLFetch(statement.handle))) {
    if (const auto name = TextData(statement.handle, 3))
      tables << *name;
  }
  EndTransaction();
  std::sort(tables.begin(), tables.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return tables;
}

QString OdbcConnection::ServerName(const QString& table) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  const QStringList tables = Tables();
  if (tables.contains(table))
    return table;
  for (const QString& name : tables) {
    if (name.compare(table, Qt::CaseInsensitive) == 0)
      return name;
  }
  throw DatabaseError(
      QCoreApplication::translate(
          "qdl::Engine", "Table not found: %1 (no such table in the data source of alias %2)")
          .arg(table, name_));
}

// Gives the server's spelling of every table and column whose lower-case form is asked for.
// Spellings that differ only in case are all returned, so one name asked for can bring several
// back.
QStringList OdbcConnection::MatchingNames(const QStringList& lowerCaseNames) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  const QSet<QString> wanted(lowerCaseNames.begin(), lowerCaseNames.end());
  QStringList names;
  for (const QString& table : Tables()) {
    if (wanted.contains(table.toLower()))
      names << table;
  }
  StatementHandle statement(handles_->connection);
  // Kept in a variable because any points into it for the whole call.
  const QString all = QStringLiteral("%");
  SQLWCHAR* any = const_cast<SQLWCHAR*>(Wide(all));
  // When the driver cannot list columns, the names found among the tables are still returned.
  if (SQL_SUCCEEDED(
          SQLColumnsW(statement.handle, nullptr, 0, nullptr, 0, any, SQL_NTS, any, SQL_NTS))) {
    while (SQL_SUCCEEDED(SQLFetch(statement.handle))) {
      // Column 4 of the SQLColumns result is the column name.
      const auto column = TextData(statement.handle, 4);
      if (column && wanted.contains(column->toLower()))
        names << *column;
    }
  }
  EndTransaction();
  names.removeDuplicates();
  return names;
}

// Learns the columns from a query that returns no rows, so they get the same type mapping as any
// result of Execute.
FieldList OdbcConnection::Fields(const QString& table) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  QString quoted = ServerName(table);
  const QString quote =
      dialect_.identifierQuote.isEmpty() ? QStringLiteral("\"") : dialect_.identifierQuote;
  // A quote character inside the name is doubled, so a"b is sent as "a""b".
  quoted.replace(quote, quote + quote);
  // Both parts go in through a single arg call, so a percent sign and digit in a table name are
  // not taken for a placeholder.
  const auto result =
      Execute(QStringLiteral("SELECT * FROM %1%2%1 WHERE 1 = 0").arg(quote, quoted), QString());
  FieldList fields;
  for (const ResultColumn& column : result->Columns()) {
    Field field;
    field.name = column.label;
    field.type = column.type;
    field.size = column.size;
    field.native.length = column.size;
    fields.push_back(field);
  }
  return fields;
}

std::unique_ptr<ResultSet> OdbcConnection::Run(const QString& text) {
  return Query(ServerText(text), text);
}

QString OdbcConnection::ServerText(const QString& text) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  // Each statement is prepared alone, which the drivers refuse for several statements, except
  // psqlODBC: it cuts the text into statements itself and runs them all.
  if (SeveralStatements(text)) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine",
                                    "ODBC (alias %1): one statement at a time\nStatement: %2")
            .arg(name_, text.simplified()));
  }
  return ServerStatementText(
      text, [this](const QStringList& names) { return MatchingNames(names); }, dialect_.folding);
}

bool OdbcConnection::SeveralStatements(const QString& text) const {
  return behavior_->postgresStatements ? HasSeveralPostgresStatements(text)
                                       : HasSeveralStatements(text);
}

std::unique_ptr<MaterializedResult> OdbcConnection::Query(const QString& sql,
                                                          const QString& shown) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  ReadOnlyStatement(sql, shown);
  return Execute(sql, shown);
}

void OdbcConnection::ReadOnlyStatement(const QString& sql, const QString& shown) {
  // The statements built around the user's one stay one statement as well.
  if (SeveralStatements(sql)) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine",
                                    "ODBC (alias %1): one statement at a time\nStatement: %2")
            .arg(name_, shown.simplified()));
  }
  // Read-only again before every statement: a statement before may have asked otherwise.
  if (!behavior_->readOnlyTransaction.isEmpty())
    Apply(behavior_->readOnlyTransaction);
}

// One statement of the connection read forward: prepared and run at once, its rows fetched a
// block at a time into bound buffers, or a row at a time cell by cell. Its transaction ends with
// the last row, a failure or the reader.
class OdbcConnection::Reader final : public OdbcRowStream {
 public:
  // blocks: whether the rows may come in blocks; a value longer than its column said then runs
  // the statement again, read cell by cell, once no row was read or the caller drops them
  // (Restarted).
  Reader(OdbcConnection& owner, const QString& sql, const QString& shown, bool blocks,
         bool restartable)
      : owner_(owner), sql_(sql), shown_(shown), restartable_(restartable) {
    const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
    Start();
    Describe();
    narrow_ = owner_.behavior_ != &GenericBehavior();
    if (blocks && narrow_)
      blocks_ =
          OdbcBlocks::Bind(statement_->handle, described_, owner_.behavior_->columnsHoldTheirTypes);
  }
  ~Reader() override { End(); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  const std::vector<ResultColumn>& Columns() const override { return columns_; }

  int Next() override {
    if (!statement_)
      return 0;
    const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
    const int rows = blocks_ ? NextBlock() : NextRow();
    if (rows == 0)
      End();
    given_ += rows;
    return rows;
  }

  Value Get(int row, int column) const override {
    if (!blocks_)
      return row_[static_cast<std::size_t>(column)];
    if (blocks_->Integers(column)) {
      const auto whole = blocks_->Integer(row, column);
      return whole ? Value(*whole) : Value();
    }
    const auto cell = blocks_->Cell(row, column);
    const TypeCode type = columns_[static_cast<std::size_t>(column)].type;
    if (!cell)
      return Value();
    if (IsBinary(described_[static_cast<std::size_t>(column)].sqlType))
      return Value(QByteArray(cell->data(), static_cast<qsizetype>(cell->size())));
    if (type == TypeCode::String || type == TypeCode::Memo)
      return Value(QString::fromUtf8(cell->data(), static_cast<qsizetype>(cell->size())));
    return NarrowCellValue(*cell, type);
  }

  std::optional<std::string_view> PlainText(int row, int column) const override {
    if (!blocks_ || blocks_->Integers(column) ||
        IsBinary(described_[static_cast<std::size_t>(column)].sqlType)) {
      return std::nullopt;
    }
    const auto cell = blocks_->Cell(row, column);
    if (!cell)
      return std::nullopt;
    switch (columns_[static_cast<std::size_t>(column)].type) {
      case TypeCode::String:
      case TypeCode::Memo:
        return PlainUtf8(*cell);
      case TypeCode::Date:
        return PlainDate(*cell);
      case TypeCode::BCD:
        return PlainDecimal(*cell, columns_[static_cast<std::size_t>(column)].scale);
      default:
        return std::nullopt;
    }
  }

  // Appends a row of those Next fetched last, texts without a QString made first.
  void AppendTo(MaterializedResult& rows, int row) const {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      if (blocks_ && (columns_[c].type == TypeCode::String || columns_[c].type == TypeCode::Memo) &&
          !IsBinary(described_[c].sqlType)) {
        if (const auto cell = blocks_->Cell(row, static_cast<int>(c)))
          rows.AppendUtf8(*cell);
        else
          rows.Append(Value());
      } else {
        rows.Append(Get(row, static_cast<int>(c)));
      }
    }
  }

  // Whether the statement ran again since the last question: the rows before are to be dropped.
  bool TakeRestarted() { return std::exchange(restarted_, false); }

 private:
  QString Shown() const { return (shown_.isEmpty() ? sql_ : shown_).simplified(); }

  // The statement's failure in the driver's words; the statement's transaction ends.
  DatabaseError Failure() {
    bool lost = false;
    const QString why = Diagnostics(SQL_HANDLE_STMT, statement_->handle, &lost);
    owner_.broken_ = owner_.broken_ || lost;
    owner_.CheckConnection();
    return Failed(why);
  }
  DatabaseError Failed(const QString& why) {
    End();
    return DatabaseError(
        QCoreApplication::translate("qdl::Engine", "ODBC (alias %1): %2\nStatement: %3")
            .arg(owner_.name_, why, Shown()));
  }

  void Start() {
    statement_ = std::make_unique<StatementHandle>(owner_.handles_->connection);
    if (!SQL_SUCCEEDED(
            SQLPrepareW(statement_->handle, const_cast<SQLWCHAR*>(Wide(sql_)), SQL_NTS))) {
      throw Failure();
    }
    const SQLRETURN status = owner_.ExecuteInterruptible(statement_->handle);
    if (status == CanceledStatus) {
      End();
      throw CanceledError();
    }
    if (!SQL_SUCCEEDED(status) && status != SQL_NO_DATA)
      throw Failure();
    first_ = true;
  }

  void Describe() {
    SQLSMALLINT count = 0;
    SQLNumResultCols(statement_->handle, &count);
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
      std::vector<char16_t> name(512);
      SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      SQLDescribeColW(statement_->handle, c, WideBuffer(name),
                      static_cast<SQLSMALLINT>(name.size()), &nameLength, &type, &size, &digits,
                      &nullable);
      ResultColumn column;
      column.label = QString::fromUtf16(name.data(), std::min<qsizetype>(nameLength, 511));
      column.type =
          TypeFromSqlType(type, static_cast<int>(std::min<SQLULEN>(size, 1 << 30)), column.size);
      // Money is no SQL type: drivers give it as text or a number, with its own type name.
      std::vector<char16_t> typeName(128);
      SQLSMALLINT typeNameLength = 0;
      if (SQL_SUCCEEDED(SQLColAttributeW(statement_->handle, c, SQL_DESC_TYPE_NAME, typeName.data(),
                                         static_cast<SQLSMALLINT>(typeName.size() * 2),
                                         &typeNameLength, nullptr))) {
        const QString typeText =
            QString::fromUtf16(typeName.data(), std::min<qsizetype>(typeNameLength / 2, 127));
        if (typeText.compare(QLatin1String("money"), Qt::CaseInsensitive) == 0 ||
            typeText.compare(QLatin1String("smallmoney"), Qt::CaseInsensitive) == 0) {
          column.type = TypeCode::Currency;
          column.size = 0;
        }
      }
      // A fixed-decimal column keeps its scale in the CSV, as the server's own client prints it;
      // SQLite holds any number in a DECIMAL column, so there the value says.
      if ((type == SQL_DECIMAL || type == SQL_NUMERIC) && digits >= 0 &&
          owner_.behavior_->columnsHoldTheirTypes)
        column.scale = digits;
      SQLLEN isUnsigned = SQL_FALSE;
      SQLColAttributeW(statement_->handle, c, SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned);
      columns_.push_back(column);
      described_.push_back({type, size, isUnsigned == SQL_TRUE});
    }
  }

  // After a failed first fetch, a statement that ran gives no rows to fetch and says nothing
  // about it (the SQLite driver after a PRAGMA that sets): that is no rows, not a failure.
  int FailedFetch() {
    SQLSMALLINT records = 0;
    SQLGetDiagField(SQL_HANDLE_STMT, statement_->handle, 0, SQL_DIAG_NUMBER, &records, 0, nullptr);
    if (!first_ || records > 0)
      throw Failure();
    return 0;
  }

  int NextBlock() {
    const SQLRETURN fetched = blocks_->Fetch();
    if (fetched == SQL_NO_DATA)
      return 0;
    if (!SQL_SUCCEEDED(fetched))
      return FailedFetch();
    first_ = false;
    if (blocks_->Cut()) {
      // A value longer than its column said: the statement runs again, read cell by cell.
      if (!restartable_ && given_ > 0) {
        throw Failed(QCoreApplication::translate(
            "qdl::Engine", "a value is longer than the driver says its column can hold"));
      }
      blocks_.reset();
      Start();
      restarted_ = given_ > 0;
      given_ = 0;
      return NextRow();
    }
    for (int row = 0; row < blocks_->Rows(); ++row) {
      if (blocks_->RowFailed(row))
        throw Failed(Diagnostics(SQL_HANDLE_STMT, statement_->handle));
    }
    return blocks_->Rows();
  }

  int NextRow() {
    const SQLRETURN fetched = SQLFetch(statement_->handle);
    if (fetched == SQL_NO_DATA)
      return 0;
    if (!SQL_SUCCEEDED(fetched))
      return FailedFetch();
    first_ = false;
    row_.clear();
    try {
      ReadRow();
    } catch (const DatabaseError& error) {
      throw Failed(error.Message());
    }
    return 1;
  }

  // The cells of the row fetched last, each read whole.
  void ReadRow() {
    // SQLNumResultCols counts the columns in a SQLSMALLINT.
    const auto count = static_cast<SQLUSMALLINT>(columns_.size());
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
      const TypeCode type = columns_[c - 1].type;
      if (IsBinary(described_[c - 1].sqlType)) {
        const auto bytes = BinaryData(statement_->handle, c);
        row_.push_back(bytes ? Value(*bytes) : Value());
      } else if (narrow_) {
        const auto text = NarrowData(statement_->handle, c);
        if (!text)
          row_.emplace_back();
        else if (type == TypeCode::String || type == TypeCode::Memo)
          row_.emplace_back(QString::fromStdString(*text));
        else
          row_.push_back(NarrowCellValue(*text, type));
      } else {
        const auto text = TextData(statement_->handle, c);
        row_.push_back(text ? TextValue(*text, type) : Value());
      }
    }
  }

  void End() {
    if (!statement_)
      return;
    // The driver lets go of the buffers before the statement goes.
    blocks_.reset();
    statement_.reset();
    owner_.EndTransaction();
  }

  OdbcConnection& owner_;
  QString sql_;
  QString shown_;
  bool restartable_;
  bool narrow_ = false;
  std::unique_ptr<StatementHandle> statement_;
  std::vector<ResultColumn> columns_;
  std::vector<DescribedColumn> described_;
  std::unique_ptr<OdbcBlocks> blocks_;
  std::vector<Value> row_;  // the row read cell by cell
  bool first_ = true;
  bool restarted_ = false;
  qint64 given_ = 0;
};

std::unique_ptr<OdbcRowStream> OdbcConnection::Stream(const QString& sql, const QString& shown) {
  const CNumericLocale numbers(CNumericLocale::Characters::Utf8);
  ReadOnlyStatement(sql, shown);
  // Rows already handed on cannot be taken back: blocks only where the column sizes hold.
  return std::make_unique<Reader>(*this, sql, shown, behavior_->columnsHoldTheirTypes, false);
}

std::unique_ptr<MaterializedResult> OdbcConnection::Execute(const QString& sql,
                                                            const QString& shown) {
  Reader reader(*this, sql, shown, true, true);
  auto result = std::make_unique<MaterializedResult>(reader.Columns());
  for (int rows = reader.Next(); rows > 0; rows = reader.Next()) {
    if (reader.TakeRestarted())
      result = std::make_unique<MaterializedResult>(reader.Columns());
    for (int row = 0; row < rows; ++row)
      reader.AppendTo(*result, row);
  }
  return result;
}

}  // namespace qdl::db
