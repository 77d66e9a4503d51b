#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qdl::db {

class PendingFile;

// Puts the files of a new table (the table and its memo, schema or code page files) in place as
// one step that a kill cannot leave half done. Before the first rename a marker beside the
// table, ".NAME.qdl-PID-RANDOM.commit", names every rename and every companion of the old table
// to remove, and is on the disk; it goes once all of them are done. A marker whose process is
// gone is finished by the next reader or writer of the table (FinishPendingCommit): a whole
// marker is carried out to its end, a torn one (killed while it was written, before any rename)
// is undone. Files whose temporary or target lie elsewhere (a device, a link to another
// folder) are put in place one after another as before.
class TableCommit {
 public:
  explicit TableCommit(QString tablePath);

  // A file to rename into place; the files are renamed in the order given.
  void Place(PendingFile& file);
  // Companions of the old table with these extensions, found without letter case, go once the
  // new files are in place.
  void RemoveStale(const QStringList& extensions);
  // Syncs and renames every file, then removes the stale companions; throws TableError naming
  // the file that failed.
  void Run();

 private:
  QString tablePath_;
  std::vector<PendingFile*> files_;
  QStringList stale_;
};

// Finishes or undoes what a killed commit of the table at tablePath left (see TableCommit), so
// that what is read next is the old table or the new one, whole. A commit of a process still
// running is waited for a moment; one still under way after it throws TableError, rather than
// let the table be read between its renames. Markers that are not this user's regular files, or
// that name anything but the table's own files, are left alone.
void FinishPendingCommit(const QString& tablePath);

// The steps of a commit, for tests that stop a process at each one as a kill would.
enum class CommitStep { MarkerBegun, MarkerWritten, Renamed, StaleRemoved };
using CommitStepHook = std::function<void(CommitStep step, int index)>;
void SetCommitStepHookForTests(CommitStepHook hook);

}  // namespace qdl::db
