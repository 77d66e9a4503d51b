// Tests of the totals of every kind, against figures formed in the test.
#include "ReportFixture.h"
#include "database/engine/EngineAccess.h"
#include "definition/ColumnAdditions.h"
#include "output/GroupLayout.h"
#include "output/ValueFormat.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace qdl {
namespace {

using test::ReportColumn;
using test::ReportFixture;

// The figure of a kind over values, formed here as a person would: NULLs are no values.
std::optional<double> Expected(TotalKind kind, const std::vector<std::optional<int>>& values) {
  // Sum and count start at zero, so a column of NULLs only still has both figures: 0 and 0.
  double sum = 0;
  int count = 0;
  // The maximum starts from lowest(), not min(): for a double, min() is the smallest positive
  // number and would win over every negative value.
  double minimum = std::numeric_limits<double>::max();
  double maximum = std::numeric_limits<double>::lowest();
  for (const std::optional<int>& value : values) {
    // A NULL is passed over before the count rises, so it takes no part in the average's divisor:
    // 5, NULL, 2, 11, 7, NULL gives 25 / 4 = 6.25, not 25 / 6.
    if (!value)
      continue;
    sum += *value;
    ++count;
    minimum = std::min<double>(minimum, *value);
    maximum = std::max<double>(maximum, *value);
  }
  switch (kind) {
    case TotalKind::Sum:
      return sum;
    case TotalKind::Count:
      return count;
    case TotalKind::Average:
      // Without values there is nothing to divide by, and the minimum and maximum would still hold
      // their starting limits, so these three kinds give no figure rather than a number.
      return count ? std::optional(sum / count) : std::nullopt;
    case TotalKind::Minimum:
      return count ? std::optional(minimum) : std::nullopt;
    case TotalKind::Maximum:
      return count ? std::optional(maximum) : std::nullopt;
    case TotalKind::None:
      break;
  }
  return std::nullopt;
}

// How the total lines print a figure of an Integer column: averages with two decimals.
QString Shown(TotalKind kind, std::optional<double> figure) {
  // No figure is expected as an empty text, not as a zero; a null QString compares equal to an
  // empty one.
  if (!figure)
    return QString();
  // The average keeps its two decimals even when it comes out whole: 21 / 3 is shown as 7.00,
  // while the sum 21 is shown as 21.
  return FormatNumber(*figure, kind == TotalKind::Average ? 2 : 0);
}

QVariant Cell(std::optional<int> value) {
  // An invalid QVariant is how a NULL goes into the rows given to Open.
  return value ? QVariant(*value) : QVariant();
}

// A report of Region (a group when grouped), Name and the Integer Qty totalled by one kind.
struct KindReport : ReportFixture {
  struct Record {
    QString region;
    std::optional<int> qty;
  };
  // The columns, the kind and the grouping are all set before Open, so a report serves one kind
  // only and the tests build a new one for each. Columns are numbered from 1 in the order they are
  // added, which makes Region 1 and Qty 3.
  KindReport(TotalKind kind, const std::vector<Record>& records, bool grouped) {
    AddColumn({QStringLiteral("Region"), 1, QStringLiteral("6")});
    AddColumn({QStringLiteral("Name")});
    AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("8"), QStringLiteral("Right")});
    SetColumnTotalKind(session.FieldGrid(), 3, kind);
    if (grouped) {
      // Region gets its sort and its group mark together; the mark goes into the Spare row of the
      // grid. The one grouped test also hands over its records in region order already.
      session.FieldGrid().SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
      session.FieldGrid().SetCell(1, FieldRow::Spare, QStringLiteral("Group"));
    }
    std::vector<std::vector<QVariant>> rows;
    int n = 0;
    for (const Record& r : records)
      rows.push_back({r.region, QStringLiteral("N%1").arg(++n), Cell(r.qty)});
    Open(std::move(rows));
  }
  // The figure drawn just before a total line's label: the label follows its figures.
  QString FigureBefore(const QString& label) const {
    // The search compares whole texts, so "Total" does not stop at "Total East". It relies on the
    // preview listing its texts in the order they were drawn.
    const QStringList texts = preview.Texts();
    const qsizetype at = texts.indexOf(label);
    // Both a label that is missing (-1) and one with nothing before it (0) give a marker such as
    // "<no Total>", which matches no expected figure and names the label in the failure message.
    return at > 0 ? texts[at - 1] : QStringLiteral("<no %1>").arg(label);
  }
};

// None is left out, since it has no figure to compare.
const TotalKind AllKinds[] = {TotalKind::Sum, TotalKind::Count, TotalKind::Average,
                              TotalKind::Minimum, TotalKind::Maximum};

TEST(TotalKindsTest, TheTotalsLineFormsEachKindOverTheValuesThereAre) {
  // The figures to come are sum 25, count 4, average 6.25, minimum 2 and maximum 11; the two NULLs
  // would change the average and the minimum if they were taken as zeros.
  const std::vector<std::optional<int>> values = {5, std::nullopt, 2, 11, 7, std::nullopt};
  std::vector<KindReport::Record> records;
  for (const std::optional<int>& v : values)
    records.push_back({QStringLiteral("East"), v});
  for (const TotalKind kind : AllKinds) {
    SCOPED_TRACE(TotalKindWord(kind).toStdString());
    KindReport r(kind, records, false);
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    EXPECT_EQ(r.FigureBefore(QStringLiteral("Total")), Shown(kind, Expected(kind, values)));
  }
}

TEST(TotalKindsTest, AColumnWithoutValuesShowsNoAverageMinimumOrMaximum) {
  for (const TotalKind kind : AllKinds) {
    SCOPED_TRACE(TotalKindWord(kind).toStdString());
    // Both records are NULL: the empty braces make an optional without a value, just as nullopt
    // does.
    KindReport r(kind, {{QStringLiteral("East"), std::nullopt}, {QStringLiteral("East"), {}}},
                 false);
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    // The expected texts are written out here instead of coming from Expected, so the difference
    // between a zero and a blank does not rest on that helper. For the blank kinds the label is
    // still drawn, with an empty text before it.
    const QString expected = kind == TotalKind::Sum     ? QStringLiteral("0")
                             : kind == TotalKind::Count ? QStringLiteral("0")
                                                        : QString();
    EXPECT_EQ(r.FigureBefore(QStringLiteral("Total")), expected);
  }
}

// Each group's subtotal is formed over its own records, and the grand total over all of them,
// not over the subtotals: an average of averages would differ here.
TEST(TotalKindsTest, SubtotalsFormEachKindOverTheirGroup) {
  // East averages 21 / 3 = 7, North has no average and West has 10. Over all records the average
  // is 31 / 4 = 7.75, whereas the mean of the two group averages would be 8.5.
  const std::vector<KindReport::Record> records = {
      {QStringLiteral("East"), 3},   {QStringLiteral("East"), std::nullopt},
      {QStringLiteral("East"), 6},   {QStringLiteral("East"), 12},
      {QStringLiteral("North"), {}},  // a group of NULLs only
      {QStringLiteral("West"), 10},   // a group of one record
  };
  // The same records are kept by region and as one list, so the grand total is worked out from the
  // records and not from the groups. The map's order does not matter here, as each subtotal is
  // found by its label.
  std::map<QString, std::vector<std::optional<int>>> groups;
  std::vector<std::optional<int>> all;
  for (const KindReport::Record& record : records) {
    groups[record.region].push_back(record.qty);
    all.push_back(record.qty);
  }
  for (const TotalKind kind : AllKinds) {
    SCOPED_TRACE(TotalKindWord(kind).toStdString());
    KindReport r(kind, records, true);
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    for (const auto& [region, values] : groups) {
      SCOPED_TRACE(region.toStdString());
      // A group's label is "Total " followed by its value, such as "Total East"; the grand total's
      // label is the bare word.
      EXPECT_EQ(r.FigureBefore(QStringLiteral("Total ") + region),
                Shown(kind, Expected(kind, values)));
    }
    EXPECT_EQ(r.FigureBefore(QStringLiteral("Total")), Shown(kind, Expected(kind, all)));
  }
}

TEST(TotalKindsTest, TextColumnsAreCountedButNotAveraged) {
  for (const TotalKind kind : {TotalKind::Count, TotalKind::Average, TotalKind::Maximum}) {
    SCOPED_TRACE(TotalKindWord(kind).toStdString());
    ReportFixture r;
    r.AddColumn({QStringLiteral("Id")});
    r.AddColumn({QStringLiteral("Name")});
    SetColumnTotalKind(r.session.FieldGrid(), 2, kind);
    r.Open({{QStringLiteral("1"), QStringLiteral("a")},
            {QStringLiteral("2"), QVariant()},
            {QStringLiteral("3"), QStringLiteral("c")}});
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    const QStringList texts = r.preview.Texts();
    const qsizetype label = texts.indexOf(QStringLiteral("Total"));
    if (kind == TotalKind::Count) {
      // The label must exist and have a text before it, or the index below would fall outside the
      // list.
      ASSERT_GT(label, 0);
      // Three records but two texts: the NULL in the second is not counted.
      EXPECT_EQ(texts[label - 1], QStringLiteral("2"));
    } else {
      // No figure, so no label beside one either; the rows stay as they are.
      EXPECT_EQ(label, -1);
      EXPECT_TRUE(r.preview.HasText(QStringLiteral("c")));
    }
  }
}

// The engine's own values: a real result, where the sums of ranges are the engine's and the
// other kinds are walked; the expected figures are SQLite's own aggregates.
TEST(TotalKindsTest, TheEnginesSubtotalsAgreeWithItsAggregates) {
  // The directory is declared before the engine and so is destroyed after it, which keeps the
  // database file in place for as long as the engine lives.
  test::TempDir dir;
  const QString file = dir.File(QStringLiteral("kinds.sqlite"));
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "CREATE TABLE t (k TEXT, v INTEGER); INSERT INTO t VALUES "
                         "('a', 4), ('a', NULL), ('a', -3), ('b', 8), ('c', NULL), ('c', 1), "
                         "('c', 1), ('c', 30);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  struct Aggregate {
    double sum, count, average, minimum, maximum;
  };
  // The map runs through its keys in ascending order, as the query's ORDER BY does, so the n-th
  // entry belongs to the n-th subtotal in the loop at the end.
  std::map<std::string, Aggregate> expected;
  sqlite3_stmt* statement = nullptr;
  // TOTAL gives 0.0 where SUM would give NULL, in line with a sum over no values being zero. Group
  // a has sum 1, count 2, average 0.5, minimum -3 and maximum 4; c has sum 32, count 3, average 32
  // / 3, minimum 1 and maximum 30.
  ASSERT_EQ(sqlite3_prepare_v2(handle,
                               "SELECT k, TOTAL(v), COUNT(v), AVG(v), MIN(v), MAX(v) FROM t "
                               "GROUP BY k",
                               -1, &statement, nullptr),
            SQLITE_OK);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite's text pointer lasts only until the next step, so the key is copied into a
    // std::string at once.
    expected[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = {
        sqlite3_column_double(statement, 1), sqlite3_column_double(statement, 2),
        sqlite3_column_double(statement, 3), sqlite3_column_double(statement, 4),
        sqlite3_column_double(statement, 5)};
  }
  // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while a prepared statement is
  // still open.
  sqlite3_finalize(statement);
  sqlite3_close(handle);
  // Without this check an empty map would let the comparison loop pass without comparing anything.
  ASSERT_EQ(expected.size(), 3U);

  const auto engine = db::EngineAccess::FromConfigFile(
      dir.Write(QStringLiteral("engine.ini"),
                QStringLiteral("[Alias K]\nDriver=SQLITE\nDatabase=%1\n").arg(file).toUtf8()));
  // The name is that of the alias section in the configuration just written, whose Database entry
  // is the test's file. The result opened here serves every kind in the loop, since only the
  // columns' Kind changes.
  engine->SetQueryDatabase(QStringLiteral("K"));
  engine->SetQueryText({QStringLiteral("SELECT t.k, t.v FROM t ORDER BY t.k")});
  engine->OpenQuery();
  for (const TotalKind kind : AllKinds) {
    SCOPED_TRACE(TotalKindWord(kind).toStdString());
    // Column 0 forms the groups and column 1 is totalled, which is why the figures are later read
    // at index 1 of each subtotal.
    std::vector<DisplayedColumn> columns(2);
    columns[0].Group = true;
    columns[1].Kind = kind;
    const GroupedPages pages =
        LayOutGroups(*engine, columns, engine->RecordCount(), 1000, false, false);
    // Only page 1 is formed below, so subtotals on a further page would be missed.
    ASSERT_EQ(pages.PageCount(), 1);
    const PageLines formed = FormPage(*engine, columns, pages, 1);
    std::vector<double> subtotals;
    // A subtotal line holds no figures itself: its index points to the entry in formed.subtotals.
    // Collecting by line keeps the figures in page order.
    for (const ReportLine& line : formed.lines) {
      if (line.kind == ReportLine::Kind::Subtotal)
        subtotals.push_back(formed.subtotals[static_cast<size_t>(line.index)][1]);
    }
    // One subtotal for each key must be there before the loop below indexes them with a running
    // counter.
    ASSERT_EQ(subtotals.size(), 3U);
    size_t i = 0;
    for (const auto& [key, aggregate] : expected) {
      const double want = kind == TotalKind::Sum       ? aggregate.sum
                          : kind == TotalKind::Count   ? aggregate.count
                          : kind == TotalKind::Average ? aggregate.average
                          : kind == TotalKind::Minimum ? aggregate.minimum
                                                       : aggregate.maximum;
      // The comparison allows for the last bits of a double, as an average such as 32 / 3 has no
      // exact binary form and may be reached by a different order of operations.
      EXPECT_DOUBLE_EQ(subtotals[i++], want) << key;
    }
  }
  engine->CloseQuery();
}

}  // namespace
}  // namespace qdl
