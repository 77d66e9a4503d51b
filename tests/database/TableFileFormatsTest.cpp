// Tests of the table of table file formats and the table of export kinds.
#include "database/ExportKinds.h"
#include "database/TableFiles.h"
#include "support/TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qdl::db {
namespace {

// Checks that the lookups from path to table kind, from kind to file format and from export kind
// to extension agree with one another, and that a table's identity picks up the right neighbouring
// files. Formats and export kinds are entries of shared tables, so the tests compare their
// addresses. Only the identity test writes files.
TEST(TableFileFormatsTest, AnExtensionNamesItsFormatInAnyLetterCase) {
  struct Case {
    const char* path;
    std::optional<TableKind> kind;
  };
  // Only the last extension of the file name counts: orders.db.bak has none that is known, and the
  // .db of the directory x.db is ignored.
  const Case cases[] = {
      {"/data/ORDERS.DB", TableKind::Paradox}, {"/data/orders.db", TableKind::Paradox},
      {"/data/Cust.Dbf", TableKind::DBase},    {"/data/notes.txt", TableKind::Text},
      {"/data/orders.dbx", std::nullopt},      {"/data/orders", std::nullopt},
      {"/data/x.db/orders", std::nullopt},     {"/data/orders.db.bak", std::nullopt},
      {"/data/orders.csv", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TableKindOfPath(QString::fromLatin1(c.path)), c.kind);
    const TableFileFormat* format = FileFormatOfPath(QString::fromLatin1(c.path));
    // Both lookups must agree, which also makes sure c.kind has a value wherever it is
    // dereferenced below.
    ASSERT_EQ(format != nullptr, c.kind.has_value());
    if (format) {
      EXPECT_EQ(format, FileFormatOf(*c.kind));
    }
  }
  // Database kinds are not stored as table files, so they have no entry.
  EXPECT_EQ(FileFormatOf(TableKind::Sqlite), nullptr);
  EXPECT_EQ(FileFormatOf(TableKind::Postgres), nullptr);
}

TEST(TableFileFormatsTest, EachTableExportWritesTheExtensionOfItsFormat) {
  int tableKinds = 0;
  for (const ExportKindInfo& kind : ExportKinds()) {
    SCOPED_TRACE(kind.name);
    // Comparing addresses needs the loop to take entries by reference; a copy would never match.
    EXPECT_EQ(&ExportKindOf(kind.kind), &kind);
    if (!kind.table)
      continue;
    ++tableKinds;
    const TableFileFormat* format = FileFormatOf(*kind.table);
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(format->extension, kind.extension);
  }
  // A format added without an export kind of its own would upset this count.
  EXPECT_EQ(tableKinds, static_cast<int>(TableFileFormats().size()));
}

// A table's identity takes in the companions its reader opens, found without letter case, and
// no file of another format's.
TEST(TableFileFormatsTest, TheIdentityOfATableTakesInItsOwnCompanions) {
  // All of others are written beside the table; companions lists those the identity must report.
  // For T.DB that is T.MB, while T.DBT and T.SCH belong to other formats.
  struct Case {
    const char* table;
    std::vector<const char*> others;
    std::vector<const char*> companions;
  };
  const Case cases[] = {
      {"T.DB", {"T.MB", "T.DBT", "T.SCH"}, {"T.MB"}},
      {"t.dbf", {"T.DBT", "t.cpg", "T.MB"}, {"T.DBT", "t.cpg"}},
      {"T.DBF", {"T.FPT"}, {"T.FPT"}},
      {"T.TXT", {"t.sch", "T.CPG"}, {"t.sch"}},
      {"T.DB", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const test::TempDir dir;
    const QString table = dir.Write(QString::fromLatin1(c.table), "table");
    for (const char* other : c.others)
      dir.Write(QString::fromLatin1(other), "companion");
    const TableIdentity identity = TableFileIdentity(table);
    ASSERT_TRUE(identity.table.has_value());
    QStringList found;
    for (const auto& [path, fileIdentity] : identity.companions) {
      EXPECT_TRUE(fileIdentity.has_value());
      found << QFileInfo(path).fileName();
    }
    // Both lists are sorted, so the order in which companions are found does not matter.
    found.sort();
    QStringList expected;
    for (const char* companion : c.companions)
      expected << QString::fromLatin1(companion);
    expected.sort();
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace qdl::db
