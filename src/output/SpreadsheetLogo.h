#pragma once

#include "definition/ReportLogo.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace qdl {

// The report's logo as a worksheet header takes it: a PNG file of the logo at its height, written
// by the program into a folder of its own, so the workbook writer reads only that file.
struct SheetLogo {
  std::unique_ptr<QTemporaryDir> dir;
  QString path;  // empty: no logo
  bool right = false;
  QString warning;  // why a logo that is set is not in the header
};

// Prepares the logo of a report (its path relative to reportFile) for a worksheet header: 300
// pixels per inch at the logo's height, with that resolution in the PNG, so the header shows it
// at the height chosen. No logo set gives an empty path and no warning.
SheetLogo PrepareSheetLogo(const ReportLogo& logo, const QString& reportFile);

}  // namespace qdl
