// Output files written as cp would write them.
#include "platform/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qdl {

namespace {

QString SystemReason(int error) {
  return qt_error_string(error);
}

// The path with its symbolic links followed, as far as they lead (a dangling one names the
// file to create).
QString Followed(const QString& path) {
  QFileInfo info(path);
  for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
    info = QFileInfo(info.symLinkTarget());
  return info.absoluteFilePath();
}

// Writes all of size bytes to a descriptor; false with errno set on failure.
bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd, data, static_cast<size_t>(size));
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0) {
      if (count == 0)
        errno = EIO;
      return false;
    }
    data += count;
    size -= count;
  }
  return true;
}

}  // namespace

bool ProcessRuns(qint64 pid) {
  if (pid <= 0 || pid > INT32_MAX)
    return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString TemporaryName(const QString& directory, const QString& target) {
  const QString random = QString::number(QRandomGenerator::global()->generate(), 16)
                             .rightJustified(8, QLatin1Char('0'));
  return QDir(directory).filePath(QStringLiteral(".%1.qdl-%2-%3.part")
                                      .arg(QFileInfo(target).fileName())
                                      .arg(::getpid())
                                      .arg(random));
}

void RemoveLeftTemporaries(const QString& directory) {
  static const QRegularExpression ours(QStringLiteral("\\.qdl-(\\d{1,10})-[0-9a-f]{8}\\.part$"));
  static const QRegularExpression marker(
      QStringLiteral("\\.qdl-(\\d{1,10})-[0-9a-f]{8}\\.commit$"));
  const QStringList names =
      QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  // A killed table commit's files wait for the next reader of the table to put them in place.
  QStringList committing;
  for (const QString& name : names) {
    if (const QRegularExpressionMatch match = marker.match(name); match.hasMatch())
      committing.append(match.captured(1));
  }
  for (const QString& name : names) {
    const QRegularExpressionMatch match = ours.match(name);
    if (!match.hasMatch() || committing.contains(match.captured(1)) ||
        ProcessRuns(match.captured(1).toLongLong()))
      continue;
    const QByteArray path = QFile::encodeName(QDir(directory).filePath(name));
    struct stat status {};
    // Only regular files of this user: never what another user or a link put there.
    if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == ::geteuid())
      ::unlink(path.constData());
  }
}

OutputFile::OutputFile(const QString& target) : requested_(target), target_(Followed(target)) {}

OutputFile::~OutputFile() {
  Discard();
}

void OutputFile::Discard() {
  file_.close();
  if (!temporary_.isEmpty() && !committed_)
    ::unlink(QFile::encodeName(temporary_).constData());
  temporary_.clear();
}

QString OutputFile::Create() {
  if (requested_.isEmpty())
    return QCoreApplication::translate("qdl::Platform", "no file was named");
  const QByteArray target = QFile::encodeName(target_);
  struct stat status {};
  mode_t mode = 0666;  // a new file: the umask takes its part at creation
  bool exists = false;
  if (::stat(target.constData(), &status) == 0) {
    exists = true;
    if (S_ISDIR(status.st_mode))
      return QCoreApplication::translate("qdl::Platform", "it is a directory");
    if (S_ISSOCK(status.st_mode) || S_ISBLK(status.st_mode))
      return QCoreApplication::translate("qdl::Platform",
                                         "it is not a regular file, a character device or a pipe");
    throughDevice_ = S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode);
    mode = status.st_mode & 07777;
  } else if (errno != ENOENT) {
    return SystemReason(errno);
  }
  // A file the user may not write stays, as cp would leave it; a device is written by the
  // user's rights on it. Both are checked now rather than after the work.
  if (exists && ::access(target.constData(), W_OK) != 0)
    return SystemReason(errno);
  // Beside a regular target, so the rename stays on one file system; a device's bytes wait in
  // the temporary directory.
  const QString directory = throughDevice_ ? QDir::tempPath() : QFileInfo(target_).absolutePath();
  RemoveLeftTemporaries(directory);
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary_ = TemporaryName(directory, target_);
    // Private while it is written; the target's mode only once it is whole.
    fd = ::open(QFile::encodeName(temporary_).constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : mode);
    if (fd < 0 && errno != EEXIST)
      break;
  }
  if (fd < 0) {
    const int error = errno;
    temporary_.clear();
    return SystemReason(error);
  }
  if (exists && !throughDevice_ && ::fchmod(fd, mode) != 0) {
    const int error = errno;
    ::close(fd);
    Discard();
    return SystemReason(error);
  }
  if (!file_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    Discard();
    return QCoreApplication::translate("qdl::Platform", "the file cannot be created");
  }
  return QString();
}

QString OutputFile::Place() {
  const QByteArray temporary = QFile::encodeName(temporary_);
  const QByteArray target = QFile::encodeName(target_);
  if (!throughDevice_) {
    // On the disk before its name is: a crash leaves the old file or the new, never a hole.
    const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const int error = errno;
      if (fd >= 0)
        ::close(fd);
      return SystemReason(error);
    }
    ::close(fd);
    if (::rename(temporary.constData(), target.constData()) != 0)
      return SystemReason(errno);
    committed_ = true;
    return QString();
  }
  const int input = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
  if (input < 0)
    return SystemReason(errno);
  // As cp writes into a device: opened for writing, never replaced.
  const int output = ::open(target.constData(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (output < 0) {
    const int error = errno;
    ::close(input);
    return SystemReason(error);
  }
  std::vector<char> buffer(1 << 16);
  int error = 0;
  while (true) {
    const ssize_t count = ::read(input, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0)
      error = errno;
    if (count <= 0)
      break;
    if (!WriteAll(output, buffer.data(), count)) {
      error = errno;
      break;
    }
  }
  ::close(input);
  if (::close(output) != 0 && error == 0 && errno != EINTR)
    error = errno;
  return error == 0 ? QString() : SystemReason(error);
}

QString OutputFile::Write(const QByteArray& bytes) {
  if (!file_.isOpen())
    return QCoreApplication::translate("qdl::Platform", "the file was not created");
  if (!WriteAll(file_.handle(), bytes.constData(), bytes.size()))
    return SystemReason(errno);
  return QString();
}

QString OutputFile::Commit() {
  if (temporary_.isEmpty())
    return QCoreApplication::translate("qdl::Platform", "the file was not created");
  file_.close();
  const QString reason = Place();
  Discard();
  return reason;
}

}  // namespace qdl
