// Tests of the New, Open, Save and Close flows.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "files/ReportFile.h"
#include "files/ReportFlows.h"
#include "support/SmallFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

#include <sys/resource.h>
#include <cerrno>
#include <csignal>

namespace qdl {
namespace {

// Drives the clear, save and open flows of a session whose dialogs are answered from a script,
// then checks the session's settings, the files on disk and the prompter's log. The fixture adds a
// table and makes one edit before each test, so a test starts with an untitled report whose
// changed flag is set. Answers have to be queued before the flow that asks for them, in the order
// in which it will ask. Paths lie in the fixture's temporary directory, and the log and messages
// grow through a test, so the expected counts include earlier steps.
class ReportFlowsTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override {
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("CUSTOMER.DB"),
                      {{QStringLiteral("Name"), 1, 30}});
    Edit();
  }
  // An edit as the operations make it.
  void Edit() {
    Fields().SetCell(1, FieldRow::Header, QStringLiteral("Name"));
    Fields().SetCell(1, FieldRow::Field, QStringLiteral("Name"));
    // The flag is a setting apart from the grid, so the edit marks it explicitly after writing the
    // cells.
    session.Settings().MarkChanged();
  }
  // Reads without text translation, so the CRLF line ends stay visible to the comparisons. A file
  // that cannot be opened gives an empty array, which no expected content here equals.
  QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  const QString& Changed() { return session.Setting(SettingIndex::ChangedFlag); }
  test::TempDir dir;
};

TEST_F(ReportFlowsTest, NewWithChangesAsksAndEachAnswerDoesItsPart) {
  // Yes, then cancelling the save dialog of an untitled report: nothing is cleared.
  prompter.AnswerYesNoCancel(Answer::Yes);
  // Two answers are needed: Yes leads into a save, and the untitled report then has to ask for a
  // name. An empty optional stands for a cancelled dialog.
  prompter.AnswerFile(std::nullopt);
  ClearReport(session, true);
  EXPECT_EQ(prompter.Log().front().text,
            QStringLiteral("Save changes to report before continuing?"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral("Name"));
  EXPECT_EQ(Changed(), QStringLiteral("Y"));
  // Cancel: nothing happens.
  prompter.AnswerYesNoCancel(Answer::Cancel);
  ClearReport(session, true);
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral("Name"));
  // No: cleared without saving.
  prompter.AnswerYesNoCancel(Answer::No);
  ClearReport(session, true);
  // A cleared cell holds a single space, not an empty string.
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral(" "));
  EXPECT_EQ(Changed(), QStringLiteral("N"));
  EXPECT_TRUE(prompter.ScriptDone());
  // Unchanged: no question.
  ClearReport(session, true);
  // Three questions and one file dialog make four entries; the last call on the unchanged report
  // added none.
  EXPECT_EQ(prompter.Log().size(), 4u);
}

TEST_F(ReportFlowsTest, SavingAnUntitledReportAsksForANameAndRemembersIt) {
  const QString path = dir.File(QStringLiteral("SALES.QDL"));
  prompter.AnswerFile(path);
  // Passing false asks for a name only when the report has none, so this first save shows the
  // dialog. The test stops here on failure because the checks below need the request it made.
  ASSERT_TRUE(SaveReport(session, false));
  const FileDialogRequest& request = prompter.LastFileRequest();
  EXPECT_EQ(request.title, QStringLiteral("Save Report As"));
  EXPECT_EQ(request.filter, QStringLiteral("Report Files (*.QDL)|*.QDL"));
  EXPECT_EQ(request.fileName, QStringLiteral("Untitled"));
  // An untitled report has no folder to propose. QString compares null and empty as equal, so
  // either passes.
  EXPECT_EQ(request.directory, QString());
  EXPECT_EQ(request.defaultExtension, QStringLiteral("QDL"));
  EXPECT_TRUE(request.overwritePrompt && request.pathMustExist && request.showHelp);
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: SALES.QDL"));
  EXPECT_EQ(session.Setting(SettingIndex::ReportFile), path);
  EXPECT_EQ(Changed(), QStringLiteral("N"));
  EXPECT_TRUE(Contents(path).startsWith("[QUENDEL]\r\n"));

  // The File menu's Save writes the named file without a dialog.
  Edit();
  // Changes the header from the saved "Name", so that finding "Customer" in the file proves the
  // second save wrote it.
  Fields().SetCell(1, FieldRow::Header, QStringLiteral("Customer"));
  ASSERT_TRUE(SaveReport(session, false));
  // The single entry is still the dialog of the first save.
  EXPECT_EQ(prompter.Log().size(), 1u);
  // The line break before and the tilde after tie the match to a cell at the start of a line, not
  // to the text anywhere in the file.
  EXPECT_TRUE(Contents(path).contains("\r\nCustomer~"));
  // Save As and the toolbar's Save always ask, proposing the current name in its directory.
  prompter.AnswerFile(std::nullopt);
  EXPECT_FALSE(SaveReport(session, true));
  EXPECT_EQ(prompter.LastFileRequest().fileName, QStringLiteral("SALES.QDL"));
  EXPECT_EQ(prompter.LastFileRequest().directory, dir.Path());
}

TEST_F(ReportFlowsTest, AFailedSaveLeavesTheEarlierFileAndSaysSo) {
  const QString path = dir.Write(QStringLiteral("OLD.QDL"), "earlier report\r\n");
  // Naming the file makes SaveReport go straight to writing, so no dialog answer is scripted. The
  // caption is not changed by this, which is why it still reads "Untitled" below.
  session.Settings().Set(SettingIndex::ReportFile, path);
  // A file size limit makes the write fail part-way, as a full disk does.
  Fields().SetCell(2, FieldRow::Header, QString(250, QLatin1Char('x')));
  // By default this signal ends the process when a write crosses the limit. Once it is ignored,
  // the write returns EFBIG, the reason expected in the message.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // Copying the old limits keeps the hard limit, so an ordinary process may raise the soft limit
  // again afterwards.
  rlimit tight = previous;
  tight.rlim_cur = 600;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  // The result is only stored here, because the limit applies to all files the process writes. It
  // must be lifted before a check can print a failure or leave the test early.
  const bool saved = SaveReport(session, false);
  setrlimit(RLIMIT_FSIZE, &previous);

  EXPECT_FALSE(saved);
  EXPECT_EQ(Contents(path), QByteArray("earlier report\r\n"));
  ASSERT_EQ(prompter.Messages().size(), 1);
  EXPECT_EQ(prompter.Messages().front(), QStringLiteral("Cannot write ") + path +
                                             QStringLiteral(": ") + qt_error_string(EFBIG) +
                                             QStringLiteral(". The file was not changed."));
  EXPECT_EQ(Changed(), QStringLiteral("Y"));
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: Untitled"));
  // The busy state entered for the save has to be left on the failure path too.
  EXPECT_EQ(prompter.BusyDepth(), 0);
}

// A full and a read-only file system (a small tmpfs, when the tests run as root): the save fails
// with the system's reason and the earlier file stays as it was.
TEST_F(ReportFlowsTest, AFullOrReadOnlyFileSystemFailsTheSaveWithItsReason) {
  test::SmallFileSystem small(dir.File(QStringLiteral("small")), 16);
  if (!small.Mounted())
    GTEST_SKIP() << "mounting a tmpfs needs root; the file size limit case covers the write";
  const QString path = dir.Write(QStringLiteral("small/OLD.QDL"), "earlier report\r\n");
  session.Settings().Set(SettingIndex::ReportFile, path);
  Fields().SetCell(2, FieldRow::Header, QString(250, QLatin1Char('x')));
  // The filling comes after the earlier file is written, as that write needs space itself. The
  // save then runs into ENOSPC.
  small.Fill();
  EXPECT_FALSE(SaveReport(session, false));
  EXPECT_EQ(Contents(path), QByteArray("earlier report\r\n"));
  ASSERT_EQ(prompter.Messages().size(), 1);
  EXPECT_EQ(prompter.Messages().last(), QStringLiteral("Cannot write ") + path +
                                            QStringLiteral(": ") + qt_error_string(ENOSPC) +
                                            QStringLiteral(". The file was not changed."));

  // The same save now fails on creating its file, before any data is written, so the message says
  // "Cannot create" and has no sentence about the file being unchanged.
  ASSERT_TRUE(small.MakeReadOnly());
  EXPECT_FALSE(SaveReport(session, false));
  EXPECT_EQ(Contents(path), QByteArray("earlier report\r\n"));
  // One message from the full file system and one from the read-only one.
  ASSERT_EQ(prompter.Messages().size(), 2);
  EXPECT_EQ(prompter.Messages().last(), QStringLiteral("Cannot create ") + path +
                                            QStringLiteral(": ") + qt_error_string(EROFS));
  EXPECT_EQ(Changed(), QStringLiteral("Y"));
}

TEST_F(ReportFlowsTest, OpeningAsksAboutChangesAndReadsTheFile) {
  const QString path = dir.File(QStringLiteral("SALES.QDL"));
  prompter.AnswerFile(path);
  ASSERT_TRUE(SaveReport(session, false));
  // Clears without asking, so the report on disk and the one in the session part ways; the edit
  // after it sets the changed flag again for the questions below.
  ClearReport(session, false);
  Edit();

  // Changes: the question; Cancel stops before the dialog.
  prompter.AnswerYesNoCancel(Answer::Cancel);
  OpenReport(session);
  EXPECT_EQ(prompter.Log().back().text,
            QStringLiteral("Save changes to current report before opening another?"));
  // No, then cancel the dialog: the report is untouched.
  prompter.AnswerYesNoCancel(Answer::No);
  prompter.AnswerFile(std::nullopt);
  OpenReport(session);
  EXPECT_EQ(Changed(), QStringLiteral("Y"));
  EXPECT_EQ(prompter.LastFileRequest().title, QStringLiteral("Open Report"));
  EXPECT_TRUE(prompter.LastFileRequest().fileMustExist);
  // No, then the file: opened, unchanged although adding its tables set the flag.
  session.Tables().AddTable(QStringLiteral("X"), QStringLiteral(":X:X"));
  prompter.AnswerYesNoCancel(Answer::No);
  prompter.AnswerFile(path);
  OpenReport(session);
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: SALES.QDL"));
  EXPECT_EQ(Changed(), QStringLiteral("N"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral("Name"));
  EXPECT_TRUE(session.Tables().IsEmpty());
  // Unchanged: straight to the dialog, which proposes the last file.
  prompter.AnswerFile(std::nullopt);
  OpenReport(session);
  // The latest entry is the open dialog itself, and with the flag at "N" no question was scripted
  // for it.
  EXPECT_EQ(prompter.Log().back().kind, QStringLiteral("open"));
  EXPECT_EQ(prompter.LastFileRequest().fileName, QStringLiteral("SALES.QDL"));
}

TEST_F(ReportFlowsTest, AFailedOpenLeavesTheReportCleared) {
  const QString path = dir.Write(QStringLiteral("BAD.QDL"), "[QUENDEL]\r\nFileVersion=2.0\r\n");
  // A name from an earlier report, to show that a failed open resets it to "Untitled" and does not
  // keep it.
  session.Settings().Set(SettingIndex::ReportFile, QStringLiteral("/somewhere/OLD.QDL"));
  // Takes the path directly, so no dialog answer is needed. The file is refused for its version,
  // yet the header set by the fixture is gone afterwards: the old report is not brought back.
  EXPECT_FALSE(OpenReportFile(session, path));
  EXPECT_EQ(prompter.Messages(),
            QStringList{QStringLiteral("ERROR: This is a version 2.0 report file format.  You need "
                                       "this version or later of Quendel to open this file.")});
  EXPECT_EQ(session.Caption(), QStringLiteral("Quendel: Untitled"));
  EXPECT_EQ(session.Setting(SettingIndex::ReportFile), QStringLiteral("Untitled"));
  EXPECT_EQ(Fields().Cell(1, FieldRow::Header), QStringLiteral(" "));
  EXPECT_EQ(prompter.BusyDepth(), 0);
  EXPECT_FALSE(OpenReportFile(session, dir.File(QStringLiteral("MISSING.QDL"))));
  // Only the start is compared, leaving the path and the reason open.
  EXPECT_TRUE(prompter.Messages().last().startsWith(QStringLiteral("Cannot open ")));
  const QString notReport = dir.Write(QStringLiteral("NOT.QDL"), "hello\r\n");
  EXPECT_FALSE(OpenReportFile(session, notReport));
  // Compares the whole interaction, so the kind "info" matters as well as the text.
  EXPECT_EQ(prompter.Log().back(),
            (test::Interaction{
                QStringLiteral("info"),
                QStringLiteral("The file you have selected is not a valid report file.")}));
}

}  // namespace
}  // namespace qdl
