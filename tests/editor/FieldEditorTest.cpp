// Tests of the field editor through the window.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "editor/QdlEdit.h"
#include "editor/QdlHighlights.h"
#include "platform/SystemLocale.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace qdl {

// Drives the field editor window through its widgets, then checks the grid cells, messages and
// settings it leaves behind. Qt Test runs the private slots in turn, and each builds its own
// Editor: a session with two tables, two filled grid columns and a form over them. A test prepares
// cells, calls Open to load a column, works the named widgets and clicks cmdOk or cmdCancel, which
// closes the form so that Open can load it again. The grid is the store that test and form share,
// and a recording prompter stands in for message boxes.
class FieldEditorTest : public QObject {
  Q_OBJECT

  struct Editor : test::SessionFixture, test::FormDriver {
    // Being a member of Editor, the form is destroyed before the base classes, and so before the
    // session it was constructed with.
    std::unique_ptr<TfrmQdlEdit> form;
    Editor() {
      // The locale set here outlasts a single test, so every Editor pins it again before the form
      // exists; the highlights test switches it to German.
      SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
      // AddField names no table and adds to the one added last, so the order of these four calls
      // matters. Its second text is type and length: 1:2 matches the 1 and 2 given to FieldColumn
      // below.
      session.Tables().AddTable(QStringLiteral("CUSTOMER"),
                                QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
      session.Tables().AddField(QStringLiteral("State"), QStringLiteral("1:2"));
      session.Tables().AddTable(QStringLiteral("ORDERS"), QStringLiteral("C:\\DATA\\ORDERS.DB"));
      session.Tables().AddField(QStringLiteral("Total"), QStringLiteral("7:10"));
      FieldColumn(1, "CUSTOMER", "State", "State", "1", "2", "Left");
      FieldColumn(2, "ORDERS", "Total", "Total", "7", "10", "Right");
      // Set after the cells are filled, so a Y seen later comes from the editor and not from this
      // setup.
      session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
      form = std::make_unique<TfrmQdlEdit>(session);
      Drive(*form);
    }
    // Fills a column as a plain table field: shown, unsorted, without a total. The filter rows,
    // Location and Spare are not written; an untouched filter record or Spare cell reads as one
    // blank, which several tests rely on.
    void FieldColumn(int c, const char* table, const char* field, const char* heading,
                     const char* type, const char* length, const char* align) {
      Fields().SetCell(c, FieldRow::Header, QString::fromLatin1(heading));
      Fields().SetCell(c, FieldRow::Table, QString::fromLatin1(table));
      Fields().SetCell(c, FieldRow::Field, QString::fromLatin1(field));
      Fields().SetCell(c, FieldRow::Show, QStringLiteral("Show"));
      Fields().SetCell(c, FieldRow::Sort, QStringLiteral("None"));
      Fields().SetCell(c, FieldRow::Type, QString::fromLatin1(type));
      Fields().SetCell(c, FieldRow::Length, QString::fromLatin1(length));
      Fields().SetCell(c, FieldRow::Align, QString::fromLatin1(align));
      Fields().SetCell(c, FieldRow::Total, QStringLiteral("None"));
    }
    // Loads a column by making it current before the form is shown, so cells must be changed
    // before this call and the form must be closed. Rows 5 to 9 choose filters 1 to 5. A failed
    // QVERIFY here leaves only this helper; the calling test goes on.
    void Open(int column, int row = 5) {
      Fields().SetCurrent(column, row);
      form->show();
      QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Returns a reference to the grid's own text, so a test that needs the old value after a
    // commit must copy it first.
    const QString& Cell(int c, int row) { return Fields().Cell(c, row); }
  };

 private Q_SLOTS:
  void loadsTheCurrentColumnOnTheRightPage() {
    Editor e;
    // A heading of one blank counts as missing, and the box offers Custom in its place.
    e.Fields().SetCell(1, FieldRow::Header, QStringLiteral(" "));
    e.Open(1, 2);
    QCOMPARE(e.form->windowTitle(), QStringLiteral("Edit CUSTOMER.State"));
    QCOMPARE(e.Edit("txtHeading")->text(), QStringLiteral("Custom"));
    QCOMPARE(e.Find<QComboBox>("cmbType")->currentText(), QStringLiteral("String"));
    // The type of a table field comes from its table, so the user cannot change it here.
    QVERIFY(!e.Find<QComboBox>("cmbType")->isEnabled());
    QCOMPARE(e.Find<QComboBox>("cmbSort")->itemText(1), QStringLiteral("A-Z"));
    QCOMPARE(e.Find<QGroupBox>("grpValues")->title(), QStringLiteral("Filter 1 of 5"));
    // Row 2 is not a filter row, so the editor moves the grid's current row to 5, the row of
    // filter 1.
    QCOMPARE(e.Fields().CurrentRow(), 5);
    QVERIFY(e.Find<QWidget>("grpSettings")->isVisible());
    QVERIFY(!e.Find<QWidget>("grpExpr")->isVisible());
    // Column 1 is the lowest the editor moves to, just as filter 1 is the lowest filter.
    QVERIFY(!e.Find<QWidget>("cmdPrevField")->isEnabled());
    QVERIFY(e.Find<QWidget>("cmdNextField")->isEnabled());
    QVERIFY(!e.Find<QWidget>("cmdPrevFilter")->isEnabled());
    // The outline copy holds the main window's tables and fields.
    auto* tree = e.Find<QTreeWidget>("outTables");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Total"));
  }

  void anExpressionColumnOpensOnItsCustomPage() {
    Editor e;
    e.Fields().SetCell(3, FieldRow::Header, QStringLiteral("Twice"));
    // No table is given: the parenthesised text in the Field row, with type 0, is what makes this
    // an expression column.
    e.Fields().SetCell(3, FieldRow::Field, QStringLiteral("(ORDERS.Total * 2)"));
    e.Fields().SetCell(3, FieldRow::Type, QStringLiteral("0"));
    e.Open(3);
    QCOMPARE(e.form->windowTitle(), QStringLiteral("Edit Custom Field"));
    QCOMPARE(e.Find<QTabBar>("tabField")->currentIndex(), 1);
    QVERIFY(e.Find<QWidget>("grpExpr")->isVisible());
    QCOMPARE(e.Edit("txtExpr")->text(), QStringLiteral("(ORDERS.Total * 2)"));
    // Type 0 gets the numeric sort captions, where the text column above has A-Z.
    QCOMPARE(e.Find<QComboBox>("cmbSort")->itemText(1), QStringLiteral("1-9"));
    QCOMPARE(e.Find<QAbstractButton>("cmdClear")->toolTip(),
             QStringLiteral("Erase custom field expression"));
  }

  void commitWritesTheColumnAndItsFilter() {
    Editor e;
    e.Open(2);
    e.Type("txtHeading", QStringLiteral("Order Total"));
    e.Find<QComboBox>("cmbShow")->setCurrentIndex(3);   // Sum
    e.Find<QComboBox>("cmbSort")->setCurrentIndex(2);   // 9-1
    e.Find<QComboBox>("cmbTotal")->setCurrentIndex(1);  // Column
    // Width 0 is not refused like the other values outside 1 to 255. The length comes out as 10,
    // which is both the column's earlier width and the length of the table field.
    e.Type("txtWidth", QStringLiteral("0"));
    e.Find<QComboBox>("cmbCommands")->setCurrentIndex(2);
    e.Type("txtValue1", QStringLiteral("100"));
    e.Click("cmdOk");
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.Cell(2, FieldRow::Header), QStringLiteral("Order Total"));
    QCOMPARE(e.Cell(2, FieldRow::Show), QStringLiteral("Sum"));
    QCOMPARE(e.Cell(2, FieldRow::Sort), QStringLiteral("9-1"));
    QCOMPARE(e.Cell(2, FieldRow::Total), QStringLiteral("Column"));
    QCOMPARE(e.Cell(2, FieldRow::Length), QStringLiteral("10"));
    QCOMPARE(e.Cell(2, FieldRow::Type), QStringLiteral("7"));
    QCOMPARE(e.Cell(2, FieldRow::FilterSummary(1)), QStringLiteral(">  100"));
    // A record is a 0, the operator number and five values, each followed by a bar. Operator 2
    // with 100 in the first box gives 0|2|100| and then four bare bars for the empty boxes.
    QCOMPARE(e.Cell(2, FieldRow::FilterRecord(1)), QStringLiteral("0|2|100|||||"));
    QCOMPARE(e.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
  }

  // The group mark depends on the sort: the check box is enabled only while the column is sorted,
  // and removing the sort also clears the mark. The mark is kept in the Spare cell as the word
  // Group.
  void aSortedColumnCanStartGroups() {
    Editor e;
    e.Open(1);
    auto* group = e.Find<QCheckBox>("chkGroup");
    // The ampersand is the keyboard mnemonic in the caption and not part of the words under test.
    QCOMPARE(group->text().remove(QLatin1Char('&')),
             QStringLiteral("Start a group at each new value"));
    QVERIFY(!group->isEnabled());  // not sorted
    // Needs the form shown and laid out, since the real width is compared with the width the
    // caption asks for.
    QVERIFY2(group->sizeHint().width() <= group->width(), "the caption is not cut");
    QVERIFY(group->isVisible());
    e.Find<QComboBox>("cmbSort")->setCurrentIndex(1);
    QVERIFY(group->isEnabled());
    e.Click("chkGroup");
    QVERIFY(group->isChecked());
    e.Find<QTabBar>("tabField")->setCurrentIndex(1);
    QVERIFY(!group->isVisible());  // a setting of the Settings page
    e.Find<QTabBar>("tabField")->setCurrentIndex(0);
    e.Click("cmdOk");
    QCOMPARE(e.Cell(1, FieldRow::Spare), QStringLiteral("Group"));
    QCOMPARE(e.Cell(1, FieldRow::Sort), QStringLiteral("A-Z"));

    // Shown again when opened; no longer sorted, the mark goes.
    e.Open(1);
    QVERIFY(group->isChecked());
    // Index 0 is None. The check box must clear at once, before the commit, so that the Spare cell
    // goes back to one blank.
    e.Find<QComboBox>("cmbSort")->setCurrentIndex(0);
    QVERIFY(!group->isChecked());
    e.Click("cmdOk");
    QCOMPARE(e.Cell(1, FieldRow::Spare), QStringLiteral(" "));

    // A column whose mark is untouched keeps its row 10 as it was.
    e.Fields().SetCell(2, FieldRow::Spare, QString());
    e.Open(2);
    e.Click("cmdOk");
    QCOMPARE(e.Cell(2, FieldRow::Spare), QString());
  }

  // The kinds beyond the classic sum go to row 10 behind the group mark, the TOTAL cell saying
  // "None"; the list shows them translated and keeps the English word.
  void eachTotalKindIsStoredAndShownAgain() {
    // One Editor serves all the cases, so each starts from what the one before stored. The last
    // case therefore also proves that None removes an earlier kind and mark.
    Editor e;
    auto* total = e.Find<QComboBox>("cmbTotal");
    const struct {
      const char* word;
      bool group;
      const char* totalCell;
      // The group mark stands before the first bar, so without a group the text begins with the
      // bar: Count gives |Total=Count. Column has a place in the Total cell and adds nothing here.
      const char* spare;
    } cases[] = {{"Average", true, "None", "Group|Total=Average"},
                 {"Count", false, "None", "|Total=Count"},
                 {"Maximum", true, "None", "Group|Total=Maximum"},
                 {"Column", true, "Column", "Group"},
                 {"None", false, "None", " "}};
    for (const auto& c : cases) {
      e.Open(2);
      // Looks up the stored English word in the item data, as the visible caption may be
      // translated. An unknown word gives index -1, which the next line catches.
      total->setCurrentIndex(total->findData(QString::fromLatin1(c.word)));
      QVERIFY(total->currentIndex() > -1);
      // The sort must come before the group mark, because an unsorted column cannot hold one.
      e.Find<QComboBox>("cmbSort")->setCurrentIndex(1);
      e.Find<QCheckBox>("chkGroup")->setChecked(c.group);
      e.Click("cmdOk");
      QCOMPARE(e.Cell(2, FieldRow::Total), QString::fromLatin1(c.totalCell));
      QCOMPARE(e.Cell(2, FieldRow::Spare), QString::fromLatin1(c.spare));
      e.Open(2);
      QCOMPARE(total->currentData().toString(), QString::fromLatin1(c.word));
      QCOMPARE(e.Find<QCheckBox>("chkGroup")->isChecked(), c.group);
      // Closes the form without storing, so that the next Open shows it afresh.
      e.Click("cmdCancel");
    }
  }

  // A running total or a percent goes to row 10 beside the group mark and the total kind.
  void theCellsFigureIsStoredInRowTen() {
    Editor e;
    auto* figure = e.Find<QComboBox>("cmbFigure");
    e.Open(2);
    QVERIFY(figure->isVisible());
    // Value is what the box shows when the Spare cell names no figure.
    QCOMPARE(figure->currentData().toString(), QStringLiteral("Value"));
    // The figure is chosen before the total, yet the stored text has Total first: the order in the
    // cell is fixed and does not follow the order of the choices.
    figure->setCurrentIndex(figure->findData(QStringLiteral("GroupPercent")));
    auto* total = e.Find<QComboBox>("cmbTotal");
    total->setCurrentIndex(total->findData(QStringLiteral("Average")));
    e.Click("cmdOk");
    QCOMPARE(e.Cell(2, FieldRow::Spare), QStringLiteral("|Total=Average|Figure=GroupPercent"));
    e.Open(2);
    QCOMPARE(figure->currentData().toString(), QStringLiteral("GroupPercent"));
    e.Find<QTabBar>("tabField")->setCurrentIndex(1);
    QVERIFY(!figure->isVisible());  // a setting of the Settings page
    e.Find<QTabBar>("tabField")->setCurrentIndex(0);
    // Index 0 is the plain choice in both boxes. With neither part left, the cell returns to one
    // blank and no bars remain.
    figure->setCurrentIndex(0);
    total->setCurrentIndex(0);
    e.Click("cmdOk");
    QCOMPARE(e.Cell(2, FieldRow::Spare), QStringLiteral(" "));
  }

  // The rules go to row 10 with the column, constants in the stored form, and come back in the
  // user's; a rule without a style is refused with a message and the dialog stays open.
  void highlightsAreEditedInTheirDialogAndStoredWithTheColumn() {
    Editor e;
    // Must follow the construction of Editor, which sets the English locale.
    SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
    e.Open(2);
    bool refused = false;
    // Runs while the modal dialog is open and fills two rules. It first tries Ok with a rule that
    // has no style, then adds one and goes on. A failed QVERIFY leaves just this lambda, not the
    // test.
    auto fill = [&] {
      auto* dialog = qobject_cast<TfrmQdlHighlights*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto box = [&](const char* name) { return dialog->findChild<QComboBox*>(name); };
      auto ok = [&] {
        dialog->findChild<QDialogButtonBox*>("btnHighlights")
            ->button(QDialogButtonBox::Ok)
            ->click();
      };
      box("cmbOperator1")->setCurrentIndex(box("cmbOperator1")->findData(QStringLiteral("GT")));
      // Greater than compares with one value, so the second box is off.
      QVERIFY(!dialog->findChild<QLineEdit*>("txtSecond1")->isEnabled());
      // In German the dot groups thousands and the comma is the decimal sign, so this is stored as
      // 1234.5.
      QTest::keyClicks(dialog->findChild<QLineEdit*>("txtFirst1"), QStringLiteral("1.234,5"));
      ok();
      // Read between the two Ok clicks, as the dialog is closed by the time the test can check it.
      refused = dialog->isVisible();
      dialog->findChild<QCheckBox*>("chkBold1")->setChecked(true);
      box("cmbTarget1")->setCurrentIndex(1);
      box("cmbOperator2")->setCurrentIndex(box("cmbOperator2")->findData(QStringLiteral("EQ")));
      // Taking the value from a column turns off the text box for a constant. The rule is then
      // stored with @State, while a typed constant gets a leading apostrophe.
      box("cmbFirstSource2")->setCurrentIndex(box("cmbFirstSource2")->findData("State"));
      QVERIFY(!dialog->findChild<QLineEdit*>("txtFirst2")->isEnabled());
      box("cmbBackground2")
          ->setCurrentIndex(
              box("cmbBackground2")->findData(QVariant::fromValue(HighlightColor{0xFFFF00})));
      ok();
    };
    // The click below does not return until the dialog closes, so the work inside it has to be
    // queued first; the zero timer fires in the dialog's own event loop.
    QTimer::singleShot(0, e.form.get(), fill);
    e.Click("cmdHighlights");
    QVERIFY(refused);
    // Exactly one message: the first Ok was refused and the second was accepted.
    QCOMPARE(e.prompter.Messages(),
             QStringList{"Highlight 1 needs bold, a text colour or a background."});
    QCOMPARE(e.Cell(2, FieldRow::Spare), QStringLiteral(" "));  // not before the column is
    e.Click("cmdOk");
    // The text starts with a bar because there is no group mark. In Mark1 the parts are operator,
    // value, style and target; Mark2 keeps the default target and so has no last part.
    QCOMPARE(e.Cell(2, FieldRow::Spare),
             QStringLiteral("|Mark1=GT;'1234.5;Bold;Row|Mark2=EQ;@State;Fill:FFFF00"));
    e.Open(2);
    QString shown;
    // The lambda writes to shown by reference, which holds because the click below waits until the
    // dialog is rejected.
    QTimer::singleShot(0, e.form.get(), [&] {
      auto* dialog = qobject_cast<TfrmQdlHighlights*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      shown = dialog->findChild<QLineEdit*>("txtFirst1")->text();
      dialog->reject();
    });
    e.Click("cmdHighlights");
    // The decimal comma comes back, but the thousands dot that was typed does not.
    QCOMPARE(shown, QStringLiteral("1234,5"));
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // Three commits are refused in turn on one open form: for the heading, for the expression and
  // for a filter value. After each the typed text has to stay, so the next step corrects it in
  // place.
  void refusedCommitsKeepWhatWasTyped() {
    Editor e;
    e.Open(1);
    e.Type("txtHeading", QStringLiteral(" "));
    e.Click("cmdOk");
    QCOMPARE(e.prompter.Messages(), QStringList{"The Heading field cannot be blank"});
    QVERIFY(e.form->isVisible());
    QCOMPARE(e.Edit("txtHeading")->text(), QStringLiteral(" "));
    QCOMPARE(e.Cell(1, FieldRow::Header), QStringLiteral("State"));

    e.Type("txtHeading", QStringLiteral("State"));
    e.Find<QTabBar>("tabField")->setCurrentIndex(1);
    e.Type("txtExpr", QStringLiteral("CUSTOMER.State ~ 1"));
    e.Click("cmdOk");
    QCOMPARE(e.prompter.Messages().last(),
             QStringLiteral("The ~ character cannot be used in custom field expressions."));
    QCOMPARE(e.Cell(1, FieldRow::Field), QStringLiteral("State"));

    // The refused expression must go before the next commit, which is meant to reach the filter of
    // the table field.
    e.Type("txtExpr", QString());
    e.Find<QTabBar>("tabField")->setCurrentIndex(0);
    e.Type("txtValue1", QStringLiteral("O'Brien"));
    e.Type("txtWidth", QStringLiteral("12"));
    e.Click("cmdOk");
    QCOMPARE(e.prompter.Messages().last(),
             QStringLiteral("The ' character cannot be used in search values."));
    QCOMPARE(e.Edit("txtValue1")->text(), QStringLiteral("O'Brien"));
    // The settings were written before the filter was refused; the filter was not.
    QCOMPARE(e.Cell(1, FieldRow::Length), QStringLiteral("12"));
    QCOMPARE(e.Cell(1, FieldRow::FilterRecord(1)), QStringLiteral(" "));
    // The flag does not follow single cell writes: the length is already 12 here, yet a refused
    // commit leaves the flag at N.
    QCOMPARE(e.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
  }

  void expressionsAreStoredInParentheses() {
    // SUM(ORDERS.Total) ends with a parenthesis but does not start with one, so a pair is put
    // round it. (A)+(B) stays as typed although its first parenthesis closes early, so pairs are
    // not matched.
    const std::pair<const char*, const char*> cases[] = {
        {"SUM(ORDERS.Total)", "(SUM(ORDERS.Total))"}, {"(A)+(B)", "(A)+(B)"}};
    for (const auto& [typed, stored] : cases) {
      Editor e;
      e.Open(2);
      e.Find<QTabBar>("tabField")->setCurrentIndex(1);
      e.Type("txtExpr", QString::fromLatin1(typed));
      e.Click("cmdOk");
      QCOMPARE(e.Cell(2, FieldRow::Field), QString::fromLatin1(stored));
      // An expression replaces the table field completely: table and location are emptied and the
      // type becomes 0, which later opens the column on the custom page.
      QCOMPARE(e.Cell(2, FieldRow::Table), QString());
      QCOMPARE(e.Cell(2, FieldRow::Location), QString());
      QCOMPARE(e.Cell(2, FieldRow::Type), QStringLiteral("0"));
    }
  }

  void emptyColumnsAndErasedExpressions() {
    Editor e;
    // An empty column: a heading typed without an expression is dropped.
    e.Open(4);
    e.Type("txtHeading", QStringLiteral("Nothing"));
    e.Click("cmdOk");
    QVERIFY(!e.form->isVisible());
    QCOMPARE(e.Cell(4, FieldRow::Header), QStringLiteral(" "));
    // Erasing an expression empties the whole column.
    e.Fields().SetCell(3, FieldRow::Header, QStringLiteral("Twice"));
    e.Fields().SetCell(3, FieldRow::Field, QStringLiteral("(ORDERS.Total * 2)"));
    // A filter is put in so that the loop below can show that erasing reaches the filter rows too.
    e.Fields().SetCell(3, FieldRow::FilterRecord(2), QStringLiteral("0|2|5|||||"));
    e.Open(3);
    e.Type("txtExpr", QString());
    e.Click("cmdOk");
    // Rows 0 to 20 must be truly empty, not the single blank that an unused cell holds.
    for (int row = 0; row < 21; ++row)
      QCOMPARE(e.Cell(3, row), QString());
    QCOMPARE(e.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
  }

  void navigationCommitsAndCancelKeepsWhatItCommitted() {
    Editor e;
    e.Open(1);
    e.Type("txtValue1", QStringLiteral("CA"));
    e.Click("cmdNextFilter");
    QCOMPARE(e.Find<QGroupBox>("grpValues")->title(), QStringLiteral("Filter 2 of 5"));
    QCOMPARE(e.Edit("txtValue1")->text(), QString());
    // Typed but never committed: cancel drops this text, while CA was already stored by the move
    // to filter 2.
    e.Type("txtValue1", QStringLiteral("NY"));
    e.Click("cmdCancel");
    QCOMPARE(e.Cell(1, FieldRow::FilterRecord(1)), QStringLiteral("0|0|CA|||||"));
    QCOMPARE(e.Cell(1, FieldRow::FilterRecord(2)), QStringLiteral(" "));

    // Row 9 is filter 5, the last, so there is no next filter.
    e.Open(1, 9);
    QVERIFY(!e.Find<QWidget>("cmdNextFilter")->isEnabled());
    e.Click("cmdNextField");
    QCOMPARE(e.Fields().CurrentColumn(), 2);
    QCOMPARE(e.Fields().CurrentRow(), 9);  // the same filter number of the next field
    QCOMPARE(e.form->windowTitle(), QStringLiteral("Edit ORDERS.Total"));
    // Three columns are numbered 0 to 2, so column 2 becomes the last while the form is open. The
    // click then stays on it and turns the button off.
    e.Fields().SetColumnCount(3);
    e.Click("cmdNextField");
    QCOMPARE(e.Fields().CurrentColumn(), 2);
    QVERIFY(!e.Find<QWidget>("cmdNextField")->isEnabled());
  }

  void clearAsksFirst() {
    Editor e;
    e.Fields().SetCell(1, FieldRow::FilterRecord(1), QStringLiteral("0|0|CA|NY||||"));
    e.Open(1);
    QCOMPARE(e.Edit("txtValue2")->text(), QStringLiteral("NY"));
    // The answer has to be set before the click, because the prompter replies during it.
    e.prompter.AnswerYesNo(false);
    e.Click("cmdClear");
    QCOMPARE(e.Edit("txtValue2")->text(), QStringLiteral("NY"));
    e.prompter.AnswerYesNo(true);
    e.Click("cmdClear");
    QCOMPARE(e.Edit("txtValue2")->text(), QString());
    QCOMPARE(e.prompter.Log().back().text, QStringLiteral("Clear current Filter Values?"));
    // Clear empties the boxes alone; the stored record changes only with a commit.
    QCOMPARE(e.Cell(1, FieldRow::FilterRecord(1)), QStringLiteral("0|0|CA|NY||||"));
  }

  void operatorsShowTheirBoxes() {
    Editor e;
    e.Open(2);
    auto* commands = e.Find<QComboBox>("cmbCommands");
    commands->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand.
    Q_EMIT commands->activated(1);
    QVERIFY(e.Edit("txtValue2")->isVisible());
    QVERIFY(!e.Edit("txtValue3")->isVisible());
    QCOMPARE(e.Find<QLabel>("labOper1")->text(), QStringLiteral("And"));
    // Between names TODAY even on this numeric column; the number hint appears with operator 4.
    QCOMPARE(e.Find<QLabel>("labHint")->text(), QStringLiteral("Hint: Use TODAY for today's date"));
    commands->setCurrentIndex(4);
    Q_EMIT commands->activated(4);
    QVERIFY(!e.Edit("txtValue2")->isVisible());
    QCOMPARE(e.Find<QLabel>("labHint")->text(), QStringLiteral("Hint: Enter a valid number"));
  }

  // Inserted text replaces a selection or goes in at the caret, which ends up behind it. Operators
  // are set off with blanks, while names and functions go in as they are.
  void insertAtCaret() {
    Editor e;
    e.Open(2);
    e.Find<QTabBar>("tabField")->setCurrentIndex(1);
    auto* expr = e.Edit("txtExpr");
    expr->clear();
    e.form->InsertAtCaret(QStringLiteral("SUM(Table.Field)"));
    QCOMPARE(expr->text(), QStringLiteral("SUM(Table.Field)"));
    // SUM(Table.Field) has 16 characters; the plus sign with a blank on either side brings the
    // caret to 19.
    QCOMPARE(expr->cursorPosition(), 16);
    e.form->InsertAtCaret(QStringLiteral("+"));
    QCOMPARE(expr->text(), QStringLiteral("SUM(Table.Field) + "));
    QCOMPARE(expr->cursorPosition(), 19);
    expr->setCursorPosition(0);
    // At the start of the text no blank goes in front, only one behind.
    e.form->InsertAtCaret(QStringLiteral("("));
    QCOMPARE(expr->text(), QStringLiteral("( SUM(Table.Field) + "));
    // The placeholder starts at 6, after the five characters of "( SUM" and the parenthesis, and
    // is 11 long. A double click on a field replaces just that part.
    expr->setSelection(6, 11);  // "Table.Field"
    auto* tree = e.Find<QTreeWidget>("outTables");
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    Q_EMIT tree->itemDoubleClicked(tree->topLevelItem(1)->child(0), 0);
    QCOMPARE(expr->text(), QStringLiteral("( SUM(ORDERS.Total) + "));
    auto* functions = e.Find<QListWidget>("lstFunctions");
    QCOMPARE(functions->count(), 24);
    QCOMPARE(functions->item(15)->text(), QStringLiteral("TRIM(LEADING \" \" FROM Table.Field)"));
    expr->end(false);
    Q_EMIT functions->itemDoubleClicked(functions->item(6));
    // The operator brings its own blanks and does not merge them with the one already there, hence
    // two before the bars.
    QCOMPARE(expr->text(), QStringLiteral("( SUM(ORDERS.Total) +  || "));
  }

  void widthSpinsBetweenOneAnd255() {
    Editor e;
    e.Open(1);
    e.Type("txtWidth", QStringLiteral("254"));
    e.Click("spnWidthUp");
    // The second click is at the limit and changes nothing; no message is given for it, as the
    // single message at the end shows.
    e.Click("spnWidthUp");
    QCOMPARE(e.Edit("txtWidth")->text(), QStringLiteral("255"));
    e.Type("txtWidth", QStringLiteral("2"));
    e.Click("spnWidthDown");
    e.Click("spnWidthDown");
    QCOMPARE(e.Edit("txtWidth")->text(), QStringLiteral("1"));
    e.Type("txtWidth", QStringLiteral("wide"));
    e.Click("spnWidthUp");
    QCOMPARE(e.Edit("txtWidth")->text(), QStringLiteral("wide"));
    QCOMPARE(e.prompter.Messages(), QStringList{"'wide' is not a valid integer value"});
  }

  // The commit takes only the widths the spin button could give.
  void commitRefusesAWidthOutsideOneTo255() {
    for (const char* width : {"99999", "256", "-3", "wide", "1.5"}) {
      Editor e;
      e.Open(1);
      // A copy, since a reference would follow the cell and compare it with itself.
      const QString before = e.Cell(1, FieldRow::Length);
      e.Type("txtWidth", QString::fromLatin1(width));
      e.Click("cmdOk");
      QVERIFY2(e.form->isVisible(), width);
      QCOMPARE(e.prompter.Messages().last(),
               QStringLiteral("The Width must be a whole number from 1 to 255"));
      QCOMPARE(e.Cell(1, FieldRow::Length), before);
      // The upper limit itself is accepted, and the same open form can be corrected and committed.
      e.Type("txtWidth", QStringLiteral("255"));
      e.Click("cmdOk");
      QVERIFY(!e.form->isVisible());
      QCOMPARE(e.Cell(1, FieldRow::Length), QStringLiteral("255"));
    }
  }

  void helpOpensThePagesContext() {
    Editor e;
    e.Open(1);
    e.Click("cmdHelp");
    e.Find<QTabBar>("tabField")->setCurrentIndex(1);
    // The key goes to the form, not to a widget, and must lead to the same help as the button,
    // with the context of the page now in front.
    QTest::keyClick(e.form.get(), Qt::Key_F1);
    QCOMPARE(e.prompter.Log().at(0).text, QStringLiteral("QDLHELP.HLP#1006"));
    QCOMPARE(e.prompter.Log().at(1).text, QStringLiteral("QDLHELP.HLP#1003"));
  }
};

}  // namespace qdl

// Supplies main with a QApplication and runs the slots above. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(qdl::FieldEditorTest)
#include "FieldEditorTest.moc"
