#pragma once

#include "database/engine/PasswordSource.h"

#include <QByteArray>

#include <libpq-fe.h>

#include <vector>

namespace qdl::db {

// Connects with these libpq keywords and values (without "password"). When the server asks for
// a password libpq's own files did not give, asks the current password source, and once more
// after each refusal (three tries in all). The connection comes back whatever its status; a
// source that gives nothing leaves the server's refusal in it. Null only when out of memory.
PGconn* PgConnectAskingPassword(const std::vector<QByteArray>& keys,
                                const std::vector<QByteArray>& values, const ServerLogin& login);

}  // namespace qdl::db
