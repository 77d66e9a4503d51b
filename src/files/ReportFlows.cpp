// The New, Open, Save, Save As and Close flows of report files.
#include "files/ReportFlows.h"

#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace qdl {

namespace {

// Moves reports between the session and their files and guards unsaved changes on the way. The
// functions keep no state of their own: the report's path, its changed flag and the two dialog
// requests live in the ReportSession. OfferToSave stands before clearing and opening, and may
// itself run SaveReport. Both ways of opening end in OpenReportFile, which asks nothing and clears
// the old report first, so the question has to come before it. A successful save or read ends in
// ShowSavedName, which resets the changed flag.
QString Extension(const ReportSession& session) {
  const QString& extension = session.Setting(SettingIndex::ReportExtension);
  return IsBlank(extension) ? QStringLiteral("QDL") : extension;
}

// The text for the user and the pattern are joined by a bar: "QDL" gives "Report Files
// (*.QDL)|*.QDL". The dot is added here, so the extension comes without one.
QString ReportFilter(const QString& extension) {
  return QCoreApplication::translate("qdl::ReportFlows", "Report Files (*.%1)").arg(extension) +
         QStringLiteral("|*.") + extension;
}

// The file name part of a path, after its last "/" or "\".
QString FileNamePart(const QString& path) {
  // lastIndexOf gives -1 for a separator that is absent, so a bare name ends up at mid(0) and
  // comes back whole.
  const qsizetype at =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(at + 1);
}

// The directory part, without a trailing separator except for a root ("/", "C:\").
QString DirectoryPart(const QString& path) {
  const qsizetype at =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  // An empty result means the path names no directory; SaveReport tests for it.
  if (at < 0)
    return QString();
  const QString directory = path.left(at);
  if (directory.isEmpty())
    return path.left(1);  // "/"
  // For "C:\a.QDL" the cut at 2 leaves "C:", which on Windows means the drive's current directory,
  // so the separator is kept.
  if (directory.size() == 2 && directory.at(1) == QLatin1Char(':'))
    return path.left(3);  // "C:\"
  return directory;
}

bool ChangedFlagSet(const ReportSession& session) {
  return session.Setting(SettingIndex::ChangedFlag).toUpper() == QLatin1String("Y");
}

void ShowReadError(ReportSession& session, const ReportFileError& error) {
  switch (error.MessageBox()) {
    case ReportFileError::Box::Plain:
      session.Ui().ShowMessage(error.Message());
      break;
    case ReportFileError::Box::Information:
      session.Ui().ShowMessage(error.Message(), MessageIcon::Information);
      break;
    case ReportFileError::Box::Error:
      session.Ui().ShowError(error.Message());
      break;
  }
}

// Called only after a file was written or read without error. The signal goes out last, so its
// receivers find the new path and the cleared flag in the settings.
void ShowSavedName(ReportSession& session, const QString& path) {
  session.SetCaption(session.Setting(SettingIndex::ProductName) + QStringLiteral(": ") +
                     FileNamePart(path));
  session.Settings().Set(SettingIndex::ReportFile, path);
  session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
  Q_EMIT session.ReportFileNamed(path);
}

// The Yes/No/Cancel question before a report is replaced: false when the user stays.
bool OfferToSave(ReportSession& session, const QString& question) {
  if (!ChangedFlagSet(session))
    return true;
  switch (session.Ui().AskYesNoCancel(question)) {
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      // Yes lets the caller go on only when the file was really written; a cancelled file dialog
      // or a failed write counts as staying.
      return SaveReport(session, false);
    case Answer::No:
      return true;
  }
  return false;
}

}  // namespace

void ClearReport(ReportSession& session, bool ask) {
  // Without ask the report is cleared at once, whatever the changed flag says.
  if (ask && !ConfirmClose(session))
    return;
  ClearDefinition(session);
}

bool ConfirmClose(ReportSession& session) {
  return OfferToSave(session, QCoreApplication::translate(
                                  "qdl::ReportFlows", "Save changes to report before continuing?"));
}

bool SaveReport(ReportSession& session, bool forceDialog) {
  const QString name = session.Setting(SettingIndex::ReportFile);
  if (forceDialog || name == QLatin1String("Untitled") || IsBlank(name)) {
    const QString extension = Extension(session);
    // A reference to the session's own request, so the folder and name set below are still there
    // for the next save dialog.
    FileDialogRequest& dialog = session.SaveDialog();
    dialog.filter = ReportFilter(extension);
    dialog.selectedFilter = 0;
    if (!IsBlank(name)) {
      dialog.fileName = FileNamePart(name);
      // "Untitled" has no directory: the dialog stays where the user last saved, rather than
      // falling back to the working directory.
      if (const QString directory = DirectoryPart(name); !directory.isEmpty())
        dialog.directory = directory;
    }
    dialog.defaultExtension = extension;
    dialog.title = QCoreApplication::translate("qdl::ReportFlows", "Save Report As");
    dialog.overwritePrompt = true;
    dialog.showHelp = true;
    dialog.pathMustExist = true;
    dialog.fileMustExist = false;
    const auto chosen = session.Ui().ChooseSaveFile(dialog);
    if (!chosen)
      return false;
    dialog.fileName = FileNamePart(chosen->path);
    dialog.directory = DirectoryPart(chosen->path);
    session.Settings().Set(SettingIndex::ReportFile, chosen->path);
  }
  // Read again because the dialog may just have set a new path; name still holds the old one.
  const QString path = session.Setting(SettingIndex::ReportFile);
  BusyCursor busy(session.Ui());
  try {
    WriteReportFile(session.Definition(), path);
  } catch (const ReportFileError& error) {
    // Released by hand, as the busy object would otherwise live on while the message is open.
    busy.Release();
    session.Ui().ShowError(error.Message());
    return false;
  }
  ShowSavedName(session, path);
  return true;
}

void OpenReport(ReportSession& session) {
  if (!OfferToSave(session, QCoreApplication::translate(
                                "qdl::ReportFlows",
                                "Save changes to current report before opening another?")))
    return;
  const QString extension = Extension(session);
  FileDialogRequest& dialog = session.OpenDialog();
  dialog.filter = ReportFilter(extension);
  dialog.selectedFilter = 0;
  dialog.defaultExtension = extension;
  dialog.title = QCoreApplication::translate("qdl::ReportFlows", "Open Report");
  dialog.overwritePrompt = false;
  dialog.showHelp = true;
  dialog.pathMustExist = true;
  dialog.fileMustExist = true;
  const auto chosen = session.Ui().ChooseOpenFile(dialog);
  if (!chosen)
    return;
  dialog.fileName = FileNamePart(chosen->path);
  dialog.directory = DirectoryPart(chosen->path);
  // The result can be dropped: OpenReportFile has already shown any error.
  OpenReportFile(session, chosen->path);
}

bool OpenRecentReport(ReportSession& session, const QString& path) {
  if (!OfferToSave(session, QCoreApplication::translate(
                                "qdl::ReportFlows",
                                "Save changes to current report before opening another?")))
    return false;
  return OpenReportFile(session, path);
}

bool OpenReportFile(ReportSession& session, const QString& path) {
  BusyCursor busy(session.Ui());
  // From here on the old report is gone, even if the file turns out to be unreadable.
  ClearDefinition(session);
  try {
    if (!ReadReportFile(session, path))
      return false;  // the table's error was shown, the report cleared
  } catch (const ReportFileError& error) {
    // The read may have stopped halfway, so whatever it had filled in is cleared before the
    // message appears.
    ClearDefinition(session);
    busy.Release();
    ShowReadError(session, error);
    return false;
  } catch (const ConversionError& error) {
    ClearDefinition(session);
    busy.Release();
    session.Ui().ShowError(error.Message());
    return false;
  }
  // Made absolute so that the stored path does not depend on the working directory;
  // LogoPathToStore also needs an absolute report path to store a logo relative to it.
  ShowSavedName(session, QFileInfo(path).absoluteFilePath());
  return true;
}

}  // namespace qdl
