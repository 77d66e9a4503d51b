// The Logo page of the Format dialog.
#include "format/LogoPanel.h"

#include "format/LogoFields.h"
#include "format/MarginSpin.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qdl {

namespace {

// Builds the logo controls and carries a ReportLogo into them and back. Load fills the fields and
// remembers the exact height; Stored reads them and compares the height text with that remembered
// value, so Load belongs before Stored. ChooseFile only changes the path text, which reaches the
// report when the dialog stores the result of Stored.
QString Tr(const char* text) {
  return QCoreApplication::translate("qdl::TfrmQdlFormat", text);
}

// The buddy must exist already: it takes the focus when the letter after "&" is pressed with Alt.
QLabel* BuddyLabel(QWidget* parent, const QString& caption, QPoint at, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->move(at);
  label->adjustSize();
  label->setBuddy(buddy);
  return label;
}

}  // namespace

LogoPanel::LogoPanel(Prompter& ui, std::function<QString()> reportFile, QWidget* parent)
    : QGroupBox(Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "Logo in the Page Header")), parent),
      ui_(ui),
      reportFile_(std::move(reportFile)) {
  setObjectName(QStringLiteral("grpLogo"));
  txtLogo_ = new QLineEdit(this);
  txtLogo_->setObjectName(QStringLiteral("txtLogo"));
  txtLogo_->setGeometry(104, 20, 202, 21);
  BuddyLabel(this, Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "Im&age file:")), QPoint(10, 23),
             txtLogo_);
  auto* browse = new QPushButton(QStringLiteral(" ..."), this);
  browse->setObjectName(QStringLiteral("cmdLogoFile"));
  browse->setToolTip(Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "Choose the image file")));
  // Enter then goes to the dialog's default button even while this one has the focus.
  browse->setAutoDefault(false);
  browse->setGeometry(310, 20, 30, 21);
  connect(browse, &QPushButton::clicked, this, [this] { ChooseFile(); });

  cmbLogoSide_ = new QComboBox(this);
  cmbLogoSide_->setObjectName(QStringLiteral("cmbLogoSide"));
  cmbLogoSide_->addItem(
      Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "top left")));  // in the order of LogoSide
  // Load and Stored use index 1 for Right, so a change of the item order has to be made there too.
  cmbLogoSide_->addItem(Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "top right")));
  cmbLogoSide_->setGeometry(104, 48, 150, 22);
  BuddyLabel(this, Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "Position:")), QPoint(10, 51),
             cmbLogoSide_);

  txtLogoHeight_ = new QLineEdit(this);
  txtLogoHeight_->setObjectName(QStringLiteral("txtLogoHeight"));
  txtLogoHeight_->setGeometry(104, 77, 60, 21);
  BuddyLabel(this, Tr(QT_TRANSLATE_NOOP("qdl::TfrmQdlFormat", "Height:")), QPoint(10, 80),
             txtLogoHeight_);
  auto* unit = new QLabel(LocaleMarginUnit().name, this);
  unit->move(170, 80);
  unit->adjustSize();
}

void LogoPanel::Load(const ReportLogo& logo) {
  txtLogo_->setText(logo.path);
  cmbLogoSide_->setCurrentIndex(logo.side == LogoSide::Right ? 1 : 0);
  txtLogoHeight_->setText(ShownLogoHeight(logo.height));
  // Kept in full, since the text shows only a rounded form of it.
  loadedHeight_ = logo.height;
}

std::optional<ReportLogo> LogoPanel::Stored() const {
  ReportLogo logo;
  logo.path = txtLogo_->text().trimmed();
  logo.side = cmbLogoSide_->currentIndex() == 1 ? LogoSide::Right : LogoSide::Left;
  // An unchanged height stays as it was, whatever the rounding of the shown form.
  const std::optional<double> height = txtLogoHeight_->text() == ShownLogoHeight(loadedHeight_)
                                           ? loadedHeight_
                                           : StoredLogoHeight(txtLogoHeight_->text());
  // The height is the one field that can be refused; the path is taken as typed, only trimmed.
  if (!height) {
    ui_.ShowMessage(LogoHeightProblem());
    return std::nullopt;
  }
  logo.height = *height;
  return logo;
}

void LogoPanel::ChooseFile() {
  // Asked at each click, so a report saved under a new name is taken into account.
  const QString reportFile = reportFile_();
  const std::optional<FileDialogResult> chosen =
      ui_.ChooseOpenFile(LogoFileRequest(txtLogo_->text().trimmed(), reportFile));
  if (chosen)
    txtLogo_->setText(LogoPathToStore(chosen->path, reportFile));
}

}  // namespace qdl
