// Tests of the help window and context help.
#include "definition/ReportSession.h"
#include "format/QdlFormt.h"
#include "main/HelpWindow.h"
#include "main/QdlMain.h"
#include "main/QtPrompter.h"
#include "platform/HelpFile.h"
#include "support/FakeDatabase.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace qdl {

// Help opened with F1 from a modal dialog, as the program wires it.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void helpFromAModalDialogIsInFrontUsableAndOnScreen() {
    test::FakeDatabase database;
    QtPrompter prompter;
    HelpWindow help;
    prompter.SetHelpHandler([&help](const QString& file, int context, const QString& keyword) {
      QVERIFY(help.Present(LocateDataFile(file), context, keyword));
    });
    ReportSession session(database, prompter);
    TfrmQdlMain window(session);
    prompter.SetParentWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The dialog at the right edge of the screen: help cannot go right of it.
    const QRect screen = window.screen()->availableGeometry();

    bool checked = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      dialog->move(screen.right() - dialog->frameGeometry().width(), screen.top() + 40);
      QTest::keyClick(dialog, Qt::Key_F1);
      QTRY_VERIFY(help.isVisible());
      QCOMPARE(help.ShownContext(), 1007);
      QCOMPARE(help.windowHandle()->transientParent(), dialog->windowHandle());
      QVERIFY(screen.contains(help.frameGeometry()));
      QVERIFY(!help.frameGeometry().intersects(dialog->frameGeometry()) ||
              help.frameGeometry().width() > screen.width() - dialog->frameGeometry().width());
      // A click through the window system reaches the help while the dialog is modal.
      auto* contents = help.findChild<QListWidget*>(QStringLiteral("lstHelpContents"));
      QListWidgetItem* first = contents->item(0);
      QVERIFY(first->data(Qt::UserRole).toInt() != 1007);
      const QPoint at =
          contents->viewport()->mapTo(&help, contents->visualItemRect(first).center());
      QTest::mouseClick(help.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      QTRY_COMPARE(help.ShownContext(), first->data(Qt::UserRole).toInt());
      checked = true;
      dialog->close();
    });
    window.FormatDialog().exec();
    QVERIFY(checked);
    QVERIFY(help.isVisible());

    // Closing the main window ends the event loop, the help window open or not.
    session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
    bool timedOut = false;
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer::singleShot(5000, qApp, [&timedOut] {
      timedOut = true;
      QCoreApplication::quit();
    });
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QCoreApplication::exec();
    QVERIFY(!timedOut);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::HelpWindowTest)
#include "HelpWindowTest.moc"
