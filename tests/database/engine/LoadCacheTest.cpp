// The cache of loaded tables on disk: a later store restores what an earlier one loaded, and a
// cache file that is damaged or stale is never trusted.
#include "database/DatabaseError.h"
#include "database/ValueText.h"
#include "database/engine/LocalQuery.h"
#include "database/engine/LocalStore.h"
#include "database/support/TestTables.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

class LoadCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i) {
      rows.push_back({Value(std::int64_t{i}), Value(QStringLiteral("Name %1").arg(i % 7)),
                      Value(QDate(2020, 1, 1).addDays(i))});
    }
    WriteTable(Table(), Fields(), rows);
  }
  static db::FieldList Fields() {
    return {MakeField(QStringLiteral("Id"), TypeCode::Integer),
            MakeField(QStringLiteral("Name"), TypeCode::String, 12),
            MakeField(QStringLiteral("Day"), TypeCode::Date)};
  }
  QString Table() const { return dir_.File(QStringLiteral("T.DB")); }
  QString CacheDir() const { return dir_.File(QStringLiteral("cache")); }
  QStringList CacheFiles() const {
    return QDir(CacheDir()).entryList({QStringLiteral("*.qdlcache")}, QDir::Files);
  }

  // Runs a join of the table with itself (which loads it) in a new store with the cache on;
  // counts the readers the store opened.
  std::vector<QStringList> Run(int* readers = nullptr, qint64 maxBytes = 1 << 30) {
    auto formats = std::make_shared<CountingFormats>();
    db::LocalStore store(formats);
    store.EnableLoadCache(CacheDir(), maxBytes, 0);
    const db::PgConnector noServer = [](const db::AliasConfig&) -> db::PgConnection& {
      throw db::DatabaseError(QStringLiteral("no server"));
    };
    const auto result = db::RunLocalQuery(
        config_, store, noServer, QString(),
        QStringLiteral("SELECT A.Id, A.Name, A.Day FROM \"%1\" A, \"%1\" B WHERE A.Id = B.Id "
                       "AND A.Day > '3/1/20' ORDER BY A.Name, A.Id")
            .arg(Table()));
    std::vector<QStringList> rows;
    for (int row = 0; row < result->RowCount(); ++row) {
      QStringList texts;
      for (int c = 0; c < static_cast<int>(result->Columns().size()); ++c)
        texts << db::FormatValue(result->Get(row, c));
      rows.push_back(texts);
    }
    if (readers)
      *readers = formats->ReadersOpened();
    return rows;
  }

  TempDir dir_;
  db::EngineConfig config_;
};

TEST_F(LoadCacheTest, ALaterStoreRestoresWhatAnEarlierLoaded) {
  int first = 0;
  const auto rows = Run(&first);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(CacheFiles().size(), 1);
  int second = 0;
  EXPECT_EQ(Run(&second), rows);
  EXPECT_LT(second, first);  // the rows came from the cache, not the table file
}

TEST_F(LoadCacheTest, ADamagedCacheFileIsRebuiltNeverTrusted) {
  const auto rows = Run();
  ASSERT_EQ(CacheFiles().size(), 1);
  const QString file = QDir(CacheDir()).filePath(CacheFiles().first());
  const std::vector<std::function<void(QFile&)>> damages = {
      [](QFile& f) { f.resize(f.size() / 2); },
      [](QFile& f) {
        f.seek(f.size() - 700);
        f.write(QByteArray(600, '\x5A'));
      },
      [](QFile& f) {
        f.resize(0);
        f.write("not a database at all");
      },
  };
  for (size_t d = 0; d < damages.size(); ++d) {
    SCOPED_TRACE(d);
    {
      QFile damaged(file);
      ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
      damages[d](damaged);
    }
    int readers = 0;
    EXPECT_EQ(Run(&readers), rows);
    EXPECT_EQ(readers, 2);  // the fields, then the rows from the table file
    EXPECT_EQ(CacheFiles().size(), 1);
    int again = 0;
    EXPECT_EQ(Run(&again), rows);
    EXPECT_EQ(again, 1);  // the file written anew serves
  }
}

TEST_F(LoadCacheTest, AChangedTableIsReadAgain) {
  Run();
  QThread::msleep(20);
  WriteTable(Table(), Fields(),
             {{Value(std::int64_t{1}), Value(QStringLiteral("New")), Value(QDate(2021, 5, 5))}});
  EXPECT_EQ(Run(), (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("New"),
                                              db::FormatValue(Value(QDate(2021, 5, 5)))}}));
}

// Copy and restore tools write a file again with its size and time kept: the inode (a file
// renamed in) or the change time tells it, for the table kept loaded in a store and for the
// cache file alike.
TEST_F(LoadCacheTest, ARewriteWithTheSizeAndTimeKeptIsReadAgain) {
  const auto rows = [](const char* name) {
    std::vector<Row> named;
    for (int i = 0; i < 300; ++i) {
      named.push_back({Value(std::int64_t{i}), Value(QString::fromLatin1(name)),
                       Value(QDate(2020, 1, 1).addDays(i))});
    }
    return named;
  };
  const QString statement =
      QStringLiteral("SELECT COUNT(*), MIN(A.Name) FROM \"%1\" A, \"%1\" B WHERE A.Id = B.Id")
          .arg(Table());
  const db::PgConnector noServer = [](const db::AliasConfig&) -> db::PgConnection& {
    throw db::DatabaseError(QStringLiteral("no server"));
  };
  for (const bool renameIn : {false, true}) {
    SCOPED_TRACE(renameIn ? "renamed in" : "rewritten in place");
    WriteTable(Table(), Fields(), rows("Old"));
    db::LocalStore kept(std::make_shared<CountingFormats>());
    kept.EnableLoadCache(CacheDir(), 1 << 30, 0);
    const auto name = [&](db::LocalStore& store) {
      return db::FormatValue(
          db::RunLocalQuery(config_, store, noServer, QString(), statement)->Get(0, 1));
    };
    EXPECT_EQ(name(kept), QStringLiteral("Old"));
    ASSERT_EQ(RewriteKeepingTime(Table(), Fields(), rows("New"), renameIn), QString());
    EXPECT_EQ(name(kept), QStringLiteral("New")) << "the table kept loaded";
    db::LocalStore fresh(std::make_shared<CountingFormats>());
    fresh.EnableLoadCache(CacheDir(), 1 << 30, 0);
    EXPECT_EQ(name(fresh), QStringLiteral("New")) << "the cache file";
  }
}

// A memo file rewritten while its table file stays byte for byte the same, with the same time:
// the table kept loaded in the store and the cache file of it both go.
TEST_F(LoadCacheTest, AChangedMemoIsReadAgain) {
  const QString table = dir_.File(QStringLiteral("M.DBF"));
  const db::FieldList fields = {MakeField(QStringLiteral("Id"), TypeCode::Integer),
                                MakeField(QStringLiteral("Notes"), TypeCode::Memo)};
  const auto write = [&](const QString& word) {
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i)
      rows.push_back(
          {Value(std::int64_t{i}), Value(QStringLiteral("%1 note %2").arg(word).arg(i))});
    WriteTable(table, fields, rows);
  };
  const auto bytesOf = [](const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  };
  const db::PgConnector noServer = [](const db::AliasConfig&) -> db::PgConnection& {
    throw db::DatabaseError(QStringLiteral("no server"));
  };
  const auto notes = [&](db::LocalStore& store) {
    const auto result = db::RunLocalQuery(
        config_, store, noServer, QString(),
        QStringLiteral("SELECT A.Notes FROM \"%1\" A, \"%1\" B WHERE A.Id = B.Id ORDER BY A.Id")
            .arg(table));
    QStringList texts;
    for (int row = 0; row < result->RowCount(); ++row)
      texts << db::FormatValue(result->Get(row, 0));
    return texts.join(QLatin1Char('|'));
  };
  write(QStringLiteral("old"));
  const QByteArray tableBytes = bytesOf(table);
  const QDateTime tableTime = QFileInfo(table).lastModified();
  db::LocalStore kept(std::make_shared<CountingFormats>());
  kept.EnableLoadCache(CacheDir(), 1 << 30, 0);
  ASSERT_EQ(notes(kept), QStringLiteral("old note 0|old note 1|old note 2"));
  ASSERT_EQ(CacheFiles().size(), 1);

  QThread::msleep(20);
  write(QStringLiteral("new"));
  {
    QFile same(table);
    ASSERT_TRUE(same.open(QIODevice::ReadWrite));
    ASSERT_TRUE(same.setFileTime(tableTime, QFileDevice::FileModificationTime));
  }
  ASSERT_EQ(bytesOf(table), tableBytes) << "only the memo file may differ";
  ASSERT_EQ(QFileInfo(table).lastModified(), tableTime);

  const QString expected = QStringLiteral("new note 0|new note 1|new note 2");
  EXPECT_EQ(notes(kept), expected);
  db::LocalStore later(std::make_shared<CountingFormats>());
  later.EnableLoadCache(CacheDir(), 1 << 30, 0);
  EXPECT_EQ(notes(later), expected);
}

TEST_F(LoadCacheTest, TheOldestFilesGoPastTheSizeLimit) {
  Run();
  const QString first = CacheFiles().value(0);
  const qint64 size = QFileInfo(QDir(CacheDir()).filePath(first)).size();
  {
    QFile old(QDir(CacheDir()).filePath(first));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  }
  QThread::msleep(20);
  WriteTable(Table(), Fields(),
             {{Value(std::int64_t{2}), Value(QStringLiteral("Other")), Value(QDate(2022, 1, 1))}});
  Run(nullptr, size + 1);
  const QStringList left = CacheFiles();
  ASSERT_EQ(left.size(), 1);
  EXPECT_NE(left.first(), first);
}

// The rows of a private table go into a private folder and file, whatever the umask.
TEST_F(LoadCacheTest, TheCacheIsPrivateToItsUser) {
  ASSERT_TRUE(QFile::setPermissions(Table(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  const mode_t before = ::umask(022);
  Run();
  ::umask(before);
  struct stat folder {};
  ASSERT_EQ(::stat(QFile::encodeName(CacheDir()).constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  ASSERT_EQ(CacheFiles().size(), 1);
  struct stat file {};
  ASSERT_EQ(
      ::stat(QFile::encodeName(QDir(CacheDir()).filePath(CacheFiles().at(0))).constData(), &file),
      0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
}

// A cache file replaced by a link to a pipe or an endless device is never read: the table is
// loaded from its file and the link removed.
TEST_F(LoadCacheTest, ALinkInPlaceOfACacheFileIsNeverFollowed) {
  const std::vector<QStringList> expected = Run();
  ASSERT_EQ(CacheFiles().size(), 1);
  const QString cacheFile = QDir(CacheDir()).filePath(CacheFiles().at(0));
  const QString pipe = dir_.File(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& target : {pipe, dir_.File(QStringLiteral("zero"))}) {
    SCOPED_TRACE(target.toStdString());
    if (target.endsWith(QLatin1String("zero")) &&
        ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
      continue;  // a device node needs root
    QFile::remove(cacheFile);
    ASSERT_TRUE(QFile::link(target, cacheFile));
    int readers = 0;
    EXPECT_EQ(Run(&readers), expected);
    EXPECT_GT(readers, 0) << "the table file is read again";
    EXPECT_FALSE(QFileInfo(cacheFile).isSymLink());
  }
}

// A write killed half-way leaves a ".part" file: the next start removes it when its process is
// gone, keeps it while its process runs, and counts the kept one against the size limit.
TEST_F(LoadCacheTest, PartFilesOfGoneProcessesAreRemovedAndOthersCounted) {
  ASSERT_TRUE(QDir().mkpath(CacheDir()));
  const pid_t gone = ::fork();
  if (gone == 0)
    ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const QString dead =
      QDir(CacheDir()).filePath(QStringLiteral(".k.qdl-%1-0000abcd.part").arg(gone));
  const QString living =
      QDir(CacheDir()).filePath(QStringLiteral(".k.qdl-%1-0000abcd.part").arg(::getpid()));
  for (const QString& part : {dead, living}) {
    QFile file(part);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64 << 10, 'x'));
  }
  // Room for the living part file, not for it and a cache file besides.
  Run(nullptr, (64 << 10) + 1024);
  EXPECT_FALSE(QFileInfo::exists(dead));
  EXPECT_TRUE(QFileInfo::exists(living));
  EXPECT_TRUE(CacheFiles().isEmpty()) << "the part file counts against the limit";
}

}  // namespace
}  // namespace qdl::test
