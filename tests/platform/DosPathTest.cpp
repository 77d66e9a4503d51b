// Tests of DOS-style paths.
#include "platform/DosPath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>

namespace qdl {
namespace {

// Checks the translation between DOS-style paths and host files in both directions. The fixture
// builds a small directory tree with names in mixed letter case and maps drive D: to its root. The
// tests then resolve paths for reading and for writing, list directories, and turn host paths back
// into DOS ones. Failed lookups are expected as PathError, with a message that names the component
// where the search stopped.
class DosPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(dir.Path()).mkpath(QStringLiteral("Data/sub"));
    dir.Write(QStringLiteral("Data/customer.db"), "x");
    dir.Write(QStringLiteral("Data/Orders.DBF"), "x");
    dir.Write(QStringLiteral("Data/items.txt"), "x");
    // The drive is set with a small letter while the tests write both D: and d:, so the lookup
    // must ignore the case of the letter.
    drives.Set(QLatin1Char('d'), dir.Path());
  }
  test::TempDir dir;
  DriveMap drives;
};

TEST_F(DosPathTest, ResolvesEveryComponentWithoutLetterCase) {
  EXPECT_EQ(ResolveExistingPath(drives, QStringLiteral("D:\\DATA\\CUSTOMER.DB")),
            dir.File(QStringLiteral("Data/customer.db")));
  EXPECT_EQ(ResolveExistingPath(drives, QStringLiteral("d:/data/orders.dbf")),
            dir.File(QStringLiteral("Data/Orders.DBF")));
  // The default C: drive is the host root.
  EXPECT_EQ(
      ResolveExistingPath(DriveMap(), QStringLiteral("C:") +
                                          QDir::toNativeSeparators(dir.Path()).replace('/', '\\') +
                                          QStringLiteral("\\DATA")),
      dir.File(QStringLiteral("Data")));
  // Host paths pass through the same resolution.
  EXPECT_EQ(ResolveExistingPath(drives, dir.Path() + QStringLiteral("/DATA/ITEMS.TXT")),
            dir.File(QStringLiteral("Data/items.txt")));
}

TEST_F(DosPathTest, ExactMatchWinsOverCaseInsensitiveOne) {
  // On a file system that tells letter case apart this is a second file beside customer.db, and
  // each lookup must return the one spelled exactly as asked.
  dir.Write(QStringLiteral("Data/CUSTOMER.DB"), "y");
  EXPECT_EQ(ResolveExistingPath(drives, QStringLiteral("D:\\Data\\CUSTOMER.DB")),
            dir.File(QStringLiteral("Data/CUSTOMER.DB")));
  EXPECT_EQ(ResolveExistingPath(drives, QStringLiteral("D:\\Data\\customer.db")),
            dir.File(QStringLiteral("Data/customer.db")));
}

TEST_F(DosPathTest, ErrorsNameThePathAndTheMissingComponent) {
  struct Case {
    QString path;
    QString message;
  };
  const Case cases[] = {
      {QStringLiteral("D:\\DATA\\NOPE.DB"),
       QStringLiteral("Path not found: D:\\DATA\\NOPE.DB (no NOPE.DB in D:\\DATA)")},
      {QStringLiteral("D:\\MISSING\\X.DB"),
       QStringLiteral("Path not found: D:\\MISSING\\X.DB (no MISSING in D:\\)")},
      {QStringLiteral("Q:\\X.DB"),
       QStringLiteral("Path not found: Q:\\X.DB (drive Q: is not mapped)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    try {
      ResolveExistingPath(drives, c.path);
      // ADD_FAILURE does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.path.toStdString();
    } catch (const PathError& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST_F(DosPathTest, PathForWriteKeepsANewNameAndMatchesAnExistingOne) {
  // DATA is matched to the existing Data, but New.DB does not exist yet and keeps the spelling
  // given. Only the last component may be absent; a missing directory throws.
  EXPECT_EQ(ResolvePathForWrite(drives, QStringLiteral("D:\\DATA\\New.DB")),
            dir.File(QStringLiteral("Data/New.DB")));
  EXPECT_EQ(ResolvePathForWrite(drives, QStringLiteral("D:\\DATA\\CUSTOMER.DB")),
            dir.File(QStringLiteral("Data/customer.db")));
  EXPECT_THROW(ResolvePathForWrite(drives, QStringLiteral("D:\\NODIR\\X.DB")), PathError);
}

TEST_F(DosPathTest, ListsTablesInUpperCaseByMask) {
  const QString data = dir.File(QStringLiteral("Data"));
  // The mask must match the whole extension, or ORDERS.DBF would be listed as well.
  EXPECT_EQ(ListDirectoryFiles(data, QStringLiteral("*.DB")),
            QStringList{QStringLiteral("CUSTOMER.DB")});
  EXPECT_EQ(ListDirectoryFiles(data, QStringLiteral("*.*")),
            (QStringList{QStringLiteral("CUSTOMER.DB"), QStringLiteral("ITEMS.TXT"),
                         QStringLiteral("ORDERS.DBF")}));
  EXPECT_EQ(ListSubdirectories(data), QStringList{QStringLiteral("SUB")});
}

TEST_F(DosPathTest, HostPathsTurnIntoDosPathsOfTheLongestDrive) {
  // The directory lies under both C:, the host root, and D:; the drive with the longer host path
  // wins.
  EXPECT_EQ(HostToDosPath(drives, dir.File(QStringLiteral("Data"))), QStringLiteral("D:\\DATA"));
  EXPECT_EQ(HostToDosPath(drives, dir.Path()), QStringLiteral("D:\\"));
  EXPECT_EQ(HostToDosPath(DriveMap(), QStringLiteral("/usr/share")),
            QStringLiteral("C:\\USR\\SHARE"));
  EXPECT_TRUE(IsDrivePath(QStringLiteral("C:\\DATA")));
  EXPECT_FALSE(IsDrivePath(QStringLiteral("\\\\SERVER\\DATA")));
  // A drive letter and colon without a path after them do not count.
  EXPECT_FALSE(IsDrivePath(QStringLiteral("C:")));
}

}  // namespace
}  // namespace qdl
