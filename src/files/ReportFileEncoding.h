#pragma once

#include <QByteArray>
#include <QString>

namespace qdl {

// The character encoding of report files. A file without a UTF-8 byte order mark is
// Windows-1252, as files of this format have always been; a text with a character outside
// Windows-1252 is written as UTF-8 behind a byte order mark, so that no character is lost and
// older readers still see the ASCII keys.
QByteArray EncodeReportFileText(const QString& text);

// Every byte sequence decodes: without the mark each byte is one Windows-1252 character (its
// five unassigned bytes the C1 controls of the same value); behind it, UTF-8.
QString DecodeReportFileText(const QByteArray& bytes);

}  // namespace qdl
