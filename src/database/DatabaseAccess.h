#pragma once

#include "database/Field.h"
#include "database/Value.h"
#include "platform/DosPath.h"
#include "platform/StopToken.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl::db {

// A field definition as the program reads it: name, type code 0 to 16 and size (characters for
// text fields, 0 where the type has none).
struct FieldDefinition {
  QString name;
  int typeCode = 0;
  int size = 0;
};

// Told every few thousand records that an export has read or written, with the records
// written so far. Stopping is the StopToken passed beside it: the export asks it right after
// and ends with CanceledError, leaving no file behind.
using RowProgress = std::function<void(qint64 rows)>;

// The file types an export can create: three table types, and CSV and XLSX files, which the
// report's export writes itself rather than the table copy.
enum class ExportKind { Paradox, DBase, Text, Csv, Xlsx };

// What the caller reads of a query it opens: pages of it, anywhere and a few at a time (the
// preview); every record, maybe more than once (a grouped report, an export); each record
// once, in order from the first (a CSV); or each record in order from the first, in a few
// passes (a table export: one to measure the fields, one to write). The records and their
// order are the same either way; the engine chooses by it how to read the tables.
enum class ReadIntent { Pages, EveryRecord, InTurn, InPasses };

// Everything the program asks of the database engine. A database is an alias name or a
// directory path; a table location is a directory path and file name, or ":ALIAS:TABLE".
// Every operation reports failure by throwing DatabaseError with a message for the user.
class DatabaseAccess {
 public:
  virtual ~DatabaseAccess() = default;

  // The drive letters of DOS-style paths and the host directories they stand for.
  virtual DriveMap Drives() const { return DriveMap(); }

  // Every configured database alias.
  virtual QStringList ListAliases() = 0;
  // The tables of a directory or alias: names with their file extensions, no system tables.
  virtual QStringList ListTables(const QString& database) = 0;
  // One line "NAME=value" per parameter; a local (standard) alias gives exactly "PATH=dir".
  virtual QStringList AliasParameters(const QString& alias) = 0;
  // Whether a name, written bare as a column alias in a statement on the alias's tables, is
  // read as a word of the SQL that statement runs in (letter case aside), so it must be quoted
  // to stand as a name. Where the engine does not know that SQL, every server's words count.
  virtual bool IsKeywordOfAlias(const QString& alias, QStringView name) = 0;
  // Closes the table read before and reads the fields of this one, in table order.
  virtual std::vector<FieldDefinition> OpenFieldDefinitions(const QString& database,
                                                            const QString& table) = 0;

  // Closing a closed query does nothing.
  virtual void CloseQuery() = 0;
  // Only while the query is closed; empty means the statement names its tables by path.
  virtual void SetQueryDatabase(const QString& database) = 0;
  // The query's text becomes exactly these lines.
  virtual void SetQueryText(const QStringList& lines) = 0;
  // Runs the text, to be read as intent says; a syntax or engine fault throws with the engine's
  // message.
  virtual void OpenQuery(ReadIntent intent = ReadIntent::Pages) = 0;
  // Told now and then while OpenQuery runs, with the table being read and its rows so far
  // (an empty name and -1 while the statement itself runs, locally or on a server).
  using ProgressHandler = std::function<void(const QString& table, qint64 rows)>;
  virtual void SetProgressHandler(ProgressHandler handler) { static_cast<void>(handler); }
  // Asked where the progress handler is told, right after it: once requested, OpenQuery stops
  // with CanceledError (a server gets its cancel request). Nothing means nothing stops it.
  virtual void SetStopToken(std::optional<StopToken> stop) { static_cast<void>(stop); }
  virtual bool QueryIsOpen() const = 0;

  // Identifies the open result; a new number after every successful open.
  virtual std::uint64_t ResultId() const = 0;

  virtual int RecordCount() = 0;
  virtual int ResultColumnCount() = 0;
  // Record movement; moving costs the same anywhere in the result.
  virtual void FirstRecord() = 0;
  virtual void MoveBy(int records) = 0;
  virtual void NextRecord() = 0;
  // True after moving past the last record.
  virtual bool AtEnd() const = 0;

  // Columns are numbered from 0 in select-list order.
  virtual int ColumnType(int column) = 0;
  // The column alias of the select list, else the field name.
  virtual QString ColumnLabel(int column) = 0;
  // The value as text; empty for NULL.
  virtual QString ColumnText(int column) = 0;
  // The value as a number; 0 for NULL and for text that is not a number.
  virtual double ColumnNumber(int column) = 0;
  // The value as the engine holds it, for comparing two records' values and for writers that
  // format it themselves (CSV); engines that keep only texts give the text, NULL as nothing.
  virtual Value ColumnValue(int column) {
    QString text = ColumnText(column);
    return text.isEmpty() ? Value() : Value(std::move(text));
  }
  // The value as a date and time; nothing for NULL.
  virtual std::optional<QDateTime> ColumnDateTime(int column) = 0;
  // The exact decimal text of a number the engine holds with more digits than ColumnNumber's
  // double keeps (a server's numeric or money); nothing for every other value.
  virtual std::optional<QString> ColumnExactNumber(int /*column*/) { return std::nullopt; }
  // The value as the UTF-8 text of its CSV field before quoting, where the engine holds it so
  // (a driver's text that needs no reading); nothing otherwise. Valid until the next move.
  virtual std::optional<std::string_view> ColumnPlainText(int /*column*/) { return std::nullopt; }
  // The digits after the point every value of a fixed-decimal column has (2 for numeric(10,2)
  // or N(10,2)); nothing where they vary.
  virtual std::optional<int> ColumnScale(int /*column*/) { return std::nullopt; }
  // At most count characters of a memo.
  virtual QString ReadMemoText(int column, int count) = 0;
  // The sum of ColumnNumber of a column over every record, when the engine can form it without
  // moving the current record; nothing means the caller walks the records itself.
  virtual std::optional<double> ColumnSum(int /*column*/) { return std::nullopt; }
  // The same for the records first to first + count - 1 (a group of a grouped report).
  virtual std::optional<double> ColumnRangeSum(int /*column*/, int /*first*/, int /*count*/) {
    return std::nullopt;
  }

  // Says the caller reads every record of the query in turn next (an export): a result that
  // reads its records from their table one at a time may take them all in at once, telling
  // progress (with 0) as it goes and stopping with CanceledError once stop is requested. Said
  // before the query opens, it holds for that opening. The records and their order stay the same.
  virtual void PrepareToReadEveryRecord(const RowProgress& /*progress*/ = {},
                                        const StopToken& /*stop*/ = StopToken()) {}
  // Says the open query (or the next opening) is read once, in order from the first record: its
  // records may then come straight from the statement without a copy of them all. Reading
  // further back still works, at the cost of running the statement again. Where the statement
  // runs again here, it tells progress (with 0) and stops with CanceledError once stop is
  // requested, the open result kept as it was.
  virtual void PrepareToReadInTurn(const RowProgress& progress = {},
                                   const StopToken& stop = StopToken()) {
    PrepareToReadEveryRecord(progress, stop);
  }

  // Creates (or replaces) a table in a directory holding every record of the open query; a
  // stop requested before the table is complete throws CanceledError and leaves no table.
  virtual void CopyQueryToTable(ExportKind kind, const QString& directory, const QString& tableName,
                                const RowProgress& progress = {},
                                const StopToken& stop = StopToken()) = 0;

  // The code page the engine reads a table file's unmarked texts in, as its configuration
  // names it for the file's alias or directory; nothing for the format's own default.
  virtual std::optional<int> UnmarkedCodePage(const QString& /*hostPath*/) const {
    return std::nullopt;
  }
  // The name of the code page a table of a database is read in ("cp866"), for the schema
  // listing; empty for a table that is no file.
  virtual QString TableCodePageName(const QString& /*database*/, const QString& /*table*/) {
    return {};
  }
};

}  // namespace qdl::db
