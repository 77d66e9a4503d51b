// Tests of the Add Tables dialog through the window.
#include "definition/QdlTable.h"
#include "definition/SessionFixture.h"
#include "support/FormDriver.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace qdl {

class AddTablesDialogTest : public QObject {
  Q_OBJECT

  struct Dialog : test::SessionFixture, test::FormDriver {
    test::TempDir dir;
    // Declared after dir, so it is destroyed first, while the directory and the session in the
    // base class still exist.
    std::unique_ptr<TfrmQdlTable> form;
    explicit Dialog(const QString& startDatabase = QString()) {
      QDir(dir.Path()).mkpath(QStringLiteral("Data/Old"));
      // The file lists need just the names, so one letter of content will do. The different letter
      // cases show that names come out in capitals and that file types match in either case.
      dir.Write(QStringLiteral("Data/customer.db"), "x");
      dir.Write(QStringLiteral("Data/ORDERS.DBF"), "x");
      dir.Write(QStringLiteral("Data/notes.doc"), "x");
      DriveMap drives;
      drives.Set(QLatin1Char('D'), dir.Path());
      database.SetDrives(drives);
      DeclareSampleTables();
      database.AddTable(QStringLiteral("D:\\DATA"), QStringLiteral("CUSTOMER.DB"),
                        {{QStringLiteral("Name"), 1, 30}});
      // No such file is on the disk, which lets a test tell the database's table list from the
      // directory's file list.
      database.AddTable(QStringLiteral("D:\\DATA"), QStringLiteral("BROKEN.DB"), {});
      // Set before the form is made and shown, so that the form can come up with this database
      // chosen.
      session.Settings().Set(SettingIndex::StartDatabase, startDatabase);
      form = std::make_unique<TfrmQdlTable>(session);
      Drive(*form);
      form->show();
    }
    QStringList Tables() {
      QStringList names;
      auto* list = Find<QListWidget>("lstTables");
      for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
      return names;
    }
    void Select(const char* table) {
      auto* list = Find<QListWidget>("lstTables");
      const auto items = list->findItems(QString::fromLatin1(table), Qt::MatchExactly);
      // QVERIFY leaves only this helper when it fails; the test is marked as failed but runs on in
      // its caller.
      QVERIFY(!items.isEmpty());
      list->setCurrentItem(items.first());
    }
    // Chooses an entry of a combo box as a user does: its list opened, the entry picked with
    // the keys and Return.
    void Choose(QComboBox* combo, int index) {
      combo->showPopup();
      QAbstractItemView* view = combo->view();
      // The popup opens and closes through the event loop, so both states are waited for.
      QTRY_VERIFY(view->isVisible());
      // This only moves the highlight in the list. Return makes the choice, and does so even for
      // the entry that is already current, which the directory test relies on.
      view->setCurrentIndex(combo->model()->index(index, 0));
      QTest::keyClick(view, Qt::Key_Return);
      QTRY_VERIFY(!view->isVisible());
    }
  };

 private Q_SLOTS:
  void startsInTableModeWithTheAliasesAndTheStartDatabase() {
    Dialog d(QStringLiteral("sales"));
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Add Table"));
    QCOMPARE(d.form->width(), 185);
    auto* combo = d.Find<QComboBox>("cmbDatabase");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("SALES"));
    // The setting's spelling stays in the box although the alias is listed as SALES, and its
    // tables are still found.
    QCOMPARE(combo->currentText(), QStringLiteral("sales"));
    QCOMPARE(d.Tables(), (QStringList{"CUSTOMER", "ORDERS"}));
    QVERIFY(d.Find<QWidget>("cmdAdd")->isEnabled());
    QVERIFY(!d.Find<QWidget>("sysDir")->isEnabled());
    QVERIFY(!d.Find<QWidget>("cmdOk")->isEnabled());
  }

  void directoryModeChoosesADirectoryAndListsItsTables() {
    Dialog d;
    d.Click("cmdPath");
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Select Database Directory"));
    QCOMPARE(d.form->width(), 561);
    QVERIFY(!d.Find<QWidget>("lstTables")->isEnabled());
    QVERIFY(d.Find<QWidget>("sysFiles")->isEnabled());
    d.form->ChangeDirectory(QStringLiteral("D:\\DATA"));
    QCOMPARE(d.Find<QLabel>("labDir")->text(), QStringLiteral("D:\\DATA"));
    auto* files = d.Find<QListWidget>("sysFiles");
    // The list starts with the Paradox type, which passes customer.db and leaves out ORDERS.DBF
    // and notes.doc.
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("CUSTOMER.DB"));
    auto* types = d.Find<QComboBox>("cmbTypes");
    d.Choose(types, 3);  // All Files
    // All three files show; the directory Old is not among them.
    QCOMPARE(files->count(), 3);
    d.Choose(types, 1);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("ORDERS.DBF"));
    auto* dirs = d.Find<QListWidget>("sysDir");
    QVERIFY(!dirs->findItems(QStringLiteral("OLD"), Qt::MatchContains).isEmpty());

    d.Click("cmdOk");
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Add Table"));
    QCOMPARE(d.Find<QComboBox>("cmbDatabase")->currentText(), QStringLiteral("D:\\DATA"));
    QCOMPARE(d.database.Calls().last(), QStringLiteral("ListTables D:\\DATA"));
    // These names come from the fixture database: BROKEN.DB has no file, and ORDERS.DBF has a file
    // but was not declared as a table.
    QCOMPARE(d.Tables(), (QStringList{"BROKEN.DB", "CUSTOMER.DB"}));

    // Entering again starts the type list at Paradox but keeps the mask.
    d.Click("cmdPath");
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(files->item(0)->text(), QStringLiteral("ORDERS.DBF"));
    // Choosing the type that is shown applies it.
    d.Choose(types, 0);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("CUSTOMER.DB"));
    // Moves elsewhere before Cancel, to show that the move is dropped and D:\DATA stays the
    // database.
    d.form->ChangeDirectory(QStringLiteral("D:\\"));
    d.Click("cmdCancel");
    QVERIFY(!d.form->DirectoryMode());
    QCOMPARE(d.Find<QComboBox>("cmbDatabase")->currentText(), QStringLiteral("D:\\DATA"));
    QCOMPARE(d.Tables(), (QStringList{"BROKEN.DB", "CUSTOMER.DB"}));
  }

  void enterInTheComboListsWhatWasTyped() {
    Dialog d;
    auto* edit = d.Find<QComboBox>("cmbDatabase")->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("d:\\data"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(d.database.Calls().last(), QStringLiteral("ListTables D:\\DATA"));
    // The engine is asked in capitals, but the box keeps the text as it was typed.
    QCOMPARE(edit->text(), QStringLiteral("d:\\data"));
    // Return in the box must list the tables without closing the dialog.
    QVERIFY(d.form->isVisible());
    QTest::keyClicks(edit, QStringLiteral("X"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The X was added to the text already there, so the name asked for is D:\DATAX. The old list
    // is emptied, and the busy state has ended in spite of the error.
    QCOMPARE(d.prompter.Messages(), QStringList{QStringLiteral("Unknown database: D:\\DATAX")});
    QVERIFY(d.Tables().isEmpty());
    QCOMPARE(d.prompter.BusyDepth(), 0);
  }

  void addingTablesTwiceNumbersThemAndFailuresClear() {
    Dialog d(QStringLiteral("SALES"));
    d.Click("cmdAdd");
    // Nothing is selected yet, so Add reports an error and adds no table.
    QCOMPARE(d.prompter.Messages(), QStringList{QStringLiteral("List index out of bounds")});
    d.Select("CUSTOMER");
    d.Click("cmdAdd");
    d.Click("cmdAdd");
    QCOMPARE(d.session.Tables().Text(1), QStringLiteral("CUSTOMER"));
    QCOMPARE(d.session.Tables().Text(d.session.Tables().TableItems().back()),
             QStringLiteral("CUSTOMER_1"));
    QVERIFY(d.form->isVisible());
    // Reopening shows the same database and list.
    d.form->hide();
    d.form->show();
    QCOMPARE(d.Tables(), (QStringList{"CUSTOMER", "ORDERS"}));
    // A table the engine cannot read clears the report.
    d.database.AddTable(QStringLiteral("SALES"), QStringLiteral("GONE"), {});
    // Put into the list by hand, because the dialog would not list a table the database does not
    // have.
    d.Find<QListWidget>("lstTables")->addItem(QStringLiteral("MISSING"));
    d.Select("MISSING");
    d.Click("cmdAdd");
    QCOMPARE(d.prompter.Messages().last(), QStringLiteral("Table does not exist: SALESMISSING"));
    // The two CUSTOMER tables added before the failure are gone as well.
    QVERIFY(d.session.Tables().IsEmpty());
  }

  // Click one table, Ctrl+click another: one Add adds both, in list order.
  void oneAddAddsEverySelectedTable() {
    Dialog d(QStringLiteral("SALES"));
    auto* list = d.Find<QListWidget>("lstTables");
    // The clicks need real positions, which the items have once the window has been laid out and
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(d.form.get()));
    auto click = [list](int row, Qt::KeyboardModifiers modifiers) {
      // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
      // the list itself.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                        list->visualItemRect(list->item(row)).center());
    };
    // Clicked from the bottom up, so that the order checked below must come from the list and not
    // from the clicks.
    click(1, Qt::NoModifier);
    click(0, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 2);
    d.Click("cmdAdd");
    const auto items = d.session.Tables().TableItems();
    QCOMPARE(items.size(), size_t{2});
    QCOMPARE(d.session.Tables().Text(items[0]), QStringLiteral("CUSTOMER"));
    QCOMPARE(d.session.Tables().Text(items[1]), QStringLiteral("ORDERS"));
    QVERIFY(d.prompter.Messages().isEmpty());
  }

  // The database and directory of an earlier run come back; gone ones are passed over quietly.
  void resumeGoesBackToTheLastDatabaseAndDirectory() {
    Dialog d;
    d.form->Resume(QStringLiteral("sales"), QStringLiteral("D:\\DATA"));
    QCOMPARE(d.form->Database(), QStringLiteral("sales"));
    QCOMPARE(d.Tables(), (QStringList{"CUSTOMER", "ORDERS"}));
    QCOMPARE(d.form->Directory(), QStringLiteral("D:\\DATA"));
    // Neither name exists now, so the database, the table list and the directory must stay as the
    // first Resume left them, with no message.
    d.form->Resume(QStringLiteral("GONE"), QStringLiteral("D:\\NOWHERE"));
    QCOMPARE(d.form->Database(), QStringLiteral("sales"));
    QCOMPARE(d.Tables(), (QStringList{"CUSTOMER", "ORDERS"}));
    QCOMPARE(d.form->Directory(), QStringLiteral("D:\\DATA"));
    QVERIFY(d.prompter.Messages().isEmpty());
  }
};

}  // namespace qdl

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(qdl::AddTablesDialogTest)
#include "AddTablesDialogTest.moc"
