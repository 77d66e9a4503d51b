#pragma once

#include "platform/DosPath.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qdl::db {

enum class DriverKind { Standard, Sqlite, Postgres, Odbc };

// What a driver is, for the engine to ask rather than to name drivers.
struct DriverFacts {
  const char* keyword;     // as engine.ini and the alias parameters spell it
  bool directory;          // the alias is a folder of table files
  bool runsOnServer;       // its statements run on the server (a ServerSession)
  bool tablesJoinLocally;  // the local engine reads its tables to join them with others
};
const DriverFacts& FactsOf(DriverKind driver);

// One [Alias NAME] section. No password is ever kept here: libpq reads its own password and
// service files.
struct AliasConfig {
  QString name;  // in upper case
  DriverKind driver = DriverKind::Standard;
  QString path;      // STANDARD: a DOS or host directory
  QString database;  // SQLITE: the file; POSTGRES: the database name
  QString host;
  QString port;
  QString user;
  QString service;           // POSTGRES: a libpq service name
  QString dsn;               // ODBC: a data source name of odbc.ini
  QString connectionString;  // ODBC: a whole connection string instead of the DSN
  // STANDARD: the code page of its tables that name none (CodePage=866).
  std::optional<int> codePage;
  // POSTGRES and ODBC: a role that can step outside a read-only session (a superuser, a reader
  // or writer of server files, a MariaDB role with SUPER or FILE) is refused unless this is set
  // (AllowPrivilegedRole=Y), which an administrator does knowingly.
  bool allowPrivilegedRole = false;
};

// One [Directory PATH] section: the code page of the unmarked tables of a directory reached by
// its path rather than an alias.
struct DirectoryConfig {
  QString path;  // a DOS or host directory
  int codePage = 0;
};

// The largest CacheSize, a terabyte: its size in bytes is far from overflowing.
inline constexpr qint64 MostCacheMegabytes = 1 << 20;

// The most connections a grouped statement may be spread over (Connections).
inline constexpr int MostConnections = 64;

// The [Engine] section: Cache=ON|OFF and CacheSize=megabytes, for the cache of loaded tables;
// Connections=N, the most connections a grouped statement over a big file is spread over.
struct EngineSettings {
  bool loadCache = true;
  qint64 cacheMegabytes = 1024;  // at most MostCacheMegabytes
  int connections = 0;           // 0: as many as the machine's cores, up to a few
};

// The engine configuration file: the drive map, the database aliases and the engine settings.
struct EngineConfig {
  QString file;  // where it was read from, for messages
  DriveMap drives;
  std::vector<AliasConfig> aliases;
  std::vector<DirectoryConfig> directories;
  EngineSettings engine;

  // The alias of that name, letter case ignored; nothing when there is none.
  const AliasConfig* FindAlias(const QString& name) const;
};

// Reads an engine configuration:
//   [Drives]            C=/   D=/mnt/data
//   [Alias DEMO]        Driver=STANDARD  Path=C:\USR\SHARE\QUENDEL\SAMPLES  CodePage=866
//   [Directory D:\RU]   CodePage=cp1251
//   [Engine]            Cache=OFF  CacheSize=512  Connections=4
// Section names and keys are compared without letter case; ";" and "#" start comment lines.
// Throws DatabaseError naming the file, the line and the key of the first bad entry, e.g.
// "engine.ini, line 7: unknown key Paht in [Alias DEMO]".
EngineConfig ParseEngineConfig(const QString& text, const QString& fileName);
EngineConfig LoadEngineConfig(const QString& file);

// The code page the configuration names for the unmarked tables of the directory a table file
// lies in (the first STANDARD alias or [Directory] section whose directory it is), if any.
std::optional<int> UnmarkedCodePage(const EngineConfig& config, const QString& tableHostPath);

// $XDG_CONFIG_HOME/quendel/engine.ini, with ~/.config when XDG_CONFIG_HOME is unset or empty.
QString DefaultEngineConfigPath();

// The text of a new configuration: C: is the root, and a DEMO alias for the sample tables.
QString SampleEngineConfig(const QString& samplesDirectory);

// Loads the file, first creating it (and its folder) with SampleEngineConfig when it does not
// exist. Throws DatabaseError when it cannot be created or read.
EngineConfig LoadOrCreateEngineConfig(const QString& file, const QString& samplesDirectory);

}  // namespace qdl::db
