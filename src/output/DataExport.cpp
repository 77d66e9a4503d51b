// Exporting the open query into a new table, a CSV file or a workbook.
#include "output/DataExport.h"

#include "database/DatabaseError.h"
#include "definition/ReportSession.h"
#include "output/DisplayedColumn.h"
#include "output/ReportWorkbook.h"
#include "output/SpreadsheetExport.h"
#include "output/SpreadsheetLogo.h"
#include "platform/DosPath.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace qdl {

namespace {

// "Paradox Tables (*.DB)|*.DB|...": a description and a pattern for each type.
QString ExportFilter() {
  QStringList parts;
  for (const ExportType& type : ExportTypes()) {
    const QString pattern = QLatin1Char('*') + QLatin1String(type.extension);
    parts << QCoreApplication::translate("qdl::DataExport", type.description) +
                 QStringLiteral(" (") + pattern + QLatin1Char(')')
          << pattern;
  }
  // The workbook as the report shares .XLSX; its filter comes after the export kinds'.
  parts << QCoreApplication::translate("qdl::DataExport", "Excel Workbooks (as the report)") +
               QStringLiteral(" (*.XLSX)")
        << QStringLiteral("*.XLSX");
  return parts.join(QLatin1Char('|'));
}

bool IsSpreadsheet(db::ExportKind kind) {
  return !db::ExportKindOf(kind).table;
}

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

// The kind a path asks for: a file name ending in a spreadsheet type's extension is that
// type; otherwise the classic test of the table types.
std::optional<db::ExportKind> ExportKindFor(const QString& path) {
  const QString upper = AsciiUpper(path);
  const QString file = upper.mid(FolderLength(path));
  for (const ExportType& type : ExportTypes()) {
    const QLatin1String extension(type.extension);
    if (IsSpreadsheet(type.kind) && file.endsWith(extension) && file.size() > extension.size())
      return type.kind;
  }
  std::optional<db::ExportKind> kind;
  for (const ExportType& type : ExportTypes()) {
    if (type.table && upper.contains(QLatin1String(type.extension)))
      kind = type.kind;
  }
  return kind;
}

// The warning of a workbook whose texts lost characters it cannot hold; empty when none did.
QString ChangedCellsWarning(const QString& name, int changedCells) {
  if (changedCells == 0)
    return QString();
  return QStringLiteral(
             "%1: %2 %3 held characters a workbook cannot carry (NUL or other control "
             "characters) and %4 written without them.")
      .arg(name)
      .arg(changedCells)
      .arg(changedCells == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
           changedCells == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

// Writes a CSV or XLSX file of the whole result, with the widths of the report's columns;
// returns a warning for the user, empty when there is none.
QString WriteSpreadsheet(ReportSession& session, const ExportTarget& target,
                         const db::RowProgress& progress, const StopToken& stop, bool asReport,
                         const ReportEnvironment& environment) {
  db::DatabaseAccess& database = session.Database();
  QString hostPath;
  try {
    hostPath = target.directory.isEmpty()
                   ? QDir::current().filePath(target.tableName)
                   : ResolvePathForWrite(database.Drives(), target.directory + target.tableName);
  } catch (const PathError& error) {
    throw db::TableError(error.Message());
  }
  if (target.kind == db::ExportKind::Csv) {
    ExportQueryCsv(database, hostPath, progress, stop);
    return QString();
  }
  // Without a logo the settings are not read: a bare session may not have filled them.
  SheetLogo logo;
  if (session.Definition().logo.IsSet())
    logo = PrepareSheetLogo(session.Definition().logo, session.Setting(SettingIndex::ReportFile));
  std::optional<SheetHeaderImage> header;
  if (!logo.path.isEmpty())
    header = SheetHeaderImage{logo.path, logo.right};
  const auto withLogoWarning = [&logo](const QString& changed) {
    if (logo.warning.isEmpty())
      return changed;
    return changed.isEmpty() ? logo.warning : changed + QLatin1Char('\n') + logo.warning;
  };
  // The group walk moves back and forth in the open result, as the preview does.
  if (asReport) {
    ReportWorkbookInput input = ReportWorkbookInputOf(session, environment);
    input.headerImage = header;
    return withLogoWarning(ChangedCellsWarning(
        target.tableName, WriteReportWorkbook(database, input, hostPath, stop)));
  }
  std::vector<int> widths;
  std::vector<std::vector<ColumnHighlight>> highlights;
  for (DisplayedColumn& column : CollectDisplayedColumns(session.FieldGrid())) {
    widths.push_back(column.Width);
    highlights.push_back(std::move(column.Highlights));
  }
  // Widths and highlights belong to the result's columns only when the two match, as on the
  // page.
  if (static_cast<int>(widths.size()) != database.ResultColumnCount()) {
    widths.clear();
    highlights.clear();
  }
  return withLogoWarning(ChangedCellsWarning(
      target.tableName,
      ExportQueryXlsx(database, hostPath, widths, progress, stop, header, highlights)));
}

// Writes the export as long work: the status tells how many records are written of how many
// and the user's stop ends it with CanceledError. Batch use goes without, so it does not count.
// Returns a warning for the user, empty when there is none.
QString RunStoppableExport(ReportSession& session, const ExportTarget& target, bool asReport,
                           const ReportEnvironment& environment) {
  Prompter& ui = session.Ui();
  db::DatabaseAccess& database = session.Database();
  LongWork work(ui);
  std::optional<int> total;
  db::RowProgress progress;
  if (ui.WatchesLongWork()) {
    progress = [&](qint64 rows) {
      if (!total)
        total = database.RecordCount();
      session.SetStatus(
          rows == 0 ? QCoreApplication::translate("qdl::DataExport", "Preparing %1...")
                          .arg(target.tableName)
                    : QCoreApplication::translate("qdl::DataExport", "Exporting %1: %2 of %3")
                          .arg(target.tableName)
                          .arg(rows)
                          .arg(*total));
      ui.HandleLongWorkInput();
    };
  }
  if (IsSpreadsheet(target.kind))
    return WriteSpreadsheet(session, target, progress, work.Stop(), asReport, environment);
  database.CopyQueryToTable(target.kind, target.directory, target.tableName, progress, work.Stop());
  return QString();
}

// Where the extension of the file name part starts; -1 without one.
qsizetype ExtensionDot(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return dot >= FolderLength(path) ? dot : -1;
}

}  // namespace

std::span<const ExportType> ExportTypes() {
  return db::ExportKinds();
}

QString ProposedExportName(const QString& reportFile, const QString& lastName,
                           const ExportType& type) {
  QString name = IsBlank(reportFile) || reportFile == QLatin1String("Untitled")
                     ? lastName
                     : reportFile.mid(FolderLength(reportFile));
  if (IsBlank(name))
    return QString();
  if (const qsizetype dot = ExtensionDot(name); dot >= 0)
    name.truncate(dot);
  return name + QLatin1String(type.extension);
}

std::optional<ExportTarget> ExportTargetFor(const QString& path) {
  const std::optional<db::ExportKind> kind = ExportKindFor(path);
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

bool ExportQueryResultTo(ReportSession& session, const QString& path, bool asReport,
                         const ReportEnvironment& environment) {
  Prompter& ui = session.Ui();
  const std::optional<ExportTarget> target = ExportTargetFor(path);
  if (!target) {
    ui.ShowMessage(QCoreApplication::translate(
        "qdl::DataExport",
        "The exported file must contain a .DB, .DBF, .TXT, .CSV or .XLSX extension"));
    return false;
  }
  BusyCursor busy(ui);
  const QString status = session.Status();
  QString warning;
  try {
    warning = RunStoppableExport(session, *target, asReport && target->kind == db::ExportKind::Xlsx,
                                 environment);
  } catch (const db::CanceledError&) {
    busy.Release();
    session.SetStatus(QCoreApplication::translate("qdl::DataExport", "Export Canceled"));
    return false;
  } catch (const std::exception& error) {
    busy.Release();
    session.SetStatus(status);
    ui.ShowError(QString::fromUtf8(error.what()));
    return false;
  }
  busy.Release();
  session.SetStatus(status);
  const QString done =
      QCoreApplication::translate("qdl::DataExport", "%1 has been successfully created.")
          .arg(target->tableName);
  if (warning.isEmpty())
    ui.ShowMessage(done);
  else
    ui.ShowMessage(done + QLatin1Char('\n') + warning);
  return true;
}

void ExportQueryResult(ReportSession& session, const ReportEnvironment& environment) {
  FileDialogRequest& dialog = session.SaveDialog();
  dialog.filter = ExportFilter();
  dialog.selectedFilter = 0;
  dialog.title = QCoreApplication::translate("qdl::DataExport", "Export");
  dialog.defaultExtension = QLatin1String(ExportTypes()[0].extension).mid(1);
  dialog.fileName = ProposedExportName(session.Setting(SettingIndex::ReportFile), dialog.fileName,
                                       ExportTypes()[0]);
  // The replace question comes after the extension check, not from the dialog.
  const bool overwritePrompt = std::exchange(dialog.overwritePrompt, false);
  const std::optional<FileDialogResult> chosen = session.Ui().ChooseSaveFile(dialog);
  dialog.overwritePrompt = overwritePrompt;
  if (!chosen)
    return;
  QString path = chosen->path;
  const auto typeIndex = static_cast<size_t>(chosen->selectedFilter);
  const bool asReport = typeIndex == ExportTypes().size();
  if (ExtensionDot(path) < 0 && typeIndex < ExportTypes().size())
    path += QLatin1String(ExportTypes()[typeIndex].extension);
  else if (ExtensionDot(path) < 0 && asReport)
    path += QLatin1String(db::ExportKindOf(db::ExportKind::Xlsx).extension);
  // The dialog keeps the chosen file for its next showing, as it does after a report save.
  const qsizetype folder = FolderLength(path);
  dialog.directory = path.left(folder);
  dialog.fileName = path.mid(folder);
  if (!ExportTargetFor(path)) {
    ExportQueryResultTo(session, path, asReport, environment);  // says which extensions are known
    return;
  }
  if (overwritePrompt && QFileInfo::exists(path) &&
      !session.Ui().AskYesNo(
          QCoreApplication::translate("qdl::DataExport",
                                      "%1 already exists.\nDo you want to replace it?")
              .arg(path.mid(folder))))
    return;
  ExportQueryResultTo(session, path, asReport, environment);
}

}  // namespace qdl
