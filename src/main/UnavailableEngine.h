/*
 * Takes the place of a database so that the rest of the program can run without one. Calls that
 * need data throw DatabaseError through Fail(), while the query setters and CloseQuery do nothing
 * and the state calls answer as for a closed query.
 */
#pragma once

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"

namespace qdl {

// Answers every request with an error until the database engine is built in.
class UnavailableEngine final : public db::DatabaseAccess {
 public:
  // An empty list and not an error, so a caller can fill a list of aliases without handling an
  // exception.
  QStringList ListAliases() override { return {}; }
  QStringList ListTables(const QString&) override { Fail(); }
  QStringList AliasParameters(const QString&) override { Fail(); }
  std::vector<db::FieldDefinition> OpenFieldDefinitions(const QString&, const QString&) override { Fail(); }
  void CloseQuery() override {}
  void SetQueryDatabase(const QString&) override {}
  void SetQueryText(const QStringList&) override {}
  void OpenQuery() override { Fail(); }
  // Code that checks this first, as PrintReportToPdf does, stops before it reaches a throwing
  // call.
  bool QueryIsOpen() const override { return false; }
  std::uint64_t ResultId() const override { return 0; }
  int RecordCount() override { Fail(); }
  int ResultColumnCount() override { Fail(); }
  void FirstRecord() override { Fail(); }
  void MoveBy(int) override { Fail(); }
  void NextRecord() override { Fail(); }
  bool AtEnd() const override { return true; }
  int ColumnType(int) override { Fail(); }
  QString ColumnLabel(int) override { Fail(); }
  QString ColumnText(int) override { Fail(); }
  double ColumnNumber(int) override { Fail(); }
  std::optional<QDateTime> ColumnDateTime(int) override { Fail(); }
  QString ReadMemoText(int, int) override { Fail(); }
  void CopyQueryToTable(db::ExportKind, const QString&, const QString&) override { Fail(); }

 private:
  // Because of noreturn, the methods with a result can end in Fail() without a return statement.
  [[noreturn]] static void Fail() {
    throw db::DatabaseError(QStringLiteral("The database engine is not available."));
  }
};

}  // namespace qdl
