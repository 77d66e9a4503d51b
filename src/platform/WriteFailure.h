#pragma once

#include <QFileDevice>
#include <QString>

namespace qdl {

// Why a file could not be created, in the system's words: "Permission denied" or "Read-only
// file system" for its directory or an earlier file, "No such file or directory", else Qt's text.
QString OpenFailureReason(const QString& path, const QFileDevice& file);

// Why a write to an open file failed: Qt's text when it knows the reason, else the system error
// taken right after the failing call ("No space left on device", "File too large"), never
// "Unknown error".
QString WriteFailureReason(const QFileDevice& file, int systemError);

}  // namespace qdl
