// Every table of the shared corpus, checked against the corpus inventory (rows and fields per
// file) and against values the files' own projects document.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <QRegularExpression>
#include <cstring>

namespace qdl::test {
namespace {

// What the inventory says of one file. The path is relative to the corpus folder, and liveRows
// leaves out the deleted records.
struct InventoryEntry {
  QString path;
  QString format;
  int liveRows = 0;
  int fields = 0;
};

// The per-file table of INVENTORY.md: "| path | format | rows | fields | types | ...". A row
// count "3 (1 del)" has 2 live rows; the _NullFlags system field (type 0) is not reported.
std::vector<InventoryEntry> ReadInventory() {
  QFile file(CorpusPath(QStringLiteral("INVENTORY.md")));
  // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
  // list stays empty and the caller's check on the number of entries ends the test.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<InventoryEntry> entries;
  // Matches the whole cell: the first group is the number of records, the second the deleted ones,
  // if given.
  static const QRegularExpression rows(QStringLiteral("^(\\d+)(?: \\((\\d+) del\\))?$"));
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('|'));
    // The bar that opens a table line makes cells[0] an empty text, so the path is cells[1] and
    // the types are cells[5]. Lines with fewer than 8 cells are prose or other tables.
    if (cells.size() < 8)
      continue;
    const QString path = cells[1].trimmed();
    // Also drops the heading and the line of dashes under it, whose first cell is no path.
    if (!path.startsWith(QLatin1String("dbase/")) && !path.startsWith(QLatin1String("paradox/")))
      continue;
    const auto match = rows.match(cells[3].trimmed());
    // A file whose row cell is no plain count is left out of the check altogether.
    if (!match.hasMatch())
      continue;
    InventoryEntry entry;
    entry.path = path;
    entry.format = cells[2].trimmed();
    // For a cell such as "12" the second group is empty and toInt gives 0, so 12 - 0 rows are
    // expected.
    entry.liveRows = match.captured(1).toInt() - match.captured(2).toInt();
    // A 0 in the types cell stands for the system field, so one is taken off: 12 fields with a 0
    // among the types are expected as 11.
    entry.fields = cells[4].trimmed().toInt() - (cells[5].contains(QLatin1Char('0')) ? 1 : 0);
    entries.push_back(entry);
  }
  return entries;
}

// Files that are refused, with the reason the message must give.
QString ExpectedFailure(const QString& path) {
  // Goes by the folder, so each table put under encrypt/ is expected to be refused.
  if (path.contains(QLatin1String("encrypt/")))
    return QStringLiteral("the table is encrypted");
  if (path.endsWith(QLatin1String("dbase_02.dbf")))
    return QStringLiteral("dBase II (FoxBASE) tables are not supported");
  // An empty text means that the file must read; the test tells the two cases apart by isEmpty.
  return QString();
}

// Files that read with a warning, with a part of it.
QString ExpectedWarning(const QString& path) {
  // Its .DBT holds only the header block, so the memo pointers lead past its end: the memos
  // read as blank, the rest of the table as it is.
  if (path.endsWith(QLatin1String("bug102.dbf")))
    return QStringLiteral("bug102.dbt: memo block 1 (byte 512) lies past the end of the file");
  // An empty text asks for no check, so warnings from other files do not fail the test.
  return QString();
}

// Goes through the inventory and reads each table whole. A file either reads, and then its counts
// must match, or throws a TableError, and then a refusal with that reason must be expected.
// SCOPED_TRACE adds the path to each failure, and the loop goes on with the next file.
TEST(CorpusTest, EveryFileReadsAsTheInventorySays) {
  // Without the corpus the test is reported as skipped, not as failed, so the other tests can run
  // on a machine that lacks it.
  if (!CorpusAvailable())
    GTEST_SKIP() << "the table corpus is not at " << CorpusPath(QString()).toStdString();
  const auto entries = ReadInventory();
  // Guards against an inventory that was not found or whose layout has changed: with no entries
  // the loop would check nothing and still pass.
  ASSERT_GT(entries.size(), 130u);
  for (const InventoryEntry& entry : entries) {
    SCOPED_TRACE(entry.path.toStdString());
    const QString failure = ExpectedFailure(entry.path);
    try {
      const TableText table = ReadTableText(CorpusPath(entry.path));
      // Reached only if the read did not throw, so an expected refusal that did not happen shows
      // up here.
      EXPECT_TRUE(failure.isEmpty())
          << "read although it should fail with: " << failure.toStdString();
      EXPECT_EQ(static_cast<int>(table.rows.size()), entry.liveRows);
      EXPECT_EQ(static_cast<int>(table.fields.size()), entry.fields);
      // Looks for the text in all warnings joined together, so neither their number nor their
      // order matters.
      if (const QString warning = ExpectedWarning(entry.path); !warning.isEmpty()) {
        EXPECT_TRUE(table.warnings.join(QLatin1Char('\n')).contains(warning))
            << table.warnings.join(QLatin1Char('\n')).toStdString();
      }
    } catch (const db::TableError& error) {
      // If no failure was expected, this check alone reports the error: the next one passes, since
      // every text contains an empty one.
      EXPECT_FALSE(failure.isEmpty()) << error.Message().toStdString();
      EXPECT_TRUE(error.Message().contains(failure)) << error.Message().toStdString();
      // Takes the file name up to its first dot, so "dbase/infused/dbase_02.dbf" gives "dbase_02".
      // The extension is left out of the comparison.
      EXPECT_TRUE(error.Message().contains(
          CorpusPath(entry.path).section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0)))
          << "the message names the file: " << error.Message().toStdString();
    }
  }
}

// One cell to check: the row counts from 0 and over live rows only, as deleted records are not in
// TableText, and the field is given by name. The path is compared as Latin-1, while field and
// expected are UTF-8, which the Cyrillic and Chinese names need.
struct KnownValue {
  const char* path;
  int row;
  const char* field;
  const char* expected;
};

// Values from the files' documentation (*_summary.txt, *_record_*.yml) and from the known
// content of the classic sample tables.
const KnownValue KnownValues[] = {
    {"dbase/infused/dbase_83.dbf", 0, "ID", "87"},
    {"dbase/infused/dbase_83.dbf", 0, "CODE", "1"},
    {"dbase/infused/dbase_83.dbf", 0, "NAME", "Assorted Petits Fours"},
    {"dbase/infused/dbase_83.dbf", 0, "THUMBNAIL", "graphics/00000001/t_1.jpg"},
    {"dbase/infused/dbase_83.dbf", 0, "PRICE", "0"},
    {"dbase/infused/dbase_83.dbf", 0, "WEIGHT", "5.51"},
    {"dbase/infused/dbase_83.dbf", 0, "TAXABLE", "TRUE"},
    {"dbase/infused/dbase_83.dbf", 9, "CODE", "AB01"},
    {"dbase/infused/dbase_83.dbf", 9, "PRICE", "37.95"},
    {"dbase/infused/dbase_83.dbf", 9, "TAXABLE", "FALSE"},
    {"dbase/infused/dbase_83_missing_memo.dbf", 0, "DESC", ""},
    {"dbase/infused/dbase_83_missing_memo.dbf", 0, "WEIGHT", "5.51"},
    {"dbase/infused/dbase_8b.dbf", 0, "CHARACTER", "One"},
    {"dbase/infused/dbase_8b.dbf", 0, "DATE", "1970-01-01"},
    {"dbase/infused/dbase_8b.dbf", 0, "MEMO", "First memo\r\n"},
    {"dbase/infused/dbase_8b.dbf", 1, "MEMO", "Second memo"},
    {"dbase/infused/dbase_8b.dbf", 0, "FLOAT", "1.23456789012346"},
    {"dbase/infused/dbase_31.dbf", 0, "PRODUCTNAM", "Chai"},
    {"dbase/infused/dbase_31.dbf", 0, "UNITPRICE", "18"},
    {"dbase/infused/dbase_31.dbf", 0, "DISCONTINU", "FALSE"},
    {"dbase/infused/dbase_32.dbf", 0, "NAME", "Bad Meets Evil"},
    {"dbase/infused/cp1251.dbf", 0, "NAME", "амбулаторно-поликлиническое"},
    {"dbase/infused/cp1251.dbf", 2, "NAME", "НИИ"},
    {"dbase/infused/dbase_03_cyrillic.dbf", 0, "ШАР", "Номер"},
    {"dbase/infused/dbase_03_cyrillic.dbf", 0, "ПЛОЩА", "36.3"},
    {"dbase/javadbf/gbk.dbf", 0, "设计编号", "201500256-059K-001-001牡丹江林口朝阳"},
    {"dbase/javadbf/numbers2.dbf", 0, "DATETIME", "2024-01-18 19:54:47"},
    {"dbase/javadbf/numbers2.dbf", 1, "DOUBLE2", "-1"},
    {"dbase/javadbf/numbers2.dbf", 2, "DOUBLE2", "193786"},
    {"dbase/javadbf/numbers2.dbf", 1, "DOUBLE1", "-1"},
    {"dbase/javadbf/numbers2.dbf", 1, "CURRENCY", "-1"},
    {"dbase/javadbf/provincias_es.dbf", 0, "Texto", "Álava"},
    {"dbase/javadbf/provincias_es.dbf", 0, "CCAA", "País Vasco"},
    {"dbase/shapefile/latin1-property.dbf", 0, "name", "México"},
    {"dbase/shapefile/utf8-property.dbf", 0, "☃", "ηελλο ςορλδ"},
    {"dbase/javadbf/test_delete.dbf", 1, "FNAME", "suzy"},
    {"dbase/dbfread/examples/files/people.dbf", 1, "NAME", "Bob"},
    {"dbase/dbfread/tests/cases/memotest.dbf", 0, "MEMO", "Alice memo"},
    {"dbase/dbfread/tests/cases/memotest.dbf", 1, "BIRTHDATE", "1980-11-12"},
    {"paradox/paradoxdriver/db/GENERAL.DB", 2, "ID", "333333333"},
    {"paradox/paradoxdriver/db/GENERAL.DB", 1, "MONEYS", "150"},
    {"paradox/paradoxdriver/fields/bcd.db", 1, "A", "-1.23"},
    {"paradox/paradoxdriver/fields/logical.db", 1, "BOOL", "FALSE"},
    {"paradox/paradoxdriver/fields/time.db", 0, "Time", "01:00:01"},
    {"paradox/paradoxdriver/fields/timestamp.db", 1, "Timestamp", "2020-02-01 01:00:01"},
    {"paradox/rparadox/TypSammlung.DB", 0, "Alpha", "AAA Irgendein Text"},
    {"paradox/rparadox/TypSammlung.DB", 2, "Datum", "-0002-12-31"},
    {"paradox/rparadox/TypSammlung.DB", 2, "BCD", "13.123457"},
    {"paradox/rparadox/TypSammlung.DB", 2, "Memo", "Dies ist eine Memo im 'Fünften Datensat'"},
    {"paradox/rparadox/TypSammlung.DB", 3, "Numerisch", "0"},
    {"paradox/rparadox/TypSammlung.DB", 1, "Währung", ""},
    {"paradox/rparadox/TypSammlung.DB", 4, "Integer kurz", "-40"},
    {"paradox/rparadox/TypSammlung.DB", 4, "Logisch", "TRUE"},
    {"paradox/rparadox/of.db", 0, "Наименование", "АП-Т УЗТ-ПЕРЕНОСНОЙ"},
    {"paradox/rparadox/of_cp866.db", 0, "Наименование", "АП-Т УЗТ-ПЕРЕНОСНОЙ"},
    {"paradox/paradoxdriver/areas/ZIPCODES.DB", 43184, "Zip", "99950"},
    {"paradox/paradoxdriver/areas/ZIPCODES.DB", 43184, "City", "Ketchikan"},
};

TEST(CorpusTest, KnownValues) {
  if (!CorpusAvailable())
    GTEST_SKIP() << "the table corpus is not at " << CorpusPath(QString()).toStdString();
  QString openPath;
  TableText table;
  for (const KnownValue& known : KnownValues) {
    SCOPED_TRACE(std::string(known.path) + " row " + std::to_string(known.row) + " " + known.field);
    // Reads a table only when the path differs from that of the entry before. Entries of one file
    // should therefore stand together in the list; scattered ones would still pass but read the
    // file again, which costs time with a table of over 43000 rows.
    if (openPath != QLatin1String(known.path)) {
      openPath = QLatin1String(known.path);
      table = ReadTableText(CorpusPath(openPath));
    }
    // The comparison is made on the text form of the cell, so a number is expected as it is
    // written out, such as "-1" for a currency.
    EXPECT_EQ(table.At(known.row, QString::fromUtf8(known.field)).toStdString(), known.expected);
  }
}

TEST(CorpusTest, FieldTypesOfEachFormat) {
  if (!CorpusAvailable())
    GTEST_SKIP() << "the table corpus is not at " << CorpusPath(QString()).toStdString();
  const auto fields =
      db::ReadTableFields(CorpusPath(QStringLiteral("paradox/rparadox/TypSammlung.DB")));
  std::vector<int> codes;
  for (const auto& field : fields)
    codes.push_back(db::ToInt(field.type));
  // A N $ S I # D T @ M L + B Y
  EXPECT_EQ(codes, (std::vector<int>{1, 6, 7, 2, 3, 8, 9, 10, 11, 15, 5, 3, 14, 12}));
  // A string field and a bytes field report their length as size, while a number field reports 0.
  EXPECT_EQ(fields[0].size, 30);
  EXPECT_EQ(fields[13].size, 255);
  EXPECT_EQ(fields[1].size, 0);

  const auto dbf = db::ReadTableFields(CorpusPath(QStringLiteral("dbase/javadbf/numbers2.dbf")));
  // Several native types share a code: B, O, N with decimals and F all come out as 6, the code of
  // a float.
  std::vector<int> dbfCodes;
  for (const auto& field : dbf)
    dbfCodes.push_back(db::ToInt(field.type));
  // B (Visual FoxPro double), O, C, N 10.3, D, T, L, Y, F 10.3, I
  EXPECT_EQ(dbfCodes, (std::vector<int>{6, 6, 1, 6, 9, 11, 5, 7, 6, 3}));
  const auto widths = db::ReadTableFields(CorpusPath(QStringLiteral("dbase/infused/dbase_03.dbf")));
  EXPECT_EQ(widths[10].name, QStringLiteral("Max_PDOP"));
  // The type of an N field follows from its width and decimals. Any decimals make it a float;
  // without them, 10 digits can pass the 32-bit limit of 2147483647 and need a float too, while 6
  // digits fit an integer.
  EXPECT_EQ(widths[10].type, db::TypeCode::Float);    // N 5.1
  EXPECT_EQ(widths[19].type, db::TypeCode::Float);    // N 10
  EXPECT_EQ(widths[22].type, db::TypeCode::Integer);  // N 6
  const auto small = db::ReadTableFields(CorpusPath(QStringLiteral("dbase/infused/cp1251.dbf")));
  // Four digits reach 9999 at most, which fits the 32767 of a 16-bit integer.
  EXPECT_EQ(small[0].type, db::TypeCode::SmallInt);  // N 4
  EXPECT_EQ(small[1].size, 100);
}

// The infused summaries list each table's fields ("Name Type Length Decimal") and record count.
TEST(CorpusTest, FieldsMatchTheSummaries) {
  if (!CorpusAvailable())
    GTEST_SKIP() << "the table corpus is not at " << CorpusPath(QString()).toStdString();
  const QDir dir(CorpusPath(QStringLiteral("dbase/infused")));
  const QStringList summaries = dir.entryList({QStringLiteral("*_summary.txt")}, QDir::Files);
  // An empty or moved folder would leave the loop without work, so a least number of summaries is
  // required.
  ASSERT_GE(summaries.size(), 9);
  int checked = 0;
  for (const QString& summary : summaries) {
    // Swaps the ending to find the table of a summary: "dbase_83_summary.txt" loses its last 12
    // characters and becomes "dbase_83.dbf".
    const QString table =
        summary.left(summary.size() - int(std::strlen("_summary.txt"))) + QStringLiteral(".dbf");
    if (table == QLatin1String("dbase_02.dbf"))
      continue;  // dBase II is refused
    SCOPED_TRACE(table.toStdString());
    QFile file(dir.filePath(summary));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    auto reader = db::OpenTableReader(dir.filePath(table));
    const db::FieldList& fields = reader->Fields();
    // Index of the table field that the next summary line must describe. It goes up only for lines
    // that list a field, so both lists have to be in the same order.
    std::size_t next = 0;
    bool inFields = false;
    for (const QString& line : lines) {
      if (line.startsWith(QLatin1String("Records:"))) {
        // The text after the 8 characters of "Records:" is compared with the reader's own count,
        // without reading any rows.
        EXPECT_EQ(reader->RecordCountHint(), line.mid(8).trimmed().toLongLong());
      }
      // The field list begins below the line of dashes; the headings above it must not be taken
      // for fields.
      if (line.startsWith(QLatin1String("----"))) {
        inFields = true;
        continue;
      }
      const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      // A field line has exactly four parts, so blank lines and notes are passed over. _NullFlags
      // is passed over because the reader does not report it, and counting it would shift all
      // fields after it.
      if (!inFields || parts.size() != 4 || parts[0] == QLatin1String("_NullFlags"))
        continue;
      // Has to come before the access below: a summary with more fields than the table would
      // otherwise index past the end.
      ASSERT_LT(next, fields.size());
      const db::Field& field = fields[next++];
      EXPECT_EQ(field.name, parts[0]);
      EXPECT_EQ(field.native.type, parts[1]);
      EXPECT_EQ(field.native.length, parts[2].toInt()) << parts[0].toStdString();
      EXPECT_EQ(field.native.decimals, parts[3].toInt()) << parts[0].toStdString();
      ++checked;
    }
    // The other direction: a table with fields that the summary does not list fails here.
    EXPECT_EQ(next, fields.size());
  }
  // Counts the fields compared over all summaries, so that a change in their layout cannot quietly
  // reduce the test to a few lines.
  EXPECT_GT(checked, 250);
}

TEST(CorpusTest, MissingMemoFileReadsAsNullWithAWarning) {
  if (!CorpusAvailable())
    GTEST_SKIP() << "the table corpus is not at " << CorpusPath(QString()).toStdString();
  const TableText table =
      ReadTableText(CorpusPath(QStringLiteral("dbase/dbfread/tests/cases/no_memofile.dbf")));
  // Ends the test unless there is exactly one warning, since the next line takes the first.
  ASSERT_EQ(table.warnings.size(), 1);
  EXPECT_TRUE(table.warnings[0].contains(QLatin1String("the memo file is missing")));
  // Qt treats a null QString and an empty one as equal, so this checks that the memo has no text.
  // The table itself still reads.
  EXPECT_EQ(table.At(0, QStringLiteral("MEMO")), QString());
}

}  // namespace
}  // namespace qdl::test
