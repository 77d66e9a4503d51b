// Passwords kept in the desktop's secret service through QtKeychain.
#include "main/SecretServiceKeyring.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace qdl {

namespace {

// Turns QtKeychain's asynchronous jobs into blocking calls. Reading, storing and forgetting each
// build a job on the stack, give it the login's entry key and pass it to RunJob, which spins a
// local event loop until the job has finished. The outcome is then read from the job itself.
// Available only asks the session bus whether a store is running or can be started, and touches no
// password.
const QString ServiceName = QStringLiteral("quendel");

// The bus names of the stores QtKeychain speaks to on Linux.
const QStringList StoreServices = {QStringLiteral("org.freedesktop.secrets"),
                                   QStringLiteral("org.kde.kwalletd6"),
                                   QStringLiteral("org.kde.kwalletd5")};

// Runs a job to its end; QtKeychain answers through the event loop.
void RunJob(QKeychain::Job& job) {
  // The jobs live on their callers' stacks and are asked for their result after the loop; a job
  // that deleted itself would be gone by then and destroyed twice.
  job.setAutoDelete(false);
  // Never a plain file when the service is missing.
  job.setInsecureFallback(false);
  // Other events of the program are handled while this loop waits, so a caller must be ready for
  // its own objects to change during the call.
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
}

}  // namespace

QString SecretServiceKeyring::EntryKey(const db::ServerLogin& login) {
  // The three values are filled in together, so a "%1" inside an alias or user name is not
  // replaced in turn. Entries already stored are found only while this format stays the same.
  return QStringLiteral("%1 %2@%3").arg(login.alias, login.user, login.host);
}

bool SecretServiceKeyring::Available() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr)
    return false;
  QDBusConnectionInterface* daemon = bus.interface();
  // A store that isn't running yet still counts if the bus can start it on demand. A failed query
  // yields an empty list.
  const QStringList activatable = daemon->activatableServiceNames().value();
  for (const QString& service : StoreServices) {
    if (daemon->isServiceRegistered(service).value() || activatable.contains(service))
      return true;
  }
  return false;
}

std::optional<QString> SecretServiceKeyring::Read(const db::ServerLogin& login) {
  QKeychain::ReadPasswordJob job(ServiceName);
  job.setKey(EntryKey(login));
  RunJob(job);
  // A missing entry and a failed service look the same to the caller: no password.
  if (job.error() != QKeychain::NoError)
    return std::nullopt;
  return job.textData();
}

// The result is the error text; an empty optional means that the password was stored.
std::optional<QString> SecretServiceKeyring::Store(const db::ServerLogin& login,
                                                   const QString& password) {
  QKeychain::WritePasswordJob job(ServiceName);
  job.setKey(EntryKey(login));
  job.setTextData(password);
  RunJob(job);
  if (job.error() != QKeychain::NoError)
    return QCoreApplication::translate("qdl::Keyring",
                                       "The password could not be kept in the keyring: %1")
        .arg(job.errorString());
  return std::nullopt;
}

void SecretServiceKeyring::Forget(const db::ServerLogin& login) {
  QKeychain::DeletePasswordJob job(ServiceName);
  job.setKey(EntryKey(login));
  // The job's error is not looked at, so forgetting a login that has no entry passes silently.
  RunJob(job);
}

}  // namespace qdl
