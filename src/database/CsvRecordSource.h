#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qdl::db {

// What a table reader that can write its records' CSV straight from the file's bytes offers
// besides TableReader, for the table dump. A reader without it is dumped through Get; the
// dump asks for it once per table (a cross-cast), never per record.
class CsvRecordSource {
 public:
  virtual ~CsvRecordSource() = default;

  // Appends the field's value of the current record as UTF-8 in the form CsvWriter writes
  // Get(field), nothing for NULL, straight from the record's bytes. False (and nothing appended)
  // when there is no such shortcut for this value: then Get it.
  virtual bool AppendCsvText(int field, std::string& utf8) = 0;

  // The most bytes PutCsvRecord writes; 0 when there is no whole-record shortcut.
  virtual std::size_t CsvRecordBound() const = 0;
  // Writes the current record as the CSV line CsvWriter writes for its values (fields separated
  // by commas and quoted when they need to be, no line end) into out, which has room for
  // CsvRecordBound() bytes. The length, or nothing when some field needs Get or AppendCsvText.
  virtual std::optional<std::size_t> PutCsvRecord(char* out) = 0;
};

}  // namespace qdl::db
