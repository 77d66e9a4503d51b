#pragma once

#include "main/KeyringPasswordSource.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;

namespace qdl {

// The server login prompt: whom the password is for, the password (never shown), and "Remember
// in the keyring" where a secret service runs.
class TfrmQdlLogin final : public QDialog {
  Q_OBJECT

 public:
  TfrmQdlLogin(const db::ServerLogin& login, bool refused, bool offerKeyring,
               QWidget* parent = nullptr);
  LoginAnswer Answer() const;

 private:
  QLineEdit* txtPassword_;
  QCheckBox* chkRemember_;
};

// The login prompt of the window: the dialog above, modal on the window.
class WindowLoginPrompt final : public LoginPrompt {
 public:
  void SetParentWindow(QWidget* window) { parent_ = window; }
  std::optional<LoginAnswer> AskLogin(const db::ServerLogin& login, bool refused,
                                      bool offerKeyring) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace qdl
