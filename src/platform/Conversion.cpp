// Converting the texts of settings and cells, with errors that name the text.
#include "platform/Conversion.h"

#include <QCoreApplication>

namespace qdl {

int StrToInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) {
    throw ConversionError(
        QCoreApplication::translate("qdl::Platform", "'%1' is not a valid integer value")
            .arg(text));
  }
  return value;
}

double StrToFloat(const QString& text) {
  bool ok = false;
  const QString trimmed = text.trimmed();
  const double value = trimmed.toDouble(&ok);
  if (!ok || trimmed.isEmpty()) {
    throw ConversionError(
        QCoreApplication::translate("qdl::Platform", "'%1' is not a valid floating point value")
            .arg(text));
  }
  return value;
}

}  // namespace qdl
