// Tests of the logo in the page header: its place, the titles beside it and the rows below.
#include "ReportFixture.h"
#include "output/LogoPlacement.h"
#include "support/PrintValues.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportFixture;
using Kind = CanvasCall::Kind;

TEST(LogoPlacementTest, TheLogoTakesItsCornerAndTheTitlesTheRest) {
  const struct {
    const char* name;
    LogoSide side;
    QSize natural;
    int height;
    LogoPlacement expected;
  } cases[] = {
      {"left", LogoSide::Left, {100, 50}, 40, {{30, 20, 110, 60}, 120, 730, 40}},
      {"right", LogoSide::Right, {100, 50}, 40, {{650, 20, 730, 60}, 30, 640, 40}},
      // at most half the width: 350 wide, the height shrinks to keep the proportions
      {"too wide", LogoSide::Left, {1000, 50}, 40, {{30, 20, 380, 38}, 390, 730, 18}},
      {"no picture", LogoSide::Left, {}, 40, {{}, 30, 730, 0}},
      {"no height", LogoSide::Right, {100, 50}, 0, {{}, 30, 730, 0}},
  };
  for (const auto& c : cases) {
    const LogoPlacement placed = PlaceLogo(c.side, c.natural, c.height, 30, 730, 20, 10);
    EXPECT_EQ(placed.logo, c.expected.logo) << c.name;
    EXPECT_EQ(placed.titleLeft, c.expected.titleLeft) << c.name;
    EXPECT_EQ(placed.titleRight, c.expected.titleRight) << c.name;
    EXPECT_EQ(placed.height, c.expected.height) << c.name;
  }
}

// The report of PageLayoutTest's KnownReport in short: margins 29 pixels, the page 768 wide, the
// title line 27 and the subtitle 16 high, body lines 13, rows 15, at 96 pixels per inch.
struct LogoReport : ReportFixture {
  QTemporaryDir dir;

  explicit LogoReport(int rows = 2) { OpenNames(rows); }

  // A 100 x 50 picture as the logo, relative to the saved report's folder.
  void UseLogo(LogoSide side, double height) {
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("logo.png"))));
    Set(SettingIndex::ReportFile, dir.filePath(QStringLiteral("REPORT.QDL")));
    session.Definition().logo = {QStringLiteral("logo.png"), side, height};
  }
  std::vector<CanvasCall> Images() const { return preview.CallsOf(Kind::Image); }
};

TEST(LogoLayoutTest, TheLogoSitsInItsTopCornerAndTheTitlesBesideIt) {
  const struct {
    const char* name;
    LogoSide side;
    double height;
    CanvasRect logo;
    CanvasRect title;  // "Title", 5 characters of 11 pixels
    int headings;      // the y of the column headings
  } cases[] = {
      // 0.5 inch is 48 pixels, 96 wide; a gap of 10; the block ends at 77, headings a line below
      {"left", LogoSide::Left, 0.5, {29, 29, 125, 77}, {135, 29, 190, 56}, 90},
      {"right", LogoSide::Right, 0.5, {643, 29, 739, 77}, {29, 29, 84, 56}, 90},
      // lower than the two titles (43): the titles keep their block as without a logo
      {"low", LogoSide::Left, 0.2, {29, 29, 67, 48}, {77, 29, 132, 56}, 85},
  };
  for (const auto& c : cases) {
    LogoReport r;
    r.UseLogo(c.side, c.height);
    EXPECT_EQ(r.Preview(1).result, RenderResult::Drawn) << c.name;
    const std::vector<CanvasCall> images = r.Images();
    ASSERT_EQ(images.size(), 1u) << c.name;
    EXPECT_EQ(images[0].rect, c.logo) << c.name;
    EXPECT_EQ(images[0].imageSize, QSize(100, 50)) << c.name;
    EXPECT_EQ(r.preview.TextCall(QStringLiteral("Title")).rect, c.title) << c.name;
    EXPECT_EQ(r.preview.TextCall(QStringLiteral("Name")).point.y(), c.headings) << c.name;
    EXPECT_TRUE(r.prompter.Log().empty()) << c.name;
  }
}

TEST(LogoLayoutTest, ATitleLongerThanTheRoomBesideARightLogoIsCutClearOfIt) {
  LogoReport r;
  r.Set(SettingIndex::Title, QString(80, QLatin1Char('W')));  // 880 pixels
  r.UseLogo(LogoSide::Right, 0.5);
  r.Preview(1);
  const CanvasCall title = r.preview.TextCall(QString(80, QLatin1Char('W')));
  EXPECT_EQ(title.rect, (CanvasRect{29, 29, 633, 56}));
  EXPECT_EQ(r.Images().at(0).rect.left, 643);
}

TEST(LogoLayoutTest, WithoutTitlesTheLogoStillKeepsTheHeadingsBelowIt) {
  LogoReport r;
  r.Set(SettingIndex::Title, QString());
  r.Set(SettingIndex::SubTitle, QString());
  r.UseLogo(LogoSide::Left, 0.5);
  r.Preview(1);
  EXPECT_EQ(r.Images().at(0).rect, (CanvasRect{29, 29, 125, 77}));
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Name")).point.y(), 90);
}

// The printer's budget (300 pixels per inch) of 57 rows loses the rows a tall logo takes: a
// 1.5 inch logo is 450 pixels against the titles' 134, 316 more, 7 rows of 48.
TEST(LogoLayoutTest, ATallLogoLeavesFewerRowsOnEveryPage) {
  LogoReport plain(57);
  plain.Preview(1);
  EXPECT_EQ(plain.session.Status(), QStringLiteral("Page 1 of 1"));

  LogoReport r(57);
  r.UseLogo(LogoSide::Left, 1.5);
  r.Preview(2);
  EXPECT_EQ(r.session.Status(), QStringLiteral("Page 2 of 2"));
  EXPECT_TRUE(r.preview.HasText(QStringLiteral("Row 51")));
  EXPECT_FALSE(r.preview.HasText(QStringLiteral("Row 50")));
  EXPECT_EQ(r.Images().size(), 1u) << "every page has the logo";
}

TEST(LogoLayoutTest, AMissingLogoIsAWarningOnceAndThePageIsDrawnWithoutIt) {
  LogoReport r;
  r.Set(SettingIndex::ReportFile, r.dir.filePath(QStringLiteral("REPORT.QDL")));
  r.session.Definition().logo.path = QStringLiteral("gone.png");
  EXPECT_EQ(r.Preview(1).result, RenderResult::Drawn);
  EXPECT_TRUE(r.Images().empty());
  EXPECT_EQ(r.preview.TextCall(QStringLiteral("Title")).rect, (CanvasRect{29, 29, 84, 56}));
  const QString warning = QStringLiteral("The logo %1 is not shown: No such file or directory")
                              .arg(r.dir.filePath(QStringLiteral("gone.png")));
  EXPECT_EQ(r.prompter.Messages(), QStringList{warning});
  r.Preview(1);
  EXPECT_EQ(r.prompter.Messages(), QStringList{warning}) << "said once, not at every paint";
}

TEST(LogoLayoutTest, ALogoFileReplacedIsReadAgain) {
  LogoReport r;
  r.UseLogo(LogoSide::Left, 0.5);
  r.Preview(1);
  ASSERT_EQ(r.Images().size(), 1u);
  QImage wide(200, 50, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  QFile::remove(r.dir.filePath(QStringLiteral("logo.png")));
  ASSERT_TRUE(wide.save(r.dir.filePath(QStringLiteral("logo.png"))));
  r.preview.Clear();
  r.Preview(1);
  ASSERT_EQ(r.Images().size(), 1u);
  EXPECT_EQ(r.Images()[0].imageSize, QSize(200, 50));
  EXPECT_EQ(r.Images()[0].rect, (CanvasRect{29, 29, 221, 77}));
}

}  // namespace
}  // namespace qdl
