// A report with parameters and field codes keeps them as written, and nothing of the values.
#include "database/engine/EngineAccess.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

namespace qdl {
namespace {

// Takes a report with ?name parameters in its filters and codes in braces in its titles and footer
// through ReadReportFile and ReportFileBytes, and expects the same bytes. Parameter values are
// held by the session, outside the definition that is written, so the test fills them in between
// reading and saving. The tables the report names come from the sample engine.
TEST(ParameterReportFileTest, ParametersAndFieldCodesSaveAsTheyWereRead) {
  // A filtered line names its parameter twice, in the condition and in the record behind it:
  // Equals '?State' goes with 0|0|?State|||||.
  const QByteArray report =
      "[QUENDEL]\r\n"
      "FileVersion=1.0\r\n"
      "QdlVersion=1.00.08\r\n"
      "[SETTINGS]\r\n"
      "Distinct=N\r\n"
      "Title=Sales of {param:State}\r\n"
      "SubTitle={filters}\r\n"
      "Footer=Page {page} of {pages}, printed {time}\r\n"
      "FontTitle=20\\Arial Narrow\\4\r\n"
      "FontSubTitle=12\\Arial Narrow\\1\r\n"
      "FontFooter=10\\Arial Narrow\\1\r\n"
      "FontPageDate=10\\System\\1\r\n"
      "FontHeading=10\\System\\1\r\n"
      "FontBody=10\\Times New Roman\\1\r\n"
      "FontTotals=10\\System\\1\r\n"
      "PageOrient=P\r\n"
      "PageTop=0.50\r\n"
      "PageBottom=0.50\r\n"
      "PageLeft=0.60\r\n"
      "PageRight=0.60\r\n"
      "ColumnCount=30\r\n"
      "[TABLES]\r\n"
      ":DEMO:CUSTOMER.DB~CUSTOMER\r\n"
      ":DEMO:ORDERS.DBF~ORDERS\r\n"
      "[FILTERS]\r\n"
      "State~CUSTOMER~State~Show~A-Z~Equals '?State'~ ~ ~ ~ ~ "
      "~:DEMO:CUSTOMER.DB~1~5~0|0|?State|||||~ ~ ~ ~ ~Left~None~\r\n"
      "Company~CUSTOMER~Company~Show~A-Z~ ~ ~ ~ ~ ~ ~:DEMO:CUSTOMER.DB~1~30~ ~ ~ ~ ~ "
      "~Left~None~\r\n"
      "Sold~ORDERS~SALEDATE~Show~None~>=  '?From date'~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~9~10~0|3|?From "
      "date|||||~ ~ ~ ~ ~Left~None~\r\n"
      "Amount~ORDERS~AMOUNT~Show~None~>  ?Least~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~6~14~0|2|?Least|||||~ ~ "
      "~ ~ ~Right~Column~\r\n"
      "[LINKS]\r\n"
      "CUSTOMER.CustNo~Equals~ORDERS.CUSTNO~3~3~\r\n";
  // Locals are destroyed from the last to the first, so the session goes before the engine and
  // prompter it was built on, and the directory goes last.
  test::TempDir dir;
  std::unique_ptr<db::EngineAccess> engine = test::SampleEngine(dir);
  test::ScriptedPrompter prompter;
  ReportSession session{*engine, prompter};
  InitDefinition(session.Definition());
  ClearDefinition(session);
  ASSERT_TRUE(ReadReportFile(session, dir.Write(QStringLiteral("PARAM.QDL"), report)));
  // Column 3 is Sold, the third line under [FILTERS].
  EXPECT_EQ(session.FieldGrid().Cell(3, FieldRow::FilterRecord(1)),
            QStringLiteral("0|3|?From date|||||"));
  EXPECT_EQ(session.Setting(SettingIndex::Footer),
            QStringLiteral("Page {page} of {pages}, printed {time}"));
  // Values given when it ran are not part of the report.
  session.Parameters() = {{"State", "CA"}, {"From date", "2000-01-01"}, {"Least", "100"}};
  // Had a value replaced its parameter, the Sold line would hold 2000-01-01 in place of ?From date
  // and the bytes would differ.
  EXPECT_EQ(ReportFileBytes(session.Definition()), report);
}

}  // namespace
}  // namespace qdl
