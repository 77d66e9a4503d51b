// The engine configuration: drives, aliases, drivers and their settings.
#include "database/engine/EngineConfig.h"

#include "database/DatabaseError.h"
#include "database/codepage/CodePage.h"
#include "database/codepage/CodePageNames.h"
#include "platform/OutputFile.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace qdl::db {

namespace {

// Throws, so code after a call runs only when the tested condition was false. Callers lean on this
// instead of returning: CheckAlias goes on to its next test, and ParseEngineConfig uses a value
// right after the check on it.
[[noreturn]] void Fail(const QString& file, int line, const QString& message) {
  throw DatabaseError(QCoreApplication::translate("qdl::Engine", "%1, line %2: %3")
                          .arg(file)
                          .arg(line)
                          .arg(message));
}

bool Is(const QString& text, const char* word) {
  return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Whether an ODBC connection string has a PWD or Password attribute.
bool HasPasswordPart(const QString& text) {
  // The text is cut at each semicolon and only what stands before the first "=" of a part is
  // compared, trimmed and without letter case. "shop; pwd = x" gives the keys "shop" and "pwd",
  // and the second matches. A part without "=" is its own key, so a bare "PWD" counts too.
  for (const QString& part : text.split(QLatin1Char(';'))) {
    const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
    if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("Passwd"), Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

// An alias section while its keys are still being read. It joins the configuration only once it is
// complete, and keeps the line of its header because a missing key has no line of its own to
// report.
struct PendingAlias {
  AliasConfig alias;
  int line = 0;
  bool driverGiven = false;
};

// Tests what can be judged only after the whole section is read, since keys may come in any order.
// The first missing key ends the load.
void CheckAlias(const QString& file, const PendingAlias& pending) {
  const AliasConfig& alias = pending.alias;
  const auto missing = [&](const char* key) {
    Fail(file, pending.line,
         QCoreApplication::translate("qdl::Engine", "[Alias %1] needs the key %2")
             .arg(alias.name, QLatin1String(key)));
  };
  // The driver field starts as Standard, so its value cannot tell "Driver=STANDARD" from no Driver
  // key at all; the flag can. This test comes first because the ones below depend on the driver.
  if (!pending.driverGiven)
    missing("Driver");
  if (alias.driver == DriverKind::Standard && alias.path.isEmpty())
    missing("Path");
  if (alias.driver == DriverKind::Sqlite && alias.database.isEmpty())
    missing("Database");
  // Either key is enough: a libpq service can name the database itself. When both are missing the
  // message asks for Database only.
  if (alias.driver == DriverKind::Postgres && alias.database.isEmpty() && alias.service.isEmpty()) {
    missing("Database");
  }
  // A data source name or a whole connection string will do; the message names only DSN.
  if (alias.driver == DriverKind::Odbc && alias.dsn.isEmpty() && alias.connectionString.isEmpty())
    missing("DSN");
}

// A code page by number or name ("866", "cp1251", "DB866RU0"), one the readers know.
int ParseCodePage(const QString& file, int line, const QString& value) {
  // Two separate tests: the text must name a code page, and CodePage must have that one. A name
  // that is recognised but has no reader is refused here with its line, not later when a table is
  // opened.
  const auto number = CodePageOfName(value);
  if (!number || !CodePage::ForNumber(*number)) {
    Fail(file, line,
         QCoreApplication::translate(
             "qdl::Engine", "CodePage must be a code page such as 866, cp1251 or utf-8, not %1")
             .arg(value));
  }
  return *number;
}

// The directory as the file system spells it, or nothing when it does not exist.
std::optional<QString> ExistingDirectory(const DriveMap& drives, const QString& path) {
  // A path that cannot be resolved counts as no match, not as an error, so one alias whose folder
  // is absent does not stop the lookup for a table elsewhere.
  try {
    const QFileInfo info(ResolveExistingPath(drives, path));
    // The canonical form has symbolic links and ".." resolved, so two spellings of one folder
    // compare equal in UnmarkedCodePage. A path that leads to a file gives nothing.
    if (info.isDir())
      return info.canonicalFilePath();
  } catch (const PathError&) {
  }
  return std::nullopt;
}

}  // namespace

// The references stay valid for the life of the program, since the facts are static. The flags
// follow the field order of DriverFacts: directory, runsOnServer, tablesJoinLocally. A new driver
// needs its row here and its case below.
const DriverFacts& FactsOf(DriverKind driver) {
  static const DriverFacts standard{"STANDARD", true, false, true};
  static const DriverFacts sqlite{"SQLITE", false, false, true};
  static const DriverFacts postgres{"POSTGRES", false, true, true};
  static const DriverFacts odbc{"ODBC", false, true, false};
  switch (driver) {
    case DriverKind::Standard:
      return standard;
    case DriverKind::Sqlite:
      return sqlite;
    case DriverKind::Postgres:
      return postgres;
    case DriverKind::Odbc:
      return odbc;
  }
  // Reached only by a value outside the enumerators.
  return standard;
}

std::optional<int> UnmarkedCodePage(const EngineConfig& config, const QString& tableHostPath) {
  // With no code page configured anywhere the answer is known already, and the file system need
  // not be asked.
  if (config.directories.empty() &&
      std::none_of(config.aliases.begin(), config.aliases.end(),
                   [](const AliasConfig& alias) { return alias.codePage.has_value(); })) {
    return std::nullopt;
  }
  // The directory's own canonical form: the table may not exist yet (a new export).
  const QString directory = QFileInfo(QFileInfo(tableHostPath).absolutePath()).canonicalFilePath();
  // Aliases are tried before directories, each in file order. If an alias on /data/ru says 866 and
  // [Directory /data/ru] says 1251, the answer is 866; if the alias names no code page it is
  // passed over and the answer is 1251.
  for (const AliasConfig& alias : config.aliases) {
    // The two cheap tests stand first, as ExistingDirectory goes to the file system. Only the very
    // same folder matches, not one above it. If the table's folder does not exist, its canonical
    // path is empty and equals no existing directory.
    if (alias.codePage && alias.driver == DriverKind::Standard &&
        ExistingDirectory(config.drives, alias.path) == directory) {
      return alias.codePage;
    }
  }
  for (const DirectoryConfig& entry : config.directories) {
    if (ExistingDirectory(config.drives, entry.path) == directory)
      return entry.codePage;
  }
  return std::nullopt;
}

// The pointer leads into the aliases vector, so adding or removing aliases, or destroying the
// configuration, makes it invalid.
const AliasConfig* EngineConfig::FindAlias(const QString& name) const {
  for (const AliasConfig& alias : aliases) {
    if (alias.name.compare(name, Qt::CaseInsensitive) == 0)
      return &alias;
  }
  return nullptr;
}

// One pass over the lines, with the current section as the only state that decides how a KEY=value
// line is read. A header first closes the section before it, then opens its own. Any bad entry
// throws, so a caller gets a complete configuration or none. When an alias or [Engine] key is
// repeated, the last value stays.
EngineConfig ParseEngineConfig(const QString& text, const QString& fileName) {
  EngineConfig config;
  config.file = fileName;
  enum class Section { None, Drives, Alias, Directory, Engine } section = Section::None;
  int directoryLine = 0;
  // Zero marks a directory whose CodePage has not been read. The test looks at the current
  // section, so it must run before a new header changes that.
  const auto finishDirectory = [&] {
    if (section == Section::Directory && config.directories.back().codePage == 0) {
      Fail(fileName, directoryLine,
           QCoreApplication::translate("qdl::Engine", "[Directory %1] needs the key CodePage")
               .arg(config.directories.back().path));
    }
  };
  std::optional<PendingAlias> pending;
  // Does nothing unless an alias is open, so it can be called at every header. The reset keeps the
  // same alias from being added again at the next one.
  const auto finishAlias = [&] {
    if (!pending)
      return;
    CheckAlias(fileName, *pending);
    config.aliases.push_back(pending->alias);
    pending.reset();
  };
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int index = 0; index < lines.size(); ++index) {
    // Lines are counted from 1 in messages, and blank and comment lines count too, so the number
    // agrees with a text editor.
    const int number = index + 1;
    // Trimming also takes off the carriage return of files with CR LF line ends.
    const QString line = lines[index].trimmed();
    // Only whole lines are comments. In "Path=/data ; old" the text after the semicolon stays part
    // of the value.
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      if (!line.endsWith(QLatin1Char(']')))
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine", "a section name needs a closing ]"));
      // Both must run before the section changes and before the duplicate test below: the alias
      // just read is not in config.aliases until finishAlias puts it there, so two sections of one
      // name in a row would otherwise go unnoticed.
      finishAlias();
      finishDirectory();
      // Runs of blanks become one, so "[ Alias   demo ]" gives "Alias demo": the first word is the
      // kind of section and the rest, "demo", its name. A bare "[Alias]" has no blank left and
      // ends as an unknown section.
      const QString name = line.mid(1, line.size() - 2).simplified();
      if (Is(name, "Drives")) {
        section = Section::Drives;
      } else if (Is(name, "Engine")) {
        section = Section::Engine;
      } else if (name.section(QLatin1Char(' '), 0, 0)
                         .compare(QLatin1String("Alias"), Qt::CaseInsensitive) == 0 &&
                 name.contains(QLatin1Char(' '))) {
        const QString aliasName = name.section(QLatin1Char(' '), 1).toUpper();
        if (aliasName.contains(QLatin1Char(':'))) {
          Fail(fileName, number,
               QCoreApplication::translate("qdl::Engine", "an alias name cannot hold a colon: %1")
                   .arg(aliasName));
        }
        if (config.FindAlias(aliasName)) {
          Fail(fileName, number,
               QCoreApplication::translate("qdl::Engine", "the alias %1 is defined twice")
                   .arg(aliasName));
        }
        section = Section::Alias;
        pending = PendingAlias{};
        pending->alias.name = aliasName;
        pending->line = number;
      } else if (name.section(QLatin1Char(' '), 0, 0)
                         .compare(QLatin1String("Directory"), Qt::CaseInsensitive) == 0 &&
                 name.contains(QLatin1Char(' '))) {
        section = Section::Directory;
        directoryLine = number;
        // Unlike an alias, the entry is added at once and its key fills it in through back(). The
        // path is kept as written; whether it exists is asked only when a table's code page is
        // looked up.
        config.directories.push_back({name.section(QLatin1Char(' '), 1), 0});
      } else {
        Fail(fileName, number,
             QCoreApplication::translate(
                 "qdl::Engine",
                 "unknown section [%1]; the sections are [Drives], [Alias NAME], "
                 "[Directory PATH] and [Engine]")
                 .arg(name));
      }
      continue;
    }
    const int equals = static_cast<int>(line.indexOf(QLatin1Char('=')));
    // Covers a line without "=" (-1) and one that starts with it (0), so the key below is never
    // empty.
    if (equals <= 0)
      Fail(fileName, number, QCoreApplication::translate("qdl::Engine", "expected KEY=value"));
    // The line is cut at its first "=" only, so "ConnectionString=Server=db;Port=1" keeps
    // "Server=db;Port=1" whole as the value.
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (section == Section::None) {
      Fail(fileName, number,
           QCoreApplication::translate("qdl::Engine", "the key %1 stands before any section")
               .arg(key));
    }
    if (section == Section::Drives) {
      // The letter stands alone: "C:" has two characters and is refused.
      if (key.size() != 1 || !key.at(0).isLetter()) {
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine",
                                         "the key %1 in [Drives] is not a drive letter")
                 .arg(key));
      }
      // A relative directory would change its meaning with the working directory of the process.
      // That the directory exists is not tested.
      if (!QFileInfo(value).isAbsolute()) {
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine",
                                         "drive %1: needs an absolute host directory, not %2")
                 .arg(key.toUpper(), value));
      }
      config.drives.Set(key.at(0), value);
      continue;
    }
    if (section == Section::Directory) {
      if (!Is(key, "CodePage")) {
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine",
                                         "unknown key %1 in [Directory %2]; it takes CodePage only")
                 .arg(key, config.directories.back().path));
      }
      config.directories.back().codePage = ParseCodePage(fileName, number, value);
      continue;
    }
    if (section == Section::Engine) {
      if (Is(key, "Cache")) {
        if (!Is(value, "ON") && !Is(value, "OFF"))
          Fail(fileName, number,
               QCoreApplication::translate("qdl::Engine", "Cache must be ON or OFF, not %1")
                   .arg(value));
        // The value is known to be ON or OFF by now, so anything but ON is OFF.
        config.engine.loadCache = Is(value, "ON");
      } else if (Is(key, "CacheSize")) {
        bool ok = false;
        // The whole value must be a number: "512MB" and an empty value both clear ok. Zero is
        // accepted.
        const qint64 megabytes = value.toLongLong(&ok);
        // In bytes it must fit in 64 bits; far more than any cache folder needs.
        if (!ok || megabytes < 0 || megabytes > MostCacheMegabytes) {
          Fail(fileName, number,
               QCoreApplication::translate(
                   "qdl::Engine", "CacheSize must be a number of megabytes from 0 to %1, not %2")
                   .arg(MostCacheMegabytes)
                   .arg(value));
        }
        config.engine.cacheMegabytes = megabytes;
      } else if (Is(key, "Connections")) {
        bool ok = false;
        const int connections = value.toInt(&ok);
        // Zero is refused though it is the default in EngineSettings: the automatic count is had
        // by leaving the key out.
        if (!ok || connections < 1 || connections > MostConnections) {
          Fail(fileName, number,
               QCoreApplication::translate("qdl::Engine",
                                           "Connections must be a number from 1 to %1, not %2")
                   .arg(MostConnections)
                   .arg(value));
        }
        config.engine.connections = connections;
      } else {
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine", "unknown key %1 in [Engine]").arg(key));
      }
      continue;
    }
    // Only an alias section gets this far, as the others have continued or thrown. Its header
    // filled pending, and nothing empties it before the next header or the end of the text.
    AliasConfig& alias = pending->alias;
    if (Is(key, "Driver")) {
      if (Is(value, "STANDARD")) {
        alias.driver = DriverKind::Standard;
      } else if (Is(value, "SQLITE")) {
        alias.driver = DriverKind::Sqlite;
      } else if (Is(value, "POSTGRES")) {
        alias.driver = DriverKind::Postgres;
      } else if (Is(value, "ODBC")) {
        alias.driver = DriverKind::Odbc;
      } else {
        Fail(fileName, number,
             QCoreApplication::translate(
                 "qdl::Engine", "Driver must be STANDARD, SQLITE, POSTGRES or ODBC, not %1")
                 .arg(value));
      }
      pending->driverGiven = true;
    } else if (Is(key, "Path")) {
      alias.path = value;
    } else if (Is(key, "Database")) {
      alias.database = value;
    } else if (Is(key, "Host")) {
      alias.host = value;
    } else if (Is(key, "Port")) {
      bool ok = false;
      const int port = value.toInt(&ok);
      if (!ok || port < 1 || port > 65535) {
        Fail(fileName, number,
             QCoreApplication::translate("qdl::Engine",
                                         "Port must be a number from 1 to 65535, not %1")
                 .arg(value));
      }
      // The number served only for the range check; the text is what is kept. Without a Port key
      // it stays empty.
      alias.port = value;
    } else if (Is(key, "User")) {
      alias.user = value;
    } else if (Is(key, "Service")) {
      alias.service = value;
    } else if (Is(key, "DSN") || Is(key, "ConnectionString")) {
      // A DSN value goes to the driver as "DSN=value", so "shop;PWD=x" would be a password too.
      if (HasPasswordPart(value)) {
        // The message names the key and the alias but not the value, which would put the password
        // into an error text.
        Fail(fileName, number,
             QCoreApplication::translate(
                 "qdl::Engine",
                 "the %1 of [Alias %2] holds a password: passwords are "
                 "not kept in the engine configuration; keep it in the data source "
                 "definition or the driver's own store")
                 .arg(Is(key, "DSN") ? QStringLiteral("DSN") : QStringLiteral("ConnectionString"),
                      alias.name));
      }
      (Is(key, "DSN") ? alias.dsn : alias.connectionString) = value;
    } else if (Is(key, "AllowPrivilegedRole")) {
      // A strict test, so that "yes" or "1" is reported and not quietly taken for a refusal.
      if (!Is(value, "Y") && !Is(value, "N")) {
        Fail(
            fileName, number,
            QCoreApplication::translate("qdl::Engine", "AllowPrivilegedRole must be Y or N, not %1")
                .arg(value));
      }
      alias.allowPrivilegedRole = Is(value, "Y");
    } else if (Is(key, "CodePage")) {
      alias.codePage = ParseCodePage(fileName, number, value);
    } else if (Is(key, "AllowPrivilegedRole")) {
      alias.allowPrivilegedRole = value.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    } else if (Is(key, "Password") || Is(key, "Passwd") || Is(key, "PWD")) {
      // The value is never repeated: it may be a real password.
      Fail(fileName, number,
           QCoreApplication::translate("qdl::Engine",
                                       "the key %1 is not allowed: passwords are not kept in the "
                                       "engine configuration; use libpq's password file "
                                       "(~/.pgpass) or a service file")
               .arg(key));
    } else {
      Fail(fileName, number,
           QCoreApplication::translate("qdl::Engine", "unknown key %1 in [Alias %2]")
               .arg(key, alias.name));
    }
  }
  // The last section has no header after it to close it. Without these two calls a final alias
  // would be lost, and a final directory without CodePage would pass.
  finishAlias();
  finishDirectory();
  return config;
}

EngineConfig LoadEngineConfig(const QString& file) {
  // An empty text means there is no objection. The test comes before open because opening
  // something like a named pipe can wait without end.
  if (const QString problem = NotARegularFile(file); !problem.isEmpty()) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Cannot read the engine configuration %1: %2")
            .arg(file, problem));
  }
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Cannot read the engine configuration %1: %2")
            .arg(file, input.errorString()));
  }
  return ParseEngineConfig(QString::fromUtf8(input.readAll()), file);
}

QString DefaultEngineConfigPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty())
    base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/quendel/engine.ini");
}

// The text must itself pass ParseEngineConfig, as LoadOrCreateEngineConfig reads it back: "C=/" is
// an absolute directory, and DEMO has the Driver and Path that CheckAlias wants. An empty
// samplesDirectory would leave "Path=" and fail there.
QString SampleEngineConfig(const QString& samplesDirectory) {
  return QStringLiteral(
             "; Quendel database engine: drive letters and database aliases.\n"
             "; Passwords never go here: PostgreSQL reads ~/.pgpass, a service file\n"
             "; or the desktop's keyring.\n"
             "[Drives]\n"
             "C=/\n"
             "\n"
             "[Alias DEMO]\n"
             "Driver=STANDARD\n"
             "Path=%1\n")
      .arg(samplesDirectory);
}

EngineConfig LoadOrCreateEngineConfig(const QString& file, const QString& samplesDirectory) {
  // An existing file is left as it is, even when it is empty or does not parse.
  if (!QFileInfo::exists(file)) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Whole or not at all: an empty file left by a full disk would lose the DEMO alias for good.
    OutputFile output(file);
    // Each step gives an empty text on success, and the next runs only then, so Commit is reached
    // only after the whole sample was written. The first failure is the one reported.
    QString reason = output.Create();
    if (reason.isEmpty())
      reason = output.Write(SampleEngineConfig(samplesDirectory).toUtf8());
    if (reason.isEmpty())
      reason = output.Commit();
    if (!reason.isEmpty()) {
      throw DatabaseError(QCoreApplication::translate(
                              "qdl::Engine", "Cannot create the engine configuration %1: %2")
                              .arg(file, reason));
    }
  }
  // A new file takes the same road as an old one, so both get the same checks and the same error
  // messages.
  return LoadEngineConfig(file);
}

}  // namespace qdl::db
