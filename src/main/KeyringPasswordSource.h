#pragma once

#include "database/engine/PasswordSource.h"
#include "main/PasswordKeyring.h"

#include <QString>

#include <functional>
#include <optional>

namespace qdl {

// What the login prompt gave.
struct LoginAnswer {
  QString password;
  bool remember = false;  // "Remember in the keyring"
};

// The server login prompt: for whom, whether the last password was refused, and whether the
// keyring can be offered. Nothing when the user cancels.
class LoginPrompt {
 public:
  virtual ~LoginPrompt() = default;
  virtual std::optional<LoginAnswer> AskLogin(const db::ServerLogin& login, bool refused,
                                              bool offerKeyring) = 0;
};

// The server passwords of the window and of batch runs: first the keyring's, then (with a
// prompt, in the window) the user's. A password the user asked to remember goes to the keyring
// once the server has taken it; one the server refuses is not kept.
class KeyringPasswordSource final : public db::PasswordSource {
 public:
  // Without a prompt only the keyring is asked. Both must outlive the source. A keyring that
  // cannot keep a password says why through `warn`.
  KeyringPasswordSource(PasswordKeyring& keyring, LoginPrompt* prompt,
                        std::function<void(const QString&)> warn = {});

  std::optional<QString> Password(const db::ServerLogin& login, bool refused) override;
  void Accepted(const db::ServerLogin& login) override;

 private:
  PasswordKeyring& keyring_;
  LoginPrompt* prompt_;
  std::function<void(const QString&)> warn_;
  // Asked once per process: the D-Bus round trip of the check is not repeated for every connect.
  std::optional<bool> available_;
  // The password to keep once the server takes it; empty when there is none to keep.
  std::optional<QString> toRemember_;

  bool KeyringAvailable();
};

}  // namespace qdl
