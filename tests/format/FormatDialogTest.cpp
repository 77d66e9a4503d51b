// Tests of the Format Report dialog through the window.
#include "definition/SessionFixture.h"
#include "format/QdlFormt.h"
#include "platform/SystemLocale.h"
#include "support/FormDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace qdl {

// Drives a real Format Report window over a fake session, then compares what the widgets show with
// what the session holds. Each test builds a fresh Dialog, whose session, prompter and form live
// together, prepares settings, calls Open, and clicks or types by object name. Answers for file
// and font pickers must be queued in the prompter before the click that asks for them. Settings
// are read back after OK or Cancel, because most edits reach the session only on OK.
class FormatDialogTest : public QObject {
  Q_OBJECT

  struct Dialog : test::SessionFixture, test::FormDriver {
    // The form works on the session inherited from a base class. Members are destroyed before
    // bases, so the form goes before its session.
    std::unique_ptr<TfrmQdlFormat> form;
    int repaints = 0;
    explicit Dialog(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
      // The locale is set before the form is built, and it is set for every Dialog. A test run
      // after a German one therefore starts in US units again unless it asks for another locale.
      SystemLocale::Set(locale);
      form = std::make_unique<TfrmQdlFormat>(session);
      // Find, Edit, Type and Click look for controls in the form given here, so this has to come
      // before any of them.
      Drive(*form);
      // The lambda captures this, which holds because the session emitting the signal is part of
      // the same Dialog.
      QObject::connect(&session, &ReportSession::PreviewRepaintRequested, [this] { ++repaints; });
    }
    // Children report isVisible only while their window is shown, so every visibility check needs
    // Open first. It may be called again after OK or Cancel, and the same form then loads the
    // session afresh.
    void Open() {
      form->show();
      QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
  };

 private Q_SLOTS:
  // The settings are written after the form was constructed, so the values can reach the widgets
  // only if showing the form loads them.
  void openingLoadsTheSettingsAndMarksTheReportChanged() {
    Dialog d;
    d.session.Settings().Set(SettingIndex::PageOrient, QStringLiteral("L"));
    d.session.Settings().Set(SettingIndex::Distinct, QStringLiteral("Y"));
    d.session.Settings().Set(SettingIndex::PageLeft, QStringLiteral("1.5"));
    d.Open();
    QVERIFY(d.Find<QCheckBox>("chkUnique")->isChecked());
    QVERIFY(d.Find<QRadioButton>("optLandscape")->isChecked());
    QVERIFY(d.Find<QLabel>("imgLandscape")->isVisible());
    QVERIFY(!d.Find<QLabel>("imgPortrait")->isVisible());
    QCOMPARE(d.Edit("txtLeft")->text(), QStringLiteral("1.5"));
    QCOMPARE(d.Edit("txtTitle")->text(), QStringLiteral("Title"));
    d.Click("cmdCancel");
    // Checked after Cancel: leaving without storing does not take the changed mark back.
    QCOMPARE(d.session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
  }

  void tabsAndOrientationPictures() {
    Dialog d;
    d.Open();
    QVERIFY(d.Find<QWidget>("grpMargins")->isVisible());
    QVERIFY(!d.Find<QWidget>("grpHeadings")->isVisible());
    // The tab index selects the group shown: 0 margins, 1 headings, 2 options, 3 logo.
    d.Find<QTabBar>("tabMain")->setCurrentIndex(1);
    QVERIFY(!d.Find<QWidget>("grpMargins")->isVisible());
    QVERIFY(d.Find<QWidget>("grpHeadings")->isVisible());
    d.Find<QTabBar>("tabMain")->setCurrentIndex(0);
    d.Click("optLandscape");
    QVERIFY(d.Find<QLabel>("imgLandscape")->isVisible());
    d.Click("optPortrait");
    QVERIFY(d.Find<QLabel>("imgPortrait")->isVisible());
  }

  void marginSpinButtons() {
    Dialog d;
    d.Open();
    d.Type("txtTop", QStringLiteral("0.00"));
    d.Click("spnTopDown");
    QCOMPARE(d.Edit("txtTop")->text(), QStringLiteral("0.00"));
    // A box that is empty or holds no number counts as 0.30, so one step up gives 0.35.
    d.Type("txtBottom", QString());
    d.Click("spnBottomUp");
    QCOMPARE(d.Edit("txtBottom")->text(), QStringLiteral("0.35"));
    d.Type("txtRight", QStringLiteral("wide"));
    d.Click("spnRightUp");
    QCOMPARE(d.Edit("txtRight")->text(), QStringLiteral("0.35"));
  }

  // In a metric locale margins are shown and typed in centimetres with a decimal comma, and
  // stored in inches; margins left as they are stay as they were.
  void marginsInCentimetresWithADecimalComma() {
    Dialog d(QLocale(QLocale::German, QLocale::Germany));
    d.Open();
    QCOMPARE(d.Find<QGroupBox>("grpMargins")->title(), QStringLiteral("Page &Margins (cm)"));
    QCOMPARE(d.Edit("txtTop")->text(), QStringLiteral("0,76"));  // 0.30 inch
    d.Click("spnTopUp");
    // The step is 0.1 in centimetres, not 0.05 inch converted: 0,76 becomes 0,86.
    QCOMPARE(d.Edit("txtTop")->text(), QStringLiteral("0,86"));
    d.Type("txtLeft", QStringLiteral("2,54"));
    d.Type("txtRight", QStringLiteral("8"));
    d.Click("cmdOk");
    // The limit of 3.00 inches reads 7,62 in this locale, so 8 is refused. The text typed stays in
    // the boxes, and only the right margin has to be corrected before the next OK.
    QCOMPARE(d.prompter.Messages(),
             QStringList{"The page margins must be numbers from 0,00 to 7,62 cm"});
    d.Type("txtRight", QStringLiteral("1.27"));  // a point is read too
    d.Click("cmdOk");
    QVERIFY(!d.form->isVisible());
    // 0.86 / 2.54 is 0.3386, stored with two decimals and a point as 0.34. Likewise 2.54 gives
    // 1.00 and 1.27 gives 0.50.
    QCOMPARE(d.session.Setting(SettingIndex::PageTop), QStringLiteral("0.34"));
    QCOMPARE(d.session.Setting(SettingIndex::PageLeft), QStringLiteral("1.00"));
    QCOMPARE(d.session.Setting(SettingIndex::PageRight), QStringLiteral("0.50"));
    QCOMPARE(d.session.Setting(SettingIndex::PageBottom), QStringLiteral("0.30"));
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void okStoresAsTypedAndRedrawsOnlyThePreview() {
    Dialog d;
    d.Open();
    d.Type("txtTop", QStringLiteral("1.00"));
    d.Type("txtTitle", QStringLiteral("Sales by State"));
    d.Click("chkUnique");
    d.Click("optLandscape");
    d.Click("cmdOk");
    QVERIFY(!d.form->isVisible());
    QCOMPARE(d.session.Setting(SettingIndex::PageTop), QStringLiteral("1.00"));
    QCOMPARE(d.session.Setting(SettingIndex::Title), QStringLiteral("Sales by State"));
    QCOMPARE(d.session.Setting(SettingIndex::Distinct), QStringLiteral("Y"));
    QCOMPARE(d.session.Setting(SettingIndex::PageOrient), QStringLiteral("L"));
    // No preview is selected yet, so OK stores the settings without asking for a repaint.
    QCOMPARE(d.repaints, 0);

    d.session.SelectView(View::PreviewReport, true);
    d.session.SetPageBox(QStringLiteral("2"));
    d.Open();
    d.Click("cmdOk");
    // The counter runs over the whole test: selecting the preview, reopening and pressing OK
    // together ask for one repaint, even though no setting was edited the second time.
    QCOMPARE(d.repaints, 1);
    // Redrawing keeps the user on page 2, and the open count of 0 shows that neither OK queried
    // the database.
    QCOMPARE(d.session.PageBox(), QStringLiteral("2"));
    QCOMPARE(d.database.OpenCount(), 0);
  }

  void optionsTabSetsTheDateFormAndPagesPerGroup() {
    Dialog d;
    d.session.Definition().options = {DateForm::Iso, false};
    d.Open();
    d.Find<QTabBar>("tabMain")->setCurrentIndex(2);
    QVERIFY(d.Find<QWidget>("grpOptions")->isVisible());
    QVERIFY(!d.Find<QWidget>("grpMargins")->isVisible());
    // The pointer stays good across Cancel, OK and reopening, since closing hides the form and
    // keeps its widgets.
    auto* dates = d.Find<QComboBox>("cmbDates");
    // A control narrower than its size hint would clip its text. The cast gives the list one
    // element type, which the braces need for deduction.
    for (QWidget* control : {static_cast<QWidget*>(dates), d.Find<QWidget>("chkGroupPages"),
                             d.Find<QWidget>("chkKeepGroups")})
      QVERIFY2(control->sizeHint().width() <= control->width(), "nothing is cut");
    QCOMPARE(dates->currentText(), QStringLiteral("YYYY-MM-DD"));
    QCOMPARE(dates->itemText(0), QStringLiteral("MM/DD/YY"));
    QCOMPARE(dates->itemText(1), QStringLiteral("the system's short date"));
    // Chosen with the keyboard, as a user does: Home selects the first item, Down the next.
    dates->setFocus();
    QTest::keyClick(dates, Qt::Key_Home);
    QTest::keyClick(dates, Qt::Key_Down);
    d.Click("chkGroupPages");
    d.Click("cmdCancel");
    QCOMPARE(d.session.Definition().options, (ReportOptions{DateForm::Iso, false}));
    d.Open();
    // Reopening reads the definition again, so the choice given up by Cancel is gone from the
    // list. The check box must be reset as well, or the next click on it would clear it instead of
    // setting it.
    QCOMPARE(dates->currentText(), QStringLiteral("YYYY-MM-DD"));
    QTest::keyClick(dates, Qt::Key_Home);
    QTest::keyClick(dates, Qt::Key_Down);
    d.Click("chkGroupPages");
    d.Click("cmdOk");
    QCOMPARE(d.session.Definition().options, (ReportOptions{DateForm::SystemShort, true}));
    d.Open();
    d.Click("chkKeepGroups");
    d.Click("cmdOk");
    // The third option was left out of the earlier comparisons and so had its default. One click
    // on the box turns it on and leaves the other two as they were.
    QCOMPARE(d.session.Definition().options, (ReportOptions{DateForm::SystemShort, true, true}));
  }

  // The image chosen is stored relative to the saved report's folder, with its corner and height.
  void logoTabChoosesTheFileTheCornerAndTheHeight() {
    Dialog d;
    // The report's file name supplies the folder that image paths are made relative to, so it is
    // set before a file is chosen.
    d.session.Settings().Set(SettingIndex::ReportFile, QStringLiteral("/srv/reports/SALES.QDL"));
    d.Open();
    d.Find<QTabBar>("tabMain")->setCurrentIndex(3);
    QVERIFY(d.Find<QWidget>("grpLogo")->isVisible());
    QVERIFY(!d.Find<QWidget>("grpOptions")->isVisible());
    // Every caption ends before its box begins, and the corner's items fit their list.
    for (const QLabel* label : d.Find<QWidget>("grpLogo")->findChildren<QLabel*>()) {
      // A label with a buddy is the caption of that box; labels without one have no box to run
      // into.
      if (label->buddy() != nullptr)
        QVERIFY2(label->geometry().right() < label->buddy()->x(), qPrintable(label->text()));
    }
    auto* side = d.Find<QComboBox>("cmbLogoSide");
    QVERIFY(side->sizeHint().width() <= side->width());
    QCOMPARE(d.Edit("txtLogoHeight")->text(), QStringLiteral("0.5"));
    d.prompter.AnswerFile(QStringLiteral("/srv/reports/art/acme.png"));
    d.Click("cmdLogoFile");
    // /srv/reports/art/acme.png lies below /srv/reports, so only the rest of the path is kept.
    QCOMPARE(d.Edit("txtLogo")->text(), QStringLiteral("art/acme.png"));
    d.Find<QComboBox>("cmbLogoSide")->setCurrentIndex(1);
    d.Type("txtLogoHeight", QStringLiteral("1.25"));
    d.Click("cmdOk");
    QCOMPARE(d.session.Definition().logo,
             (ReportLogo{QStringLiteral("art/acme.png"), LogoSide::Right, 1.25}));

    // Outside the report's folder the path stays absolute; a height out of range is refused
    // and nothing is stored.
    d.Open();
    QCOMPARE(d.Edit("txtLogoHeight")->text(), QStringLiteral("1.25"));
    d.prompter.AnswerFile(QStringLiteral("/opt/logos/acme.jpg"));
    d.Click("cmdLogoFile");
    QCOMPARE(d.Edit("txtLogo")->text(), QStringLiteral("/opt/logos/acme.jpg"));
    d.Type("txtLogoHeight", QStringLiteral("9"));
    d.Click("cmdOk");
    QVERIFY(d.form->isVisible());
    QCOMPARE(d.prompter.Messages(),
             QStringList{"The logo height must be a number from 0.1 to 3 inches."});
    // The box already shows the new absolute path, but the refused height held back the whole
    // logo, path included.
    QCOMPARE(d.session.Definition().logo.path, QStringLiteral("art/acme.png"));
    d.Type("txtLogo", QString());
    d.Type("txtLogoHeight", QStringLiteral("0.5"));
    d.Click("cmdOk");
    // Emptying the path is enough to remove the logo. The corner and height remain stored, so
    // IsSet goes by the path and not by them.
    QCOMPARE(d.session.Definition().logo, (ReportLogo{QString(), LogoSide::Right, 0.5}));
    QVERIFY(!d.session.Definition().logo.IsSet());
  }

  // In centimetres the height shows in cm; one left as shown keeps its inches exactly.
  void logoHeightInCentimetres() {
    Dialog d(QLocale(QLocale::German, QLocale::Germany));
    d.session.Definition().logo = {QStringLiteral("logo.png"), LogoSide::Left, 0.333};
    d.Open();
    // 0.333 inch is 0.84582 cm, shown as 0,85. Converting that back would give about 0.3346, so an
    // untouched box has to keep the stored number rather than be parsed.
    QCOMPARE(d.Edit("txtLogoHeight")->text(), QStringLiteral("0,85"));
    d.Click("cmdOk");
    QCOMPARE(d.session.Definition().logo.height, 0.333);
    d.Open();
    d.Type("txtLogoHeight", QStringLiteral("2,54"));
    d.Click("cmdOk");
    QCOMPARE(d.session.Definition().logo.height, 1.0);
  }

  // Margins that leave no room for a column are refused with the allowed range; the dialog
  // stays open and nothing is stored.
  void okRefusesMarginsOutOfRange() {
    // One text is no number, one lies above the range and one below it. A new Dialog for each
    // keeps the message list down to a single entry.
    for (const char* text : {"one inch", "8", "-1"}) {
      Dialog d;
      d.Open();
      d.Type("txtLeft", QString::fromLatin1(text));
      d.Click("cmdOk");
      QVERIFY2(d.form->isVisible(), text);
      QCOMPARE(d.prompter.Messages(),
               QStringList{"The page margins must be numbers from 0.00 to 3.00 inches"});
      QCOMPARE(d.session.Setting(SettingIndex::PageLeft), QStringLiteral("0.30"));
      // The upper bound itself is allowed, and the same open dialog accepts it after the refusal.
      d.Type("txtLeft", QStringLiteral("3.00"));
      d.Click("cmdOk");
      QVERIFY(!d.form->isVisible());
      QCOMPARE(d.session.Setting(SettingIndex::PageLeft), QStringLiteral("3.00"));
    }
  }

  void cancelKeepsTheOldTextsButAChosenFont() {
    Dialog d;
    d.Open();
    d.Type("txtFooter", QStringLiteral("Confidential"));
    d.Type("txtLeft", QStringLiteral("2"));
    FontChoice bold;
    bold.face = QStringLiteral("Liberation Serif");
    bold.pointSize = 14;
    bold.bold = true;
    d.prompter.AnswerFont(bold);
    d.Find<QTabBar>("tabMain")->setCurrentIndex(1);
    d.Click("cmdTitle");
    // The picker opens with the font currently set for the title, here the session's initial one.
    QCOMPARE(d.prompter.LastFontPreset().face, QStringLiteral("Arial Narrow"));
    QCOMPARE(d.prompter.LastFontPreset().pointSize, 20);
    QVERIFY(d.prompter.LastFontPreset().bold && d.prompter.LastFontPreset().italic);
    d.Click("cmdCancel");
    // The font is written as size, face and style code, with 2 for bold. It is stored as soon as
    // the picker is accepted, so Cancel, which drops the footer and margin typed before, does not
    // undo it.
    QCOMPARE(d.session.Setting(SettingIndex::FontTitle), QStringLiteral("14\\Liberation Serif\\2"));
    QCOMPARE(d.session.Setting(SettingIndex::Footer), QString());
    QCOMPARE(d.session.Setting(SettingIndex::PageLeft), QStringLiteral("0.30"));
  }

  void fontButtonsEditTheirSettings() {
    Dialog d;
    d.Open();
    d.Find<QTabBar>("tabMain")->setCurrentIndex(1);
    // The title's button is left to the Cancel test; these three must each write their own setting
    // and no other's.
    const std::pair<const char*, SettingIndex> buttons[] = {
        {"cmdSubTitle", SettingIndex::FontSubTitle},
        {"cmdFooter", SettingIndex::FontFooter},
        {"cmdBody", SettingIndex::FontBody}};
    for (const auto& [button, index] : buttons) {
      FontChoice italic;
      italic.face = QStringLiteral("Liberation Mono");
      italic.pointSize = 9;
      italic.italic = true;
      d.prompter.AnswerFont(italic);
      d.Click(button);
      QCOMPARE(d.session.Setting(index), QStringLiteral("9\\Liberation Mono\\3"));
    }
    // A cancelled font dialog changes nothing; a setting that is no font is refused.
    d.prompter.AnswerFont(std::nullopt);
    d.Click("cmdBody");
    QCOMPARE(d.session.Setting(SettingIndex::FontBody), QStringLiteral("9\\Liberation Mono\\3"));
    // The setting is changed behind the open dialog, which works because a font button reads its
    // setting when clicked.
    d.session.Settings().Set(SettingIndex::FontFooter, QStringLiteral("big\\Arial\\1"));
    d.Click("cmdFooter");
    QCOMPARE(d.prompter.Messages(), QStringList{"'big' is not a valid integer value"});
    QCOMPARE(d.session.Setting(SettingIndex::FontFooter), QStringLiteral("big\\Arial\\1"));
    // A style code outside 1 to 4 presets the regular style.
    d.session.Settings().Set(SettingIndex::FontBody, QStringLiteral("10\\Arial\\7"));
    d.prompter.AnswerFont(std::nullopt);
    d.Click("cmdBody");
    // The preset is recorded even though the picker is then cancelled, so the style it opened with
    // can still be checked.
    QVERIFY(!d.prompter.LastFontPreset().bold && !d.prompter.LastFontPreset().italic);
  }
};

}  // namespace qdl

// Creates the application object the widgets need and runs the private slots as tests. The class
// is declared in a .cpp, so its moc output must be included below.
QTEST_MAIN(qdl::FormatDialogTest)
#include "FormatDialogTest.moc"
