// Server passwords from the keyring first, then from the login prompt.
#include "main/KeyringPasswordSource.h"

namespace qdl {

KeyringPasswordSource::KeyringPasswordSource(PasswordKeyring& keyring, LoginPrompt* prompt,
                                             std::function<void(const QString&)> warn)
    : keyring_(keyring), prompt_(prompt), warn_(std::move(warn)) {}

bool KeyringPasswordSource::KeyringAvailable() {
  if (!available_)
    available_ = keyring_.Available();
  return *available_;
}

std::optional<QString> KeyringPasswordSource::Password(const db::ServerLogin& login, bool refused) {
  toRemember_.reset();
  // A first try with the kept password; after a refusal only the user can help.
  if (!refused && KeyringAvailable()) {
    if (auto kept = keyring_.Read(login))
      return kept;
  }
  if (prompt_ == nullptr)
    return std::nullopt;
  auto answer = prompt_->AskLogin(login, refused, KeyringAvailable());
  if (!answer)
    return std::nullopt;
  if (answer->remember && KeyringAvailable())
    toRemember_ = answer->password;
  return answer->password;
}

void KeyringPasswordSource::Accepted(const db::ServerLogin& login) {
  if (!toRemember_)
    return;
  const auto error = keyring_.Store(login, *toRemember_);
  toRemember_->fill(QLatin1Char('\0'));
  toRemember_.reset();
  if (error && warn_)
    warn_(*error);
}

}  // namespace qdl
