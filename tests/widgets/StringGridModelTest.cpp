// Tests of the string grid model.
#include "definition/GridLayout.h"
#include "definition/StringGrid.h"
#include "widgets/GridWords.h"
#include "widgets/StringGridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace qdl {

// Checks that a model laid over a string grid follows edits made to the grid itself, read back
// through counts, data and signals. Fixed rows and columns turn into headers and the rest into
// cells, so a model index is the grid index less the fixed count. The group mark test needs no
// model and calls the text function directly.
class StringGridModelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt's model checker watches the model while the grid changes shape and cells underneath it.
  void passesTheModelCheckerThroughEveryChangeOfTheGrid() {
    StringGrid grid;
    StringGridModel model(grid);
    // Attached before the first edit, so it sees the signals of each later change; QtTest mode
    // turns its findings into test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    grid.SetColumnCount(4);
    QCOMPARE(model.rowCount(), 0);  // no rows yet: nothing shows
    QCOMPARE(model.columnCount(), 0);
    grid.SetRowCount(3);
    grid.SetFixed(1, 1);
    // One fixed row of 3 leaves 2, and one fixed column of 4 leaves 3.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    grid.SetCell(1, 0, QStringLiteral("Name"));
    grid.SetCell(0, 2, QStringLiteral("Row 2"));
    grid.SetCell(2, 1, QStringLiteral("b1"));
    grid.MoveColumn(1, 3);
    grid.MoveRowCells(1, 2, 1, 3);
    // The only column left is the fixed one, so the model has none.
    grid.SetColumnCount(1);
    QCOMPARE(model.columnCount(), 0);
    grid.SetColumnCount(6);
    grid.SetRowCount(1);
    QCOMPARE(model.rowCount(), 0);
  }

  // Row 10 shows the group mark as stored, never the additions the field editor keeps behind it.
  void rowTenShowsOnlyTheGroupMark() {
    // The text ends before the first bar; a lone space is kept, not trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"Group", "Group"}, {"Group|Total=Average", "Group"}, {"|Figure=Percent", ""}, {" ", " "}};
    for (const auto& [cell, shown] : cases) {
      QCOMPARE(ShownFieldGridText(1, FieldRow::Spare, QString::fromLatin1(cell)),
               QString::fromLatin1(shown));
    }
  }

  void modelCellsAreTheGridCellsPastTheFixedOnes() {
    StringGrid grid;
    grid.SetColumnCount(3);
    grid.SetRowCount(3);
    grid.SetFixed(1, 1);
    StringGridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies start after the grid is shaped, so they count only the three SetCell calls.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    grid.SetCell(2, 1, QStringLiteral("b1"));
    grid.SetCell(1, 0, QStringLiteral("Field"));
    grid.SetCell(0, 2, QStringLiteral("Row 2"));
    // SetCell takes the column first, index the row: grid column 2, row 1 becomes index(0, 1).
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("b1"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Field"));
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("Row 2"));
    // Only "b1" lies past the fixed cells; the other two edits signal as headers, in call order.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(headers.count(), 2);
    QCOMPARE(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(headers.at(1).at(0).value<Qt::Orientation>(), Qt::Vertical);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::StringGridModelTest)
#include "StringGridModelTest.moc"
