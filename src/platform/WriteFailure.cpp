// Why a file could not be created, in the system's words.
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

namespace qdl {

namespace {

// Qt's text when it names a reason; empty when it has none.
QString QtReason(const QFileDevice& file) {
  const QString text = file.errorString();
  // Qt's "Unknown error" names no reason, in English or in Qt's own translation of it.
  if (file.error() == QFileDevice::NoError || text.isEmpty() ||
      text == QLatin1String("Unknown error") || text == QFile().errorString())
    return QString();
  return text;
}

}  // namespace

QString OpenFailureReason(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  const QByteArray directory = QFile::encodeName(info.absolutePath());
  if (::access(directory.constData(), W_OK) != 0)
    return qt_error_string(errno);
  if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
    return qt_error_string(errno);
  const QString reason = QtReason(file);
  return reason.isEmpty()
             ? QCoreApplication::translate("qdl::Platform", "the file cannot be created")
             : reason;
}

QString WriteFailureReason(const QFileDevice& file, int systemError) {
  const QString reason = QtReason(file);
  if (!reason.isEmpty())
    return reason;
  if (systemError != 0)
    return qt_error_string(systemError);
  return QCoreApplication::translate("qdl::Platform", "the disk is full or the file is too large");
}

}  // namespace qdl
