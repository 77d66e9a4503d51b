// A print of a grouped report's first pages lays out only the records up to their end, read
// through the places of the records; its pages must be the ones a print of every page draws from
// the whole result stored in order.
#include "database/engine/RecordOrder.h"
#include "database/support/EngineFixture.h"
#include "database/support/OrderLimitsFor.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "output/ReportEngine.h"
#include "platform/SystemLocale.h"
#include "support/GuiEnvironment.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace qdl {
namespace {

using test::CanvasCall;
using test::OrderLimitsFor;
using Page = std::vector<QString>;

// The calls of a print job, a page each from the start of the job (and the move to the top of
// the page after it) on, every call written out in full.
std::vector<Page> PrintedPages(const test::RecordingCanvas& canvas) {
  std::vector<Page> pages;
  bool atTop = false;
  for (const CanvasCall& call : canvas.Calls()) {
    const bool mark = call.kind == CanvasCall::Kind::Mark;
    if (mark && (call.text == QLatin1String("StartJob") || call.text == QLatin1String("NewPage"))) {
      pages.emplace_back();
      atTop = call.text == QLatin1String("StartJob");
      continue;
    }
    if (pages.empty() || (mark && call.text == QLatin1String("EndJob")))
      continue;
    if (std::exchange(atTop, false) && call.kind == CanvasCall::Kind::MoveTo)
      continue;
    pages.back().push_back(QStringLiteral("%1|%2,%3,%4,%5|%6,%7|%8|%9,%10,%11")
                               .arg(static_cast<int>(call.kind))
                               .arg(call.rect.left)
                               .arg(call.rect.top)
                               .arg(call.rect.right)
                               .arg(call.rect.bottom)
                               .arg(call.point.x())
                               .arg(call.point.y())
                               .arg(call.text, call.font.face)
                               .arg(call.font.height)
                               .arg(call.font.bold ? 1 : 0));
  }
  return pages;
}

// A report over C:\DATA\G.DBF: G1 (a number, NULL where blank) and G2 (a text) may start groups,
// NAME is listed, QTY totalled; printed on a test printer at 300 pixels per inch.
struct GroupedTable {
  test::EngineFixture fixture;
  test::ScriptedPrompter prompter;
  ReportSession session{fixture.Access(), prompter};
  test::RecordingPrinter printer{300};

  GroupedTable() {
    test::RequireGuiApplication();
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    InitDefinition(session.Definition());
    ClearDefinition(session);
    session.SetPageBox(QStringLiteral("1"));
    session.Settings().Set(SettingIndex::Title, QStringLiteral("Orders"));
    session.Settings().Set(SettingIndex::SubTitle, QString());
    session.Settings().Set(SettingIndex::Footer, QString());
  }

  void Column(int at, const QString& name, int type, bool group, bool total) {
    StringGrid& grid = session.FieldGrid();
    if (at >= grid.ColumnCount())
      grid.SetColumnCount(at + 1);
    grid.SetCell(at, FieldRow::Header, name);
    grid.SetCell(at, FieldRow::Table, QStringLiteral("G"));
    grid.SetCell(at, FieldRow::Field, name);
    grid.SetCell(at, FieldRow::Show, QStringLiteral("Show"));
    grid.SetCell(at, FieldRow::Type, QString::number(type));
    grid.SetCell(at, FieldRow::Length, QStringLiteral("8"));
    grid.SetCell(at, FieldRow::Align, QStringLiteral("Left"));
    grid.SetCell(at, FieldRow::Total, total ? QStringLiteral("Column") : QStringLiteral("None"));
    if (group) {
      grid.SetCell(at, FieldRow::Sort, QStringLiteral("A-Z"));
      grid.SetCell(at, FieldRow::Spare, QStringLiteral("Group"));
    }
  }

  // The pages of a print of pages from to to, or of every page with from 0, of a result opened
  // as read says.
  std::vector<Page> Print(db::ReadIntent read, const QString& order, int from, int to) {
    db::EngineAccess& access = fixture.Access();
    access.CloseQuery();
    access.SetQueryText({QStringLiteral("SELECT G1, G2, NAME, QTY FROM \"C:\\DATA\\G.DBF\""),
                         QStringLiteral("ORDER BY ") + order});
    access.OpenQuery(read);
    ReportEngine engine(session,
                        ReportEnvironment{&printer, 96, [] { return QDate(2026, 12, 21); }});
    return PrintAgain(engine, from, to);
  }
  // The same of the result open, by an engine that may have laid it out before.
  std::vector<Page> PrintAgain(ReportEngine& engine, int from, int to) {
    printer.Recorder().Clear();
    const PrintChoice choice = from == 0 ? PrintChoice{PrintRangeKind::All, 0, 0, false}
                                         : PrintChoice{PrintRangeKind::Pages, from, to, true};
    EXPECT_EQ(engine.PrintRange(choice).result, RenderResult::Drawn);
    return PrintedPages(printer.Recorder());
  }
};

struct Record {
  db::Value g1;
  QString g2;
  QString name;
};

TEST(GroupFirstPagesTest, TheFirstPagesAreThePagesOfTheWholeLayout) {
  struct Case {
    const char* name;
    int records;
    std::function<Record(int)> record;
    bool groupG2;  // G2 starts groups inside G1
    const char* order;
    bool pagePerGroup = false;
    bool keepTogether = false;
  };
  const auto number = [](int n) { return db::Value(std::int64_t{n}); };
  const auto code = [](int n) { return QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')); };
  const std::vector<Case> cases = {
      {"one group per record", 300,
       [&](int i) {
         return Record{number(i), {}, code(i)};
       },
       false, "G1"},
      {"one group per ten records", 400,
       [&](int i) {
         return Record{number(i / 10), {}, code(i)};
       },
       false, "G1"},
      {"nested groups", 360,
       [&](int i) {
         return Record{number(i / 70), code(i / 9), code(i)};
       },
       true, "G1, G2"},
      {"groups across the edge of the first rows", 300,
       [&](int i) {
         return Record{number(i / 37), {}, code(i)};
       },
       false, "G1"},
      {"NULL and empty group values", 240,
       [&](int i) {
         return Record{i < 30 ? db::Value() : number(i / 50), i % 3 == 0 ? QString() : code(i / 40),
                       code(i)};
       },
       true, "G1, G2"},
      {"ties in the group key sorted within the group", 300,
       [&](int i) {
         return Record{number(i / 45), {}, code(i % 7)};
       },
       false, "G1, NAME DESC"},
      {"a page per outer group", 300,
       [&](int i) {
         return Record{number(i / 80), code(i / 12), code(i)};
       },
       true, "G1, G2", true},
      {"groups kept together", 300,
       [&](int i) {
         return Record{number(i / 23), {}, code(i)};
       },
       false, "G1", false, true},
  };
  const std::vector<std::pair<const char*, db::OrderLimits>> limits = {
      {"first rows as built", db::OrderLimits{}},
      {"first rows fewer than a page", db::OrderLimits{40, std::size_t{1} << 30}},
      {"first rows two", db::OrderLimits{2, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupedTable table;
    std::vector<test::Row> rows(static_cast<size_t>(c.records));
    for (int i = 0; i < c.records; ++i) {
      // The records are in the file out of their order.
      const int at = static_cast<int>((static_cast<long long>(i) * 7919) % c.records);
      const Record r = c.record(i);
      rows[static_cast<size_t>(at)] = {r.g1, db::Value(r.g2), db::Value(r.name),
                                       db::Value(std::int64_t{i % 13})};
    }
    test::WriteTable(table.fixture.Dir().File(QStringLiteral("DATA/G.DBF")),
                     {test::MakeField(QStringLiteral("G1"), db::TypeCode::Integer),
                      test::MakeField(QStringLiteral("G2"), db::TypeCode::String, 6),
                      test::MakeField(QStringLiteral("NAME"), db::TypeCode::String, 6),
                      test::MakeField(QStringLiteral("QTY"), db::TypeCode::Integer)},
                     rows);
    table.Column(1, QStringLiteral("G1"), 3, true, false);
    table.Column(2, QStringLiteral("G2"), 1, c.groupG2, false);
    table.Column(3, QStringLiteral("NAME"), 1, false, false);
    table.Column(4, QStringLiteral("QTY"), 3, false, true);
    table.session.Definition().options.pagePerGroup = c.pagePerGroup;
    table.session.Definition().options.keepGroupsTogether = c.keepTogether;
    const QString order = QString::fromLatin1(c.order);
    const std::vector<Page> whole = table.Print(db::ReadIntent::EveryRecord, order, 0, 0);
    ASSERT_GE(whole.size(), 4U);
    for (const auto& [limitName, limit] : limits) {
      SCOPED_TRACE(limitName);
      const OrderLimitsFor kept(limit);
      for (int last : {1, 2, 3}) {
        SCOPED_TRACE(last);
        const std::vector<Page> first = table.Print(db::ReadIntent::Pages, order, 1, last);
        ASSERT_EQ(first.size(), static_cast<size_t>(last));
        for (size_t page = 0; page < first.size(); ++page)
          EXPECT_EQ(first[page], whole[page]) << "page " << page + 1;
      }
      // A page further in still begins where the whole layout has it.
      EXPECT_EQ(table.Print(db::ReadIntent::Pages, order, 3, 3).front(), whole[2]);
    }
  }
}

// A table of 300 records grouped by ten on G1.
void GroupByTen(GroupedTable& table) {
  std::vector<test::Row> rows;
  for (int i = 0; i < 300; ++i) {
    rows.push_back({db::Value(std::int64_t{i / 10}), db::Value(QString()),
                    db::Value(QStringLiteral("N%1").arg(i)), db::Value(std::int64_t{i})});
  }
  test::WriteTable(table.fixture.Dir().File(QStringLiteral("DATA/G.DBF")),
                   {test::MakeField(QStringLiteral("G1"), db::TypeCode::Integer),
                    test::MakeField(QStringLiteral("G2"), db::TypeCode::String, 6),
                    test::MakeField(QStringLiteral("NAME"), db::TypeCode::String, 6),
                    test::MakeField(QStringLiteral("QTY"), db::TypeCode::Integer)},
                   rows);
  table.Column(1, QStringLiteral("G1"), 3, true, false);
  table.Column(2, QStringLiteral("G2"), 1, false, false);
  table.Column(3, QStringLiteral("NAME"), 1, false, false);
  table.Column(4, QStringLiteral("QTY"), 3, false, true);
}

// The layout of the first pages kept by an engine is laid out to the end when every page is
// printed after them.
TEST(GroupFirstPagesTest, EveryPagePrintedAfterTheFirstIsLaidOutToTheEnd) {
  GroupedTable table;
  GroupByTen(table);
  const std::vector<Page> whole =
      table.Print(db::ReadIntent::EveryRecord, QStringLiteral("G1"), 0, 0);
  ASSERT_GE(whole.size(), 4U);
  ReportEngine engine(table.session,
                      ReportEnvironment{&table.printer, 96, [] { return QDate(2026, 12, 21); }});
  EXPECT_EQ(table.PrintAgain(engine, 1, 1).front(), whole[0]);
  EXPECT_EQ(table.PrintAgain(engine, 0, 0), whole);
  EXPECT_EQ(table.PrintAgain(engine, 2, 3),
            std::vector<Page>(whole.begin() + 1, whole.begin() + 3));
}

// A footer that shows the count of pages needs every page laid out, even for the first.
TEST(GroupFirstPagesTest, ACountOfPagesShownIsTheWholeCount) {
  GroupedTable table;
  GroupByTen(table);
  table.session.Settings().Set(SettingIndex::Footer, QStringLiteral("{page} of {pages}"));
  const std::vector<Page> whole =
      table.Print(db::ReadIntent::EveryRecord, QStringLiteral("G1"), 0, 0);
  const QString count = QStringLiteral("1 of %1").arg(whole.size());
  ASSERT_TRUE(std::any_of(whole[0].begin(), whole[0].end(),
                          [&count](const QString& call) { return call.contains(count); }));
  EXPECT_EQ(table.Print(db::ReadIntent::Pages, QStringLiteral("G1"), 1, 1).front(), whole[0]);
}

}  // namespace
}  // namespace qdl
