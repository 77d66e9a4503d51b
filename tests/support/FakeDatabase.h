#pragma once

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"

#include <QMap>
#include <QVariant>

#include <algorithm>

#include <functional>

namespace qdl::test {

// A result column of the fake query.
struct FakeColumn {
  QString label;
  int type = 1;
};

// A stand-in for the engine: tables and their fields are declared by the test, queries return
// the result the test set, and every call a test cares about is recorded.
class FakeDatabase final : public db::DatabaseAccess {
 public:
  // Declares a table of a database (alias name or directory, compared as given, upper-cased).
  void AddTable(const QString& database, const QString& table,
                std::vector<db::FieldDefinition> fields);
  void AddAlias(const QString& alias, QStringList parameters);
  // The result the next OpenQuery produces; values are QVariant (invalid = NULL).
  void SetResult(std::vector<FakeColumn> columns, std::vector<std::vector<QVariant>> rows);
  // Makes OpenQuery fail with this message (empty: succeed).
  void FailOpenWith(const QString& message) { openFailure_ = message; }
  // Makes reading records fail with this message once the given record index is read.
  void FailReadAt(int record, const QString& message) {
    failRecord_ = record;
    readFailure_ = message;
  }

  // What was asked.
  const QStringList& QueryText() const { return queryText_; }
  const QString& QueryDatabase() const { return queryDatabase_; }
  int OpenCount() const { return openCount_; }
  // What the last opening said it would read.
  db::ReadIntent OpenIntent() const { return openIntent_; }
  int MoveCount() const { return moveCount_; }
  QStringList Calls() const { return calls_; }
  // How often ColumnNumber read a column.
  int NumberReads(int column) const { return numberReads_.value(column); }

  void SetDrives(DriveMap drives) { drives_ = std::move(drives); }
  DriveMap Drives() const override { return drives_; }
  QStringList ListAliases() override;
  QStringList ListTables(const QString& database) override;
  QStringList AliasParameters(const QString& alias) override;
  // Not knowing the SQL of any alias, every server's words count.
  bool IsKeywordOfAlias(const QString& alias, QStringView name) override;
  std::vector<db::FieldDefinition> OpenFieldDefinitions(const QString& database,
                                                        const QString& table) override;
  void CloseQuery() override;
  void SetQueryDatabase(const QString& database) override;
  void SetQueryText(const QStringList& lines) override;
  void OpenQuery(db::ReadIntent intent = db::ReadIntent::Pages) override;
  bool QueryIsOpen() const override { return open_; }
  std::uint64_t ResultId() const override { return resultId_; }
  int RecordCount() override;
  int ResultColumnCount() override;
  void FirstRecord() override;
  void MoveBy(int records) override;
  void NextRecord() override;
  bool AtEnd() const override;
  int ColumnType(int column) override;
  QString ColumnLabel(int column) override;
  QString ColumnText(int column) override;
  double ColumnNumber(int column) override;
  db::Value ColumnValue(int column) override;
  std::optional<QDateTime> ColumnDateTime(int column) override;
  QString ReadMemoText(int column, int count) override;
  void CopyQueryToTable(db::ExportKind kind, const QString& directory, const QString& tableName,
                        const db::RowProgress& progress = {},
                        const StopToken& stop = StopToken()) override;

  struct Copy {
    db::ExportKind kind;
    QString directory;
    QString tableName;
  };
  const std::vector<Copy>& Copies() const { return copies_; }
  void FailCopyWith(const QString& message) { copyFailure_ = message; }

 private:
  const QVariant& Current(int column);
  void RequireOpen() const;

  DriveMap drives_;
  QMap<QString, QMap<QString, std::vector<db::FieldDefinition>>> tables_;
  QMap<QString, QStringList> aliases_;
  std::vector<FakeColumn> columns_;
  std::vector<std::vector<QVariant>> rows_;
  QString openFailure_;
  QString readFailure_;
  int failRecord_ = -1;
  QStringList queryText_;
  QString queryDatabase_;
  bool open_ = false;
  int position_ = 0;
  int openCount_ = 0;
  db::ReadIntent openIntent_ = db::ReadIntent::Pages;
  int moveCount_ = 0;
  std::uint64_t resultId_ = 0;
  QStringList calls_;
  QMap<int, int> numberReads_;
  std::vector<Copy> copies_;
  QString copyFailure_;
};

}  // namespace qdl::test
