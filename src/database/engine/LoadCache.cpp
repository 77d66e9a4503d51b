#include "database/engine/LoadCache.h"

#include "database/DatabaseError.h"
#include "database/localsql/SqlDialect.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qdl::db {

namespace {

using sql::EscapedSql;

// Changes whenever the layout of a cache file or of a loaded table changes.
constexpr int cacheLayout = 2;

QString Mask(const std::vector<bool>& fields) {
  QString mask;
  for (const bool field : fields)
    mask += field ? QLatin1Char('1') : QLatin1Char('0');
  return mask;
}

// Runs statements that return no rows; a failure is false.
bool Run(SqliteConnection& connection, const EscapedSql& sql) {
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
  const QString quoted = sql::SqliteDialect().QuoteIdentifier(table).Text();
  QString text = create.Text();
  const qsizetype at = text.indexOf(quoted);
  if (at >= 0)
    text.replace(at, quoted.size(), QLatin1String("qdl_cache.t"));
  return EscapedSql::FromTrusted(text);
}

}  // namespace

LoadCache::LoadCache(QString directory, qint64 maxBytes)
    : directory_(std::move(directory)), maxBytes_(maxBytes) {}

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

QString LoadCache::FilePath(const QString& key, const QString& sum) const {
  return QDir(directory_).filePath(key + QLatin1Char('-') + sum + QStringLiteral(".qdlcache"));
}

namespace {

// The hash of a file's bytes, which its name carries: any change to it shows.
QString FileSum(const QString& file) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly))
    return QString();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&input))
    return QString();
  return QString::fromLatin1(hash.result().toHex().left(32));
}

}  // namespace

bool LoadCache::Restore(SqliteConnection& connection, const QString& key, const QString& table) {
  const QFileInfoList candidates =
      QDir(directory_)
          .entryInfoList({key + QStringLiteral("-*.qdlcache")}, QDir::Files, QDir::Time);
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
  if (!QDir().mkpath(directory_))
    return;
  const QString partial =
      QDir(directory_)
          .filePath(key +
                    QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128)));
  if (!Attach(connection, partial, false))
    return;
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
  QFileInfoList files =
      QDir(directory_)
          .entryInfoList({QStringLiteral("*.qdlcache")}, QDir::Files, QDir::Time | QDir::Reversed);
  qint64 total = 0;
  for (const QFileInfo& info : files)
    total += info.size();
  for (const QFileInfo& info : files) {
    if (total <= maxBytes_)
      break;
    total -= info.size();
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
