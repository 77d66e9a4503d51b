// Tests of table dumps as CSV and schemas.
#include "TableTestSupport.h"

#include "database/CsvWriter.h"
#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "database/TableFiles.h"
#include "database/ValueText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

namespace qdl::test {
namespace {

// A dBase III table of raw field texts: each field's bytes as given, blank padded.
QByteArray RawDbase(const std::vector<std::pair<QByteArray, int>>& fields, const char* letters,
                    const std::vector<std::vector<QByteArray>>& rows) {
  // Starts at 1 for the deletion mark in front of every record.
  int recordLength = 1;
  for (const auto& field : fields)
    recordLength += field.second;
  // A fixed part of 32 bytes, 32 for each field and one end byte: six fields give 225.
  const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
  QByteArray file(32, '\0');
  file[0] = 0x03;
  file[1] = 124;
  file[2] = 1;
  file[3] = 1;
  // Writes the low byte first, so 225 becomes E1 00. Values must stay below 65536.
  const auto put16 = [&](int at, int value) {
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>(value >> 8);
  };
  // Only the low byte of the record count is set, which limits a table to 255 rows.
  file[4] = static_cast<char>(rows.size());
  put16(8, headerLength);
  put16(10, recordLength);
  file[29] = 0x03;  // code page 1252
  for (size_t f = 0; f < fields.size(); ++f) {
    QByteArray descriptor(32, '\0');
    // Overwrites as many zero bytes as the name has, so the descriptor stays 32 bytes long. The
    // name must stay short enough to leave a zero before the type letter at 11.
    descriptor.replace(0, fields[f].first.size(), fields[f].first);
    descriptor[11] = letters[f];
    descriptor[16] = static_cast<char>(fields[f].second);
    // Three decimals go to the second field if it is numeric; other fields get 0.
    descriptor[17] = letters[f] == 'N' && f == 1 ? 3 : 0;
    file += descriptor;
  }
  file += '\x0D';
  for (const auto& row : rows) {
    // A blank marks the record as not deleted.
    file += ' ';
    // The last argument also cuts texts that are too long, so every record has exactly the
    // announced length. Padding goes on the right, so a number sits at the left of its field
    // unless its text brings its own blanks.
    for (size_t f = 0; f < fields.size(); ++f)
      file += row[f].leftJustified(fields[f].second, ' ', true);
  }
  file += '\x1A';
  return file;
}

// The dump's shortcut from the record bytes writes what writing each value read would write.
TEST(DumpTest, RecordBytesDumpAsTheirValues) {
  TempDir dir;
  const QString path = dir.File(QStringLiteral("RAW.DBF"));
  // Ordinary texts stand beside ones that cannot simply be copied: negative zero, plus signs,
  // leading zeros, an exponent, stars, a decimal comma, a thirteenth month, a 29 February outside
  // a leap year and blank fields. No result is spelled out, as the test asks only that both ways
  // of writing agree.
  const std::vector<std::vector<QByteArray>> rows = {
      {"   42", "   3.250", "20240229", "T", "plain", "12345678901234567"},
      {"-0", "  -0.000", "00000000", "?", "with, comma", "-0"},
      {"+007", "    .500", "20230229", "f", "\"quoted\"", "+0000000000000012.5"},
      {"-12", " -12.000", "1999123 ", "y",
       "Gr\xF6\xDF"
       "e",
       "123456789.123456"},
      {"1e3", "1234567890.1", "09991231", " ", "  lead", "-000.000100"},
      {"*****", "  12,500", "        ", "N", "tab\there", "1000000000"},
      {"-00000001", "+0.001", "20001301", "n", "", "  "},
      {"7", "1.5", "20240101", "T", "a \"b\", c\"", "5"},
      {"", "", "", "", "", ""},
      {"0", "0", "18991231", "F", "\"", "-1"},
  };
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(RawDbase({{"W", 9}, {"D", 12}, {"DAY", 8}, {"OK", 1}, {"NAME", 14}, {"WIDE", 20}},
                      "NNDLCN", rows));
  // Closed first, so that the buffered bytes are on disk when DumpTable reads the file.
  file.close();

  QBuffer dumped;
  dumped.open(QIODevice::WriteOnly);
  db::DumpTable(DriveMap(), path, dumped, false, nullptr);

  QBuffer expected;
  expected.open(QIODevice::WriteOnly);
  {
    auto reader = db::OpenTableReader(path);
    // The writer lives in its own block and is gone before expected is compared; no Flush is
    // called here.
    db::CsvWriter csv(expected);
    for (const db::Field& field : reader->Fields())
      csv.AddText(field.name);
    csv.EndLine();
    while (reader->Next()) {
      for (int i = 0; i < static_cast<int>(reader->Fields().size()); ++i)
        csv.AddValue(reader->Get(i));
      csv.EndLine();
    }
  }
  EXPECT_EQ(dumped.data().toStdString(), expected.data().toStdString());
  // Two equally empty dumps would pass the comparison above, so the lines are counted as well: ten
  // rows and the header make eleven.
  EXPECT_EQ(dumped.data().count("\r\n"), static_cast<qsizetype>(rows.size() + 1));
}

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
  // The file was created as DUMP.DB, so this also checks that the lookup ignores case where the
  // file system does not.
  db::DumpTable(DriveMap(), dir.File(QStringLiteral("dump.db")), out, false, &warnings);
  // Quotes are doubled inside a quoted field and a line break stays as it is within the quotes.
  // Nulls are empty fields, while false is written out, and raw bytes appear as hex digits. The
  // second row still has seven commas for its eight fields.
  EXPECT_EQ(out.data().toStdString(),
            "Name,Amount,Sold,Day,Clock,Paid,Notes,Raw\r\n"
            "\"Smith, \"\"Jr\"\"\",1234567.25,2024-03-05 "
            "07:08:09,1999-12-31,23:00:00,TRUE,\"two\r\nlines\",0aff\r\n"
            ",-0.5,,,,FALSE,,\r\n");
  EXPECT_TRUE(warnings.isEmpty());

  QBuffer schema;
  schema.open(QIODevice::WriteOnly);
  db::DumpTable(DriveMap(), dir.File(QStringLiteral("DUMP.DB")), schema, true);
  // Each line gives name, type code, size and native type. The size is 0 except for the A and Y
  // fields, though the native type shows a length for every field.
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
  // D: now stands for the temporary directory, where PARTS.DBF has to be found as parts.dbf.
  drives.Set(QLatin1Char('D'), dir.Path());
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  db::DumpTable(drives, QStringLiteral("D:\\PARTS.DBF"), out, false);
  EXPECT_EQ(out.data(), QByteArray("PARTNO\r\n7\r\n"));
  // The error must name both the full DOS path asked for and the part of it that was not found.
  try {
    db::DumpTable(drives, QStringLiteral("D:\\NOPE.DBF"), out, false);
    FAIL() << "dumped";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.Message(),
              QStringLiteral("Path not found: D:\\NOPE.DBF (no NOPE.DBF in D:\\)"));
  }
}

// The dump's fast number and date paths give exactly the general forms of FormatValue.
TEST(DumpTest, FastFormsAgreeWithTheGeneralOnes) {
  // Chosen around the places where the written form changes, such as 1e-7 and 1e21, together with
  // fractions that binary numbers cannot hold exactly, a year before 1 and times with
  // milliseconds.
  std::vector<db::Value> values = {0.1 + 0.2,
                                   1e-7,
                                   123456789012345.6,
                                   1e15,
                                   1e21,
                                   -0.05,
                                   5e-5,
                                   0.5,
                                   -1234.5678,
                                   2.675,
                                   1e300,
                                   -3.0,
                                   999999999.999999999,
                                   0.000001,
                                   QDate(1, 1, 1),
                                   QDate(-44, 3, 15),
                                   QDate(9999, 12, 31),
                                   QTime(0, 0),
                                   QTime(23, 59, 59, 7),
                                   db::Timestamp{QDate(2024, 2, 29), QTime(12, 0, 0, 500)}};
  // A fixed start makes the sequence the same on every run, so a failing index can be reproduced.
  std::uint64_t state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top five bits give a shift of 0 to 31, so small and large magnitudes are about equally
    // frequent.
    const double scale = static_cast<double>(1ULL << (state >> 59));
    // The upper 53 bits divided by 2 to the power of 53 lie in 0 to below 1; shifted by a half and
    // scaled, they give both signs.
    values.push_back((static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5) * scale);
    // 24 bits divided by 100 give amounts with at most two decimals, from 0 to 167772.15.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(state >> 40)) / 100.0);
    // Day numbers from the first day of year 1 to the last of year 9999.
    values.push_back(QDate::fromJulianDay(1721426 + static_cast<std::int64_t>(state % 3652059)));
  }
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  {
    db::CsvWriter csv(out);
    for (const db::Value& value : values) {
      csv.AddValue(value);
      csv.EndLine();
    }
    csv.Flush();
  }
  const QList<QByteArray> lines = out.data().split('\n');
  // The text after the last line feed is an empty piece, hence one more than the values.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(values.size()) + 1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Splitting at the line feed leaves the carriage return, which chopped(1) removes.
    EXPECT_EQ(QString::fromLatin1(lines[static_cast<qsizetype>(i)].chopped(1)),
              db::FormatValue(values[i]))
        << i;
  }
}

}  // namespace
}  // namespace qdl::test
