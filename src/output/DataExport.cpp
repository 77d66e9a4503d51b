#include "output/DataExport.h"

#include "definition/ReportSession.h"

#include <algorithm>

namespace qdl {

namespace {

const QString ExportFilter = QStringLiteral(
    "Paradox Tables (*.DB)|*.DB|dBase Tables (*.DBF)|*.DBF|Fixed ASCII files (*.TXT)|*.TXT");

// Upper case for the letters a to z only, as the extension test compares.
QString AsciiUpper(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) {
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - (u'a' - u'A'));
  }
  return upper;
}

// Where the folder of a path ends: after its last backslash, colon or (host path) slash; 0
// when it has none.
qsizetype FolderLength(const QString& path) {
  return std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')),
                   path.lastIndexOf(QLatin1Char('/'))}) +
         1;
}

}  // namespace

std::optional<ExportTarget> ExportTargetFor(const QString& path) {
  const QString upper = AsciiUpper(path);
  std::optional<db::ExportKind> kind;
  if (upper.contains(QLatin1String(".DB")))
    kind = db::ExportKind::Paradox;
  if (upper.contains(QLatin1String(".DBF")))
    kind = db::ExportKind::DBase;
  if (upper.contains(QLatin1String(".TXT")))
    kind = db::ExportKind::Text;
  if (!kind)
    return std::nullopt;
  // Host paths from the file dialog separate folders with slashes; DOS paths with backslashes.
  const qsizetype folder = FolderLength(path);
  ExportTarget target;
  target.kind = *kind;
  target.directory = path.left(folder);
  target.tableName = path.mid(folder);
  return target;
}

bool ExportQueryResultTo(ReportSession& session, const QString& path) {
  Prompter& ui = session.Ui();
  const std::optional<ExportTarget> target = ExportTargetFor(path);
  if (!target) {
    ui.ShowMessage(QStringLiteral("The exported file must contain a .DB, .DBF or .TXT extension"));
    return false;
  }
  BusyCursor busy(ui);
  try {
    session.Database().CopyQueryToTable(target->kind, target->directory, target->tableName);
  } catch (const std::exception& error) {
    busy.Release();
    ui.ShowError(QString::fromUtf8(error.what()));
    return false;
  }
  busy.Release();
  ui.ShowMessage(target->tableName + QStringLiteral(" has been successfully created."));
  return true;
}

void ExportQueryResult(ReportSession& session) {
  FileDialogRequest& dialog = session.SaveDialog();
  dialog.filter = ExportFilter;
  dialog.selectedFilter = 0;
  dialog.title = QStringLiteral("Export");
  dialog.defaultExtension.clear();
  const std::optional<FileDialogResult> chosen = session.Ui().ChooseSaveFile(dialog);
  if (!chosen)
    return;
  // The dialog keeps the chosen file for its next showing, as it does after a report save.
  const qsizetype folder = FolderLength(chosen->path);
  dialog.directory = chosen->path.left(folder);
  dialog.fileName = chosen->path.mid(folder);
  ExportQueryResultTo(session, chosen->path);
}

}  // namespace qdl
