// The main window's menus and toolbar as its command table builds them, against the classic ones.
#include "main/QdlMain.h"
#include "main/ToolbarIcons.h"
#include "support/FakeDatabase.h"
#include "support/FormDriver.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace qdl {

// Builds the main window on a fake database and checks its menus and toolbar in two ways. One test
// walks the command table row by row and looks up the action, menu and button each row should have
// made. The other two turn the live widgets into lines of text and compare them with written-out
// lists. Those lines include a four-digit string per item, gathered by switching through the
// views, so the window has to be shown first. Each test makes its own window, and nothing is
// shared between them.
class CommandTableTest : public QObject {
  Q_OBJECT

 private:
  // The order of the members matters: the session holds on to the database and the prompter, and
  // the form is built on the session. Members are destroyed in reverse, so the form goes first.
  struct Window : test::FormDriver {
    test::FakeDatabase database;
    test::ScriptedPrompter prompter;
    ReportSession session{database, prompter};
    TfrmQdlMain form{session};
    Window() {
      Drive(form);
      // The callback does nothing, so a request to regenerate the SQL while the views are switched
      // has no effect on the test.
      session.SetSqlRegenerator([](bool) {});
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
  };

  // Several keys are joined by a space, as in "Ctrl++ Ctrl+=", and no keys give an empty field.
  // The portable form keeps the text the same on each platform and in each language.
  static QString Keys(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys)
      texts.append(key.toString(QKeySequence::PortableText));
    return texts.join(QLatin1Char(' '));
  }

  // In each of the four views in turn, one character a view ('1' or '0') of what `state` says.
  template <typename T, typename State>
  static std::map<QString, QString> PerView(Window& w, const QList<T*>& objects, State state) {
    // Keyed by object name, so names must be unique among the objects passed: two with the same
    // name would add their digits to one string. Separators without a name do share the empty key,
    // but their entry is not read.
    std::map<QString, QString> states;
    auto* tabs = w.Find<QTabWidget>("tabMain");
    for (int view = 0; view < 4; ++view) {
      // The state is read straight after the switch, with no event loop in between, so the form
      // has to update its actions and buttons within this call.
      tabs->setCurrentIndex(view);
      for (const T* object : objects)
        states[object->objectName()] += state(*object) ? u'1' : u'0';
    }
    // Back to the first view, so that what the caller reads next does not depend on this walk
    // having ended in the fourth.
    tabs->setCurrentIndex(0);
    return states;
  }

  // The menus as lines: a menu's name and title, then each item as name|caption|keys|enabled in
  // the four views, a separator as "-".
  static QStringList MenuLines(Window& w) {
    // The actions of the menus are collected first and walked through the views once, rather than
    // once for each item.
    QList<QAction*> items;
    for (const QMenu* menu : w.form.menuBar()->findChildren<QMenu*>())
      items.append(menu->actions());
    const auto enabled = PerView(w, items, [](const QAction& item) { return item.isEnabled(); });
    QStringList lines;
    for (const QAction* title : w.form.menuBar()->actions()) {
      lines.append(title->menu()->objectName() + u' ' + title->text());
      for (const QAction* item : title->menu()->actions()) {
        // A name that was not collected makes at() throw instead of yielding an empty state. An
        // item enabled in the third view only, such as Cut, ends in 0010.
        lines.append(item->isSeparator()
                         ? QStringLiteral("-")
                         : QStringList{item->objectName(), item->text(), Keys(item->shortcuts()),
                                       enabled.at(item->objectName())}
                               .join(u'|'));
      }
    }
    return lines;
  }

  // The toolbar's buttons from left to right as
  // name|caption|tip|x,width|key|style|action|shown in the four views|enabled in the four views.
  static QStringList ToolbarLines(Window& w) {
    QList<QToolButton*> buttons = w.Find<QWidget>("panTools")->findChildren<QToolButton*>();
    // Children come in no useful order, and some buttons share a place because they are shown in
    // different views. The name settles such ties: cmdAddTable and cmdFirst both stand at 256, and
    // cmdAddTable comes first.
    std::ranges::sort(buttons, [](const QToolButton* a, const QToolButton* b) {
      return std::pair(a->x(), a->objectName()) < std::pair(b->x(), b->objectName());
    });
    // isVisible also depends on the parents, so it would be false for each button if the window
    // were not shown.
    const auto shown =
        PerView(w, buttons, [](const QToolButton& button) { return button.isVisible(); });
    const auto enabled =
        PerView(w, buttons, [](const QToolButton& button) { return button.isEnabled(); });
    QStringList lines;
    for (const QToolButton* button : buttons) {
      const QAction* action = button->defaultAction();
      // The action field tells three cases apart: "none" for a button without a default action,
      // "own" for an action without an object name, and otherwise the name of the menu item whose
      // action the button shares.
      lines.append(QStringList{button->objectName(), button->text(), button->toolTip(),
                               QStringLiteral("%1,%2").arg(button->x()).arg(button->width()),
                               button->shortcut().toString(QKeySequence::PortableText),
                               button->toolButtonStyle() == Qt::ToolButtonIconOnly
                                   ? QStringLiteral("icon")
                                   : QStringLiteral("text"),
                               action == nullptr                ? QStringLiteral("none")
                               : action->objectName().isEmpty() ? QStringLiteral("own")
                                                                : action->objectName(),
                               shown.at(button->objectName()), enabled.at(button->objectName())}
                       .join(u'|'));
    }
    return lines;
  }

 private Q_SLOTS:
  // Each row of the command table made one action, with the row's caption and keys, in the row's
  // menu; a row with a button made that button, showing the row's icon; no key is bound twice,
  // which would leave Qt to trigger neither action.
  void everyCommandHasOneActionWithItsKeys() {
    Window w;
    // Maps the text of each key to the name of the first action that claimed it.
    std::map<QString, QString> keyOwners;
    for (const CommandEntry& entry : TfrmQdlMain::CommandTable()) {
      const QList<QAction*> actions =
          w.form.findChildren<QAction*>(QString::fromLatin1(entry.name));
      // The search covers the whole window, so this catches both a row that made no action and a
      // name used twice.
      QCOMPARE(actions.size(), 1);
      QAction* action = actions.first();
      // Looking the command up by its enum value must lead to the very same object as looking it
      // up by name.
      QCOMPARE(w.form.CommandAction(entry.command), action);
      // The row holds the untranslated caption; the context string must match the one the window
      // translates with.
      QCOMPARE(action->text(), QCoreApplication::translate("qdl::TfrmQdlMain", entry.caption));
      QCOMPARE(action->shortcuts(), entry.keys);
      // The enum value serves as the index, so the menu table has to keep the order of the enum.
      const char* menuName = TfrmQdlMain::MenuTable()[static_cast<std::size_t>(entry.menu)].name;
      QVERIFY2(w.Find<QMenu>(menuName)->actions().contains(action), entry.name);
      for (const QKeySequence& key : entry.keys) {
        // emplace leaves an existing entry alone and reports false, so owner still names the
        // earlier action and the failure message can show it next to the key.
        const auto [owner, first] = keyOwners.emplace(key.toString(), action->objectName());
        QVERIFY2(first, qPrintable(key.toString() + u' ' + owner->second));
      }
      // Rows without a toolbar button have a null name, and the checks below do not apply to them.
      if (entry.button.name == nullptr)
        continue;
      auto* button = w.Find<QToolButton>(entry.button.name);
      // Checked in both directions: a button declared as sharing must show the menu's action, and
      // one not so declared must not.
      QCOMPARE(button->defaultAction() == action, entry.button.action == ButtonAction::Shares);
      // QIcon has no equality operator, so both icons are drawn at 16 pixels and their images
      // compared.
      QCOMPARE(button->icon().pixmap(16).toImage(),
               MakeToolbarIcon(entry.button.icon).pixmap(16).toImage());
    }
  }

  // The menus of the classic window, item by item, with their keys and where they are enabled.
  void theMenusAreTheClassicOnes() {
    Window w;
    // The order counts, separators included. The four digits stand for the views from left to
    // right: Export with 0001 is enabled in the fourth only, Add Table with 1100 in the first two.
    const QStringList expected = {
        QStringLiteral("mnuFile &File"),
        QStringLiteral("mnuFileNew|&New|Ctrl+N|1111"),
        QStringLiteral("mnuFileOpen|&Open|Ctrl+O|1111"),
        QStringLiteral("mnuFileSave|&Save|Ctrl+S|1111"),
        QStringLiteral("mnuFileSaveAs|Save &As||1111"),
        QStringLiteral("-"),
        QStringLiteral("mnuFileExport|Export||0001"),
        QStringLiteral("-"),
        QStringLiteral("mnuFilePrintReport|Print Report|Ctrl+P|1111"),
        QStringLiteral("mnuFilePrinterSetup|Printer Setup||1111"),
        QStringLiteral("-"),
        QStringLiteral("mnuFileClose|&Close Report|Ctrl+Q|1111"),
        QStringLiteral("mnuEdit &Edit"),
        QStringLiteral("mnuEditCut|Cu&t|Ctrl+X|0010"),
        QStringLiteral("mnuEditCopy|&Copy|Ctrl+C|0010"),
        QStringLiteral("mnuEditPaste|&Paste|Ctrl+V|0010"),
        QStringLiteral("-"),
        QStringLiteral("mnuEditFormat|&Format Report||1111"),
        QStringLiteral("mnuEditProperties|&Edit Field||1000"),
        QStringLiteral("-"),
        QStringLiteral("mnuEditAddTable|&Add Table||1100"),
        QStringLiteral("mnuEditDropTable|D&rop Table||1100"),
        QStringLiteral("-"),
        QStringLiteral("mnuEditInsertCol|&Insert Column||1100"),
        QStringLiteral("mnuEditDeleteCol|&Delete Column||1100"),
        QStringLiteral("mnuView &View"),
        QStringLiteral("mnuViewDefine|&Define Search||1111"),
        QStringLiteral("mnuViewLink|&Link Tables||1111"),
        QStringLiteral("mnuViewSql|View &SQL||1111"),
        QStringLiteral("mnuViewPreview|&Preview Report||1111"),
        QStringLiteral("-"),
        QStringLiteral("mnuViewFirst|&First Page|Ctrl+Home|0001"),
        QStringLiteral("mnuViewNext|&Next Page|PgDown|0001"),
        QStringLiteral("mnuViewPrevious|Pre&vious Page|PgUp|0001"),
        QStringLiteral("mnuViewLast|L&ast Page|Ctrl+End|0001"),
        QStringLiteral("-"),
        QStringLiteral("mnuViewZoomIn|Zoom &In|Ctrl++ Ctrl+=|0001"),
        QStringLiteral("mnuViewZoomOut|Zoom &Out|Ctrl+-|0001"),
        QStringLiteral("mnuViewFitPage|Fit Pa&ge||0001"),
        QStringLiteral("mnuViewFitWidth|Fit &Width||0001"),
        QStringLiteral("mnuHelp &Help"),
        QStringLiteral("mnuHelpContents|&Contents|F1|1111"),
        QStringLiteral("mnuHelpSearch|&Search Help||1111"),
        QStringLiteral("-"),
        QStringLiteral("mnuHelpAbout|&About||1111"),
    };
    QCOMPARE(MenuLines(w), expected);
  }

  // The toolbar of the classic window: each button's caption, tip, place, access key, the menu
  // item whose action it shows, and in which views it is shown and enabled.
  void theToolbarIsTheClassicOne() {
    Window w;
    // Neighbours overlap by one pixel: a button at 0 is 65 wide and the next starts at 64. Where
    // two share a place, their shown digits complement each other, as with cmdInsertCol (1110) and
    // cmdNext (0001) at 448. Shown and enabled are independent: cmdPrint is enabled in all four
    // views but visible only in the last.
    const QStringList expected = {
        QStringLiteral("cmdNew|&New|Clear current report|0,65|Alt+N|text|mnuFileNew|1111|1111"),
        QStringLiteral("cmdOpen|&Open|Load a saved report|64,65|Alt+O|text|mnuFileOpen|1111|1111"),
        QStringLiteral("cmdSave|&Save|Store current report in a "
                       "file|128,65|Alt+S|text|mnuFileSaveAs|1111|1111"),
        QStringLiteral(
            "cmdFormat|&Format|Change report settings|192,65||text|mnuEditFormat|1111|1111"),
        QStringLiteral("cmdAddTable|&Add|Select tables included in "
                       "report|256,65|Alt+A|text|mnuEditAddTable|1110|1100"),
        QStringLiteral("cmdFirst|First Page|View first page|256,33||icon|mnuViewFirst|0001|0001"),
        QStringLiteral(
            "cmdPrevious|Previous Page|View previous page|288,33||icon|mnuViewPrevious|0001|0001"),
        QStringLiteral("cmdDropTable|&Drop|Remove highlighted table from "
                       "report|320,65||text|mnuEditDropTable|1110|1100"),
        QStringLiteral("cmdEditCol|&Edit|Edit current field's "
                       "properties|384,65||text|mnuEditProperties|1110|1000"),
        QStringLiteral(
            "cmdInsertCol|&Insert|Add a blank field|448,65|Alt+I|text|mnuEditInsertCol|1110|1100"),
        QStringLiteral("cmdNext|Next Page|View next page|448,33||icon|mnuViewNext|0001|0001"),
        QStringLiteral("cmdLast|Last Page|View last page|480,33||icon|mnuViewLast|0001|0001"),
        QStringLiteral("cmdDeleteCol|&Delete|Remove the current "
                       "field|512,65||text|mnuEditDeleteCol|1110|1100"),
        QStringLiteral("cmdPrint|&Print|Print report|512,65||text|own|0001|1111"),
    };
    QCOMPARE(ToolbarLines(w), expected);
  }
};

}  // namespace qdl

// The macro supplies main, which creates the application object before any widget exists and runs
// the private slots as tests. The moc output is included below because the class is declared in a
// source file, not a header.
QTEST_MAIN(qdl::CommandTableTest)
#include "CommandTableTest.moc"
