// Tests of a statement's result written as CSV.
#include "database/engine/CsvOutput.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QBuffer>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

// Writes small tables with known values, runs a statement on them through db::RunQueryToCsv into a
// memory buffer, and compares the whole output with literal text. Each test builds its own
// EngineFixture and so its own tables. The alias DEMO reads the table files in the fixture's data
// folder, and SALES reads its SQLite file. Every row query sorts by N, since the comparison
// depends on the row order.
TEST(CsvOutput, WritesTheResultInRfc4180Form) {
  // German writes a decimal comma, so a formatter that asked the locale would turn 1234567.5 into
  // 1234567,5 and break the expected text.
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));  // no locale reaches the CSV
  EngineFixture fixture;
  // The first row has a value of each type, with a comma and quotes in the name; the second has a
  // line break in the name and NULL in most other columns.
  WriteTable(fixture.DataDir() + QStringLiteral("/CSV.DB"),
             {MakeField(QStringLiteral("Name"), TypeCode::String, 30),
              MakeField(QStringLiteral("Born"), TypeCode::Date),
              MakeField(QStringLiteral("At"), TypeCode::Time),
              MakeField(QStringLiteral("Seen"), TypeCode::DateTime),
              MakeField(QStringLiteral("Paid"), TypeCode::Boolean),
              MakeField(QStringLiteral("Amount"), TypeCode::Currency),
              MakeField(QStringLiteral("Ratio"), TypeCode::Float),
              MakeField(QStringLiteral("N"), TypeCode::Integer)},
             {{Value(QStringLiteral("Ada, \"the\" first")), Value(QDate(1815, 12, 10)),
               Value(QTime(9, 5, 7)), Value(db::Timestamp{QDate(2024, 1, 2), QTime(3, 4, 5)}),
               Value(true), Value(1234567.5), Value(0.125), Value(std::int64_t{1})},
              {Value(QStringLiteral("line\nbreak")), Value(), Value(), Value(), Value(false),
               Value(), Value(), Value(std::int64_t{2})}});
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  // The last heading holds a comma itself, which shows that the header line is quoted by the same
  // rules as the data.
  db::RunQueryToCsv(
      fixture.Access(),
      QStringLiteral(
          "SELECT Name, Born, At, Seen, Paid, Amount, Ratio, N \"N,o\"\nFROM CSV ORDER BY N"),
      QStringLiteral("DEMO"), out);
  // Records end in CR LF, while the break inside the quoted name stays a single LF. Quotes inside
  // a field are doubled, and a NULL is an empty field without quotes.
  EXPECT_EQ(QString::fromUtf8(out.data()).toStdString(),
            "Name,Born,At,Seen,Paid,Amount,Ratio,\"N,o\"\r\n"
            "\"Ada, \"\"the\"\" first\",1815-12-10,09:05:07,2024-01-02 "
            "03:04:05,TRUE,1234567.5,0.125,1\r\n"
            "\"line\nbreak\",,,,FALSE,,,2\r\n");
  // Puts the US locale back for later tests. The check above is an EXPECT, so this line is reached
  // even when the texts differ.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A time or timestamp with a fraction of a second keeps its milliseconds; one without has none.
TEST(CsvOutput, TimesKeepTheirMilliseconds) {
  EngineFixture fixture;
  // The milliseconds 250 and 7 must come out as .250 and .007, filled up to three digits. The
  // second row has whole seconds and a midnight, which still prints its full 00:00:00.
  WriteTable(fixture.DataDir() + QStringLiteral("/TIMES.DB"),
             {MakeField(QStringLiteral("N"), TypeCode::Integer),
              MakeField(QStringLiteral("At"), TypeCode::Time),
              MakeField(QStringLiteral("Seen"), TypeCode::DateTime)},
             {{Value(std::int64_t{1}), Value(QTime(9, 5, 7, 250)),
               Value(db::Timestamp{QDate(2024, 1, 2), QTime(3, 4, 5, 7)})},
              {Value(std::int64_t{2}), Value(QTime(23, 59, 59)),
               Value(db::Timestamp{QDate(1999, 12, 31), QTime(0, 0)})}});
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  db::RunQueryToCsv(fixture.Access(), QStringLiteral("SELECT N, At, Seen FROM TIMES ORDER BY N"),
                    QStringLiteral("DEMO"), out);
  EXPECT_EQ(QString::fromUtf8(out.data()),
            QStringLiteral("N,At,Seen\r\n1,09:05:07.250,2024-01-02 03:04:05.007\r\n"
                           "2,23:59:59,1999-12-31 00:00:00\r\n"));
}

// A column of a fixed number of decimals keeps them, as psql prints a numeric(10,2); a sum has
// no fixed scale and keeps the shortest form.
TEST(CsvOutput, FixedDecimalColumnsKeepTheirScale) {
  EngineFixture fixture;
  db::Field amount = MakeField(QStringLiteral("AMOUNT"), TypeCode::Float);
  // MakeField gives only the general type; the scale comes from this native type, whose last
  // number is the count of decimals, 2 here and 4 for RATIO.
  amount.native = db::NativeType{db::TableKind::DBase, QStringLiteral("N"), 10, 2};
  db::Field ratio = MakeField(QStringLiteral("RATIO"), TypeCode::Float);
  ratio.native = db::NativeType{db::TableKind::DBase, QStringLiteral("N"), 10, 4};
  // The amounts cover a value with one decimal to fill up, a negative whole number and zero; RATIO
  // also has a NULL, which must stay empty and not become 0.0000.
  WriteTable(fixture.DataDir() + QStringLiteral("/PRICES.DBF"),
             {MakeField(QStringLiteral("N"), TypeCode::Integer), amount, ratio},
             {{Value(std::int64_t{1}), Value(2328.6), Value(0.5)},
              {Value(std::int64_t{2}), Value(-7.0), Value()},
              {Value(std::int64_t{3}), Value(0.0), Value(12.25)}});
  // Stores the same rows in the SQLite file, so that one set of statements can check both kinds of
  // table. Here the two decimals can come only from the declared NUMERIC(10, 2), as SQLite does
  // not keep a scale with the values.
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(fixture.SqliteFile().toUtf8().constData(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "CREATE TABLE PRICES (N INTEGER, AMOUNT NUMERIC(10, 2), RATIO REAL);"
                         "INSERT INTO PRICES VALUES (1, 2328.6, 0.5), (2, -7, NULL),"
                         " (3, 0, 12.25)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Closed before the engine opens the same file for the queries below.
  sqlite3_close(handle);
  const struct {
    const char* database;
    const char* ratios;  // the REAL of the SQLite table has no scale
  } cases[] = {{"DEMO", "0.5000,,12.2500"}, {"SALES", "0.5,,12.25"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.database);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    db::RunQueryToCsv(fixture.Access(),
                      QStringLiteral("SELECT N, AMOUNT, RATIO FROM PRICES ORDER BY N"),
                      QString::fromLatin1(c.database), out);
    // Splitting keeps empty parts, so "0.5,,12.25" gives three entries and the middle one stands
    // for the NULL in the second row.
    const QStringList ratios = QString::fromLatin1(c.ratios).split(QLatin1Char(','));
    EXPECT_EQ(QString::fromUtf8(out.data()),
              QStringLiteral("N,AMOUNT,RATIO\r\n1,2328.60,%1\r\n2,-7.00,%2\r\n3,0.00,%3\r\n")
                  .arg(ratios[0], ratios[1], ratios[2]));
    QBuffer sum;
    sum.open(QIODevice::WriteOnly);
    // 2328.6 - 7 + 0 is 2321.6. With the scale of AMOUNT carried over it would read 2321.60.
    db::RunQueryToCsv(fixture.Access(), QStringLiteral("SELECT SUM(AMOUNT) S FROM PRICES"),
                      QString::fromLatin1(c.database), sum);
    EXPECT_EQ(QString::fromUtf8(sum.data()), QStringLiteral("S\r\n2321.6\r\n"));
  }
}

}  // namespace
}  // namespace qdl::test
