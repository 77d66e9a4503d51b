// Reading a report file into the session.
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportSession.h"
#include "definition/TableOperations.h"
#include "files/ReportFile.h"
#include "files/ReportFileParser.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>

#include <QFile>

namespace qdl {

namespace {

// Fills a just cleared session from a parsed file; false when a table could not be added.
bool ApplyReportFile(ReportSession& session, const ParsedReportFile& parsed) {
  for (const auto& [index, value] : parsed.settings)
    session.Settings().Set(index, value);
  // A file without an option line has the classic form, whatever a new report starts with.
  session.Definition().options = ReportOptions();
  session.Definition().logo = ReportLogo();
  for (const auto& [key, value] : parsed.options) {
    if (!ReadReportOption(key, value, session.Definition().options))
      ReadReportLogo(key, value, session.Definition().logo);
  }
  if (parsed.columnCount)
    session.FieldGrid().SetColumnCount(*parsed.columnCount);
  for (const ReportFileTable& table : parsed.tables) {
    if (!AddTable(session, table.database, table.tableName, table.alias))
      return false;
  }
  StringGrid& fields = session.FieldGrid();
  int column = 1;
  for (const QStringList& cells : parsed.columns) {
    if (column >= fields.ColumnCount())
      fields.SetColumnCount(column + 1);
    for (int row = 0; row < FieldRow::Count; ++row)
      fields.SetCell(column, row, cells.at(row));
    ++column;
  }
  StringGrid& linkGrid = session.LinkGrid();
  int row = 1;
  for (const QStringList& cells : parsed.links) {
    for (int cell = LinkColumn::LeftField; cell <= LinkColumn::RightType; ++cell)
      linkGrid.SetCell(cell, row, cells.at(cell - 1));
    ++row;
  }
  return true;
}

}  // namespace

bool ReadReportFile(ReportSession& session, const QString& path) {
  if (const QString problem = NotARegularFile(path); !problem.isEmpty()) {
    throw ReportFileError(
        QCoreApplication::translate("qdl::ReportFile", "Cannot open %1: %2").arg(path, problem),
        ReportFileError::Box::Error);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ReportFileError(QCoreApplication::translate("qdl::ReportFile", "Cannot open %1: %2")
                              .arg(path, file.errorString()),
                          ReportFileError::Box::Error);
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw ReportFileError(QCoreApplication::translate("qdl::ReportFile", "Cannot read %1: %2")
                              .arg(path, file.errorString()),
                          ReportFileError::Box::Error);
  }
  file.close();
  // The whole file is parsed before anything is added, so a damaged file adds no table.
  return ApplyReportFile(session, ParseReportFile(bytes));
}

}  // namespace qdl
