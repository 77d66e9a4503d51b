#pragma once

#include <QString>

namespace qdl {

// Why a path that is to be read as a file is not one: "it is a directory", "it is not a regular
// file (a pipe, a device or a socket)"; empty for a regular file or a path that does not exist
// (opening it then gives the system's own reason). Checked before opening, because opening a
// pipe for reading waits for a writer that may never come.
QString NotARegularFile(const QString& path);

}  // namespace qdl
