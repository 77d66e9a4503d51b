// Tests of reading and writing report files.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "files/ReportFile.h"
#include "platform/Conversion.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

namespace qdl {
namespace {

// Checks the report file format from both ends: ReportFileBytes writes a definition, and
// ReadReportFile reads one back from a file in a temporary directory. ExampleFile is the fixed
// point. BuildExample sets up the same report in memory, and several cases are made by replacing a
// piece of its text. ReadFailure clears the session, reads the bytes and gives back the error
// message, so an empty string stands for success. The fixture's database has to know the tables a
// file names, because reading a report opens them.
const char* const ExampleFile =
    "[QUENDEL]\r\n"
    "FileVersion=1.0\r\n"
    "QdlVersion=1.00.08\r\n"
    "[SETTINGS]\r\n"
    "Distinct=N\r\n"
    "Title=Title\r\n"
    "SubTitle=Sub Title\r\n"
    "Footer=\r\n"
    "FontTitle=20\\Arial Narrow\\4\r\n"
    "FontSubTitle=12\\Arial Narrow\\1\r\n"
    "FontFooter=10\\Arial Narrow\\1\r\n"
    "FontPageDate=10\\System\\1\r\n"
    "FontHeading=10\\System\\1\r\n"
    "FontBody=10\\Times New Roman\\1\r\n"
    "FontTotals=10\\System\\1\r\n"
    "PageOrient=P\r\n"
    "PageTop=0.30\r\n"
    "PageBottom=0.30\r\n"
    "PageLeft=0.30\r\n"
    "PageRight=0.30\r\n"
    "ColumnCount=30\r\n"
    "[TABLES]\r\n"
    "C:\\DATA\\CUSTOMER.DB~CUSTOMER\r\n"
    "C:\\DATA\\ORDERS.DB~ORDERS\r\n"
    "[FILTERS]\r\n"
    "Name~CUSTOMER~Name~Show~None~Equals 'Smith'~ ~ ~ ~ ~ "
    "~C:\\DATA\\CUSTOMER.DB~1~30~0|0|Smith|||||~ ~ ~ ~ ~Left~None~\r\n"
    "[LINKS]\r\n"
    "CUSTOMER.CustNo~Equals~ORDERS.CustNo~3~3~\r\n";

class ReportFileTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override {
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("CUSTOMER.DB"),
                      {{QStringLiteral("Name"), 1, 30}, {QStringLiteral("CustNo"), 3, 0}});
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("ORDERS.DB"),
                      {{QStringLiteral("CustNo"), 3, 0}});
    database.AddTable(QStringLiteral("SALESDB"), QStringLiteral("CUSTOMER"),
                      {{QStringLiteral("Name"), 1, 30}});
    database.AddTable(QStringLiteral("D:\\X\\"), QStringLiteral("Y.DBF"),
                      {{QStringLiteral("A"), 1, 5}});
  }
  // The example report, built as the editing operations leave it.
  void BuildExample() {
    // A field goes under the table added before it, so the calls must keep this order. They give
    // five outline items: CUSTOMER, Name, CustNo, ORDERS, CustNo.
    session.Tables().AddTable(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
    session.Tables().AddField(QStringLiteral("Name"), QStringLiteral("1:30"));
    session.Tables().AddField(QStringLiteral("CustNo"), QStringLiteral("3:10"));
    session.Tables().AddTable(QStringLiteral("ORDERS"), QStringLiteral("C:\\DATA\\ORDERS.DB"));
    session.Tables().AddField(QStringLiteral("CustNo"), QStringLiteral("3:10"));
    // The 21 cells of one report column from top to bottom, in the order of its line in the file.
    // Unused cells hold one space and not an empty text, since the file tells the two apart.
    const QStringList column = {"Name", "CUSTOMER", "Name",
                                "Show", "None",     "Equals 'Smith'",
                                " ",    " ",        " ",
                                " ",    " ",        "C:\\DATA\\CUSTOMER.DB",
                                "1",    "30",       "0|0|Smith|||||",
                                " ",    " ",        " ",
                                " ",    "Left",     "None"};
    for (int row = 0; row < 21; ++row)
      Fields().SetCell(1, row, column.at(row));
    // The links grid lies the other way round: a link is a row with its parts in columns 1 to 5,
    // whereas a report column is a column of the field grid.
    const QStringList link = {"CUSTOMER.CustNo", "Equals", "ORDERS.CustNo", "3", "3"};
    for (int c = 1; c <= 5; ++c)
      Links().SetCell(c, 1, link.at(c - 1));
  }
  // The file name is fixed, so a test that reads several reports puts them one after another into
  // R.QDL.
  QString Write(const QByteArray& bytes) { return dir.Write(QStringLiteral("R.QDL"), bytes); }
  // Reads a file into a cleared session; the message of a failure, empty on success.
  QString ReadFailure(const QByteArray& bytes) {
    // Clearing first keeps tables and cells left by BuildExample or an earlier read from passing
    // for what the file gave.
    ClearDefinition(session);
    try {
      // False without an exception means that a table could not be opened. Its message has gone to
      // the prompter by then, so a fixed text stands for this outcome.
      if (!ReadReportFile(session, Write(bytes)))
        return QStringLiteral("table failed");
    } catch (const ReportFileError& error) {
      return error.Message();
    } catch (const ConversionError& error) {
      return error.Message();
    }
    return QString();
  }
  test::TempDir dir;
};

TEST_F(ReportFileTest, WritesTheExampleByteForByte) {
  BuildExample();
  session.Definition().options = ReportOptions();  // the example's dates are the classic ones
  EXPECT_EQ(ReportFileBytes(session.Definition()), QByteArray(ExampleFile));
}

TEST_F(ReportFileTest, ReadsTheExampleBackThroughAddTable) {
  ASSERT_EQ(ReadFailure(ExampleFile), QString());
  const TablesOutline& outline = session.Tables();
  ASSERT_EQ(outline.ItemCount(), 5);
  EXPECT_EQ(outline.Text(1), QStringLiteral("CUSTOMER"));
  // HiddenLine counts items from 0 and Text from 1, so HiddenLine(0) is the path that belongs to
  // Text(1).
  EXPECT_EQ(outline.HiddenLine(0), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  EXPECT_EQ(outline.Text(4), QStringLiteral("ORDERS"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::FilterRecord(1)), QStringLiteral("0|0|Smith|||||"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::Spare), QStringLiteral(" "));
  EXPECT_EQ(Links().Cell(3, 1), QStringLiteral("ORDERS.CustNo"));
  // A link's line in the file has no row number; column 0 holds it after reading, padded to four
  // characters.
  EXPECT_EQ(Links().Cell(0, 1), QStringLiteral("   1"));
  // Written again, the file is the same.
  EXPECT_EQ(ReportFileBytes(session.Definition()), QByteArray(ExampleFile));
}

TEST_F(ReportFileTest, VersionsUpToOnePointZeroAreAccepted) {
  // The results are those of comparing text and not numbers: "1.00" is refused because it is
  // longer than "1.0", and "10" because a zero sorts after the point. An empty version sorts first
  // and is accepted.
  for (const char* version : {"1.0", "0.9", "1", ""})
    EXPECT_TRUE(FileVersionAccepted(QString::fromLatin1(version))) << version;
  for (const char* version : {"1.00", "1.1", "2.0", "10"})
    EXPECT_FALSE(FileVersionAccepted(QString::fromLatin1(version))) << version;
}

TEST_F(ReportFileTest, ReadingFailuresSayWhatIsWrong) {
  QByteArray example(ExampleFile);
  struct Case {
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"QUENDEL\r\n", "The file you have selected is not a valid report file."},
      {"", "The file you have selected is not a valid report file."},
      {QByteArray(example).replace("FileVersion=1.0", "FileVersion=1.1"),
       "ERROR: This is a version 1.1 report file format.  You need this version or later of "
       "Quendel to open this file."},
      {QByteArray(example).replace("[SETTINGS]", "[SETTING]"),
       "The SETTINGS section is invalid or not found."},
      {example.left(example.indexOf("[TABLES]")),
       "The report file is damaged: it ends before its [TABLES] section."},
      {example.left(example.indexOf("[FILTERS]")),
       "The report file is damaged: it ends before its [FILTERS] section."},
      {example.left(example.indexOf("[LINKS]")),
       "The report file is damaged: it ends before its [LINKS] section."},
      {QByteArray(example).replace("ColumnCount=30", "ColumnCount=3O"),
       "'3O' is not a valid integer value"},
      {QByteArray(example).replace("ColumnCount=30", "ColumnCount=0"),
       "The report file is damaged: ColumnCount 0 is out of range."},
      {QByteArray(example).replace("FileVersion=1.0\r\n", ""),
       "The report file is damaged: line 2 should give the file format version "
       "(FileVersion=1.0), but reads \"QdlVersion=1.00.08\"."},
      {QByteArray(example).replace("FileVersion=1.0", "FileVersion=l.O"),
       "The report file is damaged: line 2 should give the file format version "
       "(FileVersion=1.0), but reads \"FileVersion=l.O\"."},
      {QByteArray(example).replace("Title=Title", QByteArray("Title=Ti\0\0tle", 13)),
       "The report file is damaged: line 6 holds a NUL byte."},
      {QByteArray(example).replace("~Name~Show~", "~" + QByteArray(300, 'N') + "~Show~"),
       "The report file is damaged: line 26: the field or expression is 300 characters long, "
       "more than the 255 a cell holds."},
      {QByteArray(example).replace("0|0|Smith|||||", "0|0|" + QByteArray(300, 'S') + "|||||"),
       "The report file is damaged: line 26: the record of filter 1 is 309 characters long, more "
       "than the "
       "255 a cell holds."},
      {QByteArray(example).replace("ORDERS.CustNo~3", QByteArray(260, 'O') + "~3"),
       "The report file is damaged: line 28: a link field is 260 characters long, more than the "
       "255 a cell holds."},
      {QByteArray(example).replace("ORDERS.DB~", "GONE.DB~"), "table failed"},
  };
  // GONE.DB must stay the last case, because the checks after the loop look at the last message
  // and at the session this case leaves.
  for (const Case& c : cases)
    EXPECT_EQ(ReadFailure(c.bytes), c.message) << c.bytes.left(60).constData();
  // The missing table's own error was shown and the report cleared.
  EXPECT_EQ(prompter.Messages().last(), QStringLiteral("Table does not exist: C:\\DATA\\GONE.DB"));
  EXPECT_TRUE(session.Tables().IsEmpty());
}

TEST_F(ReportFileTest, SettingsInAnyOrderAndLinesWithoutKeys) {
  QByteArray bytes(ExampleFile);
  bytes.replace("Title=Title\r\n", "");  // a missing key keeps its new-report value
  // ColumnCount now comes before SubTitle, the value A=B is split at its first equals sign, and
  // neither the line without a key nor the unknown key Color stops the reading.
  bytes.replace("SubTitle=Sub Title",
                "ColumnCount=33\r\nSubTitle=A=B\r\nnot a setting\r\nColor=Red");
  // Without this the file would give ColumnCount twice, 33 and then 30.
  bytes.replace("ColumnCount=30\r\n", "");
  ASSERT_EQ(ReadFailure(bytes), QString());
  EXPECT_EQ(session.Setting(SettingIndex::Title), QStringLiteral("Title"));
  EXPECT_EQ(session.Setting(SettingIndex::SubTitle), QStringLiteral("A=B"));
  EXPECT_EQ(Fields().ColumnCount(), 33);
}

TEST_F(ReportFileTest, ColumnsCloseUpAndShortLinesGiveEmptyCells) {
  BuildExample();
  // Column 3 becomes a full copy of column 1, which leaves column 2 as the gap that closes.
  for (int row = 0; row < 21; ++row)
    Fields().SetCell(3, row, Fields().Cell(1, row));
  Fields().SetCell(3, FieldRow::Header, QStringLiteral("Second"));
  Fields().SetCell(2, FieldRow::Field, QStringLiteral("Hidden"));  // heading blank: not written
  Fields().SetCell(4, FieldRow::Header, QString());
  Links().SetCell(1, 2, QStringLiteral("CUSTOMER.Name"));  // no link word: not written
  QByteArray bytes = ReportFileBytes(session.Definition());
  // The added line has two cells instead of 21. It follows two full lines, so it becomes column 3.
  bytes.replace("[LINKS]", "Short~Cut~\r\n[LINKS]");
  ASSERT_EQ(ReadFailure(bytes), QString());
  // Three column lines are read, but the grid keeps the width that ColumnCount gives.
  EXPECT_EQ(Fields().ColumnCount(), 30);
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral("Name"));
  EXPECT_EQ(Fields().Cell(2, FieldRow::Header), QStringLiteral("Second"));
  EXPECT_EQ(Fields().Cell(3, FieldRow::Header), QStringLiteral("Short"));
  EXPECT_EQ(Fields().Cell(3, FieldRow::Table), QStringLiteral("Cut"));
  // Cells that a short line lacks become empty, whereas a column without a line, such as column 4
  // below, holds a single space.
  EXPECT_EQ(Fields().Cell(3, FieldRow::Field), QString());
  EXPECT_EQ(Fields().Cell(3, FieldRow::Total), QString());
  EXPECT_EQ(Fields().Cell(4, FieldRow::Header), QStringLiteral(" "));
  EXPECT_TRUE(Links().Cell(1, 2).trimmed().isEmpty());
}

TEST_F(ReportFileTest, EmptyAndOneSpaceCellsStayApart) {
  BuildExample();
  // An empty cell is written as ~~ and a cell of one space as ~ ~, so a reader that trimmed its
  // cells would lose the difference.
  Fields().SetCell(1, FieldRow::FilterSummary(2), QString());
  Fields().SetCell(1, FieldRow::FilterRecord(2), QString());
  ASSERT_EQ(ReadFailure(ReportFileBytes(session.Definition())), QString());
  EXPECT_EQ(Fields().Cell(1, FieldRow::FilterSummary(2)), QString());
  EXPECT_EQ(Fields().Cell(1, FieldRow::FilterSummary(3)), QStringLiteral(" "));
}

TEST_F(ReportFileTest, TablesOfAliasesAndOtherDrives) {
  // ORDERS gives way to two tables, one named by an alias between colons and one on another drive.
  // The link still names ORDERS, and the file is read all the same.
  const QByteArray bytes = QByteArray(ExampleFile)
                               .replace("C:\\DATA\\ORDERS.DB~ORDERS\r\n",
                                        ":SALESDB:CUSTOMER~CUSTOMER_1\r\nD:\\X\\Y.DBF~Y\r\n");
  ASSERT_EQ(ReadFailure(bytes), QString());
  // The recorded calls show how a table's place is split: :SALESDB:CUSTOMER into alias and table,
  // D:\X\Y.DBF into the folder with its last backslash and the file name.
  QStringList calls = database.Calls();
  EXPECT_TRUE(calls.contains(QStringLiteral("OpenFieldDefinitions SALESDB|CUSTOMER")));
  EXPECT_TRUE(calls.contains(QStringLiteral("OpenFieldDefinitions D:\\X\\|Y.DBF")));
  // CUSTOMER, Name and CustNo are items 1 to 3, so the alias table is item 4, which is index 3 for
  // HiddenLine. Its name CUSTOMER_1 comes from the file and keeps it apart from the first
  // CUSTOMER.
  EXPECT_EQ(session.Tables().HiddenLine(3), QStringLiteral(":SALESDB:CUSTOMER"));
  EXPECT_EQ(session.Tables().Text(4), QStringLiteral("CUSTOMER_1"));
}

TEST_F(ReportFileTest, LongLinesAndEveryCharacterSurvive) {
  BuildExample();
  // Long, but below the 255 characters a cell holds.
  const QString longHeading = QString(200, QLatin1Char('h'));
  Fields().SetCell(1, FieldRow::Header, longHeading);
  Fields().SetCell(1, FieldRow::FilterSummary(1), QStringLiteral("Equals 'Ünïcødé €'"));
  const QByteArray latin = ReportFileBytes(session.Definition());
  // The literal is broken after \xEF and \xF8 because the letters that follow, c and d, are hex
  // digits and would be read as part of the escape.
  EXPECT_TRUE(
      latin.contains("\xDCn\xEF"
                     "c\xF8"
                     "d\xE9 \x80"));  // Windows-1252
  ASSERT_EQ(ReadFailure(latin), QString());
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), longHeading);
  EXPECT_EQ(Fields().Cell(1, FieldRow::FilterSummary(1)), QStringLiteral("Equals 'Ünïcødé €'"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::Total), QStringLiteral("None"));

  // Cyrillic letters have no byte in Windows-1252, so this one cell turns the whole file into
  // UTF-8 behind a byte order mark.
  Fields().SetCell(1, FieldRow::FilterSummary(1), QStringLiteral("Equals 'Москва'"));
  const QByteArray utf8 = ReportFileBytes(session.Definition());
  EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF[QUENDEL]\r\n"));
  EXPECT_TRUE(utf8.contains("Москва"));
  ASSERT_EQ(ReadFailure(utf8), QString());
  EXPECT_EQ(Fields().Cell(1, FieldRow::FilterSummary(1)), QStringLiteral("Equals 'Москва'"));
}

// Windows-1252 bytes that happen to form UTF-8 (C9 92 is U+0252) are still Windows-1252, and a
// title beyond that page comes back whole through UTF-8.
TEST_F(ReportFileTest, TitlesKeepEveryCharacterThroughTheFile) {
  struct Case {
    QString title;
    QByteArray stored;  // the bytes of the Title line in the file
    bool marked;        // UTF-8 behind a byte order mark
  };
  // The dash and the euro sign have the bytes 96 and 80 in Windows-1252, so the first two titles
  // need no mark.
  const Case cases[] = {
      {QStringLiteral("CAFÉ’S SALES"), QByteArray("Title=CAF\xC9\x92S SALES\r\n"), false},
      {QStringLiteral("Ventes – été ½ €"), QByteArray("Title=Ventes \x96 \xE9t\xE9 \xBD \x80\r\n"),
       false},
      {QStringLiteral("Отчёт за квартал ∑ 😀"),
       QStringLiteral("Title=Отчёт за квартал ∑ 😀\r\n").toUtf8(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    // BuildExample adds its tables to whatever the outline holds, so the tables read in the case
    // before have to go first.
    ClearDefinition(session);
    BuildExample();
    session.Settings().Set(SettingIndex::Title, c.title);
    const QByteArray bytes = ReportFileBytes(session.Definition());
    EXPECT_TRUE(bytes.contains(c.stored));
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), c.marked);
    ASSERT_EQ(ReadFailure(bytes), QString());
    EXPECT_EQ(session.Setting(SettingIndex::Title), c.title);
  }
}

TEST_F(ReportFileTest, TextsTheFileCannotHoldAreRefusedByName) {
  struct Case {
    std::function<void()> change;
    QString message;
  };
  // A ~ would cut a cell in two and a line break would cut the line, so both are refused. The
  // message names the place in words: cell 3 of link row 1 is the right linking field.
  const Case cases[] = {
      {[this] { Fields().SetCell(1, FieldRow::Header, QStringLiteral("A~B")); },
       "The report cannot be saved: the heading of column 1 holds the character ~, which a report "
       "file cannot store."},
      {[this] { Links().SetCell(3, 1, QStringLiteral("X.Y\nZ")); },
       "The report cannot be saved: the right linking field of link 1 holds a line break, which a "
       "report file cannot store."},
      {[this] { session.Settings().Set(SettingIndex::Footer, QStringLiteral("one\r\ntwo")); },
       "The report cannot be saved: the setting Footer holds a line break, which a report file "
       "cannot store."},
  };
  for (const Case& c : cases) {
    // The address of c less the start of the array gives the index of the case, 0 to 2.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    ClearDefinition(session);
    BuildExample();
    // The change has to follow BuildExample, which would otherwise write over the heading and the
    // link field again.
    c.change();
    try {
      // The refusal comes while the bytes are being made, so there is nothing yet that could be
      // written to disk.
      ReportFileBytes(session.Definition());
      ADD_FAILURE() << c.message.toStdString();
    } catch (const ReportFileError& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
  // A "~" in a setting is stored: settings are key=value lines.
  ClearDefinition(session);
  session.Settings().Set(SettingIndex::Title, QStringLiteral("Sales ~ 2026"));
  EXPECT_TRUE(ReportFileBytes(session.Definition()).contains("Title=Sales ~ 2026\r\n"));
}

}  // namespace
}  // namespace qdl
