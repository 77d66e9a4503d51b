// Reading the command line.
#include "main/CommandLine.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// Walks the arguments, handing out option values.
class ArgumentReader {
 public:
  // The list is held by reference, so it must outlive the reader. In ParseCommandLine both live
  // for the one call.
  explicit ArgumentReader(const QStringList& arguments) : arguments_(arguments) {}
  bool AtEnd() const { return next_ >= arguments_.size(); }
  // Call this after AtEnd() has returned false: at() needs a valid index, and next_ moves on with
  // each call.
  const QString& Next() { return arguments_.at(next_++); }
  // The value after an option, or nothing when the option is the last argument.
  std::optional<QString> Value() {
    // The next argument is taken as the value whatever it looks like, so in "--pdf --schema" the
    // file name is "--schema".
    if (AtEnd())
      return std::nullopt;
    return Next();
  }

 private:
  const QStringList& arguments_;
  qsizetype next_ = 0;
};

}  // namespace

// Works in two stages: the loop reads the arguments from left to right and returns at the first
// one it cannot accept, then the checks after it compare the options with each other. Result and
// message are told apart by the variant's alternative: options on success, a QString on failure.
std::variant<CommandLineOptions, QString> ParseCommandLine(const QStringList& arguments) {
  CommandLineOptions options;
  ArgumentReader reader(arguments);
  while (!reader.AtEnd()) {
    const QString argument = reader.Next();
    if (argument == QLatin1String("--version")) {
      // A mode option sets the mode and reading goes on, so a later one replaces it and a wrong
      // argument after --version still gives an error.
      options.mode = CommandLineOptions::Mode::Version;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      options.mode = CommandLineOptions::Mode::Help;
    } else if (argument == QLatin1String("--sql")) {
      options.mode = CommandLineOptions::Mode::Sql;
    } else if (argument == QLatin1String("--pdf") || argument == QLatin1String("--export")) {
      const auto file = reader.Value();
      if (!file)
        return QCoreApplication::translate("qdl::Batch", "%1 needs a file name").arg(argument);
      // Both options come through this branch, so the argument is compared once more to tell them
      // apart. They share one output name: after "--pdf a.pdf --export b.csv" the mode is Export
      // and the output b.csv.
      options.mode = argument == QLatin1String("--pdf") ? CommandLineOptions::Mode::Pdf
                                                        : CommandLineOptions::Mode::Export;
      options.output = *file;
    } else if (argument == QLatin1String("--pages")) {
      const auto range = reader.Value();
      // A missing value becomes an empty list and so ends in the same message as a malformed
      // range. "2-5" gives two parts, "5" gives one and "2-3-4" gives three; with other than two
      // parts both flags stay false.
      const QStringList parts = range ? range->split(QLatin1Char('-')) : QStringList();
      bool fromOk = false;
      bool toOk = false;
      if (parts.size() == 2) {
        options.fromPage = parts.at(0).toInt(&fromOk);
        options.toPage = parts.at(1).toInt(&toOk);
      }
      // "-3" fails here because its first part is empty and does not convert. Zero is refused
      // because a fromPage of 0 stands for all pages; the --burst check further down relies on
      // this to see whether --pages was given.
      if (!fromOk || !toOk || options.fromPage < 1 || options.toPage < 1) {
        return QCoreApplication::translate("qdl::Batch", "--pages needs a page range such as 2-5");
      }
      // "5-2" is refused with the hint to write 2-5, which is why toPage is put in before
      // fromPage. Both parts have converted to numbers by now, so the range text cannot hold a %
      // marker that would upset the chained arg() calls.
      if (options.fromPage > options.toPage) {
        return QCoreApplication::translate(
                   "qdl::Batch", "--pages %1: the first page comes after the last (write %2-%3)")
            .arg(*range)
            .arg(options.toPage)
            .arg(options.fromPage);
      }
    } else if (argument == QLatin1String("--query")) {
      const auto sql = reader.Value();
      if (!sql)
        return QCoreApplication::translate("qdl::Batch", "--query needs a statement");
      options.mode = CommandLineOptions::Mode::Query;
      options.sql = *sql;
    } else if (argument == QLatin1String("--database")) {
      const auto database = reader.Value();
      if (!database)
        return QCoreApplication::translate("qdl::Batch", "--database needs an alias or directory");
      options.database = *database;
    } else if (argument == QLatin1String("--dump-table")) {
      const auto location = reader.Value();
      if (!location)
        return QCoreApplication::translate("qdl::Batch", "--dump-table needs a table location");
      options.mode = CommandLineOptions::Mode::DumpTable;
      options.location = *location;
    } else if (argument == QLatin1String("--schema")) {
      options.schemaOnly = true;
    } else if (argument == QLatin1String("--param")) {
      const auto given = reader.Value();
      // The first '=' divides name and value, so the value may hold further ones. In "From
      // date=1999-01-01" it is at index 9: the name is the 9 characters before it, the value
      // starts at index 10. A missing value or a missing '=' gives -1.
      const qsizetype equals = given ? given->indexOf(QLatin1Char('=')) : -1;
      // The name is trimmed, and the test for an empty name then catches "=x" and " =x" as well as
      // the -1 case. Past that test `given` surely holds a value, so it can be dereferenced.
      const QString name = equals > 0 ? given->left(equals).trimmed() : QString();
      if (name.isEmpty())
        return QCoreApplication::translate(
            "qdl::Batch", "--param needs NAME=VALUE, such as \"From date=1999-01-01\"");
      // A repeated name is an error here, unlike the options with a single value, where the last
      // one given wins.
      if (options.parameters.count(name) != 0)
        return QCoreApplication::translate("qdl::Batch", "--param %1 is given twice").arg(name);
      // The value keeps its spaces, and "NAME=" is accepted as an empty value.
      options.parameters[name] = given->mid(equals + 1);
    } else if (argument == QLatin1String("--burst")) {
      const auto column = reader.Value();
      if (!column || column->trimmed().isEmpty())
        return QCoreApplication::translate("qdl::Batch",
                                           "--burst needs a column's heading or field name");
      // An empty burst means no bursting in the checks below, so a blank column has been refused
      // before this point. The text is stored as given, not trimmed.
      options.burst = *column;
    } else if (argument == QLatin1String("--skip-if-empty")) {
      options.skipIfEmpty = true;
    } else if (argument == QLatin1String("--as-report")) {
      options.asReport = true;
    } else if (argument == QLatin1String("--engine-config")) {
      const auto file = reader.Value();
      if (!file)
        return QCoreApplication::translate("qdl::Batch", "--engine-config needs a file name");
      options.engineConfig = *file;
    } else if (argument.startsWith(QLatin1String("--"))) {
      // This has to come after the known options, as it takes whatever else begins with two
      // hyphens. An argument with a single hyphen, other than -h, goes on to the report name.
      return QCoreApplication::translate("qdl::Batch", "Unknown option %1 (see --help)")
          .arg(argument);
    } else if (options.report.isEmpty()) {
      options.report = argument;
    } else {
      return QCoreApplication::translate("qdl::Batch", "Only one report file can be named: %1")
          .arg(argument);
    }
  }
  // These checks wait until the loop is done because options may come in any order: the report may
  // stand before or after --pdf, and --pages before or after --burst. The window mode can do
  // without a report, and --query and --dump-table name their source themselves.
  const bool needsReport = options.mode == CommandLineOptions::Mode::Sql ||
                           options.mode == CommandLineOptions::Mode::Pdf ||
                           options.mode == CommandLineOptions::Mode::Export;
  if (needsReport && options.report.isEmpty())
    return QCoreApplication::translate("qdl::Batch",
                                       "This command needs a report file (see --help)");
  const bool writesFiles = options.mode == CommandLineOptions::Mode::Pdf ||
                           options.mode == CommandLineOptions::Mode::Export;
  // The final mode counts, so "--burst Region --pdf x.pdf --sql" is refused: --sql came last and
  // writes no file.
  if (!options.burst.isEmpty() && !writesFiles)
    return QCoreApplication::translate("qdl::Batch", "--burst goes with --pdf or --export");
  // fromPage differs from 0 exactly when --pages was read, since that branch lets no value below 1
  // through.
  if (!options.burst.isEmpty() && options.fromPage != 0)
    return QCoreApplication::translate("qdl::Batch",
                                       "--burst prints every page of each file: leave out --pages");
  // Together with the --burst check above, this also ties --skip-if-empty to --pdf or --export.
  if (options.skipIfEmpty && options.burst.isEmpty())
    return QCoreApplication::translate("qdl::Batch", "--skip-if-empty goes with --burst");
  // Narrower than writesFiles: --pdf is refused here too. The extension of the output file is not
  // looked at.
  if (options.asReport && options.mode != CommandLineOptions::Mode::Export)
    return QCoreApplication::translate("qdl::Batch", "--as-report goes with --export");
  return options;
}

// The whole text is one translation source string. Changing any character of it makes a new
// source, and existing translations no longer match until they are updated.
QString UsageText() {
  return QCoreApplication::translate(
      "qdl::Batch",
      "Usage: quendel [options] [REPORT.QDL]\n"
      "       quendel --sql REPORT.QDL\n"
      "       quendel --pdf OUT.pdf REPORT.QDL [--pages A-B] [--param NAME=VALUE]...\n"
      "       quendel --pdf \"DIR/{value}.pdf\" REPORT.QDL --burst COLUMN [--skip-if-empty]\n"
      "       quendel --export OUT.DB|OUT.DBF|OUT.TXT|OUT.CSV|OUT.XLSX REPORT.QDL\n"
      "       quendel --query \"SQL\" [--database ALIAS]\n"
      "       quendel --dump-table LOCATION [--schema]\n"
      "A report writer for Paradox, dBase, text, SQLite and PostgreSQL tables.\n"
      "Starts the program, with the report file open when one is named.\n"
      "\n"
      "Options:\n"
      "  --sql REPORT.QDL       print the SQL statement of a report, one line per line\n"
      "  --pdf OUT.pdf          run the report and print it to a PDF file\n"
      "  --pages A-B            print only pages A to B\n"
      "  --param \"NAME=VALUE\"   the value of the report's parameter NAME (a filter\n"
      "                         value ?NAME); repeat it for each one. Dates are\n"
      "                         written YYYY-MM-DD, numbers with a point. A missing\n"
      "                         one ends the command with exit code 2\n"
      "  --burst COLUMN         with --pdf or --export, one file per value of the\n"
      "                         group column COLUMN (its heading or field name),\n"
      "                         named by the output name with {value} in it:\n"
      "                         --pdf \"out/{value}.pdf\"; the exit code is the number\n"
      "                         of files that failed\n"
      "  --skip-if-empty        with --burst, no file for a value without records\n"
      "  --as-report            with --export to .XLSX, the workbook laid out as the\n"
      "                         report: titles, groups, subtotals as formulas\n"
      "  --export OUT.DB        run the report's query and copy the result into a new\n"
      "                         Paradox (.DB), dBase (.DBF) or text (.TXT) table,\n"
      "                         a CSV file (.CSV) or a workbook (.XLSX); a CSV text\n"
      "                         beginning with =, +, -, @, a tab or a carriage\n"
      "                         return gets a leading ' so a spreadsheet opens it\n"
      "                         as text (--query and --dump-table stay exact)\n"
      "  --query \"SQL\"          run a statement and print the result as CSV\n"
      "  --database ALIAS       the alias or directory the statement runs in\n"
      "  --dump-table LOCATION  print a table (a DOS path, a host path or :ALIAS:TABLE)\n"
      "                         as CSV\n"
      "  --schema               with --dump-table, print the table's fields instead\n"
      "  --engine-config FILE   use this database engine configuration instead of\n"
      "                         $XDG_CONFIG_HOME/quendel/engine.ini\n"
      "  --version              print the program version and exit\n"
      "  --help                 print this text and exit\n");
}

}  // namespace qdl
