#pragma once

#include "definition/SettingIndex.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace qdl {

// A table line of a report file, split as the add-table routine takes it.
struct ReportFileTable {
  QString database;  // the directory with its trailing separator, or the alias
  QString tableName;
  QString alias;
};

// The content of a report file before anything of it reaches a session.
struct ParsedReportFile {
  std::vector<std::pair<SettingIndex, QString>> settings;  // in file order
  std::vector<std::pair<QString, QString>> options;        // other key=value lines, in order
  std::optional<int> columnCount;
  std::vector<ReportFileTable> tables;
  std::vector<QStringList> columns;  // the 21 cells of each column line
  std::vector<QStringList> links;    // the 5 cells of each link line
};

// Parses the bytes of a report file: UTF-8 when they are valid UTF-8 (a byte order mark
// included), else Windows-1252. Throws ReportFileError for a file that is not a report file, of
// a newer version or damaged, saying what is wrong and on which line, and ConversionError for a
// ColumnCount that is no number.
ParsedReportFile ParseReportFile(const QByteArray& bytes);

}  // namespace qdl
