#pragma once

#include "main/PasswordKeyring.h"

namespace qdl {

// Passwords in the desktop's secret service through QtKeychain: libsecret's Secret Service on
// GNOME and others, KWallet on KDE. One entry per login, named by alias, user and host; never a
// file fallback. Each call waits for the service's answer.
class SecretServiceKeyring final : public PasswordKeyring {
 public:
  bool Available() override;
  std::optional<QString> Read(const db::ServerLogin& login) override;
  std::optional<QString> Store(const db::ServerLogin& login, const QString& password) override;
  void Forget(const db::ServerLogin& login) override;

  // The entry's key: "WAREHOUSE report@db.example.org".
  static QString EntryKey(const db::ServerLogin& login);
};

}  // namespace qdl
