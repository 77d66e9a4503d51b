// A Paradox table's blocks are as large as its records need: 65,535 blocks of 2 KB hold 128 MB,
// so a larger export takes larger blocks, and one too large for any fails before it writes.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/paradox/ParadoxBlockSize.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

// Records of 37 bytes: 55 to a 2 KB block, 110 to 4 KB, 221 to 8 KB, 442 to 16 KB, 885 to 32 KB.
constexpr std::int64_t Blocks = 65535;

TEST(ParadoxBlockSize, TheSmallestBlockThatHoldsTheRecords) {
  struct Case {
    int recordSize;
    std::optional<std::int64_t> records;
    std::optional<int> blockKb;
  };
  const Case cases[] = {
      {37, std::nullopt, 2},
      {37, 0, 2},
      {37, Blocks * 55, 2},
      {37, Blocks * 55 + 1, 4},
      {37, Blocks * 110 + 1, 8},
      {37, Blocks * 221 + 1, 16},
      {37, Blocks * 442 + 1, 32},
      {37, Blocks * 885, 32},
      {37, Blocks * 885 + 1, std::nullopt},
      // The usual sizes for wider records stay when they hold the records.
      {100, std::nullopt, 3},
      {100, Blocks * 30 + 1, 4},
      {5000, std::nullopt, 16},
      {20000, std::nullopt, 32},
      {32762, 1, 32},
      {32763, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.recordSize << " bytes, "
                                    << (c.records ? std::to_string(*c.records) : "? records"));
    EXPECT_EQ(db::ParadoxBlockKb(c.recordSize, c.records), c.blockKb);
  }
  EXPECT_EQ(db::ParadoxRecordCapacity(37), Blocks * 885);
  EXPECT_EQ(db::ParadoxRecordCapacity(32763), 0);
}

TEST(ParadoxBlockSize, MoreRecordsThanATableHoldsFailBeforeWriting) {
  TempDir dir;
  const QString path = dir.File(QStringLiteral("BIG.DB"));
  const db::FieldList fields = {NativeField(db::TableKind::Paradox, "Id", "I", 4),
                                NativeField(db::TableKind::Paradox, "Name", "A", 33)};
  db::WriterOptions options;
  options.records = Blocks * 885 + 1;
  QString error;
  try {
    db::CreateTableWriter(db::TableKind::Paradox, path, fields, options);
  } catch (const db::TableError& failure) {
    error = failure.Message();
  }
  EXPECT_EQ(error, path + QStringLiteral(": the table is larger than a Paradox table can be (at "
                                         "most 57998475 records of 37 bytes)"));
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace qdl::test
