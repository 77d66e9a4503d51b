// Tests of the main window through real mouse and key events.
#include "database/DatabaseError.h"
#include "definition/GridLayout.h"
#include "definition/TableOperations.h"
#include "files/ReportFile.h"
#include "main/ProgramMemory.h"
#include "main/QdlMain.h"
#include "output/PrinterDevice.h"
#include "platform/Conversion.h"
#include "platform/DosPath.h"
#include "platform/Text.h"
#include "support/FakeDatabase.h"
#include "support/FormDriver.h"
#include "support/ScriptedPrompter.h"
#include "widgets/StringGridView.h"
#include "widgets/TablesOutlineView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace qdl {

// Qt Test runs each private slot as a test of its own. The tests build their own Window, so
// reports and settings do not carry over; the clipboard, the palette and the event queue belong to
// the application and are shared.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // A main window with a fake database and scripted answers. The member order matters: the session
  // refers to the database and the prompter, and the form to the session, so each is built after
  // what it uses and destroyed before it.
  struct Window : test::FormDriver {
    test::FakeDatabase database;
    test::ScriptedPrompter prompter;
    ReportSession session{database, prompter};
    // The argument of each call to the regenerator, in order: false to rebuild the SQL, true to
    // rebuild and run it.
    std::vector<bool> regenerations;
    TfrmQdlMain form{session};
    Window() {
      Drive(form);
      // The recorder writes no SQL, so the text in View SQL is just what a test puts there. It is
      // set before the form is shown, so a call made while showing would be recorded as well.
      session.SetSqlRegenerator([this](bool run) { regenerations.push_back(run); });
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    // Shortcuts reach the active window only.
    void Activate() {
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QWidget* Widget(const char* name) { return Find<QWidget>(name); }
  };

  // What the window system sends the window when its close box is clicked.
  static void ClickCloseBox(QWidget& form) {
    // The event goes to the QWindow and not to the widget, so it takes the route of a real click
    // on the box, unlike form.close(). The form must have been shown, or it has no window handle.
    QCloseEvent close;
    QCoreApplication::sendEvent(form.windowHandle(), &close);
  }

 private Q_SLOTS:
  void startsWithAnEmptyUntitledReport() {
    Window w;
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: Untitled"));
    auto* grid = w.Find<StringGridView>("grdQuery");
    QVERIFY(grid->isVisible());
    // The model has 29 columns where the session's field grid has 30: model section 0 is the
    // session's column 1. Keep this shift of one in mind when a test uses both.
    QCOMPARE(grid->model()->columnCount(), 29);
    for (int column = 0; column < 29; ++column) {
      // A blank heading or cell holds one space, not an empty string.
      QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), QStringLiteral(" "));
      for (int row = 0; row < 20; ++row) {
        QCOMPARE(grid->model()->index(row, column).data().toString(), QStringLiteral(" "));
      }
    }
    // The model has all 20 rows from the start; the view hides the last ten.
    for (int row = 0; row < 10; ++row)
      QVERIFY(!grid->isRowHidden(row));
    for (int row = 10; row < 20; ++row)
      QVERIFY(grid->isRowHidden(row));
    QCOMPARE(grid->model()->headerData(4, Qt::Vertical).toString(), QStringLiteral(" FILTER 1"));
    auto* links = w.Find<StringGridView>("grdLink");
    QVERIFY(!links->isVisible());
    QCOMPARE(links->model()->rowCount(), 20);
    // Sections count from 0 and labels from 1, so section 9 reads 10, with a leading space.
    QCOMPARE(links->model()->headerData(9, Qt::Vertical).toString(), QStringLiteral(" 10"));
    QVERIFY(links->isColumnHidden(3));
    QVERIFY(links->isColumnHidden(4));
    QCOMPARE(w.Find<TablesOutlineView>("outTables")->topLevelItemCount(), 0);
    QVERIFY(w.Widget("outTables")->isVisible());
    QCOMPARE(w.Find<QLineEdit>("txtPage")->text(), QStringLiteral("1"));
    // The page number is set although its field is hidden: paging belongs to the preview.
    QVERIFY(!w.Widget("txtPage")->isVisible());
    QCOMPARE(w.Find<QTabWidget>("tabMain")->currentIndex(), 0);
    QCOMPARE(w.Find<QLabel>("labPage")->text(), QStringLiteral("Page"));
    // Showing the window on its first tab must not rebuild the SQL.
    QVERIFY(w.regenerations.empty());
  }

  // Walks through the tabs by index: 0 is Define Search, 1 Link Tables, 2 View SQL and 3 Preview
  // Report. The conditions on view below all rest on this order.
  void everyViewShowsAndEnablesItsControls() {
    Window w;
    auto* tabs = w.Find<QTabWidget>("tabMain");
    const char* editing[] = {"cmdAddTable", "cmdDropTable", "cmdEditCol", "cmdInsertCol",
                             "cmdDeleteCol"};
    const char* preview[] = {"cmdPrint", "cmdFirst",    "cmdNext",
                             "labPage",  "cmdPrevious", "cmdLast"};
    const char* tableCommands[] = {"cmdAddTable", "cmdDropTable", "cmdInsertCol", "cmdDeleteCol"};
    const char* tableItems[] = {"mnuEditAddTable", "mnuEditDropTable", "mnuEditInsertCol",
                                "mnuEditDeleteCol"};
    const char* previewItems[] = {"mnuFileExport", "mnuViewFirst", "mnuViewNext", "mnuViewPrevious",
                                  "mnuViewLast"};
    const char* clipboard[] = {"mnuEditCut", "mnuEditCopy", "mnuEditPaste"};
    const char* always[] = {"mnuFileNew",    "mnuFileOpen",        "mnuFileSave",
                            "mnuFileSaveAs", "mnuFilePrintReport", "mnuFilePrinterSetup",
                            "mnuFileClose",  "mnuEditFormat",      "mnuHelpContents"};
    const char* shown[] = {"grdQuery", "grdLink", "memViewCode", "scrCanvas"};
    for (int view = 0; view < 4; ++view) {
      tabs->setCurrentIndex(view);
      for (const char* name : editing)
        QCOMPARE(w.Widget(name)->isVisible(), view != 3);
      for (const char* name : preview)
        QCOMPARE(w.Widget(name)->isVisible(), view == 3);
      for (const char* name : previewItems)
        QCOMPARE(w.Action(name)->isEnabled(), view == 3);
      // The preview hides these buttons, so their enabled state is checked in the other views; the
      // menu items are checked in all four.
      if (view != 3) {
        for (const char* name : tableCommands)
          QCOMPARE(w.Widget(name)->isEnabled(), view <= 1);
      }
      for (const char* name : tableItems)
        QCOMPARE(w.Action(name)->isEnabled(), view <= 1);
      for (const char* name : clipboard)
        QCOMPARE(w.Action(name)->isEnabled(), view == 2);
      for (const char* name : always)
        QVERIFY(w.Action(name)->isEnabled());
      // Properties belongs to the columns of the field grid, so it is narrower than the table
      // commands, which also work in Link Tables.
      QCOMPARE(w.Action("mnuEditProperties")->isEnabled(), view == 0);
      if (view != 3)
        QCOMPARE(w.Widget("cmdEditCol")->isEnabled(), view == 0);
      QCOMPARE(w.Widget("outTables")->isVisible(), view <= 1);
      QCOMPARE(w.Widget("panSplit")->isVisible(), view <= 1);
      // Exactly one of the four views is visible at a time; shown is in tab order.
      for (int other = 0; other < 4; ++other)
        QCOMPARE(w.Widget(shown[other])->isVisible(), other == view);
    }
    // Only the notebook regenerates: View SQL rebuilds, Preview Report rebuilds and runs.
    QCOMPARE(w.regenerations, (std::vector<bool>{false, true}));
  }

  void viewMenuMovesTheNotebookAndRegeneratesOnce() {
    Window w;
    w.Action("mnuViewPreview")->trigger();
    QCOMPARE(w.Find<QTabWidget>("tabMain")->currentIndex(), 3);
    QCOMPARE(w.regenerations, std::vector<bool>{true});
    // Choosing the view that is already open changes no tab, so nothing is rebuilt a second time.
    // Going back to Define Search below does not rebuild either.
    w.Action("mnuViewPreview")->trigger();
    QCOMPARE(w.regenerations, std::vector<bool>{true});
    QVERIFY(w.Widget("scrCanvas")->isVisible());
    w.Action("mnuViewDefine")->trigger();
    QCOMPARE(w.Find<QTabWidget>("tabMain")->currentIndex(), 0);
    QCOMPARE(w.regenerations, std::vector<bool>{true});
  }

  void splitterDragKeepsRoomOnBothSides() {
    Window w;
    auto* splitter = w.Widget("panSplit");
    QWidget* panel = w.form.ViewPanel();
    const int start = w.form.OutlineWidth();
    // These events go straight to the splitter widget, without the window system's search for the
    // widget under the pointer; splitterFollowsARealDrag covers that part.
    QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(4, 50));
    // Points are given in the panel's coordinates and mapped anew for each move, because the
    // splitter moves along with the drag. The outline takes the pointer's x itself, 220; the 4
    // pixels of the press are not taken off.
    QTest::mouseMove(splitter, splitter->mapFrom(panel, QPoint(220, 60)));
    QCOMPARE(w.form.OutlineWidth(), 220);
    QCOMPARE(w.Widget("outTables")->width(), 220);
    // Ten pixels or less for the outline, or 200 or less for the grid: refused, width stays.
    QTest::mouseMove(splitter, splitter->mapFrom(panel, QPoint(10, 60)));
    QCOMPARE(w.form.OutlineWidth(), 220);
    QTest::mouseMove(splitter, splitter->mapFrom(panel, QPoint(panel->width() - 200, 60)));
    QCOMPARE(w.form.OutlineWidth(), 220);
    // 11 is the smallest width accepted, one more than the refused 10.
    QTest::mouseMove(splitter, splitter->mapFrom(panel, QPoint(11, 60)));
    QCOMPARE(w.form.OutlineWidth(), 11);
    QTest::mouseRelease(splitter, Qt::LeftButton);
    // Makes sure that the width came from the drag and was not there from the start.
    QVERIFY(start != 11);
    // The grid begins nine pixels to the right of the outline's edge, the room in which the
    // splitter lies.
    QCOMPARE(w.Widget("grdQuery")->x(), 11 + 9);
  }

  // The same drag as the window system delivers it: press, several moves and release on the
  // top-level window, each move going to the widget that grabbed the mouse.
  void splitterFollowsARealDrag() {
    Window w;
    QWindow* window = w.form.windowHandle();
    QWidget* panel = w.form.ViewPanel();
    auto* splitter = w.Widget("panSplit");
    // Turns an x of the panel into a point of the top-level window, since the events below are
    // sent to the window and not to a widget.
    auto at = [&](int panelX) { return panel->mapTo(&w.form, QPoint(panelX, 60)); };
    const int start = w.form.OutlineWidth();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(start + 4));
    // The last step must land on 300 exactly, so the starting width has to be a multiple of 20.
    // From 200, for instance, the moves go to 220, 240, 260, 280 and 300.
    for (int x = start + 20; x <= 300; x += 20)
      QTest::mouseMove(window, at(x));
    QCOMPARE(w.form.OutlineWidth(), 300);
    QTest::mouseMove(window, at(5));  // refused, the drag goes on
    QTest::mouseMove(window, at(250));
    QCOMPARE(w.form.OutlineWidth(), 250);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(250));
    // The splitter sits at the outline's width, 250, and the grid nine pixels further on, 259.
    QCOMPARE(splitter->x(), 250);
    QCOMPARE(w.Widget("grdQuery")->x(), 259);
    // After the release a move does nothing.
    QTest::mouseMove(window, at(200));
    QCOMPARE(w.form.OutlineWidth(), 250);
  }

  // Quit and start again: the window, the splitter, the dialogs' directories and the recent
  // reports are as they were left; a recent report opens after the Open question.
  void memoryLastsBetweenRuns() {
    // Holds both the settings file and the report, and outlives the two runs of the program played
    // below.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString ini = home.filePath(QStringLiteral("quendel.ini"));
    const QString report = home.filePath(QStringLiteral("SALES.QDL"));
    {
      // The inner block is the first run. At its end the window goes before the memory it uses,
      // and both are gone before a second ProgramMemory reads the same file.
      ProgramMemory memory(ini);
      Window w;
      w.form.UseMemory(memory);
      w.form.resize(820, 560);
      // The window system may apply a resize later, so the check is repeated until the width
      // arrives. The splitter is moved after that.
      QTRY_COMPARE(w.form.width(), 820);
      w.form.DragSplitterTo(230);
      // Answers are queued before the command that asks for them, because the command takes its
      // answer while trigger() runs.
      w.prompter.AnswerFile(report);
      w.Action("mnuFileSaveAs")->trigger();
      QVERIFY(QFileInfo::exists(report));
      QCOMPARE(w.Action("mnuFileRecent1")->text(), QStringLiteral("&1 SALES.QDL"));
      // Set directly, as no Open dialog has been used in this run. The directory of the Save
      // dialog, checked below, comes from the Save As above.
      w.session.OpenDialog().directory = home.path();
      w.form.close();
      QVERIFY(!w.form.isVisible());
    }
    ProgramMemory memory(ini);
    Window w;
    w.form.UseMemory(memory);
    QCOMPARE(w.form.size(), QSize(820, 560));
    QCOMPARE(w.form.OutlineWidth(), 230);
    QCOMPARE(w.Widget("outTables")->width(), 230);
    QCOMPARE(w.session.OpenDialog().directory, home.path());
    QCOMPARE(w.session.SaveDialog().directory, home.path());
    QAction* recent = w.Action("mnuFileRecent1");
    // The menu text shows the bare file name; the full path travels in the action's data.
    QCOMPARE(recent->data().toString(), QFileInfo(report).absoluteFilePath());
    // Opening it asks about unsaved changes first; Cancel keeps the report as it is.
    w.session.Settings().MarkChanged();
    w.prompter.AnswerYesNoCancel(Answer::Cancel);
    recent->trigger();
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: Untitled"));
    w.prompter.AnswerYesNoCancel(Answer::No);
    recent->trigger();
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: SALES.QDL"));
    QCOMPARE(w.prompter.Log().at(0).text,
             QStringLiteral("Save changes to current report before opening another?"));
    QVERIFY(w.prompter.ScriptDone());
    // A report that has gone is named and leaves the list.
    QFile::remove(report);
    // Runs the events still waiting. The action is then looked up again by its name instead of
    // through the earlier pointer.
    QTest::qWait(0);
    w.Action("mnuFileRecent1")->trigger();
    QVERIFY(!w.prompter.Messages().isEmpty());
    // The list is read from the memory and not from the menu, which shows that the lost report was
    // really forgotten.
    QCOMPARE(memory.RecentReports(), QStringList());
  }

  // The values given to a report's parameters are proposed again when it is opened after a
  // restart.
  void parameterValuesLastBetweenRuns() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString ini = home.filePath(QStringLiteral("quendel.ini"));
    const QString report = home.filePath(QStringLiteral("PERIOD.QDL"));
    {
      ProgramMemory memory(ini);
      Window w;
      w.form.UseMemory(memory);
      w.prompter.AnswerFile(report);
      w.Action("mnuFileSaveAs")->trigger();
      QVERIFY(QFileInfo::exists(report));
      // The apostrophe in O'Brien checks that a value survives writing and reading unharmed. This
      // run ends without close(), so the values must be kept without it.
      w.session.GiveParameters({{"From date", "1999-01-01"}, {"Who", "O'Brien"}});
    }
    ProgramMemory memory(ini);
    Window w;
    w.form.UseMemory(memory);
    // The kept values belong to the report: a new window has none until that report is opened.
    QVERIFY(w.session.Parameters().empty());
    w.Action("mnuFileRecent1")->trigger();
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: PERIOD.QDL"));
    QCOMPARE(w.session.Parameters(),
             (ParameterValues{{"From date", "1999-01-01"}, {"Who", "O'Brien"}}));
  }

  // After a restart Save As of a new report and Open start in the folders last used for
  // reports, not in the working directory.
  void fileDialogsStartWhereTheUserLastWas() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Two folders, so that the one used for saving cannot be taken for the one used for opening.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("saved")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("opened")));
    const QString ini = home.filePath(QStringLiteral("quendel.ini"));
    const QString saved = home.filePath(QStringLiteral("saved/FIRST.QDL"));
    {
      ProgramMemory memory(ini);
      Window w;
      w.form.UseMemory(memory);
      w.prompter.AnswerFile(saved);
      w.Action("mnuFileSaveAs")->trigger();
      QVERIFY(QFileInfo::exists(saved));
      w.session.OpenDialog().directory = home.filePath(QStringLiteral("opened"));
      w.form.close();
    }
    ProgramMemory memory(ini);
    Window w;
    w.form.UseMemory(memory);
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: Untitled"));
    // nullopt stands for a cancelled dialog. The request is still recorded, and its starting
    // folder is all that matters here.
    w.prompter.AnswerFile(std::nullopt);
    w.Action("mnuFileSaveAs")->trigger();
    QCOMPARE(w.prompter.LastFileRequest().directory, home.filePath(QStringLiteral("saved")));
    // Clears the changed flag so that Open goes straight to its file dialog; the script holds no
    // answer to a save question.
    w.session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
    w.prompter.AnswerFile(std::nullopt);
    w.Action("mnuFileOpen")->trigger();
    QCOMPARE(w.prompter.LastFileRequest().directory, home.filePath(QStringLiteral("opened")));
  }

  void resizingKeepsTheNotebookMargins() {
    Window w;
    w.form.resize(900, 640);
    QTRY_COMPARE(w.form.width(), 900);
    auto* tabs = w.Widget("tabMain");
    // The same margins as ComputeMainLayout gives: 900 - 10 = 890 wide and 640 - 25 - 47 = 568
    // high, with a panel of 874 by 529 inside.
    QCOMPARE(tabs->geometry(), QRect(0, 25, 890, 640 - 25 - 47));
    QCOMPARE(w.form.ViewPanel()->geometry(), QRect(8, 56, 890 - 16, 640 - 72 - 39));
  }

  void editingCommandsReachTheirOperations() {
    Window w;
    w.database.AddTable(QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"),
                        {{QStringLiteral("CustNo"), 3, 0}, {QStringLiteral("Name"), 1, 30}});
    QVERIFY(
        AddTable(w.session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
    auto* outline = w.Find<TablesOutlineView>("outTables");
    QCOMPARE(outline->topLevelItemCount(), 1);
    // A table is a top-level item and its columns are the children, in the order given to the fake
    // database.
    QCOMPARE(outline->topLevelItem(0)->childCount(), 2);
    QCOMPARE(outline->topLevelItem(0)->child(1)->text(0), QStringLiteral("Name"));

    // A drop on the field grid fills the column under the point.
    w.session.Tables().Select(3);
    auto* grid = w.Find<StringGridView>("grdQuery");
    // Cells are given as column, then row. Column 2 of the session is section 1 of the model,
    // which is why the heading is read from section 1.
    grid->DropAt(*grid->CellCentre(2, 1));
    QCOMPARE(w.session.FieldGrid().Cell(2, FieldRow::Field), QStringLiteral("Name"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));

    // Insert and Delete act on the field grid in Define Search ...
    w.session.FieldGrid().SetCurrent(2, 1);
    QTest::mouseClick(w.Find<QToolButton>("cmdInsertCol"), Qt::LeftButton);
    QCOMPARE(w.session.FieldGrid().ColumnCount(), 31);
    QCOMPARE(w.session.FieldGrid().Cell(3, FieldRow::Field), QStringLiteral("Name"));
    w.prompter.AnswerYesNo(true);
    w.Action("mnuEditDeleteCol")->trigger();
    QCOMPARE(w.session.FieldGrid().ColumnCount(), 30);
    // ... and on the link grid in Link Tables.
    w.Find<QTabWidget>("tabMain")->setCurrentIndex(1);
    w.session.LinkGrid().SetCell(1, 1, QStringLiteral("CUSTOMER.Name"));
    w.session.LinkGrid().SetCurrent(1, 1);
    QTest::mouseClick(w.Find<QToolButton>("cmdInsertCol"), Qt::LeftButton);
    // In the link grid Insert pushes the content down a row, from row 1 to row 2, where the field
    // grid moves it sideways.
    QCOMPARE(w.session.LinkGrid().Cell(1, 2), QStringLiteral("CUSTOMER.Name"));
    auto* links = w.Find<StringGridView>("grdLink");
    // The outline's selection is still Name. A drop here writes the name with its table, and fills
    // the neighbouring cell with Equals.
    links->DropAt(*links->CellCentre(1, 1));
    QCOMPARE(w.session.LinkGrid().Cell(1, 1), QStringLiteral("CUSTOMER.Name"));
    QCOMPARE(w.session.LinkGrid().Cell(2, 1), QStringLiteral("Equals"));

    // Drop removes the selected table with its columns and links.
    w.prompter.AnswerYesNo(true);
    QTest::mouseClick(w.Find<QToolButton>("cmdDropTable"), Qt::LeftButton);
    QCOMPARE(outline->topLevelItemCount(), 0);
    // The link to CUSTOMER went with the table. The title checked next stays the same, since
    // dropping a table does not touch the file.
    QVERIFY(IsBlank(w.session.LinkGrid().Cell(1, 1)));
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Quendel: Untitled"));
    // New asks about the changes; Cancel keeps them.
    w.prompter.AnswerYesNoCancel(Answer::Cancel);
    QTest::mouseClick(w.Find<QToolButton>("cmdNew"), Qt::LeftButton);
    QCOMPARE(w.prompter.Log().back().text,
             QStringLiteral("Save changes to report before continuing?"));
    QVERIFY(w.prompter.ScriptDone());
  }

  // Each dialog command opens its dialog; the dialogs are kept between uses, the About box not.
  void dialogCommandsOpenTheirDialogs() {
    Window w;
    struct Case {
      const char* control;
      const char* dialog;
    };
    const Case cases[] = {{"cmdAddTable", "frmQdlTable"}, {"mnuEditAddTable", "frmQdlTable"},
                          {"cmdFormat", "frmQdlFormat"},  {"mnuEditFormat", "frmQdlFormat"},
                          {"cmdEditCol", "frmQdlEdit"},   {"mnuEditProperties", "frmQdlEdit"},
                          {"mnuHelpAbout", "frmQdlAbout"}};
    for (const Case& c : cases) {
      QString opened;
      // Queued before the command, because a modal dialog keeps trigger() or mouseClick() from
      // returning. The dialog's own event loop runs the timer, which notes the name and closes it;
      // otherwise the test would wait for ever.
      QTimer::singleShot(0, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        // If no dialog came up, opened stays empty and the comparison below fails.
        if (modal == nullptr)
          return;
        opened = modal->objectName();
        modal->close();
      });
      // Looked up as a plain QObject, since the table mixes toolbar buttons and menu actions; the
      // casts then decide between a click and a trigger.
      QObject* control = w.form.findChild<QObject*>(QString::fromLatin1(c.control));
      if (auto* action = qobject_cast<QAction*>(control)) {
        action->trigger();
      } else {
        QTest::mouseClick(qobject_cast<QToolButton*>(control), Qt::LeftButton);
      }
      QCOMPARE(opened, QString::fromLatin1(c.dialog));
    }
    // The table dialog was opened twice, by its button and by its menu item, and still exists
    // once. The About box is gone after closing.
    QCOMPARE(w.form.findChildren<QDialog*>(QStringLiteral("frmQdlTable")).size(), 1);
    QCOMPARE(w.form.findChildren<QDialog*>(QStringLiteral("frmQdlAbout")).size(), 0);
    // Opening the Format dialog marked the report changed.
    QCOMPARE(w.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
  }

  // The product name stands out from the window on a light and on a dark palette: its colour
  // against the window's has a contrast ratio of at least 3 to 1 (WCAG's for large text).
  void aboutLogoReadsOnEveryPalette() {
    auto luminance = [](const QColor& c) {
      auto channel = [](qreal v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    // Puts the lighter colour on top, so the order of the arguments does not matter. Equal colours
    // give 1; black and white give 1.05 / 0.05 = 21.
    auto contrast = [&](const QColor& a, const QColor& b) {
      const qreal la = luminance(a), lb = luminance(b);
      return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette original = QApplication::palette();
    // The middle grey is the hard case, as it leaves little room on either side: black on it
    // reaches about 5.3 and white about 3.9. Its lightness is 128, so the window text becomes
    // black.
    for (const QColor window : {QColor(0xf0, 0xf0, 0xf0), QColor(0x35, 0x35, 0x35),
                                QColor(0x1e, 0x1e, 0x2e), QColor(0x80, 0x80, 0x80)}) {
      QPalette palette = original;
      palette.setColor(QPalette::Window, window);
      palette.setColor(QPalette::WindowText, window.lightness() < 128 ? Qt::white : Qt::black);
      QApplication::setPalette(palette);
      // Built after the palette is set, so the form and its About box start out with the new
      // colours.
      Window w;
      QColor name;
      QColor drawn;
      QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        QVERIFY(about != nullptr);
        auto* label = about->findChild<QLabel*>(QStringLiteral("labName"));
        name = label->palette().color(QPalette::WindowText);
        // What the user sees: the pixels of the name's letters.
        const QImage image = about->grab().toImage();
        // The label's geometry is used as a position in the image. This holds while the label is a
        // direct child of the dialog and one image pixel stands for one widget pixel.
        const QRect box = label->geometry();
        // Looks for the pixel that stands out most. The smoothed edges of letters are mixtures
        // with the background, so the strongest pixel shows the letters' real colour.
        qreal best = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
          for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrast(pixel, window) > best) {
              best = contrast(pixel, window);
              drawn = pixel;
            }
          }
        }
        about->close();
      });
      w.form.ShowAbout();
      // Two checks: the colour the palette claims, and the one really painted, which could differ
      // from it. A failure names the window colour.
      QVERIFY2(contrast(name, window) >= 3.0, qPrintable(window.name()));
      QVERIFY2(contrast(drawn, window) >= 3.0, qPrintable(window.name()));
    }
    QApplication::setPalette(original);
  }

  void helpAndFileCommands() {
    Window w;
    w.Action("mnuHelpContents")->trigger();
    w.Action("mnuHelpSearch")->trigger();
    // The prompter logs requests in order, so these are entries 0 and 1, and the file dialogs
    // below start at 2.
    QCOMPARE(w.prompter.Log().at(0), (test::Interaction{"help", "QDLHELP.HLP#1002"}));
    QCOMPARE(w.prompter.Log().at(1), (test::Interaction{"search", "QDLHELP.HLP?"}));
    // Open and the toolbar's Save ask for files; the menu's Save of an untitled report too.
    for (const char* control :
         {"cmdOpen", "mnuFileOpen", "cmdSave", "mnuFileSave", "mnuFileSaveAs"}) {
      // One cancelled dialog is queued per control, and ScriptDone afterwards shows that all were
      // used. The report is unchanged, so Open asks nothing before its dialog.
      w.prompter.AnswerFile(std::nullopt);
      QObject* object = w.form.findChild<QObject*>(QString::fromLatin1(control));
      if (auto* action = qobject_cast<QAction*>(object)) {
        action->trigger();
      } else {
        QTest::mouseClick(qobject_cast<QToolButton*>(object), Qt::LeftButton);
      }
    }
    QVERIFY(w.prompter.ScriptDone());
    // Entries 2 and 3 come from the two Open controls and 4 to 6 from the three Save controls; the
    // first of each group is checked.
    QCOMPARE(w.prompter.Log().at(2).kind, QStringLiteral("open"));
    QCOMPARE(w.prompter.Log().at(4).kind, QStringLiteral("save"));
    w.prompter.AnswerYesNoCancel(Answer::No);
    w.session.Settings().MarkChanged();
    w.Action("mnuFileNew")->trigger();
    // After No the changes are given up, and the new report counts as unchanged.
    QCOMPARE(w.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
  }

  // Close Report, Ctrl+Q and the close box ask New's question while there are changes; Cancel
  // keeps the window, No closes it.
  void closingAsksAboutUnsavedChanges() {
    // Three ways to close, run in turn against the same expectations. A new way to close belongs
    // in this list, and the loop's bound below must follow.
    const std::function<void(Window&)> closers[] = {
        [](Window& w) { w.Action("mnuFileClose")->trigger(); },
        [](Window& w) { QTest::keyClick(&w.form, Qt::Key_Q, Qt::ControlModifier); },
        [](Window& w) { w.form.close(); },
    };
    for (int closer = 0; closer < 3; ++closer) {
      // Lets the events left by the previous window run out before the next one is shown and
      // activated.
      QTest::qWait(0);
      Window w;
      w.Activate();
      w.session.Settings().MarkChanged();
      w.prompter.AnswerYesNoCancel(Answer::Cancel);
      closers[closer](w);
      QVERIFY2(w.form.isVisible(), qPrintable(QString::number(closer)));
      // One entry means that the attempt asked once; closing must not pass through the question a
      // second time.
      QCOMPARE(w.prompter.Log().size(), size_t{1});
      QCOMPARE(w.prompter.Log().back().text,
               QStringLiteral("Save changes to report before continuing?"));
      w.prompter.AnswerYesNoCancel(Answer::No);
      closers[closer](w);
      QVERIFY2(!w.form.isVisible(), qPrintable(QString::number(closer)));
      QVERIFY(w.prompter.ScriptDone());
    }
    // Without changes nothing is asked.
    Window w;
    w.session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
    w.Action("mnuFileClose")->trigger();
    QVERIFY(!w.form.isVisible());
    QVERIFY(w.prompter.Log().empty());
  }

  // Ctrl+Q, then the window's close box while the save question is open: one question, and the
  // window stays until it is answered.
  void theCloseBoxWaitsForTheOpenSaveQuestion() {
    // Both orders are tried: the question raised by Ctrl+Q or by the close box, with another click
    // on the box while it is open.
    for (const bool closeBoxFirst : {false, true}) {
      QTest::qWait(0);
      Window w;
      w.Activate();
      w.session.Settings().MarkChanged();
      w.prompter.AnswerYesNoCancel(Answer::Cancel);
      // Starts as false, so the test also fails if the question never comes and the callback never
      // runs.
      bool visibleDuringQuestion = false;
      // Runs while the question is open. The close event is delivered and the queue emptied, so a
      // close that was merely put off would show here as well.
      w.prompter.OnQuestion([&w, &visibleDuringQuestion] {
        ClickCloseBox(w.form);
        QCoreApplication::processEvents();
        visibleDuringQuestion = w.form.isVisible();
      });
      if (closeBoxFirst) {
        ClickCloseBox(w.form);
      } else {
        QTest::keyClick(&w.form, Qt::Key_Q, Qt::ControlModifier);
      }
      QVERIFY(visibleDuringQuestion);
      QVERIFY(w.form.isVisible());
      // The second attempt to close asked nothing, and the cancelled question left the changes in
      // place.
      QCOMPARE(w.prompter.Log().size(), size_t{1});
      QVERIFY(w.session.Settings().Get(SettingIndex::ChangedFlag) == QLatin1String("Y"));
      // Answered, the next close asks again and then ends.
      w.prompter.AnswerYesNoCancel(Answer::No);
      QTest::keyClick(&w.form, Qt::Key_Q, Qt::ControlModifier);
      QVERIFY(!w.form.isVisible());
      QVERIFY(w.prompter.ScriptDone());
    }
  }

  // Every command of the table has its menu item; a button and its menu item are one action,
  // so they share one enabled state and one click runs the command once.
  void commandsAreSharedActions() {
    Window w;
    // Compares pointers: the item found by its name must be the very action the form keeps for
    // that command.
    for (const CommandEntry& entry : TfrmQdlMain::CommandTable())
      QVERIFY2(w.Action(entry.name) == w.form.CommandAction(entry.command), entry.name);
    // Note that the toolbar's Save is paired with Save As and not with Save, so it asks for a file
    // name each time.
    const std::pair<const char*, const char*> shared[] = {{"cmdNew", "mnuFileNew"},
                                                          {"cmdOpen", "mnuFileOpen"},
                                                          {"cmdSave", "mnuFileSaveAs"},
                                                          {"cmdFormat", "mnuEditFormat"},
                                                          {"cmdAddTable", "mnuEditAddTable"},
                                                          {"cmdDropTable", "mnuEditDropTable"},
                                                          {"cmdEditCol", "mnuEditProperties"},
                                                          {"cmdInsertCol", "mnuEditInsertCol"},
                                                          {"cmdDeleteCol", "mnuEditDeleteCol"},
                                                          {"cmdFirst", "mnuViewFirst"},
                                                          {"cmdPrevious", "mnuViewPrevious"},
                                                          {"cmdNext", "mnuViewNext"},
                                                          {"cmdLast", "mnuViewLast"}};
    for (const auto& [button, item] : shared) {
      auto* tool = w.Find<QToolButton>(button);
      QVERIFY2(tool->defaultAction() == w.Action(item), button);
    }
    // Every button of the toolbar runs a command.
    for (QToolButton* tool : w.Widget("panTools")->findChildren<QToolButton*>())
      QVERIFY2(tool->defaultAction() != nullptr, qPrintable(tool->objectName()));
    // One action, two captions: the button shows a shorter text than the menu item.
    QCOMPARE(w.Find<QToolButton>("cmdAddTable")->text(), QStringLiteral("&Add"));
    QCOMPARE(w.Action("mnuEditAddTable")->text(), QStringLiteral("&Add Table"));
    // The state is changed through the tabs and read at the button, which has no state of its own
    // to fall out of step.
    w.Find<QTabWidget>("tabMain")->setCurrentIndex(2);
    QVERIFY(!w.Widget("cmdAddTable")->isEnabled());
    w.Find<QTabWidget>("tabMain")->setCurrentIndex(0);
    QVERIFY(w.Widget("cmdAddTable")->isEnabled());
    w.session.Settings().MarkChanged();
    w.prompter.AnswerYesNoCancel(Answer::Cancel);
    QTest::mouseClick(w.Find<QToolButton>("cmdNew"), Qt::LeftButton);
    // A single entry proves that one click ran New once, although button and menu item share the
    // action. The shortcut below adds exactly one more.
    QCOMPARE(w.prompter.Log().size(), size_t{1});
    w.prompter.AnswerYesNoCancel(Answer::Cancel);
    w.Activate();
    QTest::keyClick(&w.form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.prompter.Log().size(), size_t{2});
    QVERIFY(w.prompter.ScriptDone());
  }

  // Choosing View SQL with its tab's key puts the typing into the SQL text; no key reaches a
  // toolbar button (a space once pressed New and emptied the report).
  void keysGoToTheChosenView() {
    Window w;
    w.Activate();
    // Serves as a marker: a key that reached New would empty the report and lose this title.
    w.session.Settings().Set(SettingIndex::Title, QStringLiteral("Kept"));
    QTest::keyClick(&w.form, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(w.Find<QTabWidget>("tabMain")->currentIndex(), 2);
    // Takes the focus as the tab change left it instead of setting it, since this is what the test
    // is about. The typing starts with a space, the key that presses a focused button.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClicks(focused, QStringLiteral(" -- edited"));
    QCOMPARE(w.Find<QPlainTextEdit>("memViewCode")->toPlainText(), QStringLiteral(" -- edited"));
    QCOMPARE(w.session.Setting(SettingIndex::Title), QStringLiteral("Kept"));
    for (QToolButton* button : w.Widget("panTools")->findChildren<QToolButton*>())
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
  }

  void clipboardCommandsWorkOnTheSqlView() {
    Window w;
    w.Action("mnuViewSql")->trigger();
    w.session.SetSqlModified(false);
    auto* sql = w.Find<QPlainTextEdit>("memViewCode");
    sql->setPlainText(QStringLiteral("SELECT A"));
    // Filling the text from the test may count as an edit, so the flag is cleared again before the
    // commands are tried.
    w.session.SetSqlModified(false);
    sql->selectAll();
    w.Action("mnuEditCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SELECT A"));
    w.Action("mnuEditCut")->trigger();
    QCOMPARE(sql->toPlainText(), QString());
    // Cleared just before Paste, so that the flag checked at the end comes from the paste and not
    // from the cut.
    w.session.SetSqlModified(false);
    w.Action("mnuEditPaste")->trigger();
    QCOMPARE(sql->toPlainText(), QStringLiteral("SELECT A"));
    QVERIFY(w.session.SqlModified());
  }

  // Whatever a command throws ends in a box: a user error shows its own message, anything else the
  // last-resort box, and the window goes on working.
  void everyErrorOfACommandEndsInItsBox_data() {
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("box");
    // The parameter types turn the lambda and the literal into exactly the types of the columns,
    // std::function and QString; Qt Test refuses a value of another type.
    auto row = [](const char* name, std::function<void()> failure, const char* box) {
      QTest::newRow(name) << failure << QString::fromUtf8(box);
    };
    row(
        "conversion",
        [] { throw ConversionError(QStringLiteral("'x' is not a valid integer value")); },
        "'x' is not a valid integer value");
    row(
        "path", [] { throw PathError(QStringLiteral("Path not found")); }, "Path not found");
    row(
        "database", [] { throw db::DatabaseError(QStringLiteral("Table is busy")); },
        "Table is busy");
    row(
        "table", [] { throw db::TableError(QStringLiteral("ORDERS.DB: damaged header")); },
        "ORDERS.DB: damaged header");
    // This error asks for an information box, yet the row expects the same kind of log entry,
    // "error", as the others.
    row(
        "report file",
        [] {
          throw ReportFileError(QStringLiteral("Disk full"), ReportFileError::Box::Information);
        },
        "Disk full");
    row(
        "printer", [] { throw PrinterError(QStringLiteral("Printer is off line")); },
        "Printer is off line");
    // A standard exception gives its what() text after the general sentence. The thrown integer in
    // the next row has no text, so there the sentence stands alone.
    row(
        "program fault", [] { throw std::logic_error("bad node cast"); },
        "An unexpected error occurred: bad node cast");
    row(
        "not an exception class", [] { throw 42; }, "An unexpected error occurred.");
  }
  void everyErrorOfACommandEndsInItsBox() {
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, box);
    Window w;
    // The fake prompter throws when help is asked for, so the failure comes up in the middle of a
    // real command and has to be caught on its way out.
    w.prompter.OnOpenHelp(failure);
    w.Action("mnuHelpContents")->trigger();
    QCOMPARE(w.prompter.Log().back(), (test::Interaction{QStringLiteral("error"), box}));
    // With the failure taken away the same command runs again, and no message may appear: the
    // error left nothing behind.
    w.prompter.OnOpenHelp(nullptr);
    w.prompter.ClearLog();
    w.Action("mnuHelpContents")->trigger();
    QCOMPARE(w.prompter.Messages(), QStringList());
  }

  void sqlViewEditsCountAsManualChanges() {
    Window w;
    w.Action("mnuViewSql")->trigger();
    auto* sql = w.Find<QPlainTextEdit>("memViewCode");
    // Opening the view, with its call to the regenerator, must not count as an edit by the user.
    QVERIFY(!w.session.SqlModified());
    sql->setFocus();
    QTest::keyClicks(sql, QStringLiteral("SELECT 1"));
    QVERIFY(w.session.SqlModified());
    QCOMPARE(w.session.SqlLines(), QStringList{QStringLiteral("SELECT 1")});
    // Clearing from the program changes the text too, but must reset the flag and not count as
    // typing.
    w.session.ClearSql();
    QCOMPARE(sql->toPlainText(), QString());
    QVERIFY(!w.session.SqlModified());
  }
};

}  // namespace qdl

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(qdl::MainWindowTest)
#include "MainWindowTest.moc"
