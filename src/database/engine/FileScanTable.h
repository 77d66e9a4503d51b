#pragma once

#include "database/Field.h"
#include "database/engine/TableFormats.h"

#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qdl::db {

// Virtual tables of a SQLite connection that read a table file in place: every scan opens a
// reader and gives the used fields of each record, as the store would hold them, without
// copying the table first. A statement over one table reads it once this way.
class FileScanModule {
 public:
  // Registers the module on the connection, which must outlive it.
  FileScanModule(sqlite3* connection, std::shared_ptr<TableFormats> formats);
  ~FileScanModule();
  FileScanModule(const FileScanModule&) = delete;
  FileScanModule& operator=(const FileScanModule&) = delete;

  // Creates the virtual table: columns f<N> for the used fields N of the file (or one column
  // qdl_row when none is used). Throws DatabaseError.
  // rows is what the planner expects the file to hold.
  // codePage is the page of the file's texts when the file names none.
  void Create(const QString& table, const QString& hostPath, const FieldList& fields,
              const std::vector<bool>& used, double rows, std::optional<int> codePage);
  void Drop(const QString& table);

  // After a statement failed: rethrows what a scan met (a damaged table, a vanished file) in
  // place of SQLite's report of it; nothing when no scan failed.
  void RethrowScanFailure();
  // Asked every few thousand records a scan reads, with the file's name; false stops the
  // statement with CanceledError.
  void SetProgress(std::function<bool(const QString& table, qint64 rows)> progress) {
    progress_ = std::move(progress);
  }
  const std::function<bool(const QString&, qint64)>& Progress() const { return progress_; }
  void ForgetScanFailure() { failure_ = nullptr; }

  struct Source {
    QString hostPath;
    QString shownName;  // the file's name, for the progress
    FieldList fields;
    std::vector<int> columns;  // the field of each column
    double rows = 0;
    std::optional<int> codePage;
    // The records a scan gives, by their places: from first up to end (-1: the last). Only for
    // a reader that goes back to a record by its place.
    std::int64_t first = 0;
    std::int64_t end = -1;
    // The reader the first scan takes rather than opening one: a scan on another thread opens
    // nothing itself.
    mutable std::unique_ptr<TableReader> opened;
  };
  // The same with every fact of the source given.
  void Create(const QString& table, Source source);
  // The source of a virtual table of the module, by its name; null for none.
  const Source* Find(const QString& table) const;
  // For the module's callbacks.
  TableFormats& Formats() { return *formats_; }
  void NoteFailure(std::exception_ptr failure) { failure_ = std::move(failure); }

 private:
  sqlite3* connection_;
  std::shared_ptr<TableFormats> formats_;
  std::map<QString, Source> sources_;  // nodes stay put: virtual tables point at them
  std::exception_ptr failure_;
  std::function<bool(const QString&, qint64)> progress_;
};

}  // namespace qdl::db
