// Tests of running totals and percents against figures worked out by hand.
#include "ReportFixture.h"
#include "definition/ColumnAdditions.h"
#include "output/ValueFormat.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace qdl {
namespace {

using test::ReportColumn;
using test::ReportFixture;

// A report of Region, Name and one Integer value three times: as it is, as a running total and
// as a percent (of the group or of the whole); Region starts a group when grouped.
struct FigureReport : ReportFixture {
  struct Record {
    QString region;
    std::optional<int> value;
  };
  std::vector<Record> records;

  FigureReport(std::vector<Record> rows, CellFigure percent, bool grouped)
      : records(std::move(rows)) {
    AddColumn({QStringLiteral("Region"), 1, QStringLiteral("6")});
    AddColumn({QStringLiteral("Name")});
    for (const char* heading : {"Value", "Running", "Percent"})
      AddColumn({QString::fromLatin1(heading), 3, QStringLiteral("10"), QStringLiteral("Right")});
    StringGrid& grid = session.FieldGrid();
    grid.SetCell(4, FieldRow::Spare, QStringLiteral("|Figure=Running"));
    grid.SetCell(5, FieldRow::Spare, QStringLiteral("|Figure=") + CellFigureWord(percent));
    if (grouped) {
      grid.SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
      grid.SetCell(1, FieldRow::Spare, QStringLiteral("Group"));
    }
    std::vector<std::vector<QVariant>> values;
    int n = 0;
    for (const Record& r : records) {
      const QVariant v = r.value ? QVariant(*r.value) : QVariant();
      values.push_back({r.region, QStringLiteral("R%1").arg(++n), v, v, v});
    }
    Open(std::move(values));
  }

  // The texts of the running and the percent cells of each record drawn, by its name.
  std::map<QString, std::pair<QString, QString>> Drawn() const {
    std::map<QString, std::pair<QString, QString>> cells;
    const QStringList texts = preview.Texts();
    for (qsizetype i = 0; i + 3 < texts.size(); ++i) {
      if (texts[i].startsWith(QLatin1Char('R')) && texts[i].mid(1).toInt() > 0)
        cells[texts[i]] = {texts[i + 2], texts[i + 3]};
    }
    return cells;
  }

  // The cells as a person works them out: running from the first record, the percent of the
  // region's sum or of the sum of all.
  std::map<QString, std::pair<QString, QString>> Expected(bool ofGroup) const {
    std::map<QString, double> regionSums;
    double whole = 0;
    for (const Record& r : records) {
      regionSums[r.region] += r.value.value_or(0);
      whole += r.value.value_or(0);
    }
    std::map<QString, std::pair<QString, QString>> cells;
    double running = 0;
    int n = 0;
    for (const Record& r : records) {
      running += r.value.value_or(0);
      const double of = ofGroup ? regionSums[r.region] : whole;
      const QString percent = r.value && of != 0
                                  ? FormatNumber(*r.value * 100.0 / of, 2) + QLatin1Char('%')
                                  : QString();
      cells[QStringLiteral("R%1").arg(++n)] = {FormatNumber(running, 0), percent};
    }
    return cells;
  }
};

std::vector<FigureReport::Record> Regions(const std::vector<std::pair<const char*, int>>& sizes) {
  std::vector<FigureReport::Record> records;
  int n = 0;
  for (const auto& [region, size] : sizes) {
    for (int i = 0; i < size; ++i) {
      ++n;
      // Every seventh value is NULL: it adds nothing and shows no percent.
      records.push_back({QString::fromLatin1(region),
                         n % 7 == 0 ? std::nullopt : std::optional<int>(n % 13 + 1)});
    }
  }
  return records;
}

// Every page shows the figures of its records: the running totals go on from the pages
// before, the percents divide by the whole or by a group that runs over a page break.
TEST(ColumnFiguresTest, RunningTotalsAndPercentsAgreeWithTheFiguresWorkedOutByHand) {
  const struct {
    bool grouped;
    CellFigure percent;
  } cases[] = {{false, CellFigure::Percent},
               {true, CellFigure::Percent},
               {true, CellFigure::GroupPercent},
               // Without groups, the group is the whole report.
               {false, CellFigure::GroupPercent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.grouped ? "grouped " : "") +
                 CellFigureWord(c.percent).toStdString());
    FigureReport r(Regions({{"East", 1}, {"North", 90}, {"South", 40}, {"West", 3}}), c.percent,
                   c.grouped);
    const auto expected = r.Expected(c.grouped && c.percent == CellFigure::GroupPercent);
    std::map<QString, std::pair<QString, QString>> drawn;
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    const int pages = r.session.Status().section(QLatin1Char(' '), 3).toInt();
    ASSERT_GE(pages, 3) << r.session.Status().toStdString();
    // The last page first: its figures may not depend on the pages drawn before it.
    for (int page = pages; page >= 1; --page) {
      r.preview.Clear();
      ASSERT_EQ(r.Preview(page).result, RenderResult::Drawn);
      drawn.merge(r.Drawn());
    }
    EXPECT_EQ(drawn, expected);
  }
}

TEST(ColumnFiguresTest, APercentOfNothingShowsNothing) {
  FigureReport r({{QStringLiteral("East"), 0}, {QStringLiteral("East"), std::nullopt}},
                 CellFigure::Percent, false);
  ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
  const auto drawn = r.Drawn();
  ASSERT_EQ(drawn.size(), 2U);
  for (const auto& [name, cells] : drawn) {
    EXPECT_EQ(cells.first, QStringLiteral("0")) << name.toStdString();
    EXPECT_EQ(cells.second, QString()) << name.toStdString();
  }
}

}  // namespace
}  // namespace qdl
