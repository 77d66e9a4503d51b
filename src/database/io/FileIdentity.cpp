// The identity of a file's state: device, inode, size and times in nanoseconds.
#include "database/io/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace qdl::db {

namespace {

// Turns stat results into values that can be compared, and into text usable as a key. A missing
// file is an entry without a value, so a companion that appears or vanishes counts as a change.
// Taking a snapshot again keeps the earlier companion paths and their order, because the
// comparison goes entry by entry.
constexpr std::int64_t NsPerSecond = 1'000'000'000;

QString NumberText(std::uint64_t number) {
  return QString::number(number);
}

QString IdentityText(const std::optional<FileIdentity>& identity) {
  if (!identity)
    return QStringLiteral("none");
  return NumberText(identity->device) + QLatin1Char(' ') + NumberText(identity->inode) +
         QLatin1Char(' ') + QString::number(identity->size) + QLatin1Char(' ') +
         QString::number(identity->modifiedNs) + QLatin1Char(' ') +
         QString::number(identity->changedNs);
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const QString& hostPath) {
  struct stat status {};
  // Every failure of stat gives nothing, not just a missing file.
  if (hostPath.isEmpty() || ::stat(QFile::encodeName(hostPath).constData(), &status) != 0)
    return std::nullopt;
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(status.st_dev);
  identity.inode = static_cast<std::uint64_t>(status.st_ino);
  identity.size = static_cast<std::int64_t>(status.st_size);
  // The seconds are widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
  identity.modifiedNs =
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * NsPerSecond + status.st_mtim.tv_nsec;
  identity.changedNs =
      static_cast<std::int64_t>(status.st_ctim.tv_sec) * NsPerSecond + status.st_ctim.tv_nsec;
  return identity;
}

QString TableIdentity::Text() const {
  QString text = IdentityText(table) + QLatin1Char('\n');
  for (const auto& [path, identity] : companions)
    text += path + QLatin1Char(' ') + IdentityText(identity) + QLatin1Char('\n');
  return text;
}

TableIdentity IdentityAgain(const TableIdentity& earlier, const QString& hostPath) {
  TableIdentity now;
  now.table = IdentityOf(hostPath);
  // Companions not listed in the earlier snapshot are not searched for here.
  for (const auto& companion : earlier.companions)
    now.companions.emplace_back(companion.first, IdentityOf(companion.first));
  return now;
}

}  // namespace qdl::db
