#pragma once

#include <QByteArray>
#include <QString>

#include "platform/UserError.h"

namespace qdl {

struct ReportDefinition;
class ReportSession;

// A report file that cannot be written or read. The box says how the message is shown.
class ReportFileError : public UserError {
 public:
  enum class Box { Plain, Information, Error };
  ReportFileError(const QString& message, Box box)
      : UserError(ErrorKind::ReportFile, message), box_(box) {}
  Box MessageBox() const { return box_; }

 private:
  Box box_;
};

// The bytes of the report file of a definition, lines ended by CR LF, in Windows-1252 when every
// character fits, else UTF-8 behind a byte order mark. Throws ReportFileError naming the text that
// holds a "~" or a line break, which the file cannot store.
QByteArray ReportFileBytes(const ReportDefinition& definition);

// Writes the report file through a temporary file renamed into place, so a failure leaves an
// earlier file whole. Throws ReportFileError (Error box) with the reason.
void WriteReportFile(const ReportDefinition& definition, const QString& path);

// Compares a file format version with the one this program writes: true when it is "1.0" or
// smaller, character by character, a beginning of the other being the smaller.
bool FileVersionAccepted(const QString& version);

// Reads a report file into a just cleared definition, adding each table through AddTable.
// Returns false when a table could not be added (AddTable has shown the engine's error and
// cleared the report). Throws ReportFileError for a file that is not a report file, of a newer
// version, damaged or unreadable, and ConversionError for a ColumnCount that is no number.
bool ReadReportFile(ReportSession& session, const QString& path);

}  // namespace qdl
