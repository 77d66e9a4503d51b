#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qdl {

// Windows-1252, the 8-bit code page of report files: a text in its bytes, or nothing when some
// character has no byte in it.
std::optional<QByteArray> EncodeWindows1252(const QString& text);

// Every byte decodes; the five unassigned bytes become the control characters of the same value.
QString DecodeWindows1252(const QByteArray& bytes);

}  // namespace qdl
