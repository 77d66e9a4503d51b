// A database access layer of the tests, with tables in memory.
#include "support/FakeDatabase.h"

#include "database/localsql/SqlKeywords.h"

namespace qdl::test {

using db::DatabaseError;

// Plays a database engine from memory: table and alias lookups go to maps keyed by the upper-cased
// name, and queries serve one preset result whatever their text. SetResult supplies the rows,
// OpenQuery puts the cursor on the first, and the column value readers fetch the cell under that
// cursor through Current, which also throws the scripted read failure. Moves and value reads need
// an open query; labels, types and AtEnd do not. Scripted failures, unknown names and use of a
// closed query surface as DatabaseError.
void FakeDatabase::AddTable(const QString& database, const QString& table,
                            std::vector<db::FieldDefinition> fields) {
  // The table name keeps its case, so later lookups must spell it exactly; declaring the same pair
  // again replaces its fields.
  tables_[database.toUpper()][table] = std::move(fields);
}

void FakeDatabase::AddAlias(const QString& alias, QStringList parameters) {
  aliases_[alias.toUpper()] = std::move(parameters);
}

void FakeDatabase::SetResult(std::vector<FakeColumn> columns,
                             std::vector<std::vector<QVariant>> rows) {
  columns_ = std::move(columns);
  rows_ = std::move(rows);
}

QStringList FakeDatabase::ListAliases() {
  return aliases_.keys();
}

QStringList FakeDatabase::ListTables(const QString& database) {
  calls_.append(QStringLiteral("ListTables ") + database);
  QString key = database.toUpper();
  // One trailing backslash is dropped from both sides of the comparison, so "c:\data\" finds a
  // database declared as "C:\DATA".
  if (key.endsWith(QLatin1Char('\\')))
    key.chop(1);
  for (auto it = tables_.begin(); it != tables_.end(); ++it) {
    QString name = it.key();
    if (name.endsWith(QLatin1Char('\\')))
      name.chop(1);
    if (name == key)
      return it.value().keys();
  }
  throw DatabaseError(QStringLiteral("Unknown database: ") + database);
}

QStringList FakeDatabase::AliasParameters(const QString& alias) {
  const auto it = aliases_.find(alias.toUpper());
  if (it == aliases_.end())
    throw DatabaseError(QStringLiteral("Unknown database: ") + alias);
  return it.value();
}

bool FakeDatabase::IsKeywordOfAlias(const QString& /*alias*/, QStringView name) {
  return db::IsKeyword(db::KeywordDialect::AnyServer, name);
}

std::vector<db::FieldDefinition> FakeDatabase::OpenFieldDefinitions(const QString& database,
                                                                    const QString& table) {
  calls_.append(QStringLiteral("OpenFieldDefinitions ") + database + QLatin1Char('|') + table);
  // Unlike in ListTables, a trailing backslash counts here, so the name must end as it did in
  // AddTable.
  const auto base = tables_.find(database.toUpper());
  if (base != tables_.end()) {
    const auto it = base.value().find(table);
    if (it != base.value().end())
      return it.value();
  }
  throw DatabaseError(QStringLiteral("Table does not exist: ") + database + table);
}

void FakeDatabase::CloseQuery() {
  open_ = false;
}

void FakeDatabase::SetQueryDatabase(const QString& database) {
  // The caller has to call CloseQuery before switching databases; the text may change while the
  // query is open.
  if (open_)
    throw DatabaseError(QStringLiteral("Cannot change the database of an open query"));
  queryDatabase_ = database;
}

void FakeDatabase::SetQueryText(const QStringList& lines) {
  queryText_ = lines;
}

void FakeDatabase::OpenQuery(db::ReadIntent intent) {
  // Counted before the scripted failure, so a failed opening shows in OpenCount but leaves the
  // open state, position and ResultId as they were.
  ++openCount_;
  openIntent_ = intent;
  if (!openFailure_.isEmpty())
    throw DatabaseError(openFailure_);
  open_ = true;
  position_ = 0;
  ++resultId_;
}

void FakeDatabase::RequireOpen() const {
  if (!open_)
    throw DatabaseError(QStringLiteral("Query is not open"));
}

int FakeDatabase::RecordCount() {
  RequireOpen();
  return static_cast<int>(rows_.size());
}

int FakeDatabase::ResultColumnCount() {
  RequireOpen();
  return static_cast<int>(columns_.size());
}

void FakeDatabase::FirstRecord() {
  RequireOpen();
  position_ = 0;
}

void FakeDatabase::MoveBy(int records) {
  RequireOpen();
  ++moveCount_;
  // The upper bound is the row count, not the last index, so the cursor can rest just past the
  // end, where AtEnd is true. With 3 rows, moving by 5 from position 1 gives 3, and moving by -10
  // gives 0.
  position_ = std::clamp(position_ + records, 0, static_cast<int>(rows_.size()));
}

void FakeDatabase::NextRecord() {
  MoveBy(1);
}

bool FakeDatabase::AtEnd() const {
  return position_ >= static_cast<int>(rows_.size());
}

const QVariant& FakeDatabase::Current(int column) {
  RequireOpen();
  // A negative index means no scripted failure. With 2, records 0 and 1 still read, and every
  // later position throws, even past the end, because this test comes first.
  if (failRecord_ >= 0 && position_ >= failRecord_)
    throw DatabaseError(readFailure_);
  // Static because the function returns a reference, which must outlive the call.
  static const QVariant null;
  if (position_ >= static_cast<int>(rows_.size()))
    return null;
  return rows_.at(static_cast<size_t>(position_)).at(static_cast<size_t>(column));
}

int FakeDatabase::ColumnType(int column) {
  return columns_.at(static_cast<size_t>(column)).type;
}

QString FakeDatabase::ColumnLabel(int column) {
  return columns_.at(static_cast<size_t>(column)).label;
}

QString FakeDatabase::ColumnText(int column) {
  const QVariant& value = Current(column);
  if (!value.isValid() || value.isNull())
    return QString();
  if (value.typeId() == QMetaType::QDate)
    return value.toDate().toString(QStringLiteral("M/d/yy"));
  return value.toString();
}

double FakeDatabase::ColumnNumber(int column) {
  const QVariant& value = Current(column);
  // Counted after Current, so a read that throws is not recorded.
  ++numberReads_[column];
  return value.isValid() ? value.toDouble() : 0.0;
}

db::Value FakeDatabase::ColumnValue(int column) {
  const QVariant& value = Current(column);
  if (!value.isValid() || value.isNull())
    return db::Value();
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      return db::Value(static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::Double:
      return db::Value(value.toDouble());
    case QMetaType::Bool:
      return db::Value(value.toBool());
    case QMetaType::QDate:
      return db::Value(value.toDate());
    default:
      return db::Value(value.toString());
  }
}

std::optional<QDateTime> FakeDatabase::ColumnDateTime(int column) {
  const QVariant& value = Current(column);
  if (!value.isValid() || value.isNull())
    return std::nullopt;
  // A plain date becomes midnight of that day.
  if (value.typeId() == QMetaType::QDate)
    return QDateTime(value.toDate(), QTime(0, 0));
  return value.toDateTime();
}

QString FakeDatabase::ReadMemoText(int column, int count) {
  return ColumnText(column).left(count);
}

void FakeDatabase::CopyQueryToTable(db::ExportKind kind, const QString& directory,
                                    const QString& tableName, const db::RowProgress& /*progress*/,
                                    const StopToken& /*stop*/) {
  RequireOpen();
  // Tested before the copy is recorded, so Copies lists only the successful ones.
  if (!copyFailure_.isEmpty())
    throw DatabaseError(copyFailure_);
  copies_.push_back(Copy{kind, directory, tableName});
}

}  // namespace qdl::test
