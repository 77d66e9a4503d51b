// Every printed number, amount and date is whole: the sample reports drawn on a recording
// canvas, at their fields' own widths, in German, French and English, in each date form, put
// no such cell outside its column; a page too narrow for a value prints "###" instead.
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "files/ReportFlows.h"
#include "output/DisplayedColumn.h"
#include "output/ReportEngine.h"
#include "platform/SystemLocale.h"
#include "reportsql/RegenerateSql.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrinter.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::CanvasCall;

// The cells of number and date columns drawn wider than their cell, as "text at x, cell
// left-right". A column is found by its heading, the first text drawn with its label.
QStringList CutFigures(const test::RecordingCanvas& canvas, db::DatabaseAccess& database) {
  std::vector<int> lefts;
  QStringList labels;  // headings are texts: they may be cut
  for (int j = 0; j < database.ResultColumnCount(); ++j) {
    labels << database.ColumnLabel(j);
    const int type = database.ColumnType(j);
    if (IsNumericType(type) || IsDateType(type))
      lefts.push_back(canvas.TextCall(database.ColumnLabel(j)).rect.left);
  }
  QStringList cut;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::Text)) {
    if (std::find(lefts.begin(), lefts.end(), call.rect.left) == lefts.end() ||
        call.text == QLatin1String("Total") || labels.contains(call.text))
      continue;
    const int width =
        static_cast<int>(call.text.size()) * test::RecordingCanvas::CharacterWidth(call.font);
    if (call.point.x() < call.rect.left || call.point.x() + width > call.rect.right) {
      cut << QStringLiteral("%1 at %2, cell %3-%4")
                 .arg(call.text)
                 .arg(call.point.x())
                 .arg(call.rect.left)
                 .arg(call.rect.right);
    }
  }
  return cut;
}

struct SampleRun {
  test::TempDir dir;
  std::unique_ptr<db::EngineAccess> engine = test::SampleEngine(dir);
  test::ScriptedPrompter prompter;
  ReportSession session{*engine, prompter};
  test::RecordingPrinter printer{300};
  ReportEngine reports{session, ReportEnvironment{&printer, 96, [] { return QDate(2027, 1, 2); }}};

  bool Run(const QString& file) {
    InitDefinition(session.Definition());
    ClearDefinition(session);
    if (!OpenReportFile(session, file))
      return false;
    RegenerateSql(session, true);
    return engine->QueryIsOpen();
  }
  // Draws every page; the figures cut on any of them, and whether "###" was drawn.
  QStringList CutOnAnyPage(bool* hashes = nullptr) {
    QStringList cut;
    for (int page = 1;; ++page) {
      test::RecordingCanvas canvas(96);
      reports.RenderReport(canvas, page, page);
      cut << CutFigures(canvas, *engine);
      if (hashes != nullptr && canvas.HasText(QStringLiteral("###")))
        *hashes = true;
      texts += static_cast<int>(canvas.CallsOf(CanvasCall::Kind::Text).size());
      lastPage = canvas.Calls();
      if (page >= session.Status().section(QLatin1Char(' '), 3).toInt())
        break;
    }
    return cut;
  }
  int texts = 0;
  std::vector<CanvasCall> lastPage;
};

TEST(WholeValuesTest, NoFigureOfASampleReportIsCut) {
  const QDir reports(QStringLiteral(QDL_SOURCE_DIR "/data/reports"));
  const QStringList files = reports.entryList({QStringLiteral("*.QDL")});
  ASSERT_EQ(files.size(), 5);
  for (const QLocale& locale :
       {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::English, QLocale::UnitedStates)}) {
    SystemLocale::Set(locale);
    for (const DateForm form : {DateForm::Classic, DateForm::SystemShort, DateForm::Iso}) {
      for (const QString& file : files) {
        SCOPED_TRACE(locale.name().toStdString() + " " + file.toStdString() + " form " +
                     std::to_string(static_cast<int>(form)));
        SampleRun run;
        // The showcase asks for its one parameter.
        if (file == QLatin1String("SHOWCASE.QDL"))
          run.prompter.AnswerParameters(std::vector<QString>{QStringLiteral("1990-01-01")});
        ASSERT_TRUE(run.Run(reports.filePath(file)))
            << run.prompter.Messages().join(u'|').toStdString();
        run.session.Definition().options.dates = form;
        bool hashes = false;
        EXPECT_EQ(run.CutOnAnyPage(&hashes), QStringList());
        EXPECT_GT(run.texts, 10);
        EXPECT_FALSE(hashes);
      }
    }
  }
  SystemLocale::Set(SystemLocale::FromEnvironment());
}

// A page with no room to widen: the amounts that do not fit their column print "###", never a
// part of themselves, while the ones that fit print whole.
TEST(WholeValuesTest, ANarrowPagePrintsHashesForAFigureThatDoesNotFit) {
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  SampleRun run;
  ASSERT_TRUE(run.Run(QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL")));
  // The margins leave a page of a few characters' width.
  run.session.Settings().Set(SettingIndex::PageLeft, QStringLiteral("3.5"));
  run.session.Settings().Set(SettingIndex::PageRight, QStringLiteral("3.5"));
  StringGrid& grid = run.session.FieldGrid();
  int amount = 0;
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    if (grid.Cell(column, FieldRow::Header) == QLatin1String("Total Amount"))
      amount = column;
  }
  ASSERT_GT(amount, 0);
  grid.SetCell(amount, FieldRow::Length, QStringLiteral("6"));
  bool hashes = false;
  EXPECT_EQ(run.CutOnAnyPage(&hashes), QStringList());
  EXPECT_TRUE(hashes);
  SystemLocale::Set(SystemLocale::FromEnvironment());
}

// With room on the page a column too narrow for its figures is widened, and the columns after
// it move along.
TEST(WholeValuesTest, AColumnIsWidenedToItsWidestFigure) {
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  SampleRun run;
  ASSERT_TRUE(run.Run(QStringLiteral(QDL_SOURCE_DIR "/data/reports/SALES.QDL")));
  StringGrid& grid = run.session.FieldGrid();
  for (int column = 1; column < grid.ColumnCount(); ++column) {
    if (grid.Cell(column, FieldRow::Header) == QLatin1String("Total Amount"))
      grid.SetCell(column, FieldRow::Length, QStringLiteral("3"));
  }
  bool hashes = false;
  EXPECT_EQ(run.CutOnAnyPage(&hashes), QStringList());
  EXPECT_FALSE(hashes);
  // The total, the widest figure, is whole and fills its column.
  const auto total =
      std::find_if(run.lastPage.begin(), run.lastPage.end(),
                   [](const CanvasCall& c) { return c.text == QLatin1String("792.089,73"); });
  ASSERT_NE(total, run.lastPage.end());
  EXPECT_EQ(total->point.x(), total->rect.left) << "right-aligned in a column as wide as itself";
  SystemLocale::Set(SystemLocale::FromEnvironment());
}

}  // namespace
}  // namespace qdl
