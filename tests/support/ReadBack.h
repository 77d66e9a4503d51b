#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace qdl::test {

// Everything written so far to a temporary file standing in for standard output or error.
inline QString ReadAll(std::FILE* file) {
  std::rewind(file);
  QByteArray bytes;
  char buffer[4096];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, static_cast<qsizetype>(count));
  return QString::fromUtf8(bytes);
}

}  // namespace qdl::test
