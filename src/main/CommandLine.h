#pragma once

#include "definition/ReportParameters.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace qdl {

// What the program was asked to do on its command line.
struct CommandLineOptions {
  enum class Mode { Window, Version, Help, Sql, Pdf, Export, Query, DumpTable };
  Mode mode = Mode::Window;
  QString report;        // a report file to open at start, or the report of a batch command
  QString engineConfig;  // --engine-config FILE
  QString output;        // --pdf OUT.pdf, --export OUT.DB
  int fromPage = 0;      // --pages A-B; 0 and 0 are all pages
  int toPage = 0;
  QString sql;                 // --query "SQL"
  QString database;            // --database ALIAS
  QString location;            // --dump-table LOCATION
  bool schemaOnly = false;     // --schema
  ParameterValues parameters;  // --param "NAME=VALUE", repeatable
  QString burst;               // --burst COLUMN
  bool skipIfEmpty = false;    // --skip-if-empty
  bool asReport = false;       // --as-report
};

// Parses the arguments after the program name; a message for the user when they are wrong.
std::variant<CommandLineOptions, QString> ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString UsageText();

}  // namespace qdl
