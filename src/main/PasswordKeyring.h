#pragma once

#include "database/engine/PasswordSource.h"

#include <QString>

#include <optional>

namespace qdl {

// A store of server passwords outside any file of ours: the desktop's secret service.
class PasswordKeyring {
 public:
  virtual ~PasswordKeyring() = default;
  // Whether a secret service runs to keep passwords in; without one nothing is offered.
  virtual bool Available() = 0;
  // The password kept for the login, or nothing.
  virtual std::optional<QString> Read(const db::ServerLogin& login) = 0;
  // Keeps the password for the login; the reason for the user when it could not.
  virtual std::optional<QString> Store(const db::ServerLogin& login, const QString& password) = 0;
  virtual void Forget(const db::ServerLogin& login) = 0;
};

}  // namespace qdl
