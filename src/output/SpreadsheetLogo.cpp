// The report's logo made ready for a worksheet's page header.
#include "output/SpreadsheetLogo.h"

#include "output/DeviceArithmetic.h"
#include "output/LogoPicture.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace qdl {

namespace {

// Renders a report's logo into a PNG in a temporary folder: the path is resolved against the
// report file, then the picture is loaded, scaled and saved. Each early return leaves the path
// empty. The folder is deleted with the returned SheetLogo, so that object must outlive every read
// of the file.
constexpr int SheetDpi = 300;
constexpr double InchesPerMeter = 39.37007874015748;

}  // namespace

SheetLogo PrepareSheetLogo(const ReportLogo& logo, const QString& reportFile) {
  SheetLogo sheet;
  sheet.right = logo.side == LogoSide::Right;
  if (!logo.IsSet())
    return sheet;
  const LogoLoad load = LoadLogoPicture(ResolveLogoPath(logo.path, reportFile));
  if (!load.picture) {
    sheet.warning = load.warning;
    return sheet;
  }
  const QSize natural = load.picture->NaturalSize();
  const int height = std::max(RoundHalfEven(logo.height * SheetDpi), 1);
  // The width follows the picture's proportions: at a height of 150 pixels, a 400 by 200 picture
  // becomes 300 wide.
  const int width =
      std::max(RoundHalfEven(height * static_cast<double>(natural.width()) / natural.height()), 1);
  const QSize size(std::min(width, LogoPicture::MaxSide), height);
  QImage image = load.picture->ImageFor(size).pixels.scaled(size, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
  // Qt takes the resolution per metre: 300 times 39.37 rounds to 11811.
  const int dotsPerMeter = static_cast<int>(std::lround(SheetDpi * InchesPerMeter));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  auto dir = std::make_unique<QTemporaryDir>();
  const QString path = dir->filePath(QStringLiteral("logo.png"));
  if (!dir->isValid() || !image.save(path, "PNG")) {
    sheet.warning =
        QCoreApplication::translate("qdl::ReportLogo", "The logo %1 is not shown: %2")
            .arg(logo.path, QCoreApplication::translate("qdl::ReportLogo",
                                                        "no temporary file for the workbook."));
    return sheet;
  }
  // Ownership passes on only after a successful save; on the failure return above, the local
  // pointer deletes the folder.
  sheet.dir = std::move(dir);
  sheet.path = path;
  return sheet;
}

}  // namespace qdl
