#include "format/MarginSpin.h"

#include "platform/Conversion.h"

#include <algorithm>
#include <cmath>

namespace qdl {

QString SpinMargin(const QString& text, int direction) {
  bool ok = false;
  double value = text.isEmpty() ? 0.30 : text.trimmed().toDouble(&ok);
  if (!text.isEmpty() && (!ok || !std::isfinite(value)))
    value = 0.30;
  value += direction > 0 ? 0.05 : -0.05;
  value = std::clamp(value, 0.0, MaxMargin);
  // At most three significant digits, shown with two decimals.
  const double rounded = QString::number(value, 'g', 3).toDouble();
  return QString::number(rounded, 'f', 2);
}

std::optional<QString> MarginProblem(std::initializer_list<QString> margins) {
  for (const QString& text : margins) {
    double value = -1;
    try {
      value = StrToFloat(text);
    } catch (const ConversionError&) {
      // Not a number: refused below like a number out of range.
    }
    if (!(value >= 0 && value <= MaxMargin)) {
      return QStringLiteral("The page margins must be numbers from 0.00 to %1 inches")
          .arg(MaxMargin, 0, 'f', 2);
    }
  }
  return std::nullopt;
}

}  // namespace qdl
