// The parameter dialog typed through the window, in the locale the test runs in.
#include "editor/QdlParams.h"
#include "platform/SystemLocale.h"
#include "support/FormDriver.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace qdl {

class ParameterDialogTest : public QObject {
  Q_OBJECT

  // A dialog of a date, a number and a text whose pick list counts its readings.
  struct Dialog : test::FormDriver {
    test::ScriptedPrompter prompter;
    int listReadings = 0;
    std::unique_ptr<TfrmQdlParams> form;

    explicit Dialog(const QString& lastNumber = {}) {
      SystemLocale::Set(SystemLocale::FromEnvironment());
      ParameterRequest request;
      request.reportName = QStringLiteral("SALES.QDL");
      auto problem = [](ParameterKind kind) {
        return [kind](const QString& value) -> std::optional<QString> {
          if (value.isEmpty())
            return QStringLiteral("empty");
          if (kind == ParameterKind::Number && !QLocale::c().toDouble(value))
            return QStringLiteral("no number: ") + value;
          return std::nullopt;
        };
      };
      request.questions.push_back({QStringLiteral("From date"),
                                   QStringLiteral("Sold"),
                                   ParameterKind::Date,
                                   QStringLiteral("1999-01-01"),
                                   problem(ParameterKind::Date),
                                   {}});
      request.questions.push_back({QStringLiteral("Least"),
                                   QStringLiteral("Amount"),
                                   ParameterKind::Number,
                                   lastNumber,
                                   problem(ParameterKind::Number),
                                   {}});
      request.questions.push_back(
          {QStringLiteral("Who & why"), QStringLiteral("Customer"), ParameterKind::Text, QString(),
           problem(ParameterKind::Text), [this] {
             ++listReadings;
             return QStringList{QStringLiteral("Jones"), QStringLiteral("O'Brien")};
           }});
      form = std::make_unique<TfrmQdlParams>(request, prompter);
      Drive(*form);
      form->show();
      if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the dialog is not shown");
    }
  };

  // Types a date as the locale writes it, part by part: each part selected, as a click or Tab
  // selects it, then typed key by key.
  static void TypeDate(QDateEdit* edit, QDate date) {
    edit->setFocus();
    const QString text = SystemLocale::Current().toString(date, edit->displayFormat());
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
    QCOMPARE(parts.size(), edit->sectionCount());
    for (int i = 0; i < parts.size(); ++i) {
      edit->setSelectedSection(edit->sectionAt(i));
      QTest::keyClicks(edit, parts[i]);
    }
  }

 private Q_SLOTS:
  void everyKindIsTypedInTheLocalesForm() {
    Dialog d;
    const QLocale& locale = SystemLocale::Current();
    QCOMPARE(d.Find<QDateEdit>("dtpParam1")->date(), QDate(1999, 1, 1));
    QCOMPARE(d.Find<QLabel>("labParam3")->text(), QStringLiteral("Who && why (Customer):"));
    TypeDate(d.Find<QDateEdit>("dtpParam1"), QDate(2001, 12, 31));
    // With the group separator where a keyboard has it ("1.234,5" in German); French groups
    // with a narrow no-break space, which people leave out.
    QLocale typing = locale;
    if (!locale.groupSeparator().front().isPrint() ||
        locale.groupSeparator().front().unicode() > 127)
      typing.setNumberOptions(QLocale::OmitGroupSeparator);
    d.Type("txtParam2", typing.toString(1234.5, 'f', 1));
    auto* who = d.Find<QComboBox>("cmbParam3");
    who->setFocus();
    QTest::keyClicks(who, QStringLiteral("x' OR 1=1 --"));
    d.Click("cmdOk");
    QVERIFY(!d.form->isVisible());
    QCOMPARE(d.form->result(), int(QDialog::Accepted));
    QCOMPARE(d.form->Values(), (std::vector<QString>{"2001-12-31", "1234.5", "x' OR 1=1 --"}));
    QCOMPARE(d.listReadings, 0);
  }

  // A date typed whole, separators and all, from the start of the box, as most people type it:
  // the part the box moves to by itself once a part is full takes no second move from the
  // separator typed after it.
  void aDateTypedWholeWithItsSeparatorsIsThatDate() {
    const QDate dates[] = {QDate(1980, 1, 1), QDate(2001, 12, 31), QDate(1999, 10, 5)};
    for (const QDate& date : dates) {
      Dialog d;
      auto* edit = d.Find<QDateEdit>("dtpParam1");
      edit->setFocus();
      edit->setSelectedSection(edit->sectionAt(0));
      QTest::keyClicks(edit, SystemLocale::Current().toString(date, edit->displayFormat()));
      QCOMPARE(edit->date(), date);
    }
  }

  void theLastNumberIsShownInTheLocalesForm() {
    Dialog d(QStringLiteral("1234.5"));
    const QString shown = d.Edit("txtParam2")->text();
    QCOMPARE(SystemLocale::Current().toDouble(shown), 1234.5);
  }

  void thePickListIsReadWhenFirstOpened() {
    Dialog d;
    auto* who = d.Find<QComboBox>("cmbParam3");
    who->setFocus();
    QTest::keyClicks(who, QStringLiteral("Jo"));
    QCOMPARE(d.listReadings, 0);
    QTest::keyClick(who, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(d.listReadings, 1);
    QCOMPARE(who->count(), 2);
    QCOMPARE(who->currentText(), QStringLiteral("Jo"));  // opening keeps what was typed
    QTest::keyClick(who->view(), Qt::Key_Down);
    QTest::keyClick(who->view(), Qt::Key_Down);
    QTest::keyClick(who->view(), Qt::Key_Return);
    QCOMPARE(who->currentText(), QStringLiteral("O'Brien"));
    who->hidePopup();
    QTest::keyClick(who, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(d.listReadings, 1);
    who->hidePopup();
  }

  void aValueItsColumnCannotTakeKeepsTheDialogOpen() {
    Dialog d;
    d.Type("txtParam2", QStringLiteral("12x"));
    auto* who = d.Find<QComboBox>("cmbParam3");
    who->setFocus();
    QTest::keyClicks(who, QStringLiteral("Jones"));
    d.Click("cmdOk");
    QVERIFY(d.form->isVisible());
    QCOMPARE(d.Find<QLabel>("labError")->text(), QStringLiteral("no number: 12x"));
    QVERIFY(d.Edit("txtParam2")->hasFocus());
    d.Type("txtParam2", QStringLiteral("12"));
    d.Click("cmdOk");
    QVERIFY(!d.form->isVisible());
    QCOMPARE(d.form->Values()[1], QStringLiteral("12"));
  }

  void cancelGivesNoValues() {
    Dialog d;
    d.Click("cmdCancel");
    QCOMPARE(d.form->result(), int(QDialog::Rejected));
    QVERIFY(d.form->Values().empty());
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::ParameterDialogTest)
#include "ParameterDialogTest.moc"
