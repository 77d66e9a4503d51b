// The logo setting of a report: its settings lines and the file its path names.
#include "definition/ReportLogo.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qdl {

namespace {

// Converts a logo to settings lines and back, and finds the file its path names. Writer and reader
// share these keys, which are compared exactly, including case. Defaults are left out when
// writing, so reading must start from a default ReportLogo to give the same logo back.
const QLatin1String PathKey("Logo");
const QLatin1String SideKey("LogoSide");
const QLatin1String HeightKey("LogoHeight");
const QLatin1String RightValue("Right");

}  // namespace

QString LogoHeightText(double inches) {
  // QString::number is locale-free: the file never gets a decimal comma.
  return QString::number(inches, 'g', 4);
}

std::optional<double> ParseLogoHeight(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

QStringList ReportLogoLines(const ReportLogo& logo) {
  QStringList lines;
  if (!logo.IsSet())
    return lines;
  lines << PathKey + QLatin1Char('=') + logo.path;
  if (logo.side == LogoSide::Right)
    lines << SideKey + QLatin1Char('=') + RightValue;
  if (logo.height != ReportLogo::DefaultHeight)
    lines << HeightKey + QLatin1Char('=') + LogoHeightText(logo.height);
  return lines;
}

bool ReadReportLogo(const QString& key, const QString& value, ReportLogo& logo) {
  if (key == PathKey) {
    logo.path = value;
    return true;
  }
  if (key == SideKey) {
    // Anything but the exact text "Right" means the left side.
    logo.side = value == RightValue ? LogoSide::Right : LogoSide::Left;
    return true;
  }
  if (key == HeightKey) {
    const std::optional<double> height = ParseLogoHeight(value);
    // A height of 5 becomes 3.0 and 0.01 becomes 0.1; a text that is no number gives 0.5.
    logo.height = height ? std::clamp(*height, ReportLogo::MinHeight, ReportLogo::MaxHeight)
                         : ReportLogo::DefaultHeight;
    return true;
  }
  return false;
}

QString ResolveLogoPath(const QString& logoPath, const QString& reportFile) {
  if (logoPath.isEmpty() || QFileInfo(logoPath).isAbsolute())
    return logoPath;
  const QFileInfo report(reportFile);
  // An unsaved report is named "Untitled", which is not absolute, so its logo path is taken from
  // the working folder.
  if (!report.isAbsolute())
    return QDir::current().absoluteFilePath(logoPath);
  // cleanPath folds the parent steps: "../img/x.png" for the report /r/a.qdl gives /img/x.png.
  return QDir::cleanPath(report.absoluteDir().absoluteFilePath(logoPath));
}

}  // namespace qdl
