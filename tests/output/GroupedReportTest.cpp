// Tests of the layout of grouped reports.
#include "ReportFixture.h"
#include "database/engine/EngineAccess.h"
#include "output/GroupLayout.h"
#include "output/ValueFormat.h"
#include "support/PrintValues.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportColumn;
using test::ReportFixture;
using Kind = CanvasCall::Kind;

// The geometry of the layout tests at 96 pixels per inch (PageLayoutTest): rows of 15 pixels,
// 57 to a page, the first row at 107; characters 6 pixels wide, U = 5, G = 10, left edge 29;
// the footer rule at 987.
constexpr int FirstRow = 107;
constexpr int Row = 15;
constexpr int RowsPerPage = 57;
constexpr int FooterRule = 987;

int RowTop(int line) {
  return FirstRow + (line - 1) * Row;
}

// A report grouped by Region and, inside it, City, listing Name with the totalled Qty
// (Integer) and Price (Float): columns Region 29-59, City 69-109, Name 119-169, Qty 179-209,
// Price 219-259.
struct GroupedReport : ReportFixture {
  struct Record {
    QString region;
    QString city;
    QString name;
    int qty;
    double price;
  };
  std::vector<Record> records;

  explicit GroupedReport(std::vector<Record> rows, bool groupCity = true) : records(rows) {
    AddColumn({QStringLiteral("Region"), 1, QStringLiteral("6")});
    AddColumn({QStringLiteral("City"), 1, QStringLiteral("8")});
    AddColumn({QStringLiteral("Name")});
    AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right"),
               QStringLiteral("Column")});
    AddColumn({QStringLiteral("Price"), 6, QStringLiteral("8"), QStringLiteral("Right"),
               QStringLiteral("Column")});
    MarkGroup(1);
    if (groupCity)
      MarkGroup(2);
    std::vector<std::vector<QVariant>> values;
    for (const Record& r : rows)
      values.push_back({r.region, r.city, r.name, r.qty, r.price});
    Open(std::move(values));
  }
  void MarkGroup(int column) {
    session.FieldGrid().SetCell(column, FieldRow::Sort, QStringLiteral("A-Z"));
    session.FieldGrid().SetCell(column, FieldRow::Spare, QStringLiteral("Group"));
  }
  // The texts drawn between the column rules and the footer, in drawing order; empty
  // cells left out.
  std::vector<CanvasCall> BodyTexts() const {
    std::vector<CanvasCall> texts;
    for (const CanvasCall& call : preview.CallsOf(Kind::Text)) {
      if (call.rect.top >= FirstRow && call.rect.top < FooterRule && !call.text.isEmpty())
        texts.push_back(call);
    }
    return texts;
  }
};

std::vector<GroupedReport::Record> NestedRecords() {
  return {{"East", "Albany", "a", 1, 1.5},
          {"East", "Albany", "b", 2, 2.25},
          {"East", "Boston", "c", 3, 0.5},
          {"West", "Denver", "d", 4, 1.0}};
}

TEST(GroupedReportTest, NestedGroupsHaveHeadingsRowsAndSubtotalsInPlace) {
  GroupedReport r(NestedRecords());
  ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 1"));
  struct Expected {
    const char* text;
    int line;  // the row of the page, from 1
    int left;  // the clip's left edge
    int x;     // the text's origin
    bool bold;
    int dy;  // the text below its row's top
  };
  // Subtotal figures sit 2 pixels below the rule at their row's top (hB2 - hB); an empty row
  // (10) sets the second outer group off.
  const Expected expected[] = {
      {"Region: East", 1, 29, 29, true, 0},   {"City: Albany", 2, 39, 39, true, 0},
      {"a", 3, 119, 119, false, 0},           {"1", 3, 179, 203, false, 0},
      {"1.50", 3, 219, 235, false, 0},        {"b", 4, 119, 119, false, 0},
      {"2", 4, 179, 203, false, 0},           {"2.25", 4, 219, 235, false, 0},
      {"3", 5, 179, 203, false, 2},           {"3.75", 5, 219, 235, false, 2},
      {"Total Albany", 5, 39, 39, false, 2},  {"City: Boston", 6, 39, 39, true, 0},
      {"c", 7, 119, 119, false, 0},           {"3", 7, 179, 203, false, 0},
      {"0.50", 7, 219, 235, false, 0},        {"3", 8, 179, 203, false, 2},
      {"0.50", 8, 219, 235, false, 2},        {"Total Boston", 8, 39, 39, false, 2},
      {"6", 9, 179, 203, false, 2},           {"4.25", 9, 219, 235, false, 2},
      {"Total East", 9, 29, 29, false, 2},    {"Region: West", 11, 29, 29, true, 0},
      {"City: Denver", 12, 39, 39, true, 0},  {"d", 13, 119, 119, false, 0},
      {"4", 13, 179, 203, false, 0},          {"1.00", 13, 219, 235, false, 0},
      {"4", 14, 179, 203, false, 2},          {"1.00", 14, 219, 235, false, 2},
      {"Total Denver", 14, 39, 39, false, 2}, {"4", 15, 179, 203, false, 2},
      {"1.00", 15, 219, 235, false, 2},       {"Total West", 15, 29, 29, false, 2},
  };

  const std::vector<CanvasCall> texts = r.BodyTexts();
  // The grand total follows: its rule 1.5 rows below the last line, the figures half a row on,
  // labelled as the subtotals are.
  ASSERT_EQ(texts.size(), std::size(expected) + 3);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(std::string(e.text) + " on line " + std::to_string(e.line));
    EXPECT_EQ(texts[i].text, QString::fromLatin1(e.text));
    EXPECT_EQ(texts[i].rect.top, RowTop(e.line) + e.dy);
    EXPECT_EQ(texts[i].rect.left, e.left);
    EXPECT_EQ(texts[i].point, QPoint(e.x, RowTop(e.line) + e.dy));
    EXPECT_EQ(texts[i].font.bold, e.bold);
  }
  // Group values are not repeated in the rows: nothing is drawn in the two group columns.
  for (const CanvasCall& text : texts)
    EXPECT_FALSE(text.rect.left == 69 || (text.rect.left == 29 && text.rect.right == 59));
  EXPECT_EQ(texts[std::size(expected)].text, QStringLiteral("10"));
  EXPECT_EQ(texts[std::size(expected) + 1].text, QStringLiteral("5.25"));
  EXPECT_EQ(texts[std::size(expected)].rect.top, RowTop(15) + 22 + 8);
  EXPECT_EQ(texts[std::size(expected) + 2].text, QStringLiteral("Total"));
  EXPECT_EQ(texts[std::size(expected) + 2].rect,
            (CanvasRect{29, RowTop(15) + 30, 169, RowTop(15) + 45}));

  // A rule above the figures of each subtotal, then the grand total's.
  std::vector<CanvasRect> rules;
  for (const CanvasCall& call : r.preview.CallsOf(Kind::Rectangle)) {
    if (call.rect.top >= FirstRow && call.rect.top < FooterRule)
      rules.push_back(call.rect);
  }
  std::vector<CanvasRect> expectedRules;
  for (int line : {5, 8, 9, 14, 15}) {
    expectedRules.push_back({179, RowTop(line), 209, RowTop(line) + 1});
    expectedRules.push_back({219, RowTop(line), 259, RowTop(line) + 1});
  }
  expectedRules.push_back({179, RowTop(15) + 22, 209, RowTop(15) + 23});
  expectedRules.push_back({219, RowTop(15) + 22, 259, RowTop(15) + 23});
  EXPECT_EQ(rules, expectedRules);
}

// n records in groups of the given sizes, one level ("G1", "G2", ...), Qty = record number.
std::vector<GroupedReport::Record> Groups(const std::vector<int>& sizes) {
  std::vector<GroupedReport::Record> records;
  int number = 0;
  for (size_t g = 0; g < sizes.size(); ++g) {
    for (int i = 0; i < sizes[g]; ++i) {
      ++number;
      records.push_back({QStringLiteral("G%1").arg(g + 1, 3, 10, QLatin1Char('0')), QString(),
                         QStringLiteral("R%1").arg(number), number, number / 4.0});
    }
  }
  return records;
}

TEST(GroupedReportTest, AHeadingNeverEndsAPage) {
  // Heading, 54 rows and the subtotal fill 56 rows: the next heading would be the last line of
  // the page and moves to the next with its first row.
  GroupedReport r(Groups({54, 10}), false);
  r.Preview(1);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 2"));
  std::vector<CanvasCall> texts = r.BodyTexts();
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Region: G002")));
  EXPECT_EQ(texts.back().text, QStringLiteral("Total G001"));
  EXPECT_EQ(texts.back().rect.top, RowTop(56) + 2);
  r.preview.Clear();
  r.Preview(2);
  texts = r.BodyTexts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, QStringLiteral("Region: G002"));
  EXPECT_EQ(texts[0].rect.top, RowTop(1));
  EXPECT_EQ(texts[1].text, QStringLiteral("R55"));
  EXPECT_EQ(texts[1].rect.top, RowTop(2));
}

TEST(GroupedReportTest, AGroupRunsOnAcrossAPageBreak) {
  GroupedReport r(Groups({60}), false);
  r.Preview(2);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 2 of 2"));
  const std::vector<CanvasCall> texts = r.BodyTexts();
  ASSERT_GE(texts.size(), 1u);
  // Page 1 holds the heading and 56 rows; page 2 repeats the heading, goes on with row 57,
  // then the subtotal.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, QStringLiteral("Region: G001 (continued)"));
  EXPECT_EQ(texts[0].rect.top, RowTop(1));
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[1].text, QStringLiteral("R57"));
  EXPECT_EQ(texts[1].rect.top, RowTop(2));
  const CanvasCall subtotal = r.preview.TextCall(QStringLiteral("1,830"));  // 1 + ... + 60
  EXPECT_EQ(subtotal.rect.top, RowTop(6) + 2);
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Total G001")));
}

TEST(GroupedReportTest, EachOuterGroupCanStartAPage) {
  GroupedReport r(NestedRecords());
  r.session.Definition().options.pagePerGroup = true;
  r.Preview(1);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 2"));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Region: West")));
  EXPECT_EQ(r.BodyTexts().back().text, QStringLiteral("Total East"));
  r.preview.Clear();
  r.Preview(2);
  const std::vector<CanvasCall> texts = r.BodyTexts();
  EXPECT_EQ(texts.front().text, QStringLiteral("Region: West"));
  EXPECT_EQ(texts.front().rect.top, RowTop(1));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("10")));  // the grand total, on the last page
}

TEST(GroupedReportTest, EveryPageIsDrawnDirectlyAndTheSumsAreTheRows) {
  std::vector<int> sizes;
  for (int g = 0; g < 150; ++g)
    sizes.push_back(1 + (g * 7) % 13);
  GroupedReport r(Groups(sizes), false);
  r.Preview(1);
  const QString status = r.session.Status();
  const int pages = status.section(QLatin1Char(' '), 3).toInt();
  ASSERT_GT(pages, 20) << status.toStdString();

  // Page 20 first, then every page: each costs its own rows, never the pages before it.
  const int before = r.database.MoveCount();
  r.preview.Clear();
  r.Preview(20);
  const int page20 = r.database.MoveCount() - before;
  EXPECT_LE(page20, 1 + RowsPerPage * 3) << "one MoveBy, the rows, two moves per subtotal";

  std::map<QString, int> subtotals;  // group -> the Qty sum drawn
  std::map<QString, int> sums;       // group -> the sum of its rows
  for (const GroupedReport::Record& record : r.records)
    sums[record.region] += record.qty;
  QStringList order;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    r.preview.Clear();
    r.Preview(page);
    const std::vector<CanvasCall> texts = r.BodyTexts();
    ASSERT_FALSE(texts.empty());
    // The last line of a page is no heading.
    EXPECT_FALSE(texts.back().text.startsWith(QStringLiteral("Region: ")));
    for (size_t i = 0; i < texts.size(); ++i) {
      const QString& text = texts[i].text;
      if (text.startsWith(QLatin1Char('R')) && !text.startsWith(QStringLiteral("Region")))
        order << text;
      if (text.startsWith(QStringLiteral("Total G")) && i >= 2)
        subtotals[text.mid(6)] = QString(texts[i - 2].text).remove(QLatin1Char(',')).toInt();
      EXPECT_LE(texts[i].rect.top, RowTop(RowsPerPage) + 2) << text.toStdString();
    }
  }
  ASSERT_EQ(order.size(), static_cast<qsizetype>(r.records.size()));
  for (qsizetype i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i], QStringLiteral("R%1").arg(i + 1));
  EXPECT_EQ(subtotals, sums);
  // The grand total on the last page.
  const int n = static_cast<int>(r.records.size());
  EXPECT_TRUE(r.preview.HasText(FormatNumber(n * (n + 1) / 2.0, 0)));
}

// A stop requested while page 2 goes to the spooler ends a grouped job after that page's first
// record, as it ends a plain one.
TEST(GroupedReportTest, AStopAbortsAGroupedJobAtTheNextRecord) {
  GroupedReport r(Groups({45, 10, 30}), false);
  StopToken stop;
  r.prompter.OnProcessEvents([&] { stop.Request(); });
  EXPECT_EQ(r.engine.PrintRange({PrintRangeKind::All, 0, 0}, stop).result, RenderResult::Canceled);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Printing Canceled"));
  const test::RecordingCanvas& printed = r.printer.Recorder();
  EXPECT_TRUE(printed.HasText(QStringLiteral("R54")));
  EXPECT_FALSE(printed.HasText(QStringLiteral("R55")));
}

// The preview's pages are the printed ones: the page that ends with R53 on paper ends with it
// on the screen.
TEST(GroupedReportTest, PrintingLaysTheGroupsOutAsThePreviewShowsThem) {
  GroupedReport r(Groups({45, 10, 30}), false);
  r.Preview(1);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 1 of 2"));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("R53")));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("R54")));
  ASSERT_EQ(r.engine.PrintRange({PrintRangeKind::All, 0, 0}).result, RenderResult::Drawn);
  const test::RecordingCanvas& printed = r.printer.Recorder();
  for (const char* text : {"Region: G001", "Region: G002", "Region: G003", "Total G003", "R85"})
    EXPECT_TRUE(printed.HasText(QLatin1String(text))) << text;
  EXPECT_TRUE(printed.TextCall(QStringLiteral("Region: G003")).font.bold);
  const std::vector<CanvasCall>& calls = printed.Calls();
  auto at = [&calls](const QString& text, CanvasCall::Kind kind) {
    return std::find_if(
               calls.begin(), calls.end(),
               [&](const CanvasCall& call) { return call.kind == kind && call.text == text; }) -
           calls.begin();
  };
  const auto pageBreak = at(QStringLiteral("NewPage"), Kind::Mark);
  EXPECT_LT(at(QStringLiteral("R53"), Kind::Text), pageBreak);
  EXPECT_GT(at(QStringLiteral("R54"), Kind::Text), pageBreak);
  r.preview.Clear();
  r.Preview(2);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 2 of 2"));
  const std::vector<CanvasCall> second = r.BodyTexts();
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[0].text, QStringLiteral("Region: G002 (continued)"));
  EXPECT_EQ(second[1].text, QStringLiteral("R54"));
}

// Values that print alike yet sort apart are groups of their own: the break follows the
// engine's comparison, not the printed text.
TEST(GroupedReportTest, AGroupBreaksWhereTheValuesDifferNotTheirTexts) {
  struct Case {
    const char* name;
    int type;  // of the group column
    std::vector<QVariant> keys;
    int groups;
  };
  const Case cases[] = {
      {"NULL and an empty text", 1, {QVariant(), QVariant(), QString(), QString()}, 2},
      {"0.1 + 0.2 and 0.3", 6, {0.1 + 0.2, 0.3, 0.3}, 2},
      {"a whole number and the same real", 6, {QVariant(2), QVariant(2.0)}, 1},
      {"texts differing in letter case", 1, {QStringLiteral("ny"), QStringLiteral("NY")}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportFixture r;
    r.AddColumn({QStringLiteral("Key"), c.type, QStringLiteral("8")});
    r.AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right"),
                 QStringLiteral("Column")});
    r.session.FieldGrid().SetCell(1, FieldRow::Sort, QStringLiteral("A-Z"));
    r.session.FieldGrid().SetCell(1, FieldRow::Spare, QStringLiteral("Group"));
    std::vector<std::vector<QVariant>> rows;
    for (const QVariant& key : c.keys)
      rows.push_back({key, 1});
    r.Open(std::move(rows));
    ASSERT_EQ(r.Preview(1).result, RenderResult::Drawn);
    int headings = 0;
    for (const CanvasCall& call : r.preview.CallsOf(Kind::Text))
      headings += call.text.startsWith(QStringLiteral("Key:")) ? 1 : 0;
    EXPECT_EQ(headings, c.groups);
  }
}

// The same through the engine on a SQLite database: the values its statement gives, compared as
// its ORDER BY compares them, not the texts they print as (NULL and '' both print empty, 0.1 +
// 0.2 and 0.3 both print 0.3).
TEST(GroupedReportTest, TheEnginesComparisonBreaksTheGroups) {
  test::TempDir dir;
  const QString file = dir.File(QStringLiteral("groups.sqlite"));
  const auto engine = db::EngineAccess::FromConfigFile(
      dir.Write(QStringLiteral("engine.ini"),
                QStringLiteral("[Alias G]\nDriver=SQLITE\nDatabase=%1\n").arg(file).toUtf8()));
  struct Case {
    const char* values;
    int groups;
  };
  const Case cases[] = {
      {"(NULL), (''), (NULL), ('')", 2},
      {"(0.1 + 0.2), (0.3), (0.3)", 2},
      {"(1), (1.0), (2)", 2},
      {"('ny'), ('NY')", 2},
  };
  std::vector<DisplayedColumn> columns(1);
  columns[0].Group = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &handle), SQLITE_OK);
    const QByteArray fill =
        QByteArrayLiteral("DROP TABLE IF EXISTS t; CREATE TABLE t (k); INSERT INTO t VALUES ") +
        c.values;
    EXPECT_EQ(sqlite3_exec(handle, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
    engine->SetQueryDatabase(QStringLiteral("G"));
    engine->SetQueryText({QStringLiteral("SELECT t.k FROM t ORDER BY t.k")});
    engine->OpenQuery();
    const GroupedPages pages =
        LayOutGroups(*engine, columns, engine->RecordCount(), 1000, false, false);
    long headings = 0;
    for (int page = 1; page <= pages.PageCount(); ++page) {
      const PageLines formed = FormPage(*engine, columns, pages, page);
      headings += std::count_if(
          formed.lines.begin(), formed.lines.end(),
          [](const ReportLine& line) { return line.kind == ReportLine::Kind::Heading; });
    }
    EXPECT_EQ(headings, c.groups);
    engine->CloseQuery();
  }
}

}  // namespace
}  // namespace qdl

namespace qdl {
namespace {

// A 64-bit FNV-1a digest of every call a page drew: kind, rectangles, points, texts, fonts.
std::string PageDigest(const test::RecordingCanvas& canvas) {
  std::uint64_t hash = 14695981039346656037ULL;
  auto add = [&hash](const QString& text) {
    for (const char c : text.toUtf8()) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
  };
  for (const CanvasCall& call : canvas.Calls()) {
    add(QStringLiteral("%1|%2,%3,%4,%5|%6,%7|%8|%9,%10,%11,%12;")
            .arg(static_cast<int>(call.kind))
            .arg(call.rect.left)
            .arg(call.rect.top)
            .arg(call.rect.right)
            .arg(call.rect.bottom)
            .arg(call.point.x())
            .arg(call.point.y())
            .arg(call.text, call.font.face)
            .arg(call.font.height)
            .arg(call.font.bold ? 1 : 0)
            .arg(call.font.italic ? 1 : 0));
  }
  return QString::number(hash, 16).rightJustified(16, QLatin1Char('0')).toStdString();
}

// Rows of Region, City, Name, Qty (totalled) and Price (totalled); Region and City may be NULL.
std::vector<std::vector<QVariant>> Rows(int count, const std::function<QVariant(int)>& region,
                                        const std::function<QVariant(int)>& city) {
  std::vector<std::vector<QVariant>> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({region(i), city(i), QStringLiteral("R%1").arg(i + 1), i + 1, (i % 7) / 4.0});
  }
  return rows;
}

QVariant Code(int n) {
  return QStringLiteral("G%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Every page of grouped reports drawn as the layout that kept a line per record drew it: the
// digests were recorded from that layout.
TEST(GroupedReportTest, EveryPageIsDrawnAsTheLineByLineLayoutDrewIt) {
  struct Case {
    const char* name;
    bool groupCity;
    bool pagePerGroup;
    std::vector<std::vector<QVariant>> rows;
    std::vector<std::string> digests;  // one a page
  };
  std::vector<Case> cases = {
      {"one group per record",
       false,
       false,
       Rows(
           130, [](int i) { return Code(i); }, [](int) { return QVariant(); }),
       {"42865a17c6193b2f", "a2e2877e7635ce3e", "53e4eeda1d6c7630", "82a0fc31b5d609f2",
        "b60b6c852841a0dc", "8e95faf73baec5ce", "2fb077990b746e4f", "e554830a00210290",
        "ef70b0233c00f389", "20dbffe66a69db96"}},
      {"one group per ten records",
       false,
       false,
       Rows(
           200, [](int i) { return Code(i / 10); }, [](int) { return QVariant(); }),
       {"244698d6e1d51634", "317653ebb2c99a6a", "3b9388ed022abe5f", "a43f132de9f78272",
        "41096e78db022f58"}},
      {"nested groups crossing pages",
       true,
       false,
       Rows(
           300, [](int i) { return Code(i / 70); }, [](int i) { return Code(i / 9); }),
       {"7bdfa228287a2a18", "d0e1d76df3843522", "c0ca5b0cbdf474bf", "56425c62c352a532",
        "59f4b1d56d497d08", "0e04c5c68237424d", "3c7b1f896485477e", "58dcdfb256e05d21"}},
      {"long groups crossing pages",
       false,
       false,
       Rows(
           250, [](int i) { return Code(i < 60    ? 0
                                        : i < 180 ? 1
                                                  : 2); },
           [](int) { return QVariant(); }),
       {"09459f16e97e601b", "c46e1ae11ea8f999", "e4ff5b2e7c97d89a", "01496876efc8edd1",
        "a478d7bb6edc8582"}},
      {"page per outer group",
       true,
       true,
       Rows(
           160, [](int i) { return Code(i / 45); }, [](int i) { return Code(i / 6); }),
       {"5cd632b2d105a551", "b629b3189c05e9c7", "9d42ad03dd4c3c2c", "f56a317a19b4535b",
        "32a83810cfec1278", "682724275b58e37f", "760aefe14e10729c"}},
      {"empty texts and NULLs",
       true,
       false,
       Rows(
           90,
           [](int i) {
             return i < 20 ? QVariant() : i < 50 ? QVariant(QStringLiteral("")) : Code(i / 60);
           },
           [](int i) { return i % 4 == 0 ? QVariant() : QVariant(QStringLiteral("")); }),
       {"eb229b0a2f3a5c94", "e35eb5b7018f1d01", "e2b0481d80a67d9f", "2c99575dfa6d8119"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportFixture r;
    r.AddColumn({QStringLiteral("Region"), 1, QStringLiteral("6")});
    r.AddColumn({QStringLiteral("City"), 1, QStringLiteral("8")});
    r.AddColumn({QStringLiteral("Name")});
    r.AddColumn({QStringLiteral("Qty"), 3, QStringLiteral("6"), QStringLiteral("Right"),
                 QStringLiteral("Column")});
    r.AddColumn({QStringLiteral("Price"), 6, QStringLiteral("8"), QStringLiteral("Right"),
                 QStringLiteral("Column")});
    for (int column = 1; column <= (c.groupCity ? 2 : 1); ++column) {
      r.session.FieldGrid().SetCell(column, FieldRow::Sort, QStringLiteral("A-Z"));
      r.session.FieldGrid().SetCell(column, FieldRow::Spare, QStringLiteral("Group"));
    }
    r.session.Definition().options.pagePerGroup = c.pagePerGroup;
    r.Open(c.rows);
    std::vector<std::string> digests;
    for (int page = 1, pages = 1; page <= pages; ++page) {
      r.preview.Clear();
      ASSERT_EQ(r.Preview(page).result, RenderResult::Drawn);
      digests.push_back(PageDigest(r.preview));
      pages = r.session.Status().section(QLatin1Char(' '), 3).toInt();  // "Page 1 of 7"
    }
    EXPECT_EQ(digests, c.digests);
  }
}

}  // namespace
}  // namespace qdl
