#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace qdl {

// What the program was asked to do on its command line.
struct CommandLineOptions {
  enum class Mode { Window, Version, Help, Sql };
  Mode mode = Mode::Window;
  QString report;        // a report file to open at start
  QString engineConfig;  // --engine-config FILE
};

// Parses the arguments after the program name; a message for the user when they are wrong.
std::variant<CommandLineOptions, QString> ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString UsageText();

}  // namespace qdl
