// The logo fields of the Format dialog: the height in the locale's unit and the stored path.
#include "format/LogoFields.h"

#include "definition/ReportLogo.h"
#include "format/MarginSpin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qdl {

// Converts the logo's height and path between the report's form and the Format dialog's. Heights
// go through the margin functions, so they follow the same unit, decimal separator and rounding. A
// path is shortened against the report's folder when stored and resolved against it again when the
// file dialog is prepared.
QString ShownLogoHeight(double inches) {
  return ShownMargin(LogoHeightText(inches));
}

std::optional<double> StoredLogoHeight(const QString& shown) {
  // With a decimal comma and cm, "2,54" becomes "1.00" here.
  const std::optional<QString> stored = StoredMargin(shown, QString());
  if (!stored)
    return std::nullopt;
  const std::optional<double> inches = ParseLogoHeight(*stored);
  // Two decimals of the stored form are a hundredth of an inch; compare within half of one.
  if (!inches || *inches < ReportLogo::MinHeight - 0.005 || *inches > ReportLogo::MaxHeight + 0.005)
    return std::nullopt;
  // The tolerance above lets in values just outside the range, so they are pulled back to its
  // ends.
  return std::clamp(*inches, ReportLogo::MinHeight, ReportLogo::MaxHeight);
}

QString LogoHeightProblem() {
  const MarginUnit unit = LocaleMarginUnit();
  return QCoreApplication::translate("qdl::TfrmQdlFormat",
                                     "The logo height must be a number from %1 to %2 %3.")
      .arg(ShownLogoHeight(ReportLogo::MinHeight), ShownLogoHeight(ReportLogo::MaxHeight),
           unit.name);
}

QString LogoPathToStore(const QString& chosen, const QString& reportFile) {
  const QString absolute = QFileInfo(chosen).absoluteFilePath();
  const QFileInfo report(reportFile);
  if (!report.isAbsolute())
    return absolute;
  const QString relative = report.absoluteDir().relativeFilePath(absolute);
  // For /r/a.QDL, /r/logos/x.png gives "logos/x.png", but /img/x.png gives "../img/x.png" and
  // stays absolute. On Windows a file on another drive has no relative form and comes back
  // absolute.
  if (relative.startsWith(QLatin1String("..")) || QFileInfo(relative).isAbsolute())
    return absolute;
  return relative;
}

FileDialogRequest LogoFileRequest(const QString& currentLogo, const QString& reportFile) {
  FileDialogRequest request;
  request.title = QCoreApplication::translate("qdl::TfrmQdlFormat", "Logo Image");
  request.filter = QCoreApplication::translate("qdl::TfrmQdlFormat", "PNG, JPEG and SVG images") +
                   QStringLiteral("|*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG");
  // Without a current logo the dialog starts in the saved report's folder.
  const QString current = ResolveLogoPath(currentLogo, reportFile);
  if (!current.isEmpty()) {
    request.directory = QFileInfo(current).absolutePath();
    request.fileName = QFileInfo(current).fileName();
  } else if (QFileInfo(reportFile).isAbsolute()) {
    request.directory = QFileInfo(reportFile).absolutePath();
  }
  request.fileMustExist = true;
  request.pathMustExist = true;
  return request;
}

}  // namespace qdl
