// Connecting to PostgreSQL with a password asked only when the server wants one.
#include "database/engine/PostgresLogin.h"

namespace qdl::db {

namespace {

constexpr int PasswordTries = 3;

PGconn* Connect(const std::vector<QByteArray>& keys, const std::vector<QByteArray>& values,
                const QByteArray* password) {
  std::vector<const char*> keyPointers, valuePointers;
  for (size_t i = 0; i < keys.size(); ++i) {
    keyPointers.push_back(keys[i].constData());
    valuePointers.push_back(values[i].constData());
  }
  if (password != nullptr) {
    keyPointers.push_back("password");
    valuePointers.push_back(password->constData());
  }
  keyPointers.push_back(nullptr);
  valuePointers.push_back(nullptr);
  return PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0);
}

// The password's bytes do not outlive the connect in this process's memory.
void Wipe(QByteArray& bytes) {
  bytes.fill('\0');
  bytes.clear();
}

}  // namespace

PGconn* PgConnectAskingPassword(const std::vector<QByteArray>& keys,
                                const std::vector<QByteArray>& values, const ServerLogin& login) {
  PGconn* connection = Connect(keys, values, nullptr);
  PasswordSource* source = CurrentPasswordSource();
  bool given = false;
  for (int tries = 0; source != nullptr && connection != nullptr; ++tries) {
    if (PQstatus(connection) == CONNECTION_OK) {
      if (given)
        source->Accepted(login);
      break;
    }
    // A password we gave and a failed connect: the server refused it.
    const bool refused = given && PQconnectionUsedPassword(connection) != 0;
    if (tries == PasswordTries || !(PQconnectionNeedsPassword(connection) != 0 || refused))
      break;
    std::optional<QString> password = source->Password(login, refused);
    if (!password)
      break;
    QByteArray bytes = password->toUtf8();
    password->fill(QLatin1Char('\0'));
    PQfinish(connection);
    connection = Connect(keys, values, &bytes);
    Wipe(bytes);
    given = true;
  }
  return connection;
}

}  // namespace qdl::db
