// The server login prompt.
#include "main/QdlLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qdl {

// Asks for a server password in a modal dialog and hands the result back as a LoginAnswer.
// AskLogin builds a new dialog for each question, runs it and reads Answer only after it was
// accepted, while the dialog still exists. The refused flag adds a line saying that the last
// password failed, and offerKeyring decides whether the remember box can be seen and count.
TfrmQdlLogin::TfrmQdlLogin(const db::ServerLogin& login, bool refused, bool offerKeyring,
                           QWidget* parent)
    : QDialog(parent),
      txtPassword_(new QLineEdit(this)),
      chkRemember_(new QCheckBox(tr("&Remember in the keyring"), this)) {
  setObjectName(QStringLiteral("frmQdlLogin"));
  setWindowTitle(tr("Server Login"));
  auto* layout = new QVBoxLayout(this);
  const QString host = login.host.isEmpty() ? tr("the local server") : login.host;
  // The three texts go into one arg call, which fills the places in a single pass: a "%2" inside a
  // user name stays as it is.
  auto* labLogin =
      new QLabel(tr("Password for %1 on %2 (alias %3):")
                     .arg(login.user.isEmpty() ? tr("you") : login.user, host, login.alias),
                 this);
  labLogin->setObjectName(QStringLiteral("labLogin"));
  // Names come from outside; as plain text, markup in them is shown and not rendered.
  labLogin->setTextFormat(Qt::PlainText);
  layout->addWidget(labLogin);
  if (refused) {
    auto* labRefused = new QLabel(tr("The server refused the password."), this);
    labRefused->setObjectName(QStringLiteral("labRefused"));
    layout->addWidget(labRefused);
  }
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  txtPassword_->setEchoMode(QLineEdit::Password);
  layout->addWidget(txtPassword_);
  chkRemember_->setObjectName(QStringLiteral("chkRemember"));
  // Without a secret service there is nowhere safe to keep it: no option at all.
  chkRemember_->setVisible(offerKeyring);
  layout->addWidget(chkRemember_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOk"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  txtPassword_->setFocus();
}

LoginAnswer TfrmQdlLogin::Answer() const {
  // isHidden tells whether the box itself was hidden. isVisible would be false for every box once
  // the dialog has closed, and the choice would be lost.
  return LoginAnswer{txtPassword_->text(), !chkRemember_->isHidden() && chkRemember_->isChecked()};
}

std::optional<LoginAnswer> WindowLoginPrompt::AskLogin(const db::ServerLogin& login, bool refused,
                                                       bool offerKeyring) {
  TfrmQdlLogin dialog(login, refused, offerKeyring, parent_);
  // The busy cursor of the query that connects would hide that input is wanted.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  QApplication::restoreOverrideCursor();
  // No answer means cancelled; an accepted empty password still comes back as an answer.
  if (!accepted)
    return std::nullopt;
  LoginAnswer answer = dialog.Answer();
  return answer;
}

}  // namespace qdl
