#include "format/MarginSpin.h"

#include <cmath>

namespace qdl {

QString SpinMargin(const QString& text, int direction) {
  bool ok = false;
  double value = text.isEmpty() ? 0.30 : text.trimmed().toDouble(&ok);
  if (!text.isEmpty() && (!ok || !std::isfinite(value)))
    value = 0.30;
  value += direction > 0 ? 0.05 : -0.05;
  if (value < 0)
    value = 0;
  // At most three significant digits, shown with two decimals.
  const double rounded = QString::number(value, 'g', 3).toDouble();
  return QString::number(rounded, 'f', 2);
}

}  // namespace qdl
