// Tests of text tables and their schemas.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/text/TextSchema.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(TextTableTest, ReadsAFixedFileAsItsSchemaSays) {
  const TableText table = ReadTableText(FixturePath(QStringLiteral("CUSTOMER.TXT")));
  ASSERT_EQ(table.fields.size(), 4u);
  EXPECT_EQ(table.fields[0].name, QStringLiteral("Customer No"));
  EXPECT_EQ(table.fields[0].type, db::TypeCode::Float);
  EXPECT_EQ(table.fields[1].type, db::TypeCode::String);
  EXPECT_EQ(table.fields[1].size, 30);
  EXPECT_EQ(table.fields[3].type, db::TypeCode::Date);
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0],
            (QStringList{"1221", "Kauai Dive Shoppe", "808-555-0269", "1994-04-03"}));
  EXPECT_EQ(table.rows[2], (QStringList{"1351", "Sight Diver", "", ""}));
}

TEST(TextTableTest, ReadsAVaryingFileWithDelimitedTexts) {
  const TableText table = ReadTableText(FixturePath(QStringLiteral("ORDERS.TXT")));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0], (QStringList{"1001", "Kauai, \"Dive\" Shoppe", "TRUE", "1250.5",
                                        "1994-04-03 10:15:00", "12"}));
  EXPECT_EQ(table.rows[1],
            (QStringList{"1002", "Café Unisco", "FALSE", "", "1994-04-05 14:30:00", "-3"}));
  EXPECT_EQ(table.rows[2], (QStringList{"1003", "", "", "", "", ""}));
  EXPECT_EQ(table.fields[3].type, db::TypeCode::Currency);
  EXPECT_EQ(table.fields[5].type, db::TypeCode::SmallInt);
}

TEST(TextTableTest, ATableWithoutSchemaIsAnError) {
  try {
    db::OpenTableReader(FixturePath(QStringLiteral("NOSCHEMA.TXT")));
    FAIL() << "opened";
  } catch (const db::TableError& error) {
    EXPECT_TRUE(error.Message().endsWith(
        QLatin1String("NOSCHEMA.TXT: the schema file NOSCHEMA.SCH is missing; a text table needs "
                      "one to describe its fields")))
        << error.Message().toStdString();
  }
}

TEST(TextTableTest, ValuesThatAreNotTheirTypeNameLineAndField) {
  TempDir dir;
  dir.Write(QStringLiteral("BAD.SCH"),
            "[BAD]\r\nFILETYPE=FIXED\r\nField1=Day,DATE,10,00,00\r\nField2=Qty,NUMBER,6,00,10\r\n");
  dir.Write(QStringLiteral("BAD.TXT"), "2024-01-01     5\r\n2024-13-01     5\r\n");
  try {
    ReadTableText(dir.File(QStringLiteral("BAD.TXT")));
    FAIL() << "read";
  } catch (const db::TableError& error) {
    EXPECT_EQ(error.Message(),
              dir.File(QStringLiteral("BAD.TXT")) +
                  QStringLiteral(
                      ": line 2, field Day: '2024-13-01' is no date (YYYY-MM-DD or MM/DD/YYYY)"));
  }
  dir.Write(QStringLiteral("BAD.TXT"), "2024-01-01 99999\r\n");
  EXPECT_THROW(ReadTableText(dir.File(QStringLiteral("BAD.TXT"))), db::TableError);
}

TEST(TextTableTest, WithoutCharsetTextsAreAnsiOrUtf8) {
  TempDir dir;
  dir.Write(QStringLiteral("U.SCH"), "[U]\r\nFILETYPE = FIXED\r\nField1 = Name,CHAR,10,00,00\r\n");
  dir.Write(QStringLiteral("U.TXT"), "Jos\xC3\xA9     \r\nJos\xE9      \r\n");
  const TableText table = ReadTableText(dir.File(QStringLiteral("U.TXT")));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].at(0), QStringLiteral("José"));
  EXPECT_EQ(table.rows[1].at(0), QStringLiteral("José"));
}

TEST(TextTableTest, SchemaErrorsNameTheLine) {
  const struct {
    const char* schema;
    const char* message;
  } cases[] = {
      {"[T]\nFILETYPE = CSV\nField1=A,CHAR,5\n",
       "t.sch: line 2: FILETYPE must be FIXED or VARYING, not 'CSV'"},
      {"[T]\nField1=A,BLOB,5\n", "t.sch: line 2: field A has the unknown type 'BLOB'"},
      {"[T]\nField1=A,CHAR,5\nField3=B,CHAR,5\n", "t.sch: line 3: Field2 is missing before Field3"},
      {"[T]\nField1=A,CHAR,0\n", "t.sch: line 2: field A has the invalid width '0'"},
      {"[T]\nField1=A\n", "t.sch: line 2: a field is 'Name,Type,Width,Decimals,Offset', not 'A'"},
      {"[T]\nFILETYPE=FIXED\n", "t.sch: the schema defines no fields"},
      {"[T]\njunk\n", "t.sch: line 2: 'junk' is not a 'key = value' line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.schema);
    try {
      db::ParseTextSchema(QByteArray(c.schema), QStringLiteral("t.sch"));
      ADD_FAILURE() << "parsed";
    } catch (const db::TableError& error) {
      EXPECT_TRUE(error.Message().startsWith(QString::fromUtf8(c.message)))
          << error.Message().toStdString();
    }
  }
}

TEST(TextTableTest, WrittenSchemaIsTheClassicForm) {
  TempDir dir;
  const db::TableKind k = db::TableKind::Text;
  WriteTable(k, dir.File(QStringLiteral("OUT.TXT")),
             {NativeField(k, "Cust No", "LONGINT", 11), NativeField(k, "Name", "CHAR", 8),
              NativeField(k, "Rate", "FLOAT", 8, 3)},
             {{std::int64_t{12}, QStringLiteral("Ann"), 1.5}});
  QFile schema(dir.File(QStringLiteral("OUT.SCH")));
  ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
  EXPECT_EQ(schema.readAll(),
            QByteArray("[OUT]\r\nFILETYPE = FIXED\r\nCHARSET = ANSIINTL\r\n"
                       "Field1 = Cust No,LONGINT,11,00,00\r\nField2 = Name,CHAR,08,00,11\r\n"
                       "Field3 = Rate,FLOAT,08,03,19\r\n"));
  QFile data(dir.File(QStringLiteral("OUT.TXT")));
  ASSERT_TRUE(data.open(QIODevice::ReadOnly));
  EXPECT_EQ(data.readAll(), QByteArray("         12Ann        1.500\r\n"));
}

}  // namespace
}  // namespace qdl::test
