#pragma once

#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "output/ReportEngine.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"
#include "support/FakeDatabase.h"
#include "support/GuiEnvironment.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPrompter.h"

#include <QVariant>

#include <vector>

namespace qdl::test {

// A field column of the test report and its result column.
struct ReportColumn {
  QString heading;
  int type = 1;
  QString width = QStringLiteral("10");
  QString align = QStringLiteral("Left");
  QString total = QStringLiteral("None");
  QString show = QStringLiteral("Show");
};

// A session with a report definition over a fake query result, a preview canvas at 96 pixels
// per inch, a test printer at 300 and an engine whose today is Monday 21 December 2026, in an
// English locale.
struct ReportFixture {
  FakeDatabase database;
  ScriptedPrompter prompter;
  ReportSession session{database, prompter};
  RecordingCanvas preview{96};
  RecordingPrinter printer{300};
  ReportEngine engine{session, ReportEnvironment{&printer, 96, [] { return QDate(2026, 12, 21); }}};
  std::vector<FakeColumn> resultColumns;

  ReportFixture() {
    RequireGuiApplication();
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    InitDefinition(session.Definition());
    ClearDefinition(session);
    session.SetPageBox(QStringLiteral("1"));
  }

  // Fills the next empty field column; hidden columns get no result column.
  void AddColumn(const ReportColumn& column) {
    StringGrid& grid = session.FieldGrid();
    int at = 1;
    while (at < grid.ColumnCount() && !grid.Cell(at, FieldRow::Field).trimmed().isEmpty())
      ++at;
    if (at == grid.ColumnCount())
      grid.SetColumnCount(at + 1);
    grid.SetCell(at, FieldRow::Header, column.heading);
    grid.SetCell(at, FieldRow::Table, QStringLiteral("T"));
    grid.SetCell(at, FieldRow::Field, column.heading);
    grid.SetCell(at, FieldRow::Show, column.show);
    grid.SetCell(at, FieldRow::Type, QString::number(column.type));
    grid.SetCell(at, FieldRow::Length, column.width);
    grid.SetCell(at, FieldRow::Align, column.align);
    grid.SetCell(at, FieldRow::Total, column.total);
    if (column.show != QLatin1String("Hide") && !IsBlank(column.show)) {
      resultColumns.push_back(FakeColumn{column.heading, column.type});
    }
  }

  // Sets and opens the result of the columns added so far.
  void Open(std::vector<std::vector<QVariant>> rows) {
    database.SetResult(resultColumns, std::move(rows));
    database.OpenQuery();
  }

  // A result of n records of one text column "Name" holding "Row 1" to "Row n".
  void OpenNames(int n, const QString& total = QStringLiteral("None")) {
    AddColumn({QStringLiteral("Name"), 1, QStringLiteral("10"), QStringLiteral("Left"), total});
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= n; ++i)
      rows.push_back({QStringLiteral("Row %1").arg(i)});
    Open(std::move(rows));
  }

  void Set(SettingIndex index, const QString& value) { session.Settings().Set(index, value); }

  RenderOutcome Preview(int page) { return engine.RenderReport(preview, page, page); }
};

}  // namespace qdl::test
