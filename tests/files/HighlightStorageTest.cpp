// Tests of the highlight rules kept in row 10: their text, damaged cells, save and open.
#include "ReportFileFixture.h"
#include "database/engine/EngineAccess.h"
#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "platform/Text.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qdl {
namespace {

using Op = HighlightOperator;

// Checks the text form of highlight rules in a row 10 cell and its way through a report file.
// ColumnAdditionsCell takes the cell's present text and a ColumnAdditions and gives the new text;
// ReadColumnAdditions parses such text and drops a rule it cannot use without giving up the rest.
// A rule is an item such as Mark1= with fields split by semicolons: the operator, its operands,
// the styles, then Row if the row is the target. The file tests put such cells into SALES.QDL,
// save, read again and compare bytes.
HighlightRule Rule(Op op, HighlightOperand first, HighlightOperand second, HighlightStyle style,
                   HighlightTarget target) {
  return HighlightRule{op, std::move(first), std::move(second), style, target};
}

// False makes the operand a constant, written behind an apostrophe; true makes it a column,
// written behind @.
HighlightOperand Constant(const QString& text) {
  return {false, text};
}

TEST(HighlightStorageTest, RulesReadBackAsTheyWereWritten) {
  // Marks are numbered from 1 in list order, and parts such as CellFigure::Value, an unset colour
  // or the Cell target write nothing. The group mark keeps its place even when absent, which gives
  // the leading bar. Colours are six hex digits, so 0x0000FF becomes 0000FF. In the last case
  // characters with a meaning in the cell or the file become a percent sign and their code: "d%e"
  // is stored as "d%25e", while ä stays as it is.
  const struct {
    const char* name;
    ColumnAdditions additions;
    const char* cell;
  } cases[] = {
      {"one rule",
       {false,
        TotalKind::None,
        CellFigure::Value,
        {Rule(Op::GreaterOrEqual, Constant(QStringLiteral("100")), {},
              {true, std::nullopt, 0xFFFF00}, HighlightTarget::Row)}},
       "|Mark1=GE;'100;Bold;Fill:FFFF00;Row"},
      {"behind the group mark and a total",
       {true,
        TotalKind::Average,
        CellFigure::Value,
        {Rule(Op::Blank, {}, {}, {false, 0xC00000, std::nullopt}, HighlightTarget::Cell)}},
       "Group|Total=Average|Mark1=BLANK;Text:C00000"},
      {"three rules, a column and a between",
       {false,
        TotalKind::None,
        CellFigure::Running,
        {Rule(Op::Less, {true, QStringLiteral("Limit")}, {}, {true, std::nullopt, std::nullopt},
              HighlightTarget::Cell),
         Rule(Op::Between, Constant(QStringLiteral("1999-01-01")),
              Constant(QStringLiteral("1999-12-31")), {false, 0x0000FF, 0x00FF00},
              HighlightTarget::Cell),
         Rule(Op::NotEqual, Constant(QStringLiteral("x")), {}, {true, std::nullopt, std::nullopt},
              HighlightTarget::Row)}},
       "|Figure=Running|Mark1=LT;@Limit;Bold|Mark2=BETWEEN;'1999-01-01;'1999-12-31;Text:0000FF;"
       "Fill:00FF00|Mark3=NE;'x;Bold;Row"},
      {"the characters of the cell and the file escaped",
       {false,
        TotalKind::None,
        CellFigure::Value,
        {Rule(Op::Equal, Constant(QStringLiteral("a;b|c~d%e\nf\u00e4")), {},
              {true, std::nullopt, std::nullopt}, HighlightTarget::Cell)}},
       "|Mark1=EQ;'a%3Bb%7Cc%7Ed%25e%0Af\u00e4;Bold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString cell = ColumnAdditionsCell(QString(), c.additions);
    EXPECT_EQ(cell, QString::fromUtf8(c.cell));
    EXPECT_EQ(ReadColumnAdditions(cell), c.additions);
    // In a report file ~ ends a cell and a line break ends the line, so either one left unescaped
    // would shift the cells behind it.
    EXPECT_FALSE(cell.contains(u'~'));
    EXPECT_FALSE(cell.contains(u'\n'));
    // A cell that already says so is kept as it is, character for character.
    EXPECT_EQ(ColumnAdditionsCell(cell, c.additions), cell);
  }
}

TEST(HighlightStorageTest, DamagedRulesAreLeftOutAndTheRestIsKept) {
  const HighlightRule kept = Rule(Op::Greater, Constant(QStringLiteral("5")), {},
                                  {true, std::nullopt, std::nullopt}, HighlightTarget::Cell);
  // One character more than an operand may have, so these cases sit right at the limit.
  const QString longText(MaxHighlightOperandLength + 1, u'x');
  // A damaged item drops out alone, as the kept rule beside LIKE shows. The operands must fit the
  // operator: one for GT, two for BETWEEN, none for BLANK. A number used twice belongs to its
  // first item even if that one is damaged, so "Mark1=GT;Bold" followed by a good Mark1 gives no
  // rule. Unknown fields such as Italic are skipped and the rule still counts.
  const struct {
    const char* name;
    QString cell;
    std::vector<HighlightRule> rules;
  } cases[] = {
      {"unknown operator", QStringLiteral("|Mark1=LIKE;'5;Bold|Mark2=GT;'5;Bold"), {kept}},
      {"operator in lower case", QStringLiteral("|Mark1=gt;'5;Bold"), {}},
      {"no operand", QStringLiteral("|Mark1=GT;Bold"), {}},
      {"a third operand", QStringLiteral("|Mark1=BETWEEN;'1;'2;'3;Bold"), {}},
      {"an operand for blank", QStringLiteral("|Mark1=BLANK;'1;Bold"), {}},
      {"an empty operand", QStringLiteral("|Mark1=EQ;';Bold"), {}},
      {"no style", QStringLiteral("|Mark1=GT;'5|Mark3=GT;'5;Bold"), {kept}},
      {"short colour", QStringLiteral("|Mark1=GT;'5;Text:FFF"), {}},
      {"colour out of range", QStringLiteral("|Mark1=GT;'5;Fill:1000000"), {}},
      {"colour not hexadecimal", QStringLiteral("|Mark1=GT;'5;Fill:GGGGGG"), {}},
      {"a broken escape", QStringLiteral("|Mark1=GT;'5%2;Bold"), {}},
      {"an escape that is no number", QStringLiteral("|Mark1=GT;'%ZZ;Bold"), {}},
      {"an operand too long",
       QStringLiteral("|Mark1=GT;'") + longText + QStringLiteral(";Bold"),
       {}},
      {"a column too long", QStringLiteral("|Mark1=GT;@") + longText + QStringLiteral(";Bold"), {}},
      {"rule number four", QStringLiteral("|Mark4=GT;'5;Bold"), {}},
      {"rule number zero", QStringLiteral("|Mark0=GT;'5;Bold"), {}},
      {"rule number ten", QStringLiteral("|Mark10=GT;'5;Bold"), {}},
      {"a number twice keeps the first",
       QStringLiteral("|Mark1=GT;'5;Bold|Mark1=LT;'1;Bold"),
       {kept}},
      {"a damaged first of a number twice", QStringLiteral("|Mark1=GT;Bold|Mark1=GT;'5;Bold"), {}},
      {"fields not known are ignored", QStringLiteral("|Mark2=GT;'5;Italic;Bold;Blink:1"), {kept}},
      {"empty item", QStringLiteral("|Mark1="), {}},
      {"cut in the middle", QStringLiteral("|Mark1=GT;'5;Bold|Mark2=BETWEEN;'1"), {kept}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadColumnAdditions(c.cell).highlights, c.rules);
  }
}

// A rule the program could not read back is not written.
TEST(HighlightStorageTest, RulesThatCannotBeKeptAreNotWritten) {
  ColumnAdditions additions;
  const HighlightRule good = Rule(Op::Equal, Constant(QStringLiteral("a")), {},
                                  {true, std::nullopt, std::nullopt}, HighlightTarget::Cell);
  // The first rule has no style and the third is a Between without an upper bound, so both are
  // passed over. Four good ones remain, but a cell takes three, so the last is left out. Numbers
  // go to the rules written and not to places in the list: the second rule becomes Mark1.
  additions.highlights = {
      Rule(Op::Equal, Constant(QStringLiteral("a")), {}, {}, HighlightTarget::Cell),
      good,
      Rule(Op::Between, Constant(QStringLiteral("1")), {}, {true, std::nullopt, std::nullopt},
           HighlightTarget::Cell),
      good,
      good,
      good};
  const QString cell = ColumnAdditionsCell(QString(), additions);
  EXPECT_EQ(cell, QStringLiteral("|Mark1=EQ;'a;Bold|Mark2=EQ;'a;Bold|Mark3=EQ;'a;Bold"));
  EXPECT_EQ(ReadColumnAdditions(cell).highlights.size(), 3U);
}

class HighlightFileTest : public test::ReportFileFixture {};

TEST_F(HighlightFileTest, RulesSurviveSaveAndOpenAndTheFileSavesAsItWasRead) {
  Read(QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL"));
  StringGrid& grid = session.FieldGrid();
  ColumnAdditions additions;
  additions.highlights = {Rule(Op::Greater, Constant(QStringLiteral("1000.5")), {},
                               {true, 0xC00000, std::nullopt}, HighlightTarget::Cell),
                          Rule(Op::Equal, {true, QStringLiteral("Company")}, {},
                               {false, std::nullopt, 0xFFFF99}, HighlightTarget::Row)};
  // The present text is handed in because ColumnAdditionsCell works from it and returns it
  // untouched when it already says the same.
  grid.SetCell(3, FieldRow::Spare, ColumnAdditionsCell(grid.Cell(3, FieldRow::Spare), additions));
  const QByteArray bytes = ReportFileBytes(session.Definition());
  EXPECT_TRUE(
      bytes.contains("~|Mark1=GT;'1000.5;Bold;Text:C00000|Mark2=EQ;@Company;Fill:FFFF99;Row~"))
      << bytes.toStdString();
  const QString saved = dir.Write(QStringLiteral("SAVED.QDL"), bytes);
  Read(saved);
  EXPECT_EQ(ReadColumnAdditions(session.FieldGrid().Cell(3, FieldRow::Spare)), additions);
  EXPECT_EQ(ReportFileBytes(session.Definition()), bytes);
}

TEST_F(HighlightFileTest, AHostileRowTenOpensAndSavesBackUnchanged) {
  QFile sales(QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL"));
  ASSERT_TRUE(sales.open(QIODevice::ReadOnly));
  QByteArray bytes = sales.readAll();
  // Row 10 of the Company column: damaged rules, an unknown item and a long cell.
  const QByteArray hostile =
      "|Mark1=GT;'%;Bold|Mark2=ZZ|Mark3=EQ;@Nowhere;Fill:FFFFFF|Next=" + QByteArray(150, 'x');
  // Rows 0 to 10 of the Company column as they stand in the file; row 10 is the last single space.
  const QByteArray line = "Company~CUSTOMER~Company~Group~A-Z~ ~ ~ ~ ~ ~ ~";
  const qsizetype at = bytes.indexOf(line);
  // If the sample no longer held this text, at would be -1 and the replacement would land in the
  // wrong place.
  ASSERT_GE(at, 0);
  // The text ends in a space and a ~, so size() - 2 is the offset of that space. This one byte
  // gives way to the whole hostile cell.
  bytes.replace(at + line.size() - 2, 1, hostile);
  const QString path = dir.Write(QStringLiteral("HOSTILE.QDL"), bytes);
  Read(path);
  const QString cell = session.FieldGrid().Cell(2, FieldRow::Spare);
  EXPECT_EQ(cell, QString::fromLatin1(hostile));
  const ColumnAdditions additions = ReadColumnAdditions(cell);
  // Mark1 has a broken escape and Mark2 an unknown operator, which leaves Mark3.
  ASSERT_EQ(additions.highlights.size(), 1U) << "the rule naming a missing column parses";
  EXPECT_EQ(additions.highlights[0].first.text, QStringLiteral("Nowhere"));
  // The cell's own text is saved and not the parsed rules, so the damaged items are still in the
  // file.
  EXPECT_EQ(ReportFileBytes(session.Definition()), bytes);
}

}  // namespace
}  // namespace qdl
