#pragma once

#include "platform/Prompter.h"

#include <QString>

#include <optional>

namespace qdl {

// The logo height as the Format dialog shows it: in the locale's unit (inches or cm) with its
// decimal separator, as the margins are.
QString ShownLogoHeight(double inches);

// The height in inches of a shown text, or nothing when it is no number within
// ReportLogo::MinHeight to MaxHeight.
std::optional<double> StoredLogoHeight(const QString& shown);

// The message for a height StoredLogoHeight refuses, in the locale's unit.
QString LogoHeightProblem();

// The path a chosen image file is stored as: relative to the report file's folder when the report
// has been saved and the image lies in that folder or below it ("logos/acme.png"), else absolute,
// so the report and its logo can be handed on together.
QString LogoPathToStore(const QString& chosen, const QString& reportFile);

// The open dialog for the logo file, in the folder of the current logo or of the report.
FileDialogRequest LogoFileRequest(const QString& currentLogo, const QString& reportFile);

}  // namespace qdl
