// Joins through the link field of a loaded table give the rows the field's values call for,
// whatever it holds: distinct whole numbers (then it becomes the table's rowid), blanks, repeats,
// the largest and negative numbers.
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

constexpr std::int64_t largest = 2147483647;  // of a Paradox long integer

Value Whole(std::optional<std::int64_t> value) {
  return value ? Value(*value) : Value();
}

bool SameNumber(double real, std::int64_t whole) {
  return std::floor(real) == real && real >= -9.2e18 && real <= 9.2e18 &&
         static_cast<std::int64_t>(real) == whole;
}

struct LinkCase {
  const char* name;
  std::vector<std::optional<std::int64_t>> keys;  // the loaded table's link field, in file order
};

class LinkField : public ::testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  EngineFixture fixture_;
};

// The rows of the big table (read in place): Id, K (whole) and F (real) to join on.
struct BigRow {
  std::int64_t id;
  std::optional<std::int64_t> k;
  std::optional<double> f;
};
const std::vector<BigRow>& BigRows() {
  static const std::vector<BigRow> rows = [] {
    std::vector<BigRow> made = {{1, 1, 1.0},
                                {2, 2, 2.5},
                                {3, 3, 3.0},
                                {4, 3, std::nullopt},
                                {5, std::nullopt, 4.0},
                                // 4 is the rowid SQLite would give a blank key of a 3-row table.
                                {6, 4, 4.0},
                                {7, -5, -5.0},
                                {8, largest, largest - 0.5},
                                {9, largest - 1, largest - 1.0}};
    // Filler that joins nothing, so that this is the biggest file and is the one read in place.
    for (std::int64_t id = 10; id < 400; ++id)
      made.push_back({id, 100000 + id, std::nullopt});
    return made;
  }();
  return rows;
}

TEST_P(LinkField, JoinsMatchExactlyTheEqualValues) {
  const LinkCase& test = GetParam();
  const QString dir = fixture_.DataDir();
  std::vector<Row> small;
  for (size_t i = 0; i < test.keys.size(); ++i)
    small.push_back({Whole(test.keys[i]), Value(QStringLiteral("n%1").arg(i))});
  WriteTable(dir + QStringLiteral("/SMALL.DB"),
             {MakeField(QStringLiteral("K"), TypeCode::Integer),
              MakeField(QStringLiteral("Name"), TypeCode::String, 10)},
             small);
  std::vector<Row> big;
  for (const BigRow& row : BigRows()) {
    big.push_back({Value(row.id), Whole(row.k), row.f ? Value(*row.f) : Value(),
                   row.k ? Value(QString::number(*row.k)) : Value()});
  }
  WriteTable(dir + QStringLiteral("/BIG.DB"),
             {MakeField(QStringLiteral("Id"), TypeCode::Integer),
              MakeField(QStringLiteral("K"), TypeCode::Integer),
              MakeField(QStringLiteral("F"), TypeCode::Float),
              MakeField(QStringLiteral("T"), TypeCode::String, 12)},
             big);

  // What equality asks for: a blank matches nothing, a whole number only the same number, a
  // real only the whole number it equals exactly, a text (T, the digits of K) the number it
  // spells.
  const auto expected = [&](bool onReal) {
    std::vector<QStringList> rows;
    for (const BigRow& row : BigRows()) {
      for (size_t i = 0; i < test.keys.size(); ++i) {
        const auto& key = test.keys[i];
        const bool equal =
            key && (onReal ? row.f && SameNumber(*row.f, *key) : row.k && *row.k == *key);
        if (equal)
          rows.push_back({QString::number(row.id), QStringLiteral("n%1").arg(i)});
      }
    }
    return rows;
  };
  for (const QChar field : {QLatin1Char('K'), QLatin1Char('F'), QLatin1Char('T')}) {
    SCOPED_TRACE(QStringLiteral("linked to B.%1").arg(field).toStdString());
    const QString statement = QStringLiteral(
                                  "SELECT B.Id, S.Name FROM SMALL S, BIG B WHERE S.K = B.%1 "
                                  "ORDER BY B.Id, S.Name")
                                  .arg(field);
    std::vector<QStringList> rows = fixture_.Rows(statement, QStringLiteral("DEMO"));
    for (QStringList& row : rows)
      row[0].remove(QLatin1Char(','));
    EXPECT_EQ(rows, expected(field == QLatin1Char('F')));
  }
  // The loaded table's own rows all read back, its blank key blank.
  const auto own = fixture_.Rows(QStringLiteral("SELECT S.Name, S.K FROM SMALL S, SMALL T WHERE "
                                                "S.Name = T.Name ORDER BY S.Name"),
                                 QStringLiteral("DEMO"));
  ASSERT_EQ(own.size(), test.keys.size());
  for (size_t i = 0; i < test.keys.size(); ++i)
    EXPECT_EQ(own[i].at(1).isEmpty(), !test.keys[i].has_value()) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LinkField,
    ::testing::Values(LinkCase{"distinct", {3, 1, 2}}, LinkCase{"a_blank", {2, std::nullopt, 3}},
                      LinkCase{"repeated", {3, 1, 3}},
                      LinkCase{"repeated_far_apart", {-5, largest, -5}},
                      LinkCase{"negative_and_largest", {-5, largest, largest - 1}},
                      LinkCase{"one_row", {4}}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qdl::test
