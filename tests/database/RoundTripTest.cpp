// Tables this engine writes read back exactly, and values a field cannot hold are refused
// with a message naming the field.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/ValueText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

namespace qdl::test {
namespace {

using db::TableKind;
using db::Value;

// Zero times gives an empty string.
QString Repeat(const QString& text, int times) {
  QString out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

// The step 37 is odd, so the pattern runs through all 256 byte values before it repeats, zero
// included. It starts 11, 48, 85. A block that is cut short, shifted or ended at a zero byte
// therefore shows up in the comparison.
QByteArray Binary(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  return bytes;
}

// Writes the rows and checks that reading gives each value back in its CSV form.
void ExpectRoundTrip(TableKind kind, const QString& file, const db::FieldList& fields,
                     const std::vector<std::vector<Value>>& rows) {
  // Each call works in its own directory, so the memo files of one format cannot meet those of
  // another.
  TempDir dir;
  const QString path = dir.File(file);
  WriteTable(kind, path, fields, rows);
  const TableText table = ReadTableText(path);
  // The counts are asserted, not just expected, because the loops below index the table that was
  // read by the sizes of what was written.
  ASSERT_EQ(table.fields.size(), fields.size());
  ASSERT_EQ(table.rows.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t f = 0; f < fields.size(); ++f) {
      SCOPED_TRACE("row " + std::to_string(r) + " field " + fields[f].name.toStdString());
      // Both sides are compared as text: the reader's cell against FormatValue of the value given
      // to the writer. Blank values take the same path, so a blank that came back as 0 would
      // differ.
      EXPECT_EQ(table.rows[r].at(static_cast<int>(f)), db::FormatValue(rows[r][f]));
    }
  }
  // A table written here must also read without complaint; correct cells along with a warning
  // still fail the test.
  EXPECT_TRUE(table.warnings.isEmpty());
}

TEST(RoundTripTest, ParadoxEveryType) {
  const TableKind k = TableKind::Paradox;
  const db::FieldList fields = {
      NativeField(k, "Name", "A", 20),    NativeField(k, "Small", "S", 2),
      NativeField(k, "Long", "I", 4),     NativeField(k, "Number", "N", 8),
      NativeField(k, "Money", "$", 8),    NativeField(k, "Exact", "#", 17, 2),
      NativeField(k, "Day", "D", 4),      NativeField(k, "Clock", "T", 4),
      NativeField(k, "Stamp", "@", 8),    NativeField(k, "Flag", "L", 1),
      NativeField(k, "Notes", "M", 20),   NativeField(k, "Data", "B", 10),
      NativeField(k, "Picture", "G", 10), NativeField(k, "Raw", "Y", 4),
      NativeField(k, "Counter", "+", 4),  NativeField(k, "Rich", "F", 15),
  };
  std::vector<std::vector<Value>> rows;
  // Values at the edges of their types: -32767 is the lowest short a Paradox table takes, and
  // 2147483647 the highest long. The Raw bytes contain a zero, so their length is passed
  // explicitly; without it the array would end after two bytes.
  rows.push_back({QStringLiteral("Zoë"), std::int64_t{-32767}, std::int64_t{2147483647}, -1234.5678,
                  0.0, 12.34, QDate(1999, 12, 31), QTime(0, 0),
                  db::Timestamp{QDate(2020, 2, 1), QTime(1, 0, 1, 250)}, false,
                  QStringLiteral("short"), Binary(9), Binary(5000),
                  QByteArray("\x01\x02\x00\x03", 4), std::int64_t{1},
                  QStringLiteral("{\\rtf1 x}")});
  rows.push_back(std::vector<Value>(fields.size()));  // every field blank
  // More edges: a date before year 1, the last millisecond of a day, and the first day of year 1
  // at midnight. The memo is 10 characters 600 times, 6000 in all, far beyond the 20 of its field.
  rows.push_back({QStringLiteral("A"), std::int64_t{0}, std::int64_t{-5}, 1e300, -0.5, -7.0,
                  QDate(-44, 3, 15), QTime(23, 59, 59, 999),
                  db::Timestamp{QDate(1, 1, 1), QTime(0, 0)}, true,
                  Repeat(QStringLiteral("long memo "), 600), Binary(2048), Binary(100),
                  QByteArray(4, '\xFF'), std::int64_t{7}, Repeat(QStringLiteral("x"), 300)});
  // Enough memos to fill several sub-allocated blocks of the .MB file.
  for (int i = 0; i < 150; ++i) {
    // Only Name, Notes and Data are filled, at positions 0, 10 and 11 of the field list; the rest
    // stay blank. Reordering the fields above means changing these indexes.
    std::vector<Value> row(fields.size());
    row[0] = QStringLiteral("row %1").arg(i);
    // Lengths grow from 11 to 1054 characters, so memos of many different sizes share the file.
    row[10] = Repeat(QStringLiteral("m"), 11 + i * 7);
    // Sizes run in steps of 13 up to 1937 bytes. Rows 0, 40, 80 and 120 are blanked just below,
    // which also replaces the zero-length value that row 0 would have had.
    row[11] = Binary(i * 13);
    if (i % 40 == 0)
      row[11] = Value{};
    rows.push_back(row);
  }
  ExpectRoundTrip(k, QStringLiteral("ALLTYPES.DB"), fields, rows);
}

TEST(RoundTripTest, DbaseEveryType) {
  const TableKind k = TableKind::DBase;
  const db::FieldList fields = {
      NativeField(k, "NAME", "C", 20),      NativeField(k, "COUNT", "N", 6),
      NativeField(k, "AMOUNT", "N", 12, 2), NativeField(k, "RATIO", "F", 12, 5),
      NativeField(k, "DAY", "D", 8),        NativeField(k, "FLAG", "L", 1),
      NativeField(k, "NOTES", "M", 10),     NativeField(k, "DATA", "B", 10),
  };
  // -99999 takes all 6 characters of COUNT. The memo has the byte 0x1A inside it, which ends a
  // memo in dBase III files, so the text after it must survive. In the last row the leading space
  // must stay, and three zero bytes must come back as data, not as a blank.
  std::vector<std::vector<Value>> rows = {
      {QStringLiteral("Ünïcödé"), std::int64_t{-99999}, 1234567.89, -0.12345, QDate(1900, 1, 1),
       true, QStringLiteral("line 1\r\nline 2 \x1A end"), Binary(700)},
      std::vector<Value>(fields.size()),
      {QStringLiteral(" lead"), std::int64_t{0}, -0.01, 0.0, QDate(9999, 12, 31), false,
       Repeat(QStringLiteral("memo "), 1000), QByteArray("\0\0\0", 3)},
  };
  ExpectRoundTrip(k, QStringLiteral("ALLTYPES.DBF"), fields, rows);
}

TEST(RoundTripTest, TextEveryType) {
  const TableKind k = TableKind::Text;
  const db::FieldList fields = {
      NativeField(k, "Customer Name", "CHAR", 20), NativeField(k, "Small", "NUMBER", 6),
      NativeField(k, "Long", "LONGINT", 11),       NativeField(k, "Ratio", "FLOAT", 14, 4),
      NativeField(k, "Price", "MONEY", 12, 2),     NativeField(k, "Paid", "BOOL", 1),
      NativeField(k, "Day", "DATE", 10),           NativeField(k, "Clock", "TIME", 12),
      NativeField(k, "Stamp", "TIMESTAMP", 19),
  };
  // The first text holds a comma and quotes, which the format has to escape. -32768 fills the 6
  // characters of Small, though a Paradox short would refuse it. The stamps are whole seconds
  // because a width of 19 has no room for a fraction.
  std::vector<std::vector<Value>> rows = {
      {QStringLiteral("Jörg, \"the\" first"), std::int64_t{-32768}, std::int64_t{2147483647}, -3.25,
       19.99, true, QDate(2024, 2, 29), QTime(13, 5, 7, 120),
       db::Timestamp{QDate(1999, 1, 2), QTime(3, 4, 5)}},
      std::vector<Value>(fields.size()),
      {QStringLiteral("x"), std::int64_t{0}, std::int64_t{-1}, 0.0, 0.5, false, QDate(1, 1, 1),
       QTime(0, 0), db::Timestamp{QDate(2000, 1, 1), QTime(0, 0)}},
  };
  ExpectRoundTrip(k, QStringLiteral("ALLTYPES.TXT"), fields, rows);
}

// One field, one value that it must refuse, and what the error must say.
struct RefusedCase {
  const char* name;
  TableKind kind;
  const char* file;
  db::Field field;
  Value value;
  const char* message;  // a part of the error text
};

TEST(RoundTripTest, ValuesThatDoNotFitAreRefusedNamingTheField) {
  // Widths count the written form: 1234.5 with 2 decimals becomes 1234.50, which is 7 characters
  // for a field of 5, and 12345 needs 5 where 3 are allowed. Other cases fail on the code page,
  // the range or the kind of value.
  const RefusedCase cases[] = {
      {"dBase text too long", TableKind::DBase, "T.DBF",
       NativeField(TableKind::DBase, "CITY", "C", 5), QStringLiteral("Sacramento"),
       "field CITY: the text of 10 characters is longer than the field (5)"},
      {"Paradox text too long", TableKind::Paradox, "T.DB",
       NativeField(TableKind::Paradox, "City", "A", 5), QStringLiteral("Sacramento"),
       "field City: the text of 10 characters is longer than the field (5)"},
      {"not in code page", TableKind::Paradox, "T.DB",
       NativeField(TableKind::Paradox, "City", "A", 20), QStringLiteral("Москва"),
       "field City: 'Москва' cannot be written in code page 1252 (character 'М')"},
      {"dBase memo not in code page", TableKind::DBase, "T.DBF",
       NativeField(TableKind::DBase, "NOTES", "M", 10), QStringLiteral("a ☃"),
       "field NOTES: the memo cannot be written in code page 1252 (character '☃')"},
      {"dBase number too wide", TableKind::DBase, "T.DBF",
       NativeField(TableKind::DBase, "AMOUNT", "N", 5, 2), 1234.5,
       "field AMOUNT: 1234.5 does not fit the field (width 5, 2 decimals)"},
      {"Paradox short out of range", TableKind::Paradox, "T.DB",
       NativeField(TableKind::Paradox, "Qty", "S", 2), std::int64_t{40000},
       "field Qty: 40000 is out of range (-32767 to 32767)"},
      {"text with a line break", TableKind::Text, "T.TXT",
       NativeField(TableKind::Text, "Note", "CHAR", 20), QStringLiteral("a\nb"),
       "field Note: a text table cannot hold a text with a line break"},
      {"text number too wide", TableKind::Text, "T.TXT",
       NativeField(TableKind::Text, "Qty", "LONGINT", 3), std::int64_t{12345},
       "field Qty: '12345' is longer than the field's width of 3"},
      {"text into a number field", TableKind::DBase, "T.DBF",
       NativeField(TableKind::DBase, "QTY", "N", 5), QStringLiteral("12"),
       "field QTY: the text '12' is not a number"},
      {"fraction into an integer", TableKind::Paradox, "T.DB",
       NativeField(TableKind::Paradox, "Qty", "I", 4), 2.5, "field Qty: 2.5 is not a whole number"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Creating the writer stands outside the try block: these fields are valid in themselves, so
    // an error here would fail the test instead of passing for the refusal expected from Append.
    auto writer = db::CreateTableWriter(c.kind, dir.File(QLatin1String(c.file)), {c.field});
    try {
      writer->Append({c.value});
      ADD_FAILURE() << "accepted";
    } catch (const db::TableError& error) {
      // The expected text is decoded as UTF-8 because some messages quote Cyrillic letters or a
      // symbol.
      EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
          << error.Message().toStdString();
      // The error must open with the path the caller asked for, so a writer that works through a
      // temporary file must not name that one.
      EXPECT_TRUE(error.Message().startsWith(dir.File(QLatin1String(c.file))))
          << error.Message().toStdString();
    }
  }
}

TEST(RoundTripTest, FieldsTheFormatCannotHoldAreRefused) {
  TempDir dir;
  // Here the refusal must come from creating the writer, before there is a row. A field that is
  // wrong for its format is thus reported without any data being appended.
  const auto refused = [&](TableKind kind, const char* file, const db::Field& field,
                           const char* message) {
    SCOPED_TRACE(message);
    try {
      db::CreateTableWriter(kind, dir.File(QLatin1String(file)), {field});
      ADD_FAILURE() << "accepted";
    } catch (const db::TableError& error) {
      EXPECT_TRUE(error.Message().contains(QLatin1String(message)))
          << error.Message().toStdString();
    }
  };
  // The name has 14 characters. The Paradox name at the end has 34, against a limit of 25.
  refused(TableKind::DBase, "A.DBF", NativeField(TableKind::DBase, "CUSTOMERNUMBER", "N", 5),
          "field CUSTOMERNUMBER: dBase field names have at most 10 characters");
  refused(TableKind::DBase, "A.DBF", NativeField(TableKind::DBase, "NAME", "C", 300),
          "field NAME: type C width 300.0 cannot be written to a dBase table");
  // This field is built by hand from its general type, as there is no native text-table type for a
  // picture to pass to NativeField.
  db::Field blob;
  blob.name = QStringLiteral("Picture");
  blob.type = db::TypeCode::Graphic;
  refused(TableKind::Text, "A.TXT", blob,
          "field Picture: a text table cannot hold this type (type code 16)");
  refused(TableKind::Paradox, "A.DB",
          NativeField(TableKind::Paradox, "A very long field name for Paradox", "A", 5),
          "Paradox field names have at most 25 characters");
}

TEST(RoundTripTest, FailedWriteLeavesTheEarlierTableWhole) {
  for (TableKind kind : {TableKind::Paradox, TableKind::DBase, TableKind::Text}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TempDir dir;
    const QString file = kind == TableKind::Paradox ? QStringLiteral("KEEP.DB")
                         : kind == TableKind::DBase ? QStringLiteral("KEEP.DBF")
                                                    : QStringLiteral("KEEP.TXT");
    // The fields are described by general types, not native codes, so that the same list serves
    // all three formats. Size 4 takes "old" and "new" but not the 12 characters of "far too long".
    db::Field name;
    name.name = QStringLiteral("NAME");
    name.type = db::TypeCode::String;
    name.size = 4;
    db::Field memo;
    memo.name = QStringLiteral("NOTES");
    memo.type = db::TypeCode::Memo;
    memo.size = 40;
    const db::FieldList fields = {name, memo};
    WriteTable(kind, dir.File(file), fields, {{QStringLiteral("old"), QStringLiteral("old memo")}});
    // The listing is taken after the first write, so it includes whatever memo file the format
    // keeps beside the table.
    const QStringList before = QDir(dir.Path()).entryList(QDir::Files);
    {
      // The block ends the writer's life before the directory is listed, so anything its
      // destructor removes is gone by then. One good row goes in first: the failure must discard
      // that one as well, not just the row that was refused.
      auto writer = db::CreateTableWriter(kind, dir.File(file), fields);
      writer->Append({QStringLiteral("new"), QStringLiteral("new memo")});
      EXPECT_THROW(writer->Append({QStringLiteral("far too long"), Value{}}), db::TableError);
    }
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), before);  // no temporary file left
    // The unchanged list of names does not prove unchanged contents, so the row and its memo are
    // read again.
    const TableText table = ReadTableText(dir.File(file));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0], (QStringList{QStringLiteral("old"), QStringLiteral("old memo")}));
  }
}

TEST(RoundTripTest, ACpgSidecarNamesTheCodePage) {
  TempDir dir;
  const TableKind k = TableKind::DBase;
  WriteTable(k, dir.File(QStringLiteral("CPG.DBF")), {NativeField(k, "NAME", "C", 5)},
             {{QStringLiteral("é")}});
  // Read without a sidecar first, to show that the header alone gives é.
  EXPECT_EQ(ReadTableText(dir.File(QStringLiteral("CPG.DBF"))).rows[0].at(0), QStringLiteral("é"));
  dir.Write(QStringLiteral("cpg.cpg"), "1251\n");  // the sidecar wins over the header's 1252
  // The same stored byte, 0xE9, is é in code page 1252 and й in 1251. The sidecar's name is in
  // lower case while the table's is in upper case, so the lookup must not depend on case.
  EXPECT_EQ(ReadTableText(dir.File(QStringLiteral("CPG.DBF"))).rows[0].at(0), QStringLiteral("й"));
}

TEST(RoundTripTest, ReplacingATableRemovesItsStaleMemoFile) {
  TempDir dir;
  const TableKind k = TableKind::DBase;
  WriteTable(k, dir.File(QStringLiteral("R.DBF")), {NativeField(k, "NOTES", "M", 10)},
             {{QStringLiteral("x")}});
  // Confirms that the first table did create a memo file; otherwise the later check for its
  // absence would prove nothing.
  EXPECT_TRUE(QFile::exists(dir.File(QStringLiteral("R.DBT"))));
  // The new table has no memo field and so writes no .DBT of its own. Only a deliberate removal
  // can make the old one disappear.
  WriteTable(k, dir.File(QStringLiteral("R.DBF")), {NativeField(k, "NAME", "C", 5)},
             {{QStringLiteral("y")}});
  EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("R.DBT"))));
  EXPECT_EQ(ReadTableText(dir.File(QStringLiteral("R.DBF"))).rows[0].at(0), QStringLiteral("y"));
}

}  // namespace
}  // namespace qdl::test
