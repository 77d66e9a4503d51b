// Where a database name and a table name lead: a file, a directory or a server alias.
#include "database/engine/TableLocator.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/engine/TableFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qdl::db {

namespace {

// Turns the names a query uses into places, a table file or a table of a server alias, without
// opening any table. LocateTable sorts a reference by its form: the colon form first, then a path,
// then a bare name. The colon form and the bare name go through ResolveDatabase and
// TableInDatabase, while a path goes straight to FileTable. A PathError met on the way becomes a
// DatabaseError. The alias in a place is a plain pointer that the place does not own, so what it
// points to must outlive the place.
bool LooksLikePath(const QString& text) {
  // A forward slash counts only at the front, a backslash anywhere: DATA\SALES is a path,
  // DATA/SALES goes on as a name.
  return IsDrivePath(text) || text.startsWith(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

// The file of a directory with this name (exact first, then any letter case).
QString FindInDirectory(const QString& hostDirectory, const QString& name) {
  const QDir dir(hostDirectory);
  // On a host that tells letter case apart, customer.db and CUSTOMER.DB may both exist; the exact
  // spelling must win.
  if (QFileInfo(dir.filePath(name)).isFile())
    return dir.filePath(name);
  // Without these flags a hidden table would be found by its exact name but not in another letter
  // case.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      return dir.filePath(entry);
  }
  return QString();
}

QString FindTableFile(const QString& hostDirectory, const QString& name) {
  if (QString found = FindInDirectory(hostDirectory, name); !found.isEmpty())
    return found;
  // A name with any suffix is taken as complete: only "customer" gets extensions tried,
  // "customer.old" does not.
  if (!QFileInfo(name).suffix().isEmpty())
    return QString();
  // The order of the formats decides between CUSTOMER.DB and CUSTOMER.DBF. An earlier format wins
  // even when only its letter case differs from the name asked for.
  for (const TableFileFormat& format : TableFileFormats()) {
    if (QString found = FindInDirectory(hostDirectory, name + QLatin1String(format.extension));
        !found.isEmpty()) {
      return found;
    }
  }
  return QString();
}

// Leaves alias and table unset, also for a file reached through an alias: a table file is known by
// its host path alone.
TablePlace FileTable(const QString& hostPath, const QString& location) {
  TablePlace place;
  place.driver = DriverKind::Standard;
  place.hostPath = hostPath;
  place.location = location;
  // Only the last suffix goes: SALES.2020.DB is named SALES.2020.
  place.name = QFileInfo(hostPath).completeBaseName();
  return place;
}

// In a directory the table must exist as a file; on a server alias the name is taken as written
// and not looked up here. The location is the reference as the user wrote it, for the messages.
TablePlace TableInDatabase(const EngineConfig& config, const DatabasePlace& database,
                           const QString& name, const QString& location) {
  if (database.IsDirectory()) {
    const QString found = FindTableFile(database.hostDirectory, name);
    if (found.isEmpty()) {
      throw DatabaseError(
          QCoreApplication::translate("qdl::Engine", "Table not found: %1 (no such table in %2)")
              .arg(location, database.alias ? database.alias->path : database.hostDirectory));
    }
    // A bare name is shown with the place it was found in.
    const QString dosPath = HostToDosPath(config.drives, found);
    return FileTable(found, dosPath.isEmpty() ? found : dosPath);
  }
  // The alias is not null from here on, since a place without one counts as a directory and was
  // handled above.
  if (!FactsOf(database.alias->driver).tablesJoinLocally) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine",
                                    "%1: the tables of %2 alias %3 are read by a statement "
                                    "run on that alias alone")
            .arg(location, QLatin1String(FactsOf(database.alias->driver).keyword),
                 database.alias->name));
  }
  TablePlace place;
  place.driver = database.alias->driver;
  place.alias = database.alias;
  place.hostPath = database.alias->database;
  place.table = name;
  place.location = location;
  // The table keeps its qualifier and the short name drops it: "public.orders" is read as
  // public.orders and named orders.
  place.name = name.contains(QLatin1Char('.')) ? name.section(QLatin1Char('.'), -1) : name;
  return place;
}

}  // namespace

DatabasePlace ResolveDatabase(const EngineConfig& config, const QString& database) {
  DatabasePlace place;
  // A path never reaches the alias lookup, and a name that is not a path must be an alias: there
  // is no fallback to a relative directory.
  if (!LooksLikePath(database)) {
    place.alias = config.FindAlias(database);
    if (!place.alias) {
      throw DatabaseError(
          QCoreApplication::translate("qdl::Engine", "Unknown database alias %1 (see %2)")
              .arg(database, config.file));
    }
    // A server alias has no directory to check, so hostDirectory stays empty.
    if (!FactsOf(place.alias->driver).directory)
      return place;
  }
  const QString path = place.alias ? place.alias->path : database;
  try {
    place.hostDirectory = ResolveExistingPath(config.drives, path);
  } catch (const PathError& error) {
    throw DatabaseError(place.alias ? QCoreApplication::translate(
                                          "qdl::Engine", "The directory of alias %1 is missing: %2")
                                          .arg(place.alias->name, error.Message())
                                    : error.Message());
  }
  // The path exists by now but may lead to a file, which cannot hold tables.
  if (!QFileInfo(place.hostDirectory).isDir()) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "%1 is not a directory").arg(path));
  }
  return place;
}

TablePlace LocateTable(const EngineConfig& config, const QString& database,
                       const QString& reference) {
  const QString text = reference.trimmed();
  if (text.startsWith(QLatin1Char(':'))) {
    // The search starts after the leading colon. In ":SALES:ORDERS" the second colon is at 6, so
    // the alias is the 5 characters from 1 and the table starts at 7. ":SALES", "::ORDERS" and
    // ":SALES:" are refused; a further colon stays in the table name.
    const int second = static_cast<int>(text.indexOf(QLatin1Char(':'), 1));
    if (second < 0 || second == 1 || second == text.size() - 1) {
      throw DatabaseError(QCoreApplication::translate(
                              "qdl::Engine", "%1 is not a table location: write :ALIAS:TABLE")
                              .arg(text));
    }
    const DatabasePlace place = ResolveDatabase(config, text.mid(1, second - 1));
    return TableInDatabase(config, place, text.mid(second + 1), text);
  }
  // A path stands on its own, so the database given plays no part, not even when it is unknown.
  if (LooksLikePath(text)) {
    try {
      return FileTable(ResolveExistingPath(config.drives, text), text);
    } catch (const PathError& error) {
      // QFileInfo on a Unix host splits at "/" only. Without the replacement C:\DATA.OLD\CUSTOMER
      // would seem to have the suffix "OLD\CUSTOMER", and no extension would be tried.
      if (QFileInfo(QString(text).replace(QLatin1Char('\\'), QLatin1Char('/')))
              .suffix()
              .isEmpty()) {
        for (const TableFileFormat& format : TableFileFormats()) {
          // A miss only means that the next extension gets its turn.
          try {
            return FileTable(
                ResolveExistingPath(config.drives, text + QLatin1String(format.extension)), text);
          } catch (const PathError&) {
          }
        }
      }
      // Reports the failure of the path as written, not that of the last extension tried.
      throw DatabaseError(error.Message());
    }
  }
  if (database.trimmed().isEmpty()) {
    throw DatabaseError(QCoreApplication::translate(
                            "qdl::Engine",
                            "Table not found: %1 (the query has no database; name the table by "
                            "its path, as in \"C:\\DATA\\%1\", or as :ALIAS:%1)")
                            .arg(text));
  }
  return TableInDatabase(config, ResolveDatabase(config, database), text, text);
}

}  // namespace qdl::db
