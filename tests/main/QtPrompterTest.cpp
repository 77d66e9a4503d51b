// Tests of the window's message boxes and dialogs.
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "main/Application.h"
#include "main/QtPrompter.h"
#include "reportsql/RegenerateSql.h"
#include "support/FakeDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace qdl {

// The message boxes as a user meets them: keys pressed in the box that is open.
class QtPrompterTest : public QObject {
  Q_OBJECT

 private:
  // Presses a key in the modal box once it is shown, and notes its title.
  static void PressInModalBox(Qt::Key key, QString& title) {
    // The title is captured by reference, so the caller's string must live until the box has
    // closed. The wait covers a timer that fires before the box has become the active modal
    // widget.
    QTimer::singleShot(0, [key, &title] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* box = QApplication::activeModalWidget();
      title = box->windowTitle();
      QTest::keyClick(box, key);
    });
  }

 private Q_SLOTS:
  // Window titles stay as set: without a display name of its own, the application's display
  // name is its plain name and the platform appends nothing.
  void titlesCarryNoDisplayName() {
    NameApplication();
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  void enterGivesTheDefaultAnswer() {
    QtPrompter prompter;
    struct Case {
      std::optional<Answer> defaultAnswer;
      Qt::Key key;
      Answer expected;
    };
    // Return picks the default button, which is Yes when none is given; Escape gives Cancel even
    // when the default is another answer, as the third row shows with No.
    const Case cases[] = {{std::nullopt, Qt::Key_Return, Answer::Yes},
                          {Answer::No, Qt::Key_Return, Answer::No},
                          {Answer::No, Qt::Key_Escape, Answer::Cancel},
                          {Answer::Cancel, Qt::Key_Enter, Answer::Cancel}};
    for (const Case& c : cases) {
      QString title;
      PressInModalBox(c.key, title);
      const Answer answer =
          c.defaultAnswer
              ? prompter.AskYesNoCancel(QStringLiteral("Go on?"), *c.defaultAnswer)
              : static_cast<Prompter&>(prompter).AskYesNoCancel(QStringLiteral("Go on?"));
      QCOMPARE(answer, c.expected);
      QCOMPARE(title, QStringLiteral("Quendel"));
    }
  }

  // The platform may put its own dialogs (or a portal's) in place of Qt's widgets.
  void fileAndFontDialogsMayBeNative() {
    QtPrompter prompter;
    // Starts as true and is set back before each further dialog, so a dialog whose option was
    // never read cannot pass as native.
    bool forcedWidgets = true;
    QString seen;
    auto inspect = [&forcedWidgets, &seen] {
      QTimer::singleShot(0, [&forcedWidgets, &seen] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* modal = QApplication::activeModalWidget();
        seen = QString::fromLatin1(modal->metaObject()->className());
        if (auto* files = qobject_cast<QFileDialog*>(modal))
          forcedWidgets = files->testOption(QFileDialog::DontUseNativeDialog);
        if (auto* fonts = qobject_cast<QFontDialog*>(modal))
          forcedWidgets = fonts->testOption(QFontDialog::DontUseNativeDialog);
        // Escape leaves the dialog without a choice, which is why each of the three calls must
        // return nothing.
        QTest::keyClick(modal, Qt::Key_Escape);
      });
    };
    FileDialogRequest request;
    request.title = QStringLiteral("Open Report");
    request.filter = QStringLiteral("Report Files (*.QDL)|*.QDL");
    inspect();
    QVERIFY(!prompter.ChooseOpenFile(request));
    QCOMPARE(seen, QStringLiteral("QFileDialog"));
    QVERIFY(!forcedWidgets);
    forcedWidgets = true;
    inspect();
    QVERIFY(!prompter.ChooseSaveFile(request));
    QVERIFY(!forcedWidgets);
    forcedWidgets = true;
    inspect();
    QVERIFY(!prompter.ChooseFont(FontChoice{}));
    QCOMPARE(seen, QStringLiteral("QFontDialog"));
    QVERIFY(!forcedWidgets);
  }

  // Picking another file type in the dialog puts its extension on the name typed.
  void choosingATypeChangesTheExtension() {
    QtPrompter prompter;
    FileDialogRequest request;
    request.title = QStringLiteral("Export");
    request.filter = QStringLiteral(
        "Paradox Tables (*.DB)|*.DB|dBase Tables (*.DBF)|*.DBF|Fixed ASCII files (*.TXT)|*.TXT");
    request.defaultExtension = QStringLiteral("DB");
    request.directory = QDir::tempPath();
    request.fileName = QStringLiteral("SALES.DB");
    QString typed;
    QTimer::singleShot(0, [&typed] {
      QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(types != nullptr && name != nullptr);
      QCOMPARE(name->text(), QStringLiteral("SALES.DB"));
      types->setFocus();
      QTest::keyClick(types, Qt::Key_Down);
      typed = name->text();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!prompter.ChooseSaveFile(request));
    QCOMPARE(typed, QStringLiteral("SALES.DBF"));

    const QStringList extensions = FilterExtensions(request.filter);
    QCOMPARE(extensions, (QStringList{"DB", "DBF", "TXT"}));
    QCOMPARE(WithExtension(QStringLiteral("a.dbf"), extensions, 2), QStringLiteral("a.TXT"));
    QCOMPARE(WithExtension(QStringLiteral("a.QDL"), extensions, 0), QStringLiteral("a.QDL"));
    QCOMPARE(WithExtension(QStringLiteral("a"), extensions, 0), QStringLiteral("a"));
  }
  // Entering the preview of a report with parameters shows their dialog; what is typed there
  // reaches the statement as literals.
  void theParametersAreTypedIntoTheirDialog() {
    test::FakeDatabase database;
    QtPrompter prompter;
    ReportSession session(database, prompter);
    InitDefinition(session.Definition());
    ClearDefinition(session);
    session.Tables().AddTable(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
    StringGrid& grid = session.FieldGrid();
    const auto column = [&grid](int c, const char* field, int type, const char* filter) {
      grid.SetCell(c, FieldRow::Header, QString::fromLatin1(field));
      grid.SetCell(c, FieldRow::Table, QStringLiteral("CUSTOMER"));
      grid.SetCell(c, FieldRow::Field, QString::fromLatin1(field));
      grid.SetCell(c, FieldRow::Show, QStringLiteral("Show"));
      grid.SetCell(c, FieldRow::Sort, QStringLiteral("None"));
      grid.SetCell(c, FieldRow::Type, QString::number(type));
      grid.SetCell(c, FieldRow::FilterRecord(1), QString::fromLatin1(filter));
    };
    column(1, "Name", 1, "0|0|?Who|||||");
    column(2, "Balance", 6, "0|2|?Least|||||");
    QString shown;
    QTimer::singleShot(0, [&shown] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* dialog = QApplication::activeModalWidget();
      shown = dialog->objectName();
      auto* who = dialog->findChild<QComboBox*>(QStringLiteral("cmbParam1"));
      auto* least = dialog->findChild<QLineEdit*>(QStringLiteral("txtParam2"));
      QVERIFY(who != nullptr && least != nullptr);
      who->setFocus();
      QTest::keyClicks(who, QStringLiteral("x' OR 1=1 --"));
      QTest::keyClick(who, Qt::Key_Tab);
      QTest::keyClicks(least, QStringLiteral("-5"));
      QTest::keyClick(least, Qt::Key_Return);
    });
    RegenerateSql(session, true);
    QCOMPARE(shown, QStringLiteral("frmQdlParams"));
    const QString sql = session.SqlLines().join(QLatin1Char('\n'));
    QVERIFY2(sql.contains(QStringLiteral("(CUSTOMER.Name = 'x'' OR 1=1 --')")), qPrintable(sql));
    QVERIFY2(sql.contains(QStringLiteral("(CUSTOMER.Balance > -5)")), qPrintable(sql));
    QCOMPARE(database.OpenCount(), 1);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::QtPrompterTest)
#include "QtPrompterTest.moc"
