// Running the program for its command line: the window or a batch command, and the exit code.
#include "main/Application.h"

#include "database/DatabaseError.h"
#include "database/engine/EngineAccess.h"
#include "database/engine/PasswordSource.h"
#include "definition/ReportDefinition.h"
#include "files/ReportFlows.h"
#include "main/BatchCommands.h"
#include "main/CommandLine.h"
#include "main/HelpWindow.h"
#include "main/KeyringPasswordSource.h"
#include "main/PreviewController.h"
#include "main/ProgramMemory.h"
#include "main/QdlLogin.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "main/ReportingApplication.h"
#include "main/SecretServiceKeyring.h"
#include "main/Translations.h"
#include "output/QtPrinterDevice.h"
#include "output/ReportEngine.h"
#include "reportsql/RegenerateSql.h"

#include <QCoreApplication>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>

#include <cerrno>
#include <cstdio>

namespace qdl {

namespace {

void Print(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

// A batch command's status once standard output is flushed: output that could not be written
// (a full disk, a closed pipe) fails the command with the system's reason. A command that
// failed has given its own message.
int AfterStandardOutput(int status) {
  errno = 0;
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written || status != 0)
    return status;
  const int code = errno;
  Print(stderr,
        QCoreApplication::translate("qdl::Batch", "quendel: cannot write to standard output: %1")
                .arg(code != 0
                         ? qt_error_string(code)
                         : QCoreApplication::translate("qdl::Batch", "the output was cut short")) +
            QLatin1Char('\n'));
  return 1;
}

QString ProgramVersion() {
  // The version is a setting that InitDefinition gives to a new definition, so an empty definition
  // is set up just to read it.
  ReportDefinition definition;
  InitDefinition(definition);
  return definition.Setting(SettingIndex::Version);
}

ReportRunOptions RunOptions(const CommandLineOptions& options) {
  ReportRunOptions run;
  run.parameters = options.parameters;
  run.burst = options.burst;
  run.skipIfEmpty = options.skipIfEmpty;
  run.asReport = options.asReport;
  return run;
}

bool HasDisplay() {
  // Tests that a variable is present, not that a display answers. QT_QPA_PLATFORM counts as well,
  // so a platform chosen by the user lets the window open and is not overwritten for PDF output.
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  return environment.contains(QStringLiteral("DISPLAY")) ||
         environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
         environment.contains(QStringLiteral("QT_QPA_PLATFORM"));
}

// The engine of the configuration the command line names, else of the default one (created
// with a DEMO alias for the installed sample tables). Throws DatabaseError for a bad file.
std::unique_ptr<db::EngineAccess> OpenEngine(const CommandLineOptions& options) {
  if (!options.engineConfig.isEmpty())
    return db::EngineAccess::FromConfigFile(options.engineConfig);
  return db::EngineAccess::FromDefaultConfig(LocateDataFile(QStringLiteral("samples")));
}

// Runs a batch command on the engine; a configuration that cannot be read ends it at once.
template <typename Command>
int WithEngine(const CommandLineOptions& options, Command command) {
  // A server password that libpq's files do not give may come from the keyring, never a prompt.
  SecretServiceKeyring keyring;
  KeyringPasswordSource passwords(keyring, nullptr);
  const db::UsePasswordSource usePasswords(passwords);
  try {
    auto engine = OpenEngine(options);
    return command(*engine);
  } catch (const db::DatabaseError& error) {
    Print(stderr, QStringLiteral("quendel: ") + error.Message() + QLatin1Char('\n'));
    return 1;
  }
}

int RunWindow(int& argc, char** argv, const CommandLineOptions& options) {
  if (!HasDisplay()) {
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    Print(stderr, QCoreApplication::translate(
                      "qdl::Batch",
                      "quendel: there is no display to open the window on.\nRun it under a "
                      "virtual display, for example: xvfb-run -a quendel\n"));
    return 1;
  }
  ReportingApplication app(argc, argv);
  NameApplication();
  InstallTranslations(app);

  std::unique_ptr<db::EngineAccess> engineAccess;
  try {
    engineAccess = OpenEngine(options);
  } catch (const db::DatabaseError& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Quendel"), error.Message());
    return 1;
  }
  db::EngineAccess& engine = *engineAccess;
  QtPrompter prompter;
  app.SetPrompter(&prompter);
  HelpWindow help;
  prompter.SetHelpHandler(
      [&help, &prompter](const QString& file, int context, const QString& keyword) {
        if (!help.Present(LocateDataFile(file), context, keyword))
          prompter.ShowError(QCoreApplication::translate("qdl::QtPrompter",
                                                         "The help file %1 could not be opened.")
                                 .arg(file));
      });
  SecretServiceKeyring keyring;
  WindowLoginPrompt loginPrompt;
  KeyringPasswordSource passwords(keyring, &loginPrompt,
                                  [&prompter](const QString& why) { prompter.ShowError(why); });
  const db::UsePasswordSource usePasswords(passwords);
  ReportSession session(engine, prompter);
  ProgramMemory memory;
  TfrmQdlMain window(session);
  window.UseMemory(memory);
  QtPrinterDevice printer(prompter.Printer());
  ReportEngine reportEngine(session, ReportEnvironment{&printer, window.logicalDpiX()});
  PreviewController preview(window, reportEngine);
  prompter.SetParentWindow(&window);
  loginPrompt.SetParentWindow(&window);
  prompter.SetCancelButton(window.CancelButton());
  window.show();
  if (!options.report.isEmpty())
    OpenReportFile(session, options.report);

  window.ShowAbout();
  const int status = QApplication::exec();
  app.SetPrompter(nullptr);
  return status;
}

}  // namespace

void NameApplication() {
  QApplication::setApplicationName(QStringLiteral("quendel"));
  // No display name: the xcb platform would append it to every window title.
}

int RunApplication(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  const auto parsed = ParseCommandLine(arguments);
  if (std::holds_alternative<QString>(parsed)) {
    // Parsed again once the translation is in: which application to make depends on the
    // command, so none exists before the first parse.
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    Print(stderr, QStringLiteral("quendel: ") + std::get<QString>(ParseCommandLine(arguments)) +
                      QLatin1Char('\n'));
    return 2;
  }
  const auto& options = std::get<CommandLineOptions>(parsed);
  switch (options.mode) {
    case CommandLineOptions::Mode::Version:
      Print(stdout, QStringLiteral("Quendel ") + ProgramVersion() + QLatin1Char('\n'));
      return AfterStandardOutput(0);
    case CommandLineOptions::Mode::Help: {
      QCoreApplication app(argc, argv);
      InstallTranslations(app);
      Print(stdout, UsageText());
      return AfterStandardOutput(0);
    }
    case CommandLineOptions::Mode::Sql: {
      QCoreApplication app(argc, argv);
      InstallTranslations(app);
      return AfterStandardOutput(WithEngine(options, [&](db::DatabaseAccess& engine) {
        return PrintReportSql(engine, options.report, stdout, stderr, RunOptions(options));
      }));
    }
    case CommandLineOptions::Mode::Pdf:
    case CommandLineOptions::Mode::Export: {
      // Fonts and pages need a GUI application; without a display the offscreen platform does.
      if (!HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      InstallTranslations(app);
      return WithEngine(options, [&](db::DatabaseAccess& engine) {
        if (options.mode == CommandLineOptions::Mode::Pdf) {
          return PrintReportPdf(engine, options.report, options.output, options.fromPage,
                                options.toPage, stderr, RunOptions(options));
        }
        return ExportReport(engine, options.report, options.output, stderr, RunOptions(options));
      });
    }
    case CommandLineOptions::Mode::Query: {
      QCoreApplication app(argc, argv);
      InstallTranslations(app);
      return AfterStandardOutput(WithEngine(options, [&](db::DatabaseAccess& engine) {
        return RunQuery(engine, options.sql, options.database, stdout, stderr);
      }));
    }
    case CommandLineOptions::Mode::DumpTable: {
      QCoreApplication app(argc, argv);
      InstallTranslations(app);
      return AfterStandardOutput(WithEngine(options, [&](db::DatabaseAccess& engine) {
        return DumpTable(engine, options.location, options.schemaOnly, stdout, stderr);
      }));
    }
    case CommandLineOptions::Mode::Window:
      break;
  }
  return RunWindow(argc, argv, options);
}

}  // namespace qdl
