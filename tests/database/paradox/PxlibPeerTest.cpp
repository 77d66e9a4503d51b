// pxlib as a peer: tables it writes read back exactly here, and tables written here read back
// exactly through it. Its quirks: blank N, $ and @ read as 0 there, blank I, D and T as -2^31, and
// Debian's pxlib 0.6.8 aborts (stack smashing) in PX_open_blob_file for every .MB file, the
// corpus's included, so memos and blobs are checked against the corpus and by round trips instead.
#include "TableTestSupport.h"

#include "database/TableFiles.h"
#include "database/WriterOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// The header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace qdl::test {
namespace {

using db::TableKind;
using db::Value;

// Exchanges Paradox tables with pxlib in both directions and compares the values field by field.
// Each document comes from NewDoc, which empties the shared error text; CollectError then adds
// pxlib's messages to it, and the assertions print it when they fail. Because the text is shared,
// it speaks for the document made last. Records pass through pxlib as raw buffers, so the tests
// work out field offsets by adding up the field lengths in the order of the layout.
std::string& PxlibErrors() {
  static std::string errors;
  return errors;
}

// Messages are appended rather than replaced, so a failed assertion shows everything pxlib said
// since the last NewDoc.
void CollectError(pxdoc_t*, int, const char* message, void*) {
  PxlibErrors() += message, PxlibErrors() += '\n';
}

// PX_close has to come first, because PX_delete frees the document that PX_close works on.
struct DocDeleter {
  void operator()(pxdoc_t* doc) const {
    PX_close(doc);
    PX_delete(doc);
  }
};
using Doc = std::unique_ptr<pxdoc_t, DocDeleter>;

// Clears the text before PX_new2, so messages from an earlier document can't be blamed on this
// one. The null arguments leave pxlib with its default memory functions.
Doc NewDoc() {
  PxlibErrors().clear();
  return Doc(PX_new2(CollectError, nullptr, nullptr, nullptr));
}

// One column of a table that pxlib creates. The length is the number of bytes the field takes in
// the record, so the lengths before a field add up to its offset.
struct PxField {
  const char* name;
  char type;
  int length;
};

TEST(PxlibPeerTest, TablesPxlibWritesReadBack) {
  TempDir dir;
  const QString path = dir.File(QStringLiteral("PXLIB.DB"));
  const PxField layout[] = {
      {"Name", pxfAlpha, 20}, {"Qty", pxfShort, 2},      {"Id", pxfLong, 4},
      {"Rate", pxfNumber, 8}, {"Price", pxfCurrency, 8}, {"Day", pxfDate, 4},
      {"Ok", pxfLogical, 1},  {"Clock", pxfTime, 4},     {"Stamp", pxfTimestamp, 8}};
  const int count = static_cast<int>(std::size(layout));
  {
    // The document lives in this inner block so that it is closed, and the table complete on disk,
    // before ReadTableText opens the file.
    Doc doc = NewDoc();
    // pxlib takes the field array and frees it with its own allocator, which is malloc.
    auto* fields = static_cast<pxfield_t*>(std::calloc(count, sizeof(pxfield_t)));
    for (int i = 0; i < count; ++i) {
      // The names need strdup because pxlib frees them along with the array; a string literal here
      // would be passed to free.
      fields[i].px_fname = strdup(layout[i].name);
      fields[i].px_ftype = layout[i].type;
      fields[i].px_flen = layout[i].length;
    }
    ASSERT_EQ(PX_create_file(doc.get(), fields, count, path.toLocal8Bit().constData(),
                             pxfFileTypNonIndexDB),
              0)
        << PxlibErrors();
    // The rows hold edge values: a Latin-1 ë as the single byte EB, the largest 16-bit integer,
    // negative numbers, and midnight as 0 ms, which must not read back as blank. 3723000 ms is
    // 3600 + 120 + 3 seconds, or 01:02:03.
    const struct {
      const char* name;
      int qty;
      int id;
      double rate;
      double price;
      int year, month, day;
      bool ok;
      int ms;
    } rows[] = {{"Zo\xEB", -5, 1221, 3.25, 19.99, 2001, 2, 3, true, 3723000},
                {"Bob", 32767, -7, -0.125, -1.5, 1899, 12, 31, false, 0}};
    for (const auto& row : rows) {
      // The nine fields take 20+2+4+8+8+4+1+4+8 = 59 bytes, so 80 is room enough. Each offset
      // below is the sum of the lengths before it and must change with the layout.
      std::string record(80, '\0');
      char* p = record.data();
      PX_put_data_alpha(doc.get(), p, 20, const_cast<char*>(row.name));
      PX_put_data_short(doc.get(), p + 20, 2, static_cast<short>(row.qty));
      PX_put_data_long(doc.get(), p + 22, 4, row.id);
      PX_put_data_double(doc.get(), p + 26, 8, row.rate);
      PX_put_data_double(doc.get(), p + 34, 8, row.price);
      // Turns a Julian day into Paradox's count, in which 0001-01-01 is day 1. 2001-02-03 gives
      // 730519.
      const long days = QDate(row.year, row.month, row.day).toJulianDay() - 1721425;
      PX_put_data_long(doc.get(), p + 42, 4, static_cast<int>(days));
      PX_put_data_byte(doc.get(), p + 46, 1, row.ok ? 1 : 0);
      PX_put_data_long(doc.get(), p + 47, 4, row.ms);
      // A timestamp is the day number in milliseconds plus the time of day. The first row gives
      // 730519 * 86400000 + 3723000 = 63116845323000, well under 2^53, so the double holds it
      // exactly.
      PX_put_data_double(doc.get(), p + 51, 8, static_cast<double>(days) * 86400000.0 + row.ms);
      ASSERT_GE(PX_put_record(doc.get(), p), 0) << PxlibErrors();
    }
  }
  const TableText table = ReadTableText(path);
  // The two rows are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (QStringList{"Zoë", "-5", "1221", "3.25", "19.99", "2001-02-03", "TRUE",
                                        "01:02:03", "2001-02-03 01:02:03"}));
  EXPECT_EQ(table.rows[1], (QStringList{"Bob", "32767", "-7", "-0.125", "-1.5", "1899-12-31",
                                        "FALSE", "00:00:00", "1899-12-31 00:00:00"}));
}

TEST(PxlibPeerTest, PxlibReadsOurTables) {
  TempDir dir;
  const QString path = dir.File(QStringLiteral("OURS.DB"));
  const TableKind k = TableKind::Paradox;
  // The lengths put the fields at 0, 20, 22, 26, 34, 38, 39, 43, 51 and 59, the offsets used when
  // the records are read below. Reordering a field here means changing them there.
  const db::FieldList fields = {NativeField(k, "Name", "A", 20), NativeField(k, "Qty", "S", 2),
                                NativeField(k, "Id", "I", 4),    NativeField(k, "Rate", "N", 8),
                                NativeField(k, "Day", "D", 4),   NativeField(k, "Ok", "L", 1),
                                NativeField(k, "Clock", "T", 4), NativeField(k, "Price", "$", 8),
                                NativeField(k, "Stamp", "@", 8), NativeField(k, "Raw", "Y", 3)};
  std::vector<std::vector<Value>> rows;
  for (int i = 0; i < 300; ++i) {  // several blocks
    // Each value follows from i, so a record read from the wrong place shows up. The eighths and
    // quarters are exact in binary, which allows comparing with EXPECT_EQ, and the raw bytes run
    // from 1 to 200, so a filled row never has zero bytes there.
    rows.push_back({QStringLiteral("Zoë %1").arg(i), std::int64_t{i - 150}, std::int64_t{i * 1000},
                    i / 8.0, QDate(2000, 1, 1).addDays(i), i % 2 == 0, QTime(0, 0).addSecs(i * 7),
                    -i * 1.25,
                    db::Timestamp{QDate(1990, 5, 6).addDays(-i), QTime(1, 2, 3).addMSecs(i)},
                    QByteArray(3, static_cast<char>(i % 200 + 1))});
  }
  // The last row, index 300, holds an empty value for each field, to show how pxlib sees our
  // blanks.
  rows.push_back(std::vector<Value>(fields.size()));
  WriteTable(k, path, fields, rows);

  Doc doc = NewDoc();
  ASSERT_EQ(PX_open_file(doc.get(), path.toLocal8Bit().constData()), 0) << PxlibErrors();
  ASSERT_EQ(PX_get_num_records(doc.get()), static_cast<int>(rows.size()));
  ASSERT_EQ(PX_get_num_fields(doc.get()), static_cast<int>(fields.size()));
  EXPECT_TRUE(PxlibErrors().empty()) << PxlibErrors();
  // The buffer takes its size from the header of the opened table, so this has to follow
  // PX_open_file.
  std::string record(doc->px_head->px_recordsize, '\0');
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(PX_get_record(doc.get(), i, record.data()), nullptr) << PxlibErrors();
    char* p = record.data();
    const bool blank = i == 300;
    // The getters for text, short, logical and bytes return 1 for a value and 0 for a blank, and
    // are checked against this.
    const int present = blank ? 0 : 1;
    char* text = nullptr;
    ASSERT_EQ(PX_get_data_alpha(doc.get(), p, 20, &text), present);
    if (!blank) {
      // The text comes back in the table's own single-byte characters, so the expected string is
      // converted to Latin-1 and not to UTF-8, where ë would take two bytes.
      EXPECT_EQ(std::string(text), QStringLiteral("Zoë %1").arg(i).toLatin1().toStdString());
      // pxlib allocated the text, so it goes back through the document's own free function.
      doc->free(doc.get(), text);
    }
    short qty = 0;
    EXPECT_EQ(PX_get_data_short(doc.get(), p + 20, 2, &qty), present);
    long id = 0;
    // The results of the long and double getters are not compared with present; for the blank row
    // the value they leave is checked instead.
    PX_get_data_long(doc.get(), p + 22, 4, &id);
    double rate = 0;
    PX_get_data_double(doc.get(), p + 26, 8, &rate);
    long day = 0;
    PX_get_data_long(doc.get(), p + 34, 4, &day);
    char ok = 0;
    EXPECT_EQ(PX_get_data_byte(doc.get(), p + 38, 1, &ok), present);
    long clock = 0;
    PX_get_data_long(doc.get(), p + 39, 4, &clock);
    double price = 0;
    PX_get_data_double(doc.get(), p + 43, 8, &price);
    double stamp = 0;
    PX_get_data_double(doc.get(), p + 51, 8, &stamp);
    char* raw = nullptr;
    EXPECT_EQ(PX_get_data_bytes(doc.get(), p + 59, 3, &raw), present);
    if (blank) {
      // pxlib reads blank numbers as 0 and blank long integers, dates and times as the lowest
      // value, whose all-zero bytes are the blank.
      EXPECT_EQ(rate, 0.0);
      EXPECT_EQ(price, 0.0);
      // Written as a subtraction because 2147483648 does not fit a 32-bit long, so its negation
      // could not be relied on as a literal of that type.
      EXPECT_EQ(id, -2147483647L - 1);
      EXPECT_EQ(day, -2147483647L - 1);
      EXPECT_EQ(clock, -2147483647L - 1);
      continue;
    }
    EXPECT_EQ(qty, i - 150);
    EXPECT_EQ(id, i * 1000);
    EXPECT_EQ(rate, i / 8.0);
    EXPECT_EQ(day, QDate(2000, 1, 1).addDays(i).toJulianDay() - 1721425);
    EXPECT_EQ(ok != 0, i % 2 == 0);
    // The row's time is i * 7 seconds after midnight, and Paradox counts milliseconds.
    EXPECT_EQ(clock, i * 7000);
    EXPECT_EQ(price, -i * 1.25);
    const db::Timestamp expected{QDate(1990, 5, 6).addDays(-i), QTime(1, 2, 3).addMSecs(i)};
    EXPECT_EQ(stamp, static_cast<double>(expected.date.toJulianDay() - 1721425) * 86400000.0 +
                         expected.time.msecsSinceStartOfDay());
    ASSERT_NE(raw, nullptr);
    // The bytes have no terminator to rely on, so the length is given explicitly.
    EXPECT_EQ(QByteArray(raw, 3), QByteArray(3, static_cast<char>(i % 200 + 1)));
    doc->free(doc.get(), raw);
  }
}

// A large export takes larger blocks than Paradox's usual 2 KB; pxlib reads each size. The
// writer is told of more records to come than it gets, which chooses the size without writing
// a table of millions of records.
TEST(PxlibPeerTest, PxlibReadsTablesOfEveryBlockSize) {
  // The block count that the cases multiply: one record more than this many blocks can hold calls
  // for the next larger block size.
  constexpr std::int64_t blocks = 65535;
  const TableKind k = TableKind::Paradox;
  const db::FieldList fields = {NativeField(k, "Id", "I", 4), NativeField(k, "Name", "A", 33)};
  struct Case {
    std::optional<std::int64_t> toCome;
    int blockKb;
  };
  // A record takes 4 + 33 = 37 bytes. 55 of them fit in 2 KB (2035 bytes) while 56 would need
  // 2072, so 65535 * 55 + 1 records overflow 2 KB blocks and call for 4 KB. The factors 110, 221
  // and 442 follow in the same way for 4, 8 and 16 KB. A changed field length makes them all
  // wrong.
  const Case cases[] = {{std::nullopt, 2},
                        {blocks * 55 + 1, 4},
                        {blocks * 110 + 1, 8},
                        {blocks * 221 + 1, 16},
                        {blocks * 442 + 1, 32}};
  // Even at 32 KB, where a block holds 885 records, these fill four blocks, so pxlib has to step
  // from block to block in each case.
  constexpr int rows = 3000;  // blocks of each size
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockKb);
    TempDir dir;
    const QString path = dir.File(QStringLiteral("BLOCKS.DB"));
    db::WriterOptions options;
    options.records = c.toCome;
    const auto writer = db::CreateTableWriter(k, path, fields, options);
    for (int i = 0; i < rows; ++i)
      writer->Append({std::int64_t{i * 3}, QStringLiteral("row %1").arg(i)});
    // The table has to be committed before pxlib opens it, as the writer itself lives on to the
    // end of the loop body.
    writer->Commit();

    Doc doc = NewDoc();
    ASSERT_EQ(PX_open_file(doc.get(), path.toLocal8Bit().constData()), 0) << PxlibErrors();
    // The header gives the block size in kilobytes, which proves that the case reached the size it
    // was meant to.
    EXPECT_EQ(doc->px_head->px_maxtablesize, c.blockKb);
    ASSERT_EQ(PX_get_num_records(doc.get()), rows);
    std::string record(doc->px_head->px_recordsize, '\0');
    for (int i = 0; i < rows; ++i) {
      ASSERT_NE(PX_get_record(doc.get(), i, record.data()), nullptr) << i << PxlibErrors();
      long id = 0;
      PX_get_data_long(doc.get(), record.data(), 4, &id);
      char* text = nullptr;
      ASSERT_EQ(PX_get_data_alpha(doc.get(), record.data() + 4, 33, &text), 1) << i;
      EXPECT_EQ(id, i * 3);
      EXPECT_EQ(std::string(text), "row " + std::to_string(i));
      doc->free(doc.get(), text);
    }
    EXPECT_TRUE(PxlibErrors().empty()) << PxlibErrors();
  }
}

}  // namespace
}  // namespace qdl::test
