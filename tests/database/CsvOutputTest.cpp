/*
 * Writes a two-row table into the fixture's directory, runs one SQL query over it into a memory
 * buffer and compares the whole CSV text. The first row fills each field, the second is mostly
 * null, so quoting, value forms and empty fields are covered together. The locale is shared state,
 * so it is set before the query and put to US English at the end.
 */
#include "database/engine/CsvOutput.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

TEST(CsvOutput, WritesTheResultInRfc4180Form) {
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));  // no locale reaches the CSV
  EngineFixture fixture;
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
  // The alias holds a comma so that the header line needs quotes too; ORDER BY N fixes the row
  // order the comparison relies on.
  db::RunQueryToCsv(
      fixture.Access(),
      QStringLiteral(
          "SELECT Name, Born, At, Seen, Paid, Amount, Ratio, N \"N,o\"\nFROM CSV ORDER BY N"),
      QStringLiteral("DEMO"), out);
  // Records end in CR LF, while the break inside a field stays a bare LF within its quotes.
  EXPECT_EQ(QString::fromUtf8(out.data()).toStdString(),
            "Name,Born,At,Seen,Paid,Amount,Ratio,\"N,o\"\r\n"
            "\"Ada, \"\"the\"\" first\",1815-12-10,09:05:07,2024-01-02 "
            "03:04:05,TRUE,1234567.5,0.125,1\r\n"
            "\"line\nbreak\",,,,FALSE,,,2\r\n");
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace qdl::test
