// Tests of the engine configuration.
#include "database/DatabaseError.h"
#include "database/engine/EngineAccess.h"
#include "database/engine/EngineConfig.h"
#include "support/SmallFileSystem.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::DriverKind;

// Checks how the engine's ini text is parsed, what message a bad entry gives, and how the file is
// found and created on first use. Parsing tests hand strings to ParseEngineConfig, with a file
// name that turns up in the messages. ParseError returns the text of the DatabaseError, or a null
// string if none is thrown, so a bad text that is accepted fails the comparison. Tests of the
// default place change XDG_CONFIG_HOME, which belongs to the whole process, and therefore save it
// and put it back.
QString ParseError(const QString& text) {
  try {
    db::ParseEngineConfig(text, QStringLiteral("engine.ini"));
  } catch (const db::DatabaseError& error) {
    return error.Message();
  }
  return QString();
}

TEST(EngineConfig, ReadsDrivesAndAliasesWithoutLetterCase) {
  // Section names, keys and driver names are mixed in letter case on purpose, and both comment
  // signs and an empty line stand between the entries.
  const auto config = db::ParseEngineConfig(QStringLiteral("; comment\n"
                                                           "[drives]\n"
                                                           "c = /\n"
                                                           "D=/mnt/data\n"
                                                           "\n"
                                                           "[Alias demo]\n"
                                                           "DRIVER=standard\n"
                                                           "path=C:\\USR\\SHARE\\QUENDEL\\SAMPLES\n"
                                                           "[ALIAS Sales]\n"
                                                           "Driver=SQLITE\n"
                                                           "Database=/srv/reports/sales.sqlite\n"
                                                           "# another comment\n"
                                                           "[alias WAREHOUSE]\n"
                                                           "Driver=Postgres\n"
                                                           "Host=127.0.0.1\n"
                                                           "Port=5432\n"
                                                           "Database=warehouse\n"
                                                           "user=report\n"),
                                            QStringLiteral("engine.ini"));
  // The drives were written as "c" and "D"; both are found by their capital letter.
  EXPECT_EQ(config.drives.HostRoot(QLatin1Char('D')), QStringLiteral("/mnt/data"));
  EXPECT_EQ(config.drives.HostRoot(QLatin1Char('C')), QStringLiteral("/"));
  ASSERT_EQ(config.aliases.size(), 3u);
  // Alias names are stored in capitals, so "demo" is read back as DEMO. Values such as the path
  // below keep their backslashes as written.
  EXPECT_EQ(config.aliases[0].name, QStringLiteral("DEMO"));
  EXPECT_EQ(config.aliases[0].driver, DriverKind::Standard);
  EXPECT_EQ(config.aliases[0].path, QStringLiteral("C:\\USR\\SHARE\\QUENDEL\\SAMPLES"));
  EXPECT_EQ(config.aliases[1].name, QStringLiteral("SALES"));
  EXPECT_EQ(config.aliases[1].driver, DriverKind::Sqlite);
  // The lookup ignores letter case too. It gives a null pointer if there is no such alias, so the
  // ASSERT must come before the fields are read.
  const db::AliasConfig* warehouse = config.FindAlias(QStringLiteral("warehouse"));
  ASSERT_NE(warehouse, nullptr);
  EXPECT_EQ(warehouse->driver, DriverKind::Postgres);
  EXPECT_EQ(warehouse->host, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(warehouse->port, QStringLiteral("5432"));
  EXPECT_EQ(warehouse->database, QStringLiteral("warehouse"));
  EXPECT_EQ(warehouse->user, QStringLiteral("report"));
}

TEST(EngineConfig, EngineSettings) {
  // An empty text is a valid configuration, and the cache is on unless the file turns it off.
  EXPECT_TRUE(db::ParseEngineConfig(QString(), QStringLiteral("e.ini")).engine.loadCache);
  const auto config = db::ParseEngineConfig(QStringLiteral("[engine]\ncache = off\nCACHESIZE=12\n"),
                                            QStringLiteral("e.ini"));
  EXPECT_FALSE(config.engine.loadCache);
  EXPECT_EQ(config.engine.cacheMegabytes, 12);
  // 0 means the key was not given. A file cannot set it, since the accepted range starts at 1.
  EXPECT_EQ(config.engine.connections, 0);
  EXPECT_EQ(
      db::ParseEngineConfig(QStringLiteral("[Engine]\nConnections=3\n"), QStringLiteral("e.ini"))
          .engine.connections,
      3);
}

TEST(EngineConfig, BadEntriesNameFileLineAndKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Alias A]\nDriver=STANDARD\nPaht=/x\n",
       "engine.ini, line 3: unknown key Paht in [Alias A]"},
      {"[Alias A]\nDriver=ORACLE\n",
       "engine.ini, line 2: Driver must be STANDARD, SQLITE, POSTGRES or ODBC, not ORACLE"},
      {"[Alias A]\nPath=/x\n", "engine.ini, line 1: [Alias A] needs the key Driver"},
      {"[Alias A]\nDriver=SQLITE\n", "engine.ini, line 1: [Alias A] needs the key Database"},
      {"[Alias A]\nDriver=STANDARD\n[Alias B]\nDriver=STANDARD\nPath=/\n",
       "engine.ini, line 1: [Alias A] needs the key Path"},
      {"[Alias A]\nDriver=STANDARD\nPath=/\n[alias a]\n",
       "engine.ini, line 4: the alias A is defined twice"},
      {"[Alias A]\nDriver=POSTGRES\nDatabase=x\nPort=99999\n",
       "engine.ini, line 4: Port must be a number from 1 to 65535, not 99999"},
      {"[Drives]\nCD=/\n", "engine.ini, line 2: the key CD in [Drives] is not a drive letter"},
      {"[Drives]\nE=relative/dir\n",
       "engine.ini, line 2: drive E: needs an absolute host directory, not relative/dir"},
      {"Driver=STANDARD\n", "engine.ini, line 1: the key Driver stands before any section"},
      {"[Aliases]\n",
       "engine.ini, line 1: unknown section [Aliases]; the sections are [Drives], [Alias NAME], "
       "[Directory PATH] and [Engine]"},
      {"[Alias A]\nDriver\n", "engine.ini, line 2: expected KEY=value"},
      {"[Engine]\nCache=maybe\n", "engine.ini, line 2: Cache must be ON or OFF, not maybe"},
      {"[Engine]\nCacheSize=-5\n",
       "engine.ini, line 2: CacheSize must be a number of megabytes from 0 to 1048576, not -5"},
      // 2^43 megabytes are 2^63 bytes: no longer a size, and the cache would be emptied.
      {"[Engine]\nCacheSize=8796093022208\n",
       "engine.ini, line 2: CacheSize must be a number of megabytes from 0 to 1048576, not "
       "8796093022208"},
      {"[Engine]\nCachePath=/tmp\n", "engine.ini, line 2: unknown key CachePath in [Engine]"},
      {"[Engine]\nConnections=0\n",
       "engine.ini, line 2: Connections must be a number from 1 to 64, not 0"},
      {"[Engine]\nConnections=many\n",
       "engine.ini, line 2: Connections must be a number from 1 to 64, not many"},
      {"[Alias A:B]\n", "engine.ini, line 1: an alias name cannot hold a colon: A:B"},
      {"[Drives\n", "engine.ini, line 1: a section name needs a closing ]"},
  };
  for (const auto& [text, message] : cases) {
    // The left side is a std::string, so the expected text is compared by content and not by
    // address. The input is added to the failure to show which pair it was.
    EXPECT_EQ(ParseError(QLatin1String(text)).toStdString(), message) << text;
  }
}

TEST(EngineConfig, RefusesPasswordsWithoutRepeatingThem) {
  const QString message =
      ParseError(QStringLiteral("[Alias W]\nDriver=POSTGRES\nDatabase=w\nPassword=s3cret-Value\n"));
  // Only the start of the message is fixed, so the advice after it can be reworded freely.
  EXPECT_TRUE(
      message.startsWith(QStringLiteral("engine.ini, line 4: the key Password is not allowed")));
  // Error texts can end up on screens and in logs, so the value after the equals sign must not be
  // quoted as other bad values are.
  EXPECT_FALSE(message.contains(QStringLiteral("s3cret")));
}

TEST(EngineConfig, DefaultPlaceFollowsXdgConfigHome) {
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing. The isNull test below relies on this to restore exactly the earlier state.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(db::DefaultEngineConfigPath(), QStringLiteral("/somewhere/config/quendel/engine.ini"));
  // A variable that is set but empty counts as unset, so the path falls back to .config in the
  // home directory.
  qputenv("XDG_CONFIG_HOME", "");
  EXPECT_EQ(db::DefaultEngineConfigPath(),
            QDir::homePath() + QStringLiteral("/.config/quendel/engine.ini"));
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
}

TEST(EngineConfig, FirstUseCreatesTheFileWithADemoAlias) {
  TempDir dir;
  const QString samples = dir.File(QStringLiteral("samples"));
  QDir().mkpath(samples);
  // The temporary QFile closes at the end of the statement and leaves an empty file. That is
  // enough here, and its lower-case name is listed as CUSTOMER.DB below.
  QFile(samples + QStringLiteral("/customer.db")).open(QIODevice::WriteOnly);
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.File(QStringLiteral("config")).toUtf8());
  // The variable is needed only during this call, so it is put back before the first check, and a
  // failing check cannot leave it changed.
  auto access = db::EngineAccess::FromDefaultConfig(samples);
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
  const QString file = dir.File(QStringLiteral("config/quendel/engine.ini"));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(access->ListAliases(), QStringList{QStringLiteral("DEMO")});
  EXPECT_EQ(access->AliasParameters(QStringLiteral("DEMO")),
            QStringList{QStringLiteral("PATH=") + samples});
  EXPECT_EQ(access->ListTables(QStringLiteral("DEMO")), QStringList{QStringLiteral("CUSTOMER.DB")});

  // An existing file is read as it is, never replaced.
  QFile edit(file);
  ASSERT_TRUE(edit.open(QIODevice::Append));
  // The leading line break puts the new section on a line of its own whatever the created file
  // ends with.
  edit.write("\n[Alias MORE]\nDriver=STANDARD\nPath=/\n");
  edit.close();
  // DEMO from the first use and MORE from the edit make two. A file written anew would have only
  // DEMO.
  EXPECT_EQ(db::LoadOrCreateEngineConfig(file, samples).aliases.size(), 2u);
}

// On a full disk the first use fails with the system's reason and leaves no file: an empty one
// would be read from then on as a configuration without the DEMO alias.
TEST(EngineConfig, CreatingItOnAFullDiskFailsAndLeavesNothing) {
  TempDir dir;
  SmallFileSystem small(dir.File(QStringLiteral("small")), 16);
  if (!small.Mounted())
    GTEST_SKIP() << "mounting a tmpfs needs root";
  // The folder is made while there is still room, so that the failure tested is that of writing
  // the file and not of creating its directory.
  const QString folder = dir.File(QStringLiteral("small/quendel"));
  ASSERT_TRUE(QDir().mkpath(folder));
  small.Fill();
  const QString file = folder + QStringLiteral("/engine.ini");
  QString error;
  try {
    // Needs no FAIL after it: if nothing is thrown, error stays empty and the comparison below
    // fails.
    db::LoadOrCreateEngineConfig(file, dir.Path());
  } catch (const db::DatabaseError& failure) {
    error = failure.Message();
  }
  EXPECT_EQ(error, QStringLiteral("Cannot create the engine configuration %1: %2")
                       .arg(file, qt_error_string(ENOSPC)));
  // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
  // also be noticed.
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
  // Frees the space again. The same call then succeeds and yields the one DEMO alias, so a failed
  // attempt does not stand in the way of a later one.
  QFile::remove(dir.File(QStringLiteral("small/.filler")));
  EXPECT_EQ(db::LoadOrCreateEngineConfig(file, dir.Path()).aliases.size(), 1u);
}

TEST(EngineConfig, AnUnreadableFileIsNamed) {
  try {
    db::LoadEngineConfig(QStringLiteral("/nonexistent/engine.ini"));
    // Reached only if the load returns normally, which would mean a missing file passes as a
    // configuration.
    FAIL();
  } catch (const db::DatabaseError& error) {
    // Only the start is compared, so whatever follows the path may vary.
    EXPECT_TRUE(error.Message().startsWith(
        QStringLiteral("Cannot read the engine configuration /nonexistent/engine.ini")));
  }
}

}  // namespace
}  // namespace qdl::test
