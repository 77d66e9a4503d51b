// Tests of the logo setting a report file keeps and of the file its path names.
#include "ReportFileFixture.h"
#include "database/engine/EngineAccess.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>

namespace qdl {
namespace {

// Checks the logo setting on its way from the definition into the file's bytes and back, and how
// its path is resolved against the report's. The round trip starts from a sample report read into
// the session, sets a logo, writes the bytes to a temporary file and reads that again. The key
// reader and the path resolver are also called directly with tables of cases.
class ReportLogoFileTest : public test::ReportFileFixture {
 protected:
  // QDL_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time. The
  // sample is only read; saved copies go to the temporary directory.
  const QString sales = QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL");
};

TEST_F(ReportLogoFileTest, TheLogoIsStoredAfterColumnCountOnlyWhenSet) {
  // Side and height are written only when they differ from Left and 0.5: the second case writes
  // just the path, the third all three lines. Ending each expectation with "[TABLES]" proves that
  // nothing else follows. The equals sign inside the third path must survive reading.
  const struct {
    ReportLogo logo;
    QByteArray lines;  // what the file holds after ColumnCount
  } cases[] = {
      {{}, "ColumnCount=30\r\n[TABLES]"},
      {{QStringLiteral("logo.png"), LogoSide::Left, 0.5},
       "ColumnCount=30\r\nLogo=logo.png\r\n[TABLES]"},
      {{QStringLiteral("art/Acme Logo=1.svg"), LogoSide::Right, 1.25},
       "ColumnCount=30\r\nLogo=art/Acme "
       "Logo=1.svg\r\nLogoSide=Right\r\nLogoHeight=1.25\r\n[TABLES]"},
      {{QStringLiteral("/srv/logos/acme.jpg"), LogoSide::Left, 0.1},
       "ColumnCount=30\r\nLogo=/srv/logos/acme.jpg\r\nLogoHeight=0.1\r\n[TABLES]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.toStdString());
    // Starting from the sample again keeps one case's logo out of the next.
    Read(sales);
    session.Definition().logo = c.logo;
    const QByteArray bytes = ReportFileBytes(session.Definition());
    EXPECT_TRUE(bytes.contains(c.lines));
    Read(dir.Write(QStringLiteral("SAVED.QDL"), bytes));
    EXPECT_EQ(session.Definition().logo, c.logo);
    EXPECT_EQ(ReportFileBytes(session.Definition()), bytes) << "saved again byte for byte";
  }
  // A new report has none, whatever the report before it had.
  ClearDefinition(session);
  EXPECT_EQ(session.Definition().logo, ReportLogo());
}

TEST_F(ReportLogoFileTest, ValuesTheProgramDoesNotReadGiveTheDefaults) {
  // Text that is no usable number gives the default 0.5, while a number out of range is brought to
  // the nearest bound: 99 to MaxHeight, -1 to MinHeight. The side is case-sensitive, so "right"
  // stays Left.
  const struct {
    const char* key;
    const char* value;
    LogoSide side;
    double height;
  } cases[] = {
      {"LogoSide", "right", LogoSide::Left, 0.5},
      {"LogoHeight", "half", LogoSide::Left, 0.5},
      {"LogoHeight", "0,5", LogoSide::Left, 0.5},
      {"LogoHeight", "99", LogoSide::Left, ReportLogo::MaxHeight},
      {"LogoHeight", "-1", LogoSide::Left, ReportLogo::MinHeight},
      {"LogoHeight", "nan", LogoSide::Left, 0.5},
  };
  for (const auto& c : cases) {
    ReportLogo logo;
    // True means that the key belongs to the logo, even when its value is not usable.
    EXPECT_TRUE(ReadReportLogo(QString::fromLatin1(c.key), QString::fromLatin1(c.value), logo));
    EXPECT_EQ(logo.side, c.side) << c.key << '=' << c.value;
    EXPECT_EQ(logo.height, c.height) << c.key << '=' << c.value;
  }
  ReportLogo logo;
  // The key has to match whole; "Logos" is left to others.
  EXPECT_FALSE(ReadReportLogo(QStringLiteral("Logos"), QStringLiteral("x.png"), logo));
}

TEST_F(ReportLogoFileTest, APathWithALineBreakIsRefusedByName) {
  Read(sales);
  session.Definition().logo.path = QStringLiteral("logo\n.png");
  // Catching by hand, not with a throw check, lets the test look into the message, which must name
  // the setting. A line break would split the value over two lines of the file.
  try {
    ReportFileBytes(session.Definition());
    FAIL() << "written";
  } catch (const ReportFileError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("Logo"))) << error.Message().toStdString();
  }
}

TEST(ReportLogoPathTest, ARelativePathIsTakenFromTheReportsFolder) {
  // Taken at run time, because the expected path of an unsaved report depends on where the tests
  // are started.
  const QString here = QDir::currentPath();
  // The joined path is also cleaned, so "../art/logo.png" in /srv/reports becomes
  // /srv/art/logo.png. An absolute path ignores the report, and an empty one stays empty and does
  // not turn into the folder.
  const struct {
    const char* logo;
    const char* report;
    QString expected;
  } cases[] = {
      {"logo.png", "/srv/reports/SALES.QDL", QStringLiteral("/srv/reports/logo.png")},
      {"../art/logo.png", "/srv/reports/SALES.QDL", QStringLiteral("/srv/art/logo.png")},
      {"/opt/logo.png", "/srv/reports/SALES.QDL", QStringLiteral("/opt/logo.png")},
      // an unsaved report has no folder: the working folder
      {"logo.png", "Untitled", here + QStringLiteral("/logo.png")},
      {"", "/srv/reports/SALES.QDL", QString()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveLogoPath(QString::fromLatin1(c.logo), QString::fromLatin1(c.report)),
              c.expected)
        << c.logo << " of " << c.report;
  }
}

}  // namespace
}  // namespace qdl
