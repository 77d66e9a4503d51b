// Putting a table's files in place as one step, and finishing a step a kill interrupted.
#include "database/io/TableCommit.h"

#include "database/DatabaseError.h"
#include "database/io/Companion.h"
#include "database/io/PendingFile.h"
#include "platform/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qdl::db {

namespace {

const QByteArray MarkerHead = QByteArrayLiteral("quendel table commit 1\n");
const QByteArray MarkerEnd = QByteArrayLiteral("end\n");
constexpr qint64 MarkerLimit = 1 << 16;

CommitStepHook& StepHook() {
  static CommitStepHook hook;
  return hook;
}

void Step(CommitStep step, int index = 0) {
  if (StepHook())
    StepHook()(step, index);
}

// A file name in a marker line: percent-encoded, so a blank, tab or line feed in it stays one
// field.
QByteArray Encoded(const QString& name) {
  return QUrl::toPercentEncoding(name);
}

QString Decoded(const QByteArray& field) {
  return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

bool SyncDirectory(const QString& directory) {
  const int fd =
      ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Whether name is a file of the table: its base name in any letter case, another extension.
bool IsTableFile(const QString& name, const QString& tableName) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
         name != QLatin1String("..") &&
         QFileInfo(name).completeBaseName().compare(QFileInfo(tableName).completeBaseName(),
                                                    Qt::CaseInsensitive) == 0;
}

// Whether a directory entry is a regular file of this user (never a link or another's file).
bool IsOwnRegularFile(const QString& path, qint64* size = nullptr) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != ::geteuid())
    return false;
  if (size != nullptr)
    *size = status.st_size;
  return true;
}

struct MarkerPlan {
  std::vector<std::pair<QString, QString>> renames;  // temporary, target: file names
  QStringList removals;
  bool whole = false;  // the end line was written: the renames may have begun
};

// The plan of a marker written by process pid for table, or nothing when it is not one this
// program wrote for that table.
std::optional<MarkerPlan> ReadMarker(const QString& path, const QString& tableName,
                                     const QString& pid) {
  qint64 size = 0;
  if (!IsOwnRegularFile(path, &size) || size > MarkerLimit)
    return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith(MarkerHead))
    return std::nullopt;
  MarkerPlan plan;
  plan.whole = bytes.endsWith(MarkerEnd);
  const QList<QByteArray> lines = bytes.mid(MarkerHead.size()).split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 3 && fields[0] == "place") {
      const QString temporary = Decoded(fields[1]);
      const QString target = Decoded(fields[2]);
      // Only the program's own temporary of that very target, of the marker's process.
      const QRegularExpression expected(
          QStringLiteral("^\\.%1\\.qdl-%2-[0-9a-f]{8}\\.part$")
              .arg(QRegularExpression::escape(target), QRegularExpression::escape(pid)));
      if (!IsTableFile(target, tableName) || !expected.match(temporary).hasMatch())
        return std::nullopt;
      plan.renames.emplace_back(temporary, target);
    } else if (fields.size() == 2 && fields[0] == "remove") {
      const QString name = Decoded(fields[1]);
      if (!IsTableFile(name, tableName) || name.compare(tableName, Qt::CaseInsensitive) == 0)
        return std::nullopt;
      plan.removals.append(name);
    } else if (!line.isEmpty() && line != "end") {
      return std::nullopt;
    }
  }
  return plan;
}

void CarryOut(const QDir& directory, const QString& markerPath, const MarkerPlan& plan) {
  if (!plan.whole) {
    // Killed while the marker was written: nothing was renamed yet, the old table stands.
    for (const auto& [temporary, target] : plan.renames) {
      const QString path = directory.filePath(temporary);
      if (IsOwnRegularFile(path))
        ::unlink(QFile::encodeName(path).constData());
    }
  } else {
    // A temporary that is gone was renamed already: the renames are done in order, and the
    // cleaning of left temporaries spares those a marker names.
    for (const auto& [temporary, target] : plan.renames) {
      const QString path = directory.filePath(temporary);
      if (IsOwnRegularFile(path))
        ::rename(QFile::encodeName(path).constData(),
                 QFile::encodeName(directory.filePath(target)).constData());
    }
    for (const QString& name : plan.removals) {
      const QString path = directory.filePath(name);
      if (IsOwnRegularFile(path))
        ::unlink(QFile::encodeName(path).constData());
    }
    SyncDirectory(directory.absolutePath());
  }
  ::unlink(QFile::encodeName(markerPath).constData());
  SyncDirectory(directory.absolutePath());
}

[[noreturn]] void FailMarker(const QString& tablePath, int error) {
  throw TableError(QCoreApplication::translate("qdl::TableFiles", "Cannot write %1: %2")
                       .arg(tablePath, qt_error_string(error)));
}

}  // namespace

void SetCommitStepHookForTests(CommitStepHook hook) {
  StepHook() = std::move(hook);
}

TableCommit::TableCommit(QString tablePath) : tablePath_(std::move(tablePath)) {}

void TableCommit::Place(PendingFile& file) {
  files_.push_back(&file);
}

void TableCommit::RemoveStale(const QStringList& extensions) {
  stale_ += extensions;
}

void TableCommit::Run() {
  const QFileInfo table(tablePath_);
  const QDir directory = table.absoluteDir();
  bool journaled = true;
  for (PendingFile* file : files_) {
    file->Sync();
    journaled = journaled && file->CommitsByRename() &&
                QFileInfo(file->TemporaryPath()).absoluteDir() == directory &&
                QFileInfo(file->TargetPath()).absoluteDir() == directory;
  }
  QStringList stale;
  for (const QString& extension : stale_) {
    const QString found = FindCompanion(tablePath_, extension);
    const bool placed = std::any_of(files_.begin(), files_.end(), [&](const PendingFile* file) {
      return QFileInfo(file->TargetPath()) == QFileInfo(found);
    });
    if (!found.isEmpty() && !placed)
      stale.append(found);
  }
  if (!journaled) {
    for (PendingFile* file : files_)
      file->Commit();
    for (const QString& path : stale)
      QFile::remove(path);
    return;
  }
  QString markerPath = TemporaryName(directory.absolutePath(), tablePath_);
  markerPath.replace(markerPath.size() - 4, 4, QStringLiteral("commit"));
  QByteArray body = MarkerHead;
  for (PendingFile* file : files_) {
    body += "place " + Encoded(QFileInfo(file->TemporaryPath()).fileName()) + ' ' +
            Encoded(QFileInfo(file->TargetPath()).fileName()) + '\n';
  }
  for (const QString& path : stale)
    body += "remove " + Encoded(QFileInfo(path).fileName()) + '\n';
  const QByteArray markerName = QFile::encodeName(markerPath);
  const int fd =
      ::open(markerName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    FailMarker(tablePath_, errno);
  const auto write = [&](const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
      const ssize_t count = ::write(fd, bytes.constData() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR)
        continue;
      if (count <= 0) {
        const int error = count == 0 ? EIO : errno;
        ::close(fd);
        ::unlink(markerName.constData());
        FailMarker(tablePath_, error);
      }
      done += count;
    }
  };
  write(body);
  Step(CommitStep::MarkerBegun);
  write(MarkerEnd);
  if (::fsync(fd) != 0 || !SyncDirectory(directory.absolutePath())) {
    const int error = errno;
    ::close(fd);
    ::unlink(markerName.constData());
    FailMarker(tablePath_, error);
  }
  ::close(fd);
  Step(CommitStep::MarkerWritten);
  try {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      files_[i]->Commit();
      Step(CommitStep::Renamed, static_cast<int>(i));
    }
  } catch (...) {
    // A rename refused within one folder leaves what is done; the marker would only finish it
    // with temporaries this process removes as it unwinds.
    ::unlink(markerName.constData());
    throw;
  }
  for (const QString& path : stale)
    QFile::remove(path);
  Step(CommitStep::StaleRemoved);
  SyncDirectory(directory.absolutePath());
  ::unlink(markerName.constData());
}

void FinishPendingCommit(const QString& tablePath) {
  static const QRegularExpression markerName(
      QStringLiteral("^\\.(.+)\\.qdl-(\\d{1,10})-[0-9a-f]{8}\\.commit$"));
  const QFileInfo table(tablePath);
  const QDir directory = table.absoluteDir();
  const QString tableName = table.fileName();
  const QStringList names = directory.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const QRegularExpressionMatch match = markerName.match(name);
    if (!match.hasMatch() || match.captured(1).compare(tableName, Qt::CaseInsensitive) != 0)
      continue;
    const QString path = directory.filePath(name);
    const QString pid = match.captured(2);
    // A commit under way takes milliseconds: wait for it rather than read between its renames.
    for (int wait = 0; wait < 200 && ProcessRuns(pid.toLongLong()) && QFileInfo::exists(path);
         ++wait)
      QThread::msleep(10);
    // Still there, the commit is stuck (a stopped process): its table cannot be read whole.
    if (ProcessRuns(pid.toLongLong()) && QFileInfo::exists(path)) {
      throw TableError(
          QCoreApplication::translate(
              "qdl::TableFiles",
              "%1 is being written by another process (%2); try again once it has finished")
              .arg(tablePath, pid));
    }
    if (ProcessRuns(pid.toLongLong()))
      continue;
    if (const std::optional<MarkerPlan> plan = ReadMarker(path, match.captured(1), pid))
      CarryOut(directory, path, *plan);
  }
}

}  // namespace qdl::db
