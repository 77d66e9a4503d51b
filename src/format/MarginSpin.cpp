// The page margin boxes: their steps and bounds.
#include "format/MarginSpin.h"

#include "platform/Conversion.h"
#include "platform/SystemLocale.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace qdl {

namespace {

constexpr double DefaultMargin = 0.30;

// A shown margin in the unit: the locale's decimal separator or a point.
std::optional<double> ReadShown(const QString& text) {
  QString trimmed = text.trimmed();
  trimmed.replace(SystemLocale::Current().decimalPoint(), QStringLiteral("."));
  bool ok = false;
  const double value = QLocale::c().toDouble(trimmed, &ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

QString ShowInUnit(double value) {
  return SystemLocale::Current().toString(value, 'f', 2);
}

}  // namespace

MarginUnit LocaleMarginUnit() {
  if (SystemLocale::Current().measurementSystem() == QLocale::MetricSystem)
    return {2.54, 0.1, QCoreApplication::translate("qdl::TfrmQdlFormat", "cm")};
  return {1.0, 0.05, QCoreApplication::translate("qdl::TfrmQdlFormat", "inches")};
}

QString ShownMargin(const QString& storedInches) {
  bool ok = false;
  const double inches = QLocale::c().toDouble(storedInches.trimmed(), &ok);
  if (!ok || !std::isfinite(inches))
    return storedInches;
  const MarginUnit unit = LocaleMarginUnit();
  if (unit.perInch == 1.0) {
    // Inches show as stored ("1.5"), with the locale's decimal separator.
    QString shown = storedInches;
    return shown.replace(QLatin1Char('.'), SystemLocale::Current().decimalPoint());
  }
  return ShowInUnit(inches * unit.perInch);
}

std::optional<QString> StoredMargin(const QString& shown, const QString& storedBefore) {
  if (shown == ShownMargin(storedBefore))
    return storedBefore;
  const std::optional<double> value = ReadShown(shown);
  if (!value)
    return std::nullopt;
  return QLocale::c().toString(*value / LocaleMarginUnit().perInch, 'f', 2);
}

QString SpinMargin(const QString& text, int direction) {
  const MarginUnit unit = LocaleMarginUnit();
  double value = DefaultMargin * unit.perInch;
  if (!text.trimmed().isEmpty()) {
    if (const std::optional<double> read = ReadShown(text))
      value = *read;
  }
  value += direction > 0 ? unit.step : -unit.step;
  value = std::clamp(value, 0.0, MaxMargin * unit.perInch);
  // At most three significant digits, shown with two decimals.
  const double rounded = QString::number(value, 'g', 3).toDouble();
  return ShowInUnit(rounded);
}

std::optional<QString> MarginProblem(std::initializer_list<QString> margins) {
  const MarginUnit unit = LocaleMarginUnit();
  const double largest = MaxMargin * unit.perInch;
  for (const QString& text : margins) {
    const std::optional<double> value = ReadShown(text);
    // A little over the largest, as 3 inches shown in cm and read back, still fits.
    if (!value || !(*value >= 0 && *value <= largest + 0.005)) {
      return QCoreApplication::translate("qdl::TfrmQdlFormat",
                                         "The page margins must be numbers from %1 to %2 %3")
          .arg(ShowInUnit(0), ShowInUnit(largest), unit.name);
    }
  }
  return std::nullopt;
}

}  // namespace qdl
