// The logo a report engine draws, read once for as long as its file stays the same.
#include "output/LogoSource.h"

#include "platform/Prompter.h"

#include <QFileInfo>

namespace qdl {

HeaderLogo LogoSource::Header(const ReportLogo& logo, const QString& reportFile, Prompter& ui) {
  HeaderLogo header{nullptr, logo.side, logo.height};
  if (!logo.IsSet()) {
    key_.reset();
    picture_.reset();
    return header;
  }
  const QString path = ResolveLogoPath(logo.path, reportFile);
  const QFileInfo info(path);
  Key key{path, info.exists() ? info.size() : -1,
          info.exists() ? info.lastModified() : QDateTime()};
  if (key != key_) {
    key_ = key;
    LogoLoad load = LoadLogoPicture(path);
    picture_ = std::move(load.picture);
    if (!load.warning.isEmpty())
      ui.ShowMessage(load.warning);
  }
  header.picture = picture_ ? &*picture_ : nullptr;
  return header;
}

}  // namespace qdl
