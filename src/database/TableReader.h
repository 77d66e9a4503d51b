#pragma once

#include "database/Field.h"
#include "database/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace qdl::db {

// Reads one table record by record. Memory use does not depend on the number of records.
// Every method may throw TableError naming the file and what is wrong with it.
class TableReader {
 public:
  virtual ~TableReader() = default;

  // The fields in the table's own order.
  virtual const FieldList& Fields() const = 0;

  // Moves to the next live record (deleted records are skipped); false after the last one.
  virtual bool Next() = 0;

  // The value of a field of the current record, decoded when asked for.
  virtual Value Get(int field) = 0;

  // The place of the current record in the file, deleted records counted, for a format that can
  // go back to a record by its place (Seek); nothing for the others.
  virtual std::optional<std::int64_t> RecordPlace() const { return std::nullopt; }
  // Makes the live record at a place RecordPlace gave current again; false when there is none
  // there (it was deleted since, or the file is shorter). Next then goes on after it.
  virtual bool Seek(std::int64_t /*place*/) { return false; }

  // The record count the header announces, when the format has one.
  virtual std::optional<std::int64_t> RecordCountHint() const = 0;

  // What was read leniently so far: values that were not valid and read as blank, a missing
  // memo file. Each text names the file; empty when the table read cleanly.
  virtual QStringList Warnings() const { return {}; }

  // The name of the code page the texts are decoded in ("cp866"), for the schema listing;
  // empty for a source that decodes nothing itself.
  virtual QString CodePageName() const { return {}; }
};

// Writes a new table. Records go to a temporary file that Commit renames into place, so a
// failure leaves an earlier table of the same name whole.
class TableWriter {
 public:
  virtual ~TableWriter() = default;

  // Appends a record: one value per field, in field order. Throws TableError when a value does
  // not fit its field (a text longer than the field, a number too wide), naming the field.
  virtual void Append(const std::vector<Value>& record) = 0;

  // Finishes the files and renames them into place.
  virtual void Commit() = 0;
};

}  // namespace qdl::db
