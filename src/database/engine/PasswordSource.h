#pragma once

#include <QString>

#include <optional>

namespace qdl::db {

// Whom a server password is for: the alias and the login it names. A keyring keeps one password
// per login.
struct ServerLogin {
  QString alias;
  QString host;
  QString user;
  friend bool operator==(const ServerLogin&, const ServerLogin&) = default;
};

// Asked by a server connect when the server wants a password that the driver's own files
// (~/.pgpass, a service file) did not give. The window asks the user and the keyring, batch runs
// only the keyring. A password is never logged, shown or written to a file.
class PasswordSource {
 public:
  virtual ~PasswordSource() = default;
  // The password to try for the login; nothing gives up, and the connect fails with the server's
  // words. `refused`: the server refused the password this source gave last for this connect.
  virtual std::optional<QString> Password(const ServerLogin& login, bool refused) = 0;
  // The server took the password given last.
  virtual void Accepted(const ServerLogin& login) = 0;
};

// The source server connects ask, or none (the connect fails as the server says). Not owned.
PasswordSource* CurrentPasswordSource();

// Makes a source the current one for its lifetime, then restores the one before.
class UsePasswordSource {
 public:
  explicit UsePasswordSource(PasswordSource& source);
  ~UsePasswordSource();
  UsePasswordSource(const UsePasswordSource&) = delete;
  UsePasswordSource& operator=(const UsePasswordSource&) = delete;

 private:
  PasswordSource* previous_;
};

}  // namespace qdl::db
