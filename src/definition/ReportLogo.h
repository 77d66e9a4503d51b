#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qdl {

// Which top corner of the page header the logo takes.
enum class LogoSide { Left, Right };

// The logo setting of a report: an image file drawn in every page header. The path is stored as
// the user chose it, relative to the report file's folder or absolute; an empty path is no logo.
struct ReportLogo {
  static constexpr double DefaultHeight = 0.5;  // inches
  static constexpr double MinHeight = 0.1;
  static constexpr double MaxHeight = 3.0;

  QString path;
  LogoSide side = LogoSide::Left;
  double height = DefaultHeight;  // inches, within MinHeight to MaxHeight

  bool IsSet() const { return !path.isEmpty(); }
  bool operator==(const ReportLogo&) const = default;
};

// The settings lines of a report file for a logo: none without one, else "Logo=<path>" and,
// when they are not the defaults, "LogoSide=Right" and "LogoHeight=<inches>".
QStringList ReportLogoLines(const ReportLogo& logo);

// Reads one settings line into the logo when its key is one of its keys; true when it was. A
// side or height the program does not read leaves the default; a height is kept within range.
bool ReadReportLogo(const QString& key, const QString& value, ReportLogo& logo);

// The height as the file and the Format dialog write it: "0.5", "1.25", always with a point.
QString LogoHeightText(double inches);
// The height of a text of LogoHeightText, or nothing when it is no number.
std::optional<double> ParseLogoHeight(const QString& text);

// The file a logo path names: a relative path is taken from the report file's folder when the
// report has been saved (reportFile absolute), else from the working folder.
QString ResolveLogoPath(const QString& logoPath, const QString& reportFile);

}  // namespace qdl
