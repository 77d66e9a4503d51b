// A small file system for the tests of full disks.
#include "support/SmallFileSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qdl::test {

// Mounts a size-limited tmpfs over a directory, which the destructor detaches again. Without root
// the directory is still created but stays an ordinary one.
SmallFileSystem::SmallFileSystem(const QString& directory, int kilobytes) : directory_(directory) {
  QDir().mkpath(directory);
  if (::geteuid() != 0)
    return;
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
  mounted_ = ::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0,
                     options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH lets the unmount go through even while files on it are still open.
  if (mounted_)
    ::umount2(QFile::encodeName(directory_).constData(), MNT_DETACH);
}

void SmallFileSystem::Fill(qint64 leave) {
  QFile filler(QDir(directory_).filePath(QStringLiteral(".filler")));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return;
  struct statvfs status {};
  if (::statvfs(QFile::encodeName(directory_).constData(), &status) != 0)
    return;
  qint64 room = static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize);
  const QByteArray block(4096, '\0');
  // Only whole blocks are written, so up to 4095 bytes beyond the requested rest can stay free:
  // with 10000 bytes of room and nothing to leave, two blocks go in and 1808 remain.
  while (room - leave >= block.size() && filler.write(block) == block.size())
    room -= block.size();
}

bool SmallFileSystem::MakeReadOnly() {
  return mounted_ && ::mount(nullptr, QFile::encodeName(directory_).constData(), nullptr,
                             MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace qdl::test
