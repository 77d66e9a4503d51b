// Tests of choosing the fields of a copy from what it has seen.
#include "database/CopyFields.h"
#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "database/ValueText.h"
#include "support/TempDir.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace qdl::db {
namespace {

// Checks how ColumnProfile measures the values of a column and how ChooseCopyFields turns such
// profiles into fields for Paradox, dBase and text tables. Profile feeds sample values through
// Observe, which has to happen before the choice because the widths come from what was seen.
// Describe then flattens each chosen field to one line, so that whole lists compare at once. The
// last test closes the circle by writing the observed values into a table with the chosen fields
// and reading them back.
ColumnProfile Profile(const QString& name, TypeCode type, std::initializer_list<Value> values) {
  ColumnProfile profile;
  profile.name = name;
  profile.type = type;
  for (const Value& value : values)
    profile.Observe(value);
  return profile;
}

QStringList Describe(const FieldList& fields) {
  QStringList out;
  for (const Field& field : fields) {
    // A line holds name, type code, size and native type, as in "CUSTOMER_N 1 17 C(17)".
    out.append(QStringLiteral("%1 %2 %3 %4")
                   .arg(field.name)
                   .arg(ToInt(field.type))
                   .arg(field.size)
                   .arg(NativeTypeText(field.native)));
  }
  return out;
}

TEST(CopyFieldsTest, ChoosesWidthsSoNothingIsCut) {
  const std::vector<ColumnProfile> columns = {
      Profile(QStringLiteral("Customer Name"), TypeCode::String,
              {QStringLiteral("Kauai Dive Shoppe"), Value{}}),
      Profile(QStringLiteral("Notes"), TypeCode::String, {QString(300, QLatin1Char('x'))}),
      Profile(QStringLiteral("Amount"), TypeCode::Float, {1234.5, -0.125}),
      Profile(QStringLiteral("CustNo"), TypeCode::Integer, {std::int64_t{1221}}),
      Profile(QStringLiteral("Total"), TypeCode::Currency, {19.99}),
      Profile(QStringLiteral("Sale Date"), TypeCode::Date, {QDate(2024, 1, 1)}),
      Profile(QStringLiteral("Clock"), TypeCode::Time, {QTime(1, 2, 3, 4)}),
      Profile(QStringLiteral("Sum"), TypeCode::Expression, {std::int64_t{5}, 2.5}),
  };
  // A dBase number field is as wide as its widest parts together: for Amount, 1234.5 gives four
  // integer digits and -0.125 gives three decimals and the sign, so 4 + 3 + 1 and the point make
  // N(9,3). The 300 characters of Notes are too long for a character field and become a memo.
  // Clock becomes text, since 01:02:03.004 takes 12 characters.
  EXPECT_EQ(Describe(ChooseCopyFields(TableKind::DBase, columns)),
            (QStringList{"CUSTOMER_N 1 17 C(17)", "NOTES 15 0 M(10)", "AMOUNT 6 0 N(9,3)",
                         "CUSTNO 3 0 N(9)", "TOTAL 7 0 N(5,2)", "SALE_DATE 9 0 D(8)",
                         "CLOCK 10 0 C(12)", "SUM 6 0 N(3,1)"}));
  // The Paradox number, money, date and time types have a fixed size, so the digits seen make no
  // difference here. Only the text column takes its width from the values: 17 for the longer name,
  // with the null adding nothing.
  EXPECT_EQ(Describe(ChooseCopyFields(TableKind::Paradox, columns)),
            (QStringList{"Customer Name 1 17 A(17)", "Notes 15 0 M(20)", "Amount 6 0 N(8)",
                         "CustNo 3 0 I(4)", "Total 7 0 $(8)", "Sale Date 9 0 D(4)",
                         "Clock 10 0 T(4)", "Sum 6 0 N(8)"}));
  // The text format keeps the 300 characters as an ordinary string. Numbers get a set width, but
  // their decimals still follow the values: three for Amount because of -0.125, one for Sum
  // because of 2.5.
  EXPECT_EQ(
      Describe(ChooseCopyFields(TableKind::Text, columns)),
      (QStringList{"Customer Name 1 17 CHAR(17)", "Notes 1 300 CHAR(300)", "Amount 6 0 FLOAT(12,3)",
                   "CustNo 3 0 LONGINT(11)", "Total 7 0 MONEY(12,2)", "Sale Date 9 0 DATE(10)",
                   "Clock 10 0 TIME(12)", "Sum 6 0 FLOAT(12,1)"}));
}

// The digits before and after the point a number needs, in its shortest exact form: fixed from
// 1e-6 up to 1e21, outside that range with an exponent.
TEST(CopyFieldsTest, ProfilesMeasureTheDigitsOfEachNumber) {
  // The sign is kept apart from the digits, so the smallest 64-bit integer counts 19 digits
  // although its magnitude does not fit the type. 0.1 + 0.2 is 0.30000000000000004 in its shortest
  // exact form and needs 17 decimals. The zero before the point counts as a digit for -0.5 and
  // 1e-6, but 1e-7 is past the fixed range and counts none.
  const struct {
    Value value;
    int integerDigits;
    int decimals;
    bool negative;
  } cases[] = {
      {std::int64_t{0}, 1, 0, false},
      {std::int64_t{9}, 1, 0, false},
      {std::int64_t{10}, 2, 0, false},
      {std::int64_t{-4200}, 4, 0, true},
      {std::numeric_limits<std::int64_t>::min(), 19, 0, true},
      {std::numeric_limits<std::int64_t>::max(), 19, 0, false},
      {0.0, 1, 0, false},
      {-0.5, 1, 1, true},
      {123.456, 3, 3, false},
      {0.1 + 0.2, 1, 17, false},
      {1e-6, 1, 6, false},
      {1e-7, 0, 7, false},
      {1e20, 21, 0, false},
      {1e21, 22, 0, false},
      {-2.5e22, 23, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatValue(c.value).toStdString());
    // A new profile for each case, because the maxima only grow: the 19 digits of an earlier case
    // would hide a wrong count in a later one.
    ColumnProfile profile;
    profile.Observe(c.value);
    EXPECT_EQ(profile.maxIntegerDigits, c.integerDigits);
    EXPECT_EQ(profile.maxDecimals, c.decimals);
    EXPECT_EQ(profile.negative, c.negative);
  }
}

TEST(CopyFieldsTest, NamesAreMadeUniqueForTheFormat) {
  // No values are observed, as the names depend only on the titles and their positions.
  const std::vector<ColumnProfile> columns = {
      Profile(QStringLiteral("Order Number"), TypeCode::Integer, {}),
      Profile(QStringLiteral("order_numbers"), TypeCode::Integer, {}),
      Profile(QStringLiteral("1st"), TypeCode::Integer, {}),
      Profile(QString(), TypeCode::Integer, {}),
  };
  const FieldList fields = ChooseCopyFields(TableKind::DBase, columns);
  // dBase names are upper case and at most ten characters, so the twelve of "Order Number" are cut
  // to ORDER_NUMB.
  EXPECT_EQ(fields[0].name, QStringLiteral("ORDER_NUMB"));
  // This title is cut to the same ten characters as the first. The suffix _2 has to fit within the
  // limit, so the stem shrinks to eight.
  EXPECT_EQ(fields[1].name, QStringLiteral("ORDER_NU_2"));
  // A leading digit gets an F in front, and the empty title below is named after its position, the
  // fourth.
  EXPECT_EQ(fields[2].name, QStringLiteral("F1ST"));
  EXPECT_EQ(fields[3].name, QStringLiteral("FIELD4"));
}

TEST(CopyFieldsTest, WhatAFormatCannotHoldIsAnErrorNamingTheColumn) {
  const auto refused = [](TableKind kind, const ColumnProfile& column, const char* message) {
    try {
      ChooseCopyFields(kind, {column});
      // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << message;
    } catch (const TableError& error) {
      EXPECT_EQ(error.Message().toStdString(), message);
    }
  };
  refused(TableKind::Text, Profile(QStringLiteral("Photo"), TypeCode::Graphic, {QByteArray("x")}),
          "Column Photo: a text table cannot hold binary data");
  refused(TableKind::Text,
          Profile(QStringLiteral("Notes"), TypeCode::Memo, {QStringLiteral("a\r\nb")}),
          "Column Notes: a text table cannot hold texts with line breaks");
  // 1e25 has 26 digits before the point, more than the 20 characters even without decimals.
  refused(TableKind::DBase, Profile(QStringLiteral("Big"), TypeCode::Float, {1e25}),
          "Column Big: numbers with 26 digits and 1 decimals do not fit a dBase numeric field (20 "
          "characters)");
}

// The promise of the chosen fields: every value seen fits, and reads back the same.
TEST(CopyFieldsTest, ChosenFieldsHoldEveryValueSeen) {
  struct Column {
    const char* name;
    TypeCode type;
    std::vector<Value> values;
    bool text;  // a text table can hold it
  };
  // The values press on the limits of the formats: 2147483647 has ten digits, one more than the
  // N(9) expected above for a small integer, and Total needs seven integer digits from one value
  // and two decimals from the other. The length given for Photo makes all six bytes count, line
  // break included.
  const std::vector<Column> columns = {
      {"Name",
       TypeCode::String,
       {QStringLiteral("Kauai Dive Shoppe"), QStringLiteral("x"), Value{}},
       true},
      {"Story", TypeCode::String, {QString(300, QLatin1Char('s')), QStringLiteral("short")}, true},
      {"Amount", TypeCode::Float, {1234.5678, -0.001, 0.0}, true},
      {"Count", TypeCode::Integer, {std::int64_t{2147483647}, std::int64_t{-5}}, true},
      {"Total", TypeCode::Currency, {19.99, -1000000.5}, true},
      {"Day", TypeCode::Date, {QDate(2024, 2, 29), QDate(1900, 1, 1)}, true},
      {"Clock", TypeCode::Time, {QTime(23, 59, 59, 999), QTime(0, 0)}, true},
      {"Stamp",
       TypeCode::DateTime,
       {Timestamp{QDate(2001, 2, 3), QTime(4, 5, 6, 700)}, Value{}},
       true},
      {"Paid", TypeCode::Boolean, {true, false}, true},
      {"Notes", TypeCode::Memo, {QStringLiteral("line 1\r\nline 2"), Value{}}, false},
      {"Photo", TypeCode::Graphic, {QByteArray("\x89PNG\r\n", 6), Value{}}, false},
      {"Mixed", TypeCode::Expression, {std::int64_t{7}, 2.25}, true},
  };
  for (TableKind kind : {TableKind::Paradox, TableKind::DBase, TableKind::Text}) {
    SCOPED_TRACE(static_cast<int>(kind));
    std::vector<ColumnProfile> profiles;
    std::vector<std::size_t> used;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // Skipped columns shift the later ones, so used maps a field back to its column: in a text
      // table field 9 is Mixed, column 11.
      if (kind == TableKind::Text && !columns[c].text)
        continue;
      ColumnProfile profile;
      profile.name = QLatin1String(columns[c].name);
      profile.type = columns[c].type;
      for (const Value& value : columns[c].values)
        profile.Observe(value);
      profiles.push_back(profile);
      used.push_back(c);
    }
    const FieldList fields = ChooseCopyFields(kind, profiles);
    // Three rows suffice because the longest value list has three entries; a longer list would
    // write past the end. Shorter lists leave their last cells as default values, which have to
    // survive the copy too.
    std::vector<std::vector<Value>> rows(3, std::vector<Value>(used.size()));
    for (std::size_t f = 0; f < used.size(); ++f) {
      const auto& values = columns[used[f]].values;
      for (std::size_t r = 0; r < values.size(); ++r)
        rows[r][f] = values[r];
    }
    qdl::test::TempDir dir;
    const QString path = dir.File(kind == TableKind::Paradox ? QStringLiteral("COPY.DB")
                                  : kind == TableKind::DBase ? QStringLiteral("COPY.DBF")
                                                             : QStringLiteral("COPY.TXT"));
    qdl::test::WriteTable(kind, path, fields, rows);
    const qdl::test::TableText table = qdl::test::ReadTableText(path);
    // Must stop the test on a mismatch, since the loops below index the rows read by the rows
    // written.
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t f = 0; f < used.size(); ++f) {
        // Compared as text because a field may come back as another type: Clock is a character
        // field in dBase.
        EXPECT_EQ(table.rows[r].at(static_cast<int>(f)), FormatValue(rows[r][f]))
            << columns[used[f]].name;
      }
    }
  }
}

}  // namespace
}  // namespace qdl::db
