#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace qdl::test {
namespace {

TEST(DumpTest, WritesCsvInTheDocumentedForms) {
  TempDir dir;
  const db::TableKind k = db::TableKind::Paradox;
  WriteTable(k, dir.File(QStringLiteral("DUMP.DB")),
             {NativeField(k, "Name", "A", 20), NativeField(k, "Amount", "N", 8),
              NativeField(k, "Sold", "@", 8), NativeField(k, "Day", "D", 4),
              NativeField(k, "Clock", "T", 4), NativeField(k, "Paid", "L", 1),
              NativeField(k, "Notes", "M", 11), NativeField(k, "Raw", "Y", 2)},
             {{QStringLiteral("Smith, \"Jr\""), 1234567.25,
               db::Timestamp{QDate(2024, 3, 5), QTime(7, 8, 9)}, QDate(1999, 12, 31), QTime(23, 0),
               true, QStringLiteral("two\r\nlines"), QByteArray("\x0A\xFF", 2)},
              {db::Value{}, -0.5, db::Value{}, db::Value{}, db::Value{}, false, db::Value{},
               db::Value{}}});
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  QStringList warnings;
  db::DumpTable(DriveMap(), dir.File(QStringLiteral("dump.db")), out, false, &warnings);
  EXPECT_EQ(out.data().toStdString(),
            "Name,Amount,Sold,Day,Clock,Paid,Notes,Raw\r\n"
            "\"Smith, \"\"Jr\"\"\",1234567.25,2024-03-05 "
            "07:08:09,1999-12-31,23:00:00,TRUE,\"two\r\nlines\",0aff\r\n"
            ",-0.5,,,,FALSE,,\r\n");
  EXPECT_TRUE(warnings.isEmpty());

  QBuffer schema;
  schema.open(QIODevice::WriteOnly);
  db::DumpTable(DriveMap(), dir.File(QStringLiteral("DUMP.DB")), schema, true);
  EXPECT_EQ(
      schema.data().toStdString(),
      "Name,1,20,A(20)\r\nAmount,6,0,N(8)\r\nSold,11,0,@(8)\r\nDay,9,0,D(4)\r\nClock,10,0,T(4)\r\n"
      "Paid,5,0,L(1)\r\nNotes,15,0,M(11)\r\nRaw,12,2,Y(2)\r\n");
}

TEST(DumpTest, DosPathsResolveThroughTheDriveMap) {
  TempDir dir;
  const db::TableKind k = db::TableKind::DBase;
  WriteTable(k, dir.File(QStringLiteral("parts.dbf")), {NativeField(k, "PARTNO", "N", 5)},
             {{std::int64_t{7}}});
  DriveMap drives;
  drives.Set(QLatin1Char('D'), dir.Path());
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  db::DumpTable(drives, QStringLiteral("D:\\PARTS.DBF"), out, false);
  EXPECT_EQ(out.data(), QByteArray("PARTNO\r\n7\r\n"));
  try {
    db::DumpTable(drives, QStringLiteral("D:\\NOPE.DBF"), out, false);
    FAIL() << "dumped";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.Message(),
              QStringLiteral("Path not found: D:\\NOPE.DBF (no NOPE.DBF in D:\\)"));
  }
}

}  // namespace
}  // namespace qdl::test
