#pragma once

#include "definition/ReportLogo.h"
#include "output/LogoPicture.h"
#include "output/LogoPlacement.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qdl {

class Prompter;

// The logo of the renders of one report engine, read again only when the setting or the file
// changes (path, size, modification time), so the preview does not decode it at every paint.
// A file that gives no picture is said once, as a warning, until it changes.
class LogoSource {
 public:
  // The header logo of a render: the setting's side and height with the picture of its file,
  // or no picture (no logo set, or the file gave a warning, shown through ui).
  HeaderLogo Header(const ReportLogo& logo, const QString& reportFile, Prompter& ui);

 private:
  struct Key {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  std::optional<LogoPicture> picture_;
};

}  // namespace qdl
