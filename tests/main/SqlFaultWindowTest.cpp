// A statement typed into the SQL view and run by Preview Report that the engine refuses: the error
// box shows the engine's message and the SQL view's caret stands at the fault, also when the user
// goes back to the view to mend it.
#include "main/QdlMain.h"
#include "support/FormDriver.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

namespace qdl {

class SqlFaultWindowTest : public QObject {
  Q_OBJECT

  struct Window : test::FormDriver {
    test::TempDir dir;
    std::unique_ptr<db::EngineAccess> engine = test::SampleEngine(dir);
    test::ScriptedPrompter prompter;
    ReportSession session{*engine, prompter};
    TfrmQdlMain form{session};
    QPlainTextEdit* sql = nullptr;
    Window() {
      Drive(form);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      sql = Find<QPlainTextEdit>("memViewCode");
    }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    // Types the lines into the SQL view as a user does, Return between them.
    void TypeSql(const QStringList& lines) {
      sql->setFocus();
      for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
          QTest::keyClick(sql, Qt::Key_Return);
        QTest::keyClicks(sql, lines[i]);
      }
    }
  };

 private Q_SLOTS:
  void theCaretStandsAtTheFault_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");    // of the caret, from 1; 0: where the typing left it
    QTest::addColumn<int>("column");  // from 1
    const QString from = QStringLiteral("  FROM \":DEMO:CUSTOMER.DB\" CUSTOMER");
    QTest::newRow("unknown field")
        << QStringList{QStringLiteral("SELECT CustNo,"), QStringLiteral("       Compny"), from}
        << QStringLiteral(
               "SQL error at position 23 (line 2, column 8): unknown field Compny (not in "
               "CUSTOMER)")
        << 2 << 8;
    QTest::newRow("misspelt keyword")
        << QStringList{QStringLiteral("SELECT Company, City"),
                       QStringLiteral("  FORM \":DEMO:CUSTOMER.DB\"")}
        << QStringLiteral(
               "SQL error at position 29 (line 2, column 8): expected FROM, found "
               "\":DEMO:CUSTOMER.DB\"")
        << 2 << 8;
    QTest::newRow("unclosed text")
        << QStringList{QStringLiteral("SELECT Company"), from, QStringLiteral(" WHERE State = 'CA")}
        << QStringLiteral(
               "SQL error at position 67 (line 3, column 16): the text starting here has no "
               "closing '")
        << 3 << 16;
    QTest::newRow("the end of the statement")
        << QStringList{QStringLiteral("SELECT Company"), from, QStringLiteral(" WHERE")}
        << QStringLiteral(
               "SQL error at position 58 (line 3, column 7): expected an expression, found the "
               "end of the statement")
        << 3 << 7;
    QTest::newRow("no text") << QStringList{QStringLiteral("   ")}
                             << QStringLiteral("The query has no SQL text") << 0 << 0;
  }
  void theCaretStandsAtTheFault() {
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    Window w;
    w.Action("mnuViewSql")->trigger();
    w.TypeSql(lines);
    const int typedTo = w.sql->textCursor().position();
    QVERIFY(w.session.SqlModified());
    w.prompter.ClearLog();
    w.prompter.AnswerYesNoCancel(Answer::No);  // keep the typed statement and run it
    w.Action("mnuViewPreview")->trigger();
    QVERIFY(w.prompter.ScriptDone());
    QCOMPARE(w.prompter.Log().back(), (test::Interaction{QStringLiteral("error"), message}));
    QCOMPARE(w.session.Status(), QStringLiteral("Query Error"));
    auto caretAt = [&w](int expectedLine, int expectedColumn) {
      const QTextCursor caret = w.sql->textCursor();
      QCOMPARE(caret.blockNumber() + 1, expectedLine);
      QCOMPARE(caret.positionInBlock() + 1, expectedColumn);
    };
    if (line == 0) {
      QCOMPARE(w.sql->textCursor().position(), typedTo);
      return;
    }
    caretAt(line, column);
    if (QTest::currentTestFailed())
      return;
    // Back in the SQL view, keeping the text: the caret is still there to mend it.
    w.prompter.AnswerYesNoCancel(Answer::No);
    w.Action("mnuViewSql")->trigger();
    QVERIFY(w.prompter.ScriptDone());
    QCOMPARE(w.sql->toPlainText(), lines.join(QLatin1Char('\n')));
    caretAt(line, column);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::SqlFaultWindowTest)
#include "SqlFaultWindowTest.moc"
