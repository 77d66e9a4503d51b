// Damaged tables: each fault gives a TableError that names the file and what is wrong.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/io/Endian.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

namespace qdl::test {
namespace {

using db::TableKind;
using db::Value;

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. A file that
// does not open yields an empty array.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// A Paradox table of 120 records over several 2 KB blocks, with memos in its .MB.
void WriteParadoxSample(const TempDir& dir) {
  const TableKind k = TableKind::Paradox;
  std::vector<std::vector<Value>> rows;
  // Each memo repeats five characters 20 + i times, which gives 100 to 695 characters, too many
  // for the 11 bytes of the field, so the text goes into the .MB file.
  for (int i = 0; i < 120; ++i) {
    rows.push_back({std::int64_t{i}, QStringLiteral("name %1").arg(i),
                    QString(QStringLiteral("memo ")).repeated(20 + i)});
  }
  // A record takes 4 + 20 + 11 = 35 bytes, the sum that the record size case below expects in its
  // message.
  WriteTable(k, dir.File(QStringLiteral("GOOD.DB")),
             {NativeField(k, "Id", "I", 4), NativeField(k, "Name", "A", 20),
              NativeField(k, "Notes", "M", 11)},
             rows);
}

void WriteDbaseSample(const TempDir& dir) {
  const TableKind k = TableKind::DBase;
  std::vector<std::vector<Value>> rows;
  for (int i = 0; i < 50; ++i)
    rows.push_back(
        {std::int64_t{i}, QStringLiteral("name %1").arg(i), QStringLiteral("memo %1").arg(i)});
  // A record is one deletion flag byte plus 5 + 20 + 10, so 36 bytes; the record length and short
  // file tests count with that number.
  WriteTable(k, dir.File(QStringLiteral("GOOD.DBF")),
             {NativeField(k, "ID", "N", 5), NativeField(k, "NAME", "C", 20),
              NativeField(k, "NOTES", "M", 10)},
             rows);
}

// One fault to plant: damage edits the bytes of the file in place, and message must appear
// somewhere in the error that follows.
struct DamageCase {
  const char* name;
  const char* file;  // the file that is changed
  std::function<void(QByteArray&)> damage;
  const char* message;  // a part of the error text
};

// Plants one fault, expects a TableError from reading the table, then puts the good bytes back so
// that the next case starts from an intact sample. The checks are non-fatal, so a failed one still
// reaches the restoring write.
void ExpectDamage(const TempDir& dir, const QString& table, const DamageCase& c) {
  SCOPED_TRACE(c.name);
  const QString path = dir.File(QLatin1String(c.file));
  const QByteArray good = ReadFile(path);
  // The copy shares its data with good until the first non-const access detaches it, so good keeps
  // the undamaged bytes.
  QByteArray bytes = good;
  c.damage(bytes);
  dir.Write(QLatin1String(c.file), bytes);
  try {
    ReadTableText(dir.File(table));
    ADD_FAILURE() << "read without error";
  } catch (const db::TableError& error) {
    EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
        << error.Message().toStdString();
    EXPECT_TRUE(error.Message().startsWith(path)) << error.Message().toStdString();
  }
  dir.Write(QLatin1String(c.file), good);
}

// Overwrites two bytes, low byte first, without growing the array, so offset + 1 must lie inside
// it. 0xF000 is stored as 00 F0 and reported as 61440.
void Put16(QByteArray& bytes, int offset, int value) {
  db::StoreLe16(bytes.data() + offset, static_cast<std::uint16_t>(value));
}

TEST(DamagedFileTest, Paradox) {
  TempDir dir;
  WriteParadoxSample(dir);
  // Block n starts at header + (n - 1) * block, so block 2 starts at 4096. Its first two bytes
  // link to the next block, and the value at its byte 4 decides how many records it claims.
  const int header = 0x800;
  const int block = 2048;
  // Cutting at header + block + 100 = 4196 leaves 100 bytes of block 2. Writing 1 into the link of
  // block 2 makes a loop, and 0 into the link of block 1 ends the chain early. A 0 at 0x0E leaves
  // no first block at all, so 0 records are found against the 120 announced.
  const DamageCase cases[] = {
      {"truncated inside a block", "GOOD.DB",
       [&](QByteArray& b) { b.truncate(header + block + 100); },
       "inside the records of data block 2"},
      {"header size past the end", "GOOD.DB", [](QByteArray& b) { Put16(b, 2, 0xF000); },
       "header size 61440 at byte 2 does not fit the file"},
      {"record size differs from the fields", "GOOD.DB", [](QByteArray& b) { Put16(b, 0, 40); },
       "record size 40 at byte 0 differs from the 35 bytes of its fields"},
      {"chain loops", "GOOD.DB", [&](QByteArray& b) { Put16(b, header + block, 1); },
       "the block chain loops back to block 1"},
      {"chain leads past the end", "GOOD.DB", [&](QByteArray& b) { Put16(b, header, 900); },
       "the block chain leads to block 900, past the end of the file"},
      {"block claims too many records", "GOOD.DB",
       [&](QByteArray& b) { Put16(b, header + 4, 0x7000); },
       "data block 1 at byte 2048: it claims"},
      {"unknown field type", "GOOD.DB", [](QByteArray& b) { b[0x78] = 0x30; },
       "field 1 has the unknown type 0x30 at byte 120"},
      {"not a data file", "GOOD.DB", [](QByteArray& b) { b[4] = 1; },
       "not a Paradox data table (file type 1"},
      {"block size", "GOOD.DB", [](QByteArray& b) { b[5] = 0; }, "block size of 0 KB at byte 5"},
      {"too short", "GOOD.DB", [](QByteArray& b) { b.truncate(30); },
       "the file is too short for a Paradox table (30 bytes)"},
      {"first block 0 with records announced", "GOOD.DB", [](QByteArray& b) { Put16(b, 0x0E, 0); },
       "the header announces 120 records, but its chain of data blocks ends after 0"},
      {"chain ends before the record count", "GOOD.DB", [&](QByteArray& b) { Put16(b, header, 0); },
       "the header announces 120 records, but its chain of data blocks ends after"},
  };
  for (const DamageCase& c : cases)
    ExpectDamage(dir, QStringLiteral("GOOD.DB"), c);
}

TEST(DamagedFileTest, Dbase) {
  TempDir dir;
  WriteDbaseSample(dir);
  // Bytes 8 and 10 hold the header length and the record length. A record length of 10 is refused
  // because the flag byte and the fields need 36; a length of 0 has a message of its own.
  const DamageCase cases[] = {
      {"header length past the end", "GOOD.DBF", [](QByteArray& b) { Put16(b, 8, 0xF000); },
       "header length 61440 at byte 8 does not fit the file"},
      {"record length too short", "GOOD.DBF", [](QByteArray& b) { Put16(b, 10, 10); },
       "the fields need 36 bytes per record, the header (byte 10) gives 10"},
      {"record length 0", "GOOD.DBF", [](QByteArray& b) { Put16(b, 10, 0); },
       "record length 0 at byte 10 is not valid"},
      {"unknown version", "GOOD.DBF", [](QByteArray& b) { b[0] = 0x07; },
       "not a dBase table (version byte 0x07 at byte 0)"},
  };
  for (const DamageCase& c : cases)
    ExpectDamage(dir, QStringLiteral("GOOD.DBF"), c);
}

// A memo that cannot be read blanks its field with a warning naming the memo file and the
// record; every row and every other value is still read.
TEST(DamagedFileTest, AMemoThatCannotBeReadIsBlankWithAWarning) {
  TempDir dir;
  WriteParadoxSample(dir);
  WriteDbaseSample(dir);
  // The table file stays intact here and its memo file is changed. Cutting the .MB at 4096 removes
  // a block that pointers lead to. Cutting the .DBT at 1024 keeps blocks 0 and 1 of 512 bytes, so
  // block 2 is the first one lost. Offset 512 + 4 is the length stored in memo block 1.
  const struct {
    const char* name;
    const char* table;
    const char* file;
    std::function<void(QByteArray&)> damage;
    const char* warning;
    int rows;
    const char* memoField;
    const char* nameField;
  } cases[] = {
      {"Paradox memo pointer past the end", "GOOD.DB", "GOOD.MB",
       [](QByteArray& b) { b.truncate(4096); },
       "a blob pointer leads to byte 4096, which is not a block of the file", 120, "Notes", "Name"},
      {"Paradox memo block of the wrong kind", "GOOD.DB", "GOOD.MB",
       [](QByteArray& b) { b[4096] = 4; }, "a block of type 4 instead of a sub-allocated block",
       120, "Notes", "Name"},
      {"dBase memo pointer past the end", "GOOD.DBF", "GOOD.DBT",
       [](QByteArray& b) { b.truncate(1024); },
       "memo block 2 (byte 1024) lies past the end of the file (1024 bytes)", 50, "NOTES", "NAME"},
      {"dBase memo length past the end", "GOOD.DBF", "GOOD.DBT",
       [](QByteArray& b) { db::StoreLe32(b.data() + 512 + 4, 100000); },
       "inside the memo in block 1", 50, "NOTES", "NAME"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.File(QLatin1String(c.file));
    const QByteArray good = ReadFile(path);
    QByteArray bytes = good;
    c.damage(bytes);
    dir.Write(QLatin1String(c.file), bytes);
    const TableText text = ReadTableText(dir.File(QLatin1String(c.table)));
    // Fatal, because the loop below reads each row up to c.rows and needs it to exist.
    ASSERT_EQ(text.rows.size(), static_cast<size_t>(c.rows));
    // No sample memo is empty, so a blank counted here comes from the damage.
    int blanks = 0;
    for (int row = 0; row < c.rows; ++row)
      blanks += text.At(row, QLatin1String(c.memoField)).isEmpty() ? 1 : 0;
    EXPECT_GT(blanks, 0) << "no memo read as blank";
    EXPECT_EQ(text.At(c.rows - 1, QLatin1String(c.nameField)),
              QStringLiteral("name %1").arg(c.rows - 1));
    ASSERT_FALSE(text.warnings.isEmpty());
    EXPECT_TRUE(text.warnings.join(QLatin1Char('\n')).contains(QLatin1String(c.warning)))
        << text.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(text.warnings.first().contains(path)) << text.warnings.first().toStdString();
    EXPECT_TRUE(text.warnings.first().contains(QStringLiteral("; read as blank")));
    dir.Write(QLatin1String(c.file), good);
  }
}

TEST(DamagedFileTest, DbaseShorterThanItsRecordCountReadsTheWholeRecords) {
  TempDir dir;
  WriteDbaseSample(dir);
  QByteArray bytes = ReadFile(dir.File(QStringLiteral("GOOD.DBF")));
  // 50 records less 10 leaves 40, and the 5 further bytes make the last of these incomplete, so 39
  // whole ones remain.
  bytes.truncate(bytes.size() - 1 - 36 * 10 - 5);  // no EOF mark, 10.x records missing
  dir.Write(QStringLiteral("GOOD.DBF"), bytes);
  const TableText table = ReadTableText(dir.File(QStringLiteral("GOOD.DBF")));
  EXPECT_EQ(table.rows.size(), 39u);
  ASSERT_EQ(table.warnings.size(), 1);
  EXPECT_TRUE(table.warnings[0].contains(
      QLatin1String("the header announces 50 records, the file holds 39 whole records")));
}

// Every prefix of a good file: either the records it holds or a TableError, never a crash. A
// cut memo file keeps every record, its lost memos blank with a warning.
TEST(DamagedFileTest, EveryTruncationFailsCleanly) {
  TempDir dir;
  WriteParadoxSample(dir);
  WriteDbaseSample(dir);
  const struct {
    const char* damaged;
    const char* table;
    std::size_t rows;
    bool memoFile;
  } files[] = {{"GOOD.DB", "GOOD.DB", 120, false},
               {"GOOD.MB", "GOOD.DB", 120, true},
               {"GOOD.DBF", "GOOD.DBF", 50, false},
               {"GOOD.DBT", "GOOD.DBF", 50, true}};
  for (const auto& file : files) {
    const QString name = QLatin1String(file.damaged);
    const QString table = QLatin1String(file.table);
    const QByteArray good = ReadFile(dir.File(name));
    int refused = 0;
    int warned = 0;
    // Cuts from an empty file upwards in steps of 97 bytes. That number shares no factor with 512
    // or 2048, so successive cuts land at shifting offsets inside the blocks.
    for (qsizetype size = 0; size < good.size(); size += 97) {
      dir.Write(name, good.left(size));
      try {
        const TableText read = ReadTableText(dir.File(table));
        if (file.memoFile) {
          EXPECT_EQ(read.rows.size(), file.rows) << file.damaged << " cut at " << size;
          warned += read.warnings.isEmpty() ? 0 : 1;
        }
      } catch (const db::TableError&) {
        ++refused;
      }
    }
    // At least one cut has to take effect, or the loop would pass without having tested a loss: a
    // lost memo shows as a warning, a cut table file as a refusal.
    if (file.memoFile)
      EXPECT_GT(warned, 0) << file.damaged;
    else
      EXPECT_GT(refused, 0) << file.damaged;
    dir.Write(name, good);
    EXPECT_EQ(ReadTableText(dir.File(table)).rows.size(), file.rows);
  }
}

}  // namespace
}  // namespace qdl::test
