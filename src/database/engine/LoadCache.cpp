// Loaded tables kept on disk between runs, keyed by the identity of their files.
#include "database/engine/LoadCache.h"

#include "database/DatabaseError.h"
#include "database/localsql/SqlDialect.h"
#include "platform/OutputFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qdl::db {

namespace {

using sql::EscapedSql;

// Changes whenever the layout of a cache file or of a loaded table changes.
constexpr int cacheLayout = 2;

// One digit for each field, so {true, false, true} gives "101" and a load of other fields gets
// another key.
QString Mask(const std::vector<bool>& fields) {
  QString mask;
  for (const bool field : fields)
    mask += field ? QLatin1Char('1') : QLatin1Char('0');
  return mask;
}

// Runs statements that return no rows; a failure is false.
bool Run(SqliteConnection& connection, const EscapedSql& sql) {
  // Turning the exception into false lets Store chain its steps with && and stop at the first that
  // fails.
  try {
    connection.Execute(sql);
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void Detach(SqliteConnection& connection) {
  sqlite3_exec(connection.Handle(), "DETACH DATABASE qdl_cache", nullptr, nullptr, nullptr);
}

// Attaches a cache file: read-only to restore from, or a new one to write.
bool Attach(SqliteConnection& connection, const QString& file, bool readOnly) {
  // Full encoding keeps a ? or # in the path from being read as the start of the URI's query. With
  // mode=ro a missing file is an error; rwc creates it.
  const QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                      (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rwc"));
  try {
    SqliteStatement attach(connection, EscapedSql("ATTACH DATABASE ? AS qdl_cache"));
    attach.BindText(1, uri);
    attach.Step();
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

// The create statement of a table, with its name put in the cache schema.
EscapedSql InCache(const EscapedSql& create, const QString& table) {
  // Only the first occurrence is replaced, which is the name after CREATE TABLE; a column of the
  // same name further on stays as it is.
  const QString quoted = sql::SqliteDialect().QuoteIdentifier(table).Text();
  QString text = create.Text();
  const qsizetype at = text.indexOf(quoted);
  if (at >= 0)
    text.replace(at, quoted.size(), QLatin1String("qdl_cache.t"));
  return EscapedSql::FromTrusted(text);
}

}  // namespace

LoadCache::LoadCache(QString directory, qint64 maxBytes)
    : directory_(std::move(directory)), maxBytes_(maxBytes) {
  // What processes that were killed while writing left behind.
  RemoveLeftTemporaries(directory_);
}

QString LoadCache::Key(const QString& hostPath, const TableIdentity& identity,
                       const std::vector<bool>& loaded, std::optional<int> codePage) {
  const QString text = QStringLiteral("%1\n%2\n%3\n%4\n%5")
                           .arg(cacheLayout)
                           .arg(QFileInfo(hostPath).absoluteFilePath())
                           .arg(Mask(loaded))
                           .arg(codePage.value_or(0))
                           .arg(identity.Text());
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(40));
}

// The key is hexadecimal and holds no dash, so the first dash in the name always divides key from
// sum.
QString LoadCache::FilePath(const QString& key, const QString& sum) const {
  return QDir(directory_).filePath(key + QLatin1Char('-') + sum + QStringLiteral(".qdlcache"));
}

namespace {

// Opens a cache file for reading only when it is a regular file of its own: never through a
// symbolic link, never a pipe or device put in its place (which would never end, or wait).
int OpenRegular(const QString& file) {
  const int fd =
      ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The hash of a file's bytes, which its name carries: any change to it shows.
QString FileSum(const QString& file) {
  const int fd = OpenRegular(file);
  if (fd < 0)
    return QString();
  QFile input;
  if (!input.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return QString();
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&input))
    return QString();
  return QString::fromLatin1(hash.result().toHex().left(32));
}

// Makes the cache folder private to its user: it holds the rows of tables that may be private.
bool MakePrivateDirectory(const QString& directory) {
  const QByteArray path = QFile::encodeName(directory);
  if (!QDir().mkpath(QFileInfo(directory).absolutePath()))
    return false;
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat status {};
  if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != ::geteuid())
    return false;
  return (status.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

bool LoadCache::Restore(SqliteConnection& connection, const QString& key, const QString& table) {
  const QFileInfoList candidates = QDir(directory_)
                                       .entryInfoList({key + QStringLiteral("-*.qdlcache")},
                                                      QDir::Files | QDir::System, QDir::Time);
  for (const QFileInfo& candidate : candidates) {
    const QString file = candidate.absoluteFilePath();
    const QString sum = candidate.completeBaseName().section(QLatin1Char('-'), 1);
    bool sound = FileSum(file) == sum && Attach(connection, file, true);
    if (sound) {
      try {
        SqliteStatement meta(connection, EscapedSql("SELECT key FROM qdl_cache.qdl_meta"));
        sound = meta.Step() && meta.Text(0) == key;
        const EscapedSql target = sql::SqliteDialect().QuoteIdentifier(table);
        sound = sound && Run(connection, "INSERT INTO " + target + " SELECT * FROM qdl_cache.t");
      } catch (const DatabaseError&) {
        sound = false;
      }
      Detach(connection);
    }
    if (sound) {
      // Marks the file used now: the pruning deletes those used longest ago.
      QFile(file).setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
      return true;
    }
    // Never trusted again: the table loads from its file and the cache file is written anew.
    sqlite3_exec(
        connection.Handle(),
        ("DELETE FROM " + sql::SqliteDialect().QuoteIdentifier(table).Text()).toUtf8().constData(),
        nullptr, nullptr, nullptr);
    QFile::remove(file);
  }
  return false;
}

void LoadCache::Store(SqliteConnection& connection, const QString& key, const QString& table,
                      const EscapedSql& create) {
  if (!MakePrivateDirectory(directory_))
    return;
  // Named with the process's id, so the next start can remove it if this process dies; made
  // here, private, so that SQLite writes into it rather than creating it with its own mode.
  const QString partial = TemporaryName(directory_, key);
  const int fd = ::open(QFile::encodeName(partial).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return;
  ::close(fd);
  if (!Attach(connection, partial, false)) {
    QFile::remove(partial);
    return;
  }
  const EscapedSql source = sql::SqliteDialect().QuoteIdentifier(table);
  const bool written = Run(connection, EscapedSql("PRAGMA qdl_cache.journal_mode = OFF")) &&
                       Run(connection, EscapedSql("PRAGMA qdl_cache.synchronous = OFF")) &&
                       Run(connection, InCache(create, table)) &&
                       Run(connection, "INSERT INTO qdl_cache.t SELECT * FROM " + source) &&
                       Run(connection, EscapedSql("CREATE TABLE qdl_cache.qdl_meta (key TEXT)")) &&
                       Run(connection, "INSERT INTO qdl_cache.qdl_meta VALUES (" +
                                           sql::SqliteDialect().QuoteString(key) + ")");
  Detach(connection);
  const QString sum = written ? FileSum(partial) : QString();
  // The rename puts the whole file in place in one step; another process writing the same rows
  // at the same time puts its own, equally good.
  std::error_code error;
  if (!sum.isEmpty())
    std::filesystem::rename(partial.toStdString(), FilePath(key, sum).toStdString(), error);
  if (sum.isEmpty() || error) {
    QFile::remove(partial);
    return;
  }
  Prune();
}

void LoadCache::Prune() {
  QFileInfoList files = QDir(directory_)
                            .entryInfoList({QStringLiteral("*.qdlcache")},
                                           QDir::Files | QDir::System, QDir::Time | QDir::Reversed);
  // Files still being written by other processes take room too.
  qint64 total = 0;
  for (const QFileInfo& info :
       QDir(directory_).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden))
    total += info.size();
  for (const QFileInfo& info : files) {
    if (info.isSymLink())
      continue;
    total += info.size();
    // Files of older versions were readable by everyone.
    if ((info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) != 0)
      QFile::setPermissions(info.absoluteFilePath(),
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  for (const QFileInfo& info : files) {
    if (total <= maxBytes_)
      break;
    total -= info.isSymLink() ? 0 : info.size();
    QFile::remove(info.absoluteFilePath());
  }
}

QString DefaultCacheDirectory() {
  QString base = qEnvironmentVariable("XDG_CACHE_HOME");
  if (base.isEmpty())
    base = QDir::homePath() + QStringLiteral("/.cache");
  return QDir(base).filePath(QStringLiteral("quendel"));
}

}  // namespace qdl::db
