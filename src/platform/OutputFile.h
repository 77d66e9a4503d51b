#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace qdl {

// An output file (a PDF, an export, a report, the engine configuration) written as `cp` would
// write it. The bytes go to a temporary file first, named with this process's id so that a
// later run can tell a file left by a killed process from one still being written. Commit then
// puts them in place: a regular file (or none) is replaced by a rename, keeping the mode of the
// file it replaces (a new one gets the umask's); a character device or a pipe named as the
// target is written through, and stays what it is. A symbolic link is followed to its target. A
// directory, a socket or a block device is refused. Without Commit the temporary file goes and
// the target stays as it was.
class OutputFile {
 public:
  explicit OutputFile(const QString& target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the temporary file, open for writing through File() (unbuffered); returns why the
  // target cannot be written ("it is a directory", the system's reason), empty when it can.
  QString Create();
  // The temporary file, for writers that open it by name (they find it there, empty).
  const QString& WritePath() const { return temporary_; }
  QFile& File() { return file_; }
  // The file Commit replaces: the requested path with its links followed.
  const QString& Target() const { return target_; }
  // Whether Commit writes into a device or pipe rather than renaming (known after Create).
  bool ThroughDevice() const { return throughDevice_; }
  // Writes bytes to the temporary file; returns the system's reason of a failure ("No space
  // left on device"), empty when all were written.
  QString Write(const QByteArray& bytes);
  // Puts what was written in place; returns the reason of a failure (the temporary file is
  // then gone and the target as it was, unless a device or pipe took part of it).
  QString Commit();
  // Throws away what was written.
  void Discard();

 private:
  QString Place();

  QString requested_;
  QString target_;  // the requested path with its links followed
  bool throughDevice_ = false;
  QString temporary_;
  QFile file_;
  bool committed_ = false;
};

// Whether a process of this id still runs (one of another user counts as running).
bool ProcessRuns(qint64 pid);

// Removes the temporary files of output and cache writes in a directory whose process is gone,
// but those a table commit's marker still names (TableCommit finishes them).
void RemoveLeftTemporaries(const QString& directory);

// The name of a temporary file for target in directory: ".NAME.qdl-PID-RANDOM.part".
QString TemporaryName(const QString& directory, const QString& target);

}  // namespace qdl
