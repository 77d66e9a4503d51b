// The Format Report dialog.
#include "format/QdlFormt.h"

#include "definition/FontSetting.h"
#include "definition/ReportSession.h"
#include "format/LogoPanel.h"
#include "format/MarginSpin.h"
#include "platform/Conversion.h"
#include "widgets/SpinButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

namespace qdl {

namespace {

// A small picture of a page standing upright or lying on its side, with lines of text.
QPixmap PagePicture(bool landscape) {
  QPixmap pixmap(40, 40);
  // A new pixmap has undefined contents; the transparent fill lets the group box show around the
  // page.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QRect page = landscape ? QRect(3, 9, 34, 24) : QRect(9, 3, 24, 34);
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(Qt::white);
  painter.drawRect(page);
  painter.setPen(QColor(120, 140, 190));
  // An upright page runs from 3 to 36, so lines fall at 8, 12 and so on to 32, seven in all; a
  // lying page runs from 9 to 32 and gets four, from 14 to 26.
  for (int y = page.top() + 5; y < page.bottom() - 3; y += 4)
    painter.drawLine(page.left() + 4, y, page.right() - 4, y);
  return pixmap;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

// The caption arrives untranslated and is looked up here, so callers mark it with QT_TR_NOOP for
// the translation tools. The buddy has to be created before its label.
QLabel* Label(QWidget* parent, const char* caption, QPoint at, QWidget* buddy) {
  auto* label = new QLabel(QCoreApplication::translate("qdl::TfrmQdlFormat", caption), parent);
  label->move(at);
  label->adjustSize();
  label->setBuddy(buddy);
  return label;
}

// The items of "Dates as", in the order of DateForm.
const char* const DateFormItems[] = {
    "MM/DD/YY", QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "the system's short date"), "YYYY-MM-DD"};

}  // namespace

TfrmQdlFormat::TfrmQdlFormat(ReportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("frmQdlFormat"));
  setWindowTitle(tr("Format Report"));
  setFixedSize(449, 156);
  // The groups of all pages are children of the dialog itself and lie over one another. They must
  // all exist before ShowTab runs at the end of the constructor, as it reaches through each
  // pointer.
  CreateFormatTab();
  CreateTitlesTab();
  CreateOptionsTab();
  // The panel gets a function rather than the path, so it reads the setting as it is at the time
  // of the call. The captured dialog is the panel's parent and outlives it.
  grpLogo_ = new LogoPanel(
      session_.Ui(), [this] { return session_.Setting(SettingIndex::ReportFile); }, this);
  grpLogo_->setGeometry(8, 4, 350, 120);
  tabMain_ = new QTabBar(this);
  tabMain_->setObjectName(QStringLiteral("tabMain"));
  tabMain_->setShape(QTabBar::RoundedSouth);
  tabMain_->setDrawBase(false);
  // The order of these calls gives the tab numbers that ShowTab compares with.
  tabMain_->addTab(tr("Format"));
  tabMain_->addTab(tr("Titles"));
  tabMain_->addTab(tr("Options"));
  tabMain_->addTab(tr("Logo"));
  tabMain_->setGeometry(8, 128, 320, 22);
  connect(tabMain_, &QTabBar::currentChanged, this, [this](int tab) { ShowTab(tab); });

  auto* ok = new QPushButton(tr("&Ok"), this);
  ok->setObjectName(QStringLiteral("cmdOk"));
  ok->setGeometry(366, 8, 75, 25);
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setGeometry(366, 40, 75, 25);
  cancel->setAutoDefault(false);
  // Ok does not accept directly: StoreAndClose may refuse the input and leave the dialog open.
  connect(ok, &QPushButton::clicked, this, [this] { StoreAndClose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowTab(0);
}

void TfrmQdlFormat::CreateFormatTab() {
  grpQuery_ = new QGroupBox(tr("Query Options"), this);
  grpQuery_->setObjectName(QStringLiteral("grpQuery"));
  grpQuery_->setGeometry(8, 4, 160, 44);
  chkUnique_ = new QCheckBox(tr("Suppress Duplicates"), grpQuery_);
  chkUnique_->setObjectName(QStringLiteral("chkUnique"));
  chkUnique_->setGeometry(8, 18, 148, 20);

  grpOrientation_ = new QGroupBox(tr("Page Orie&ntation"), this);
  grpOrientation_->setObjectName(QStringLiteral("grpOrientation"));
  grpOrientation_->setGeometry(8, 52, 160, 72);
  optPortrait_ = new QRadioButton(tr("Portrait"), grpOrientation_);
  optPortrait_->setObjectName(QStringLiteral("optPortrait"));
  optPortrait_->setGeometry(8, 20, 90, 20);
  optLandscape_ = new QRadioButton(tr("Landscape"), grpOrientation_);
  optLandscape_->setObjectName(QStringLiteral("optLandscape"));
  optLandscape_->setGeometry(8, 44, 90, 20);
  imgPortrait_ = new QLabel(grpOrientation_);
  imgPortrait_->setObjectName(QStringLiteral("imgPortrait"));
  imgPortrait_->setPixmap(PagePicture(false));
  imgPortrait_->setGeometry(110, 22, 40, 40);
  imgLandscape_ = new QLabel(grpOrientation_);
  imgLandscape_->setObjectName(QStringLiteral("imgLandscape"));
  imgLandscape_->setPixmap(PagePicture(true));
  imgLandscape_->setGeometry(110, 22, 40, 40);
  // The two buttons share a parent and exclude each other, so switching between them always
  // toggles this one and a single connection is enough.
  connect(optPortrait_, &QRadioButton::toggled, this, [this] { ShowOrientation(); });

  grpMargins_ =
      new QGroupBox(LocaleMarginUnit().name == QLatin1String("cm") ? tr("Page &Margins (cm)")
                                                                   : tr("Page &Margins"),
                    this);
  grpMargins_->setObjectName(QStringLiteral("grpMargins"));
  grpMargins_->setGeometry(176, 4, 182, 120);
  // Each row also holds the address of the member that is to receive its box, so that one loop can
  // create all four fields.
  const struct {
    const char* label;
    const char* edit;
    const char* spin;
    QLineEdit** box;
  } margins[] = {{QT_TR_NOOP("&Top:"), "txtTop", "spnTop", &txtTop_},
                 {QT_TR_NOOP("&Bottom:"), "txtBottom", "spnBottom", &txtBottom_},
                 {QT_TR_NOOP("&Left:"), "txtLeft", "spnLeft", &txtLeft_},
                 {QT_TR_NOOP("Ri&ght:"), "txtRight", "spnRight", &txtRight_}};
  int top = 20;
  for (const auto& margin : margins) {
    // The spin handlers capture this local pointer by value. They must not capture the row,
    // because the table is gone when the method returns.
    QLineEdit* box = Edit(grpMargins_, margin.edit, QRect(70, top, 80, 21));
    *margin.box = box;
    Label(grpMargins_, margin.label, QPoint(10, top + 3), box);
    auto* spin = new SpinButton(QString::fromLatin1(margin.spin), grpMargins_);
    spin->setGeometry(150, top, 17, 21);
    // SpinMargin limits the value itself, so repeated clicks stop at 0 or at the largest margin.
    // The direction is passed as 1 or -1.
    connect(spin, &SpinButton::UpClicked, this,
            [box] { box->setText(SpinMargin(box->text(), 1)); });
    connect(spin, &SpinButton::DownClicked, this,
            [box] { box->setText(SpinMargin(box->text(), -1)); });
    // The rows start at 20, 44, 68 and 92; the last ends at 113, inside the group's height of 120.
    top += 24;
  }
}

void TfrmQdlFormat::CreateTitlesTab() {
  grpHeadings_ = new QGroupBox(tr("Report &Headings"), this);
  grpHeadings_->setObjectName(QStringLiteral("grpHeadings"));
  grpHeadings_->setGeometry(8, 4, 350, 120);
  const struct {
    const char* label;
    const char* edit;
    const char* button;
    SettingIndex font;
    QLineEdit** box;
  } rows[] = {
      {QT_TR_NOOP("Titl&e"), "txtTitle", "cmdTitle", SettingIndex::FontTitle, &txtTitle_},
      {QT_TR_NOOP("&Sub Title"), "txtSubTitle", "cmdSubTitle", SettingIndex::FontSubTitle,
       &txtSubTitle_},
      {QT_TR_NOOP("&Footer"), "txtFooter", "cmdFooter", SettingIndex::FontFooter, &txtFooter_}};
  int top = 20;
  for (const auto& row : rows) {
    QLineEdit* box = Edit(grpHeadings_, row.edit, QRect(76, top, 230, 21));
    *row.box = box;
    Label(grpHeadings_, row.label, QPoint(10, top + 3), box);
    auto* button = new QPushButton(QStringLiteral(" ..."), grpHeadings_);
    button->setObjectName(QString::fromLatin1(row.button));
    button->setToolTip(tr("Font"));
    button->setAutoDefault(false);
    button->setGeometry(310, top, 30, 21);
    // Copied out of the table, which no longer exists when the button is clicked.
    const SettingIndex font = row.font;
    connect(button, &QPushButton::clicked, this, [this, font] { EditFontSetting(font); });
    top += 24;
  }
  // After three rows top is 92, so this line sits below the footer. It has no text box, and its
  // label leads to the font button instead.
  auto* records = new QLabel(tr("Font Settings for Report &Records"), grpHeadings_);
  records->move(76, top + 3);
  records->adjustSize();
  auto* body = new QPushButton(QStringLiteral(" ..."), grpHeadings_);
  body->setObjectName(QStringLiteral("cmdBody"));
  body->setToolTip(tr("Font"));
  body->setAutoDefault(false);
  body->setGeometry(310, top, 30, 21);
  records->setBuddy(body);
  connect(body, &QPushButton::clicked, this, [this] { EditFontSetting(SettingIndex::FontBody); });
}

void TfrmQdlFormat::CreateOptionsTab() {
  grpOptions_ = new QGroupBox(tr("Report Opt&ions"), this);
  grpOptions_->setObjectName(QStringLiteral("grpOptions"));
  grpOptions_->setGeometry(8, 4, 350, 120);
  cmbDates_ = new QComboBox(grpOptions_);
  cmbDates_->setObjectName(QStringLiteral("cmbDates"));
  // The order of the items matters: FormActivate and StoreAndClose convert between the index and
  // DateForm by a plain cast.
  for (const char* item : DateFormItems)
    cmbDates_->addItem(tr(item));
  cmbDates_->setGeometry(90, 20, 200, 22);
  Label(grpOptions_, QT_TR_NOOP("&Dates as:"), QPoint(10, 23), cmbDates_);
  chkGroupPages_ = new QCheckBox(tr("New &page for each outer group"), grpOptions_);
  chkGroupPages_->setObjectName(QStringLiteral("chkGroupPages"));
  chkGroupPages_->setGeometry(10, 50, 300, 20);
  chkKeepGroups_ = new QCheckBox(tr("&Keep each group together on one page"), grpOptions_);
  chkKeepGroups_->setObjectName(QStringLiteral("chkKeepGroups"));
  chkKeepGroups_->setGeometry(10, 74, 330, 20);
}

// Pages are only hidden, never emptied, so text typed on one page survives a change of tab and
// StoreAndClose can read them all whichever is in front. The first tab shows three groups, the
// others one each.
void TfrmQdlFormat::ShowTab(int tab) {
  grpQuery_->setVisible(tab == 0);
  grpOrientation_->setVisible(tab == 0);
  grpMargins_->setVisible(tab == 0);
  grpHeadings_->setVisible(tab == 1);
  grpOptions_->setVisible(tab == 2);
  grpLogo_->setVisible(tab == 3);
}

void TfrmQdlFormat::ShowOrientation() {
  // Both pictures have the same place in the group, so exactly one of them may be visible.
  imgPortrait_->setVisible(optPortrait_->isChecked());
  imgLandscape_->setVisible(!optPortrait_->isChecked());
}

void TfrmQdlFormat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored. Loading the settings then would overwrite what the user has typed, so it happens
  // only when the program shows the dialog.
  if (!event->spontaneous())
    FormActivate();
}

void TfrmQdlFormat::FormActivate() {
  chkUnique_->setChecked(session_.Setting(SettingIndex::Distinct) == QLatin1String("Y"));
  // Any value other than "P" selects landscape.
  if (session_.Setting(SettingIndex::PageOrient) == QLatin1String("P")) {
    optPortrait_->setChecked(true);
  } else {
    optLandscape_->setChecked(true);
  }
  // Called directly because the toggled signal may not come: on the first showing neither button
  // is checked, and checking landscape leaves portrait as it was.
  ShowOrientation();
  // Shown in the locale's unit and decimal form; stored in inches.
  txtTop_->setText(ShownMargin(session_.Setting(SettingIndex::PageTop)));
  txtBottom_->setText(ShownMargin(session_.Setting(SettingIndex::PageBottom)));
  txtLeft_->setText(ShownMargin(session_.Setting(SettingIndex::PageLeft)));
  txtRight_->setText(ShownMargin(session_.Setting(SettingIndex::PageRight)));
  txtTitle_->setText(session_.Setting(SettingIndex::Title));
  txtSubTitle_->setText(session_.Setting(SettingIndex::SubTitle));
  txtFooter_->setText(session_.Setting(SettingIndex::Footer));
  const ReportOptions& options = session_.Definition().options;
  cmbDates_->setCurrentIndex(static_cast<int>(options.dates));
  chkGroupPages_->setChecked(options.pagePerGroup);
  chkKeepGroups_->setChecked(options.keepGroupsTogether);
  grpLogo_->Load(session_.Definition().logo);
  session_.Settings().MarkChanged();
}

// Reads the font setting, offers it in the font dialog and writes the choice back. The setting is
// changed at once, without waiting for Ok. A text that cannot be parsed is reported and left as it
// is, and cancelling the font dialog also changes nothing.
void TfrmQdlFormat::EditFontSetting(SettingIndex index) {
  FontSpecification parsed;
  try {
    parsed = ParseFontSpecification(session_.Setting(index));
  } catch (const ConversionError& error) {
    session_.Ui().ShowError(error.Message());
    return;
  }
  // The font dialog opens with the face, size, bold and italic of the current setting.
  FontChoice preset;
  preset.face = parsed.face;
  preset.pointSize = parsed.pointSize;
  // Codes outside 1 to 4 come only from edited files; they preset the regular style.
  preset.bold = parsed.Bold();
  preset.italic = parsed.Italic();
  const auto chosen = session_.Ui().ChooseFont(preset);
  if (!chosen)
    return;
  session_.Settings().Set(
      index, FormatFontSpecification(chosen->pointSize, chosen->face, chosen->bold, chosen->italic,
                                     chosen->underline, chosen->strikeOut, parsed.styleCode));
}

void TfrmQdlFormat::StoreAndClose() {
  // The margins and the logo are checked before the first value is stored, so a refused input
  // leaves the report's margins, titles, options and logo as they were. All four margins share one
  // message.
  if (const auto problem = MarginProblem(
          {txtTop_->text(), txtBottom_->text(), txtLeft_->text(), txtRight_->text()})) {
    session_.Ui().ShowMessage(*problem);
    return;
  }
  // Stored has already told the user what is wrong when it returns nothing, so no second message
  // is needed here.
  const std::optional<ReportLogo> logo = grpLogo_->Stored();
  if (!logo)
    return;
  session_.Settings().Set(SettingIndex::Distinct,
                          chkUnique_->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
  session_.Settings().Set(SettingIndex::PageOrient,
                          optPortrait_->isChecked() ? QStringLiteral("P") : QStringLiteral("L"));
  const std::pair<SettingIndex, QLineEdit*> margins[] = {{SettingIndex::PageTop, txtTop_},
                                                         {SettingIndex::PageBottom, txtBottom_},
                                                         {SettingIndex::PageLeft, txtLeft_},
                                                         {SettingIndex::PageRight, txtRight_}};
  // A box still showing its setting's own text gives back the stored text unchanged. Any other
  // text is converted to inches: with cm, "1,00" is divided by 2.54 and stored as "0.39".
  for (const auto& [index, box] : margins) {
    // MarginProblem has read every text as a number.
    session_.Settings().Set(
        index,
        StoredMargin(box->text(), session_.Setting(index)).value_or(session_.Setting(index)));
  }
  session_.Settings().Set(SettingIndex::Title, txtTitle_->text());
  session_.Settings().Set(SettingIndex::SubTitle, txtSubTitle_->text());
  session_.Settings().Set(SettingIndex::Footer, txtFooter_->text());
  ReportOptions& options = session_.Definition().options;
  // A combo box without a selection reports -1, which is no DateForm; it is raised to 0, the first
  // item.
  options.dates = static_cast<DateForm>(std::max(cmbDates_->currentIndex(), 0));
  options.pagePerGroup = chkGroupPages_->isChecked();
  options.keepGroupsTogether = chkKeepGroups_->isChecked();
  session_.Definition().logo = *logo;
  // accept ends the dialog but not this method, so the check below still runs, after the new
  // settings are all in place.
  accept();
  // The current page is drawn again with the new settings; the query is not run again.
  if (session_.LaidOutView() == View::PreviewReport)
    session_.RequestPreviewRepaint();
}

void TfrmQdlFormat::keyPressEvent(QKeyEvent* event) {
  // F1 is used up here; other keys go on to QDialog, which handles Enter and Escape.
  if (event->key() == Qt::Key_F1) {
    session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1007);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace qdl
