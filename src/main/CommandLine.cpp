#include "main/CommandLine.h"

namespace qdl {

namespace {

// Walks the arguments, handing out option values.
class ArgumentReader {
 public:
  explicit ArgumentReader(const QStringList& arguments) : arguments_(arguments) {}
  bool AtEnd() const { return next_ >= arguments_.size(); }
  const QString& Next() { return arguments_.at(next_++); }
  // The value after an option, or nothing when the option is the last argument.
  std::optional<QString> Value() {
    if (AtEnd()) return std::nullopt;
    return Next();
  }

 private:
  const QStringList& arguments_;
  qsizetype next_ = 0;
};

}  // namespace

std::variant<CommandLineOptions, QString> ParseCommandLine(const QStringList& arguments) {
  CommandLineOptions options;
  ArgumentReader reader(arguments);
  while (!reader.AtEnd()) {
    const QString argument = reader.Next();
    if (argument == QLatin1String("--version")) {
      options.mode = CommandLineOptions::Mode::Version;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      options.mode = CommandLineOptions::Mode::Help;
    } else if (argument == QLatin1String("--sql")) {
      options.mode = CommandLineOptions::Mode::Sql;
    } else if (argument == QLatin1String("--engine-config")) {
      const auto file = reader.Value();
      if (!file) return QStringLiteral("--engine-config needs a file name");
      options.engineConfig = *file;
    } else if (argument.startsWith(QLatin1String("--"))) {
      return QStringLiteral("Unknown option %1 (see --help)").arg(argument);
    } else if (options.report.isEmpty()) {
      options.report = argument;
    } else {
      return QStringLiteral("Only one report file can be named: %1").arg(argument);
    }
  }
  if (options.mode == CommandLineOptions::Mode::Sql && options.report.isEmpty()) {
    return QStringLiteral("--sql needs a report file");
  }
  return options;
}

QString UsageText() {
  return QStringLiteral(
      "Usage: quendel [options] [REPORT.QDL]\n"
      "       quendel --sql REPORT.QDL\n"
      "A report writer for Paradox, dBase, text, SQLite and PostgreSQL tables.\n"
      "Starts the program, with the report file open when one is named.\n"
      "\n"
      "Options:\n"
      "  --sql REPORT.QDL       print the SQL statement of a report, one line per line\n"
      "  --engine-config FILE   use this database engine configuration instead of\n"
      "                         $XDG_CONFIG_HOME/quendel/engine.ini\n"
      "  --version              print the program version and exit\n"
      "  --help                 print this text and exit\n");
}

}  // namespace qdl
