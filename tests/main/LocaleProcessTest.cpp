// Tests of the program run under the locales of real desktop sessions.
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <locale.h>

namespace qdl {
namespace {

// What a program run printed and how it ended.
struct ProgramRun {
  // Stays -1 when the program did not start, did not finish in time or crashed, so a check for 0,
  // 1 or 2 cannot pass by accident.
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs a program with LANG and LC_ALL set to a locale, as a desktop session sets them.
ProgramRun RunIn(const QString& locale, const QString& program, const QStringList& arguments) {
  // Builds on the test's own environment, so settings such as PATH and LOCPATH still reach the
  // program; insert then replaces a value already there.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LANG"), locale);
  environment.insert(QStringLiteral("LC_ALL"), locale);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // A session's own runtime folder, or Qt's warning about it opens standard error.
  static const QTemporaryDir runtime;
  // The folder is static: it is made at the first run, shared by the later ones and removed when
  // the test program exits.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  ProgramRun run;
  // The limit is two minutes. On a timeout or a failed start the untouched run goes back, with -1
  // and empty output, and QProcess's destructor kills a program that is still running.
  if (!process.waitForFinished(120000))
    return run;
  // exitCode() means something after a normal exit only, so a crash is turned into -1.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// Spaces as pdftotext gives them: it reads the no-break spaces of French and Russian groups as
// plain ones.
QString PlainSpaces(QString text) {
  // Used on the expected totals, not on pdftotext's output. The text is taken by value, so the
  // caller's string keeps its no-break spaces.
  return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// The bytes of an exported table without the time it was written: the Paradox header's
// modification time (0x60, seconds) and the dBase header's date of last update (1 to 3).
QByteArray TableBytes(const QString& path) {
  QFile file(path);
  // The message carries the path, and the two files compared lie in different folders, so two
  // unreadable files do not count as equal.
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray("cannot read ") + path.toUtf8();
  QByteArray bytes = file.readAll();
  // Overwrites with as many zeros as it takes out, so the size and all later offsets stay as they
  // were. A file too short for the range is left alone and compared as it is.
  const auto clear = [&bytes](qsizetype from, qsizetype count) {
    if (bytes.size() >= from + count)
      bytes.replace(from, count, QByteArray(count, '\0'));
  };
  // Blanks bytes 96 to 99. A name ending in .DBF does not end in .DB, so just one of the two
  // branches applies to a file; text exports go through unchanged.
  if (path.endsWith(QLatin1String(".DB")))
    clear(0x60, 4);
  if (path.endsWith(QLatin1String(".DBF")))
    clear(1, 3);
  return bytes;
}

// One locale with the totals its PDF must show. The strings are UTF-8 and have to be read with
// fromUtf8, because of the currency signs and the group separators.
struct LocaleCase {
  const char* name;
  // The grand totals of LOCALE.QDL: the salaries (currency) and the extensions (a count form).
  const char* salaryTotal;
  const char* extensionTotal;
};

// Written out by hand from each locale's conventions, not computed by the program's library.
const LocaleCase Locales[] = {
    {"de_DE.UTF-8", "1.458.000,00 €", "3.435"},
    {"fr_FR.UTF-8", "1 458 000,00 €", "3 435"},
    {"ru_RU.UTF-8", "1 458 000,00 ₽", "3 435"},
};

// googletest builds a new fixture for each test, so each has its own temporary folder and
// configuration file and sees no output of another test.
class LocaleProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const LocaleCase& locale : Locales) {
      // Without the compiled locale glibc would quietly fall back to C and prove nothing.
      locale_t handle = newlocale(LC_ALL_MASK, locale.name, nullptr);
      // A fatal failure in SetUp keeps the test body from running, so a missing locale shows up as
      // this message and not as a row of odd differences.
      ASSERT_NE(handle, nullptr) << locale.name << " is not installed: set LOCPATH to the output "
                                 << "of tests/support/make-test-locales.sh (ctest does)";
      // The handle served as a probe. It is never made current, so the test process keeps its own
      // locale and just the started programs run under the others.
      freelocale(handle);
    }
    const QString samples = QStringLiteral(QDL_SOURCE_DIR "/data/samples");
    // Defines the alias DEMO, through which the commands below name their tables, as in
    // :DEMO:ORDERS.DBF. The file is handed to the program by Quendel().
    config = dir.Write(QStringLiteral("engine.ini"),
                       "[Alias DEMO]\r\nDriver=STANDARD\r\nPath=" + samples.toUtf8() + "\r\n");
  }

  ProgramRun Quendel(const QString& locale, QStringList arguments) {
    // Prepended in reverse: first the file, then the option before it, which gives
    // --engine-config, the file, and then the caller's arguments. The list is a copy, so the
    // caller's commands can be run again.
    arguments.prepend(config);
    arguments.prepend(QStringLiteral("--engine-config"));
    return RunIn(locale, QStringLiteral(QDL_QUENDEL_PROGRAM), arguments);
  }

  test::TempDir dir;
  QString config;
  const QString report = QStringLiteral(QDL_FIXTURE_DIR "/LOCALE.QDL");
};

// Every machine output: CSV of queries and tables, and the exported tables byte for byte.
TEST_F(LocaleProcessTest, MachineOutputsAreTheSameInEveryLocale) {
  // Each entry is the argument list of one run. Its index also finds the reference output in
  // expected.
  const QStringList commands[] = {
      {QStringLiteral("--query"),
       QStringLiteral("SELECT ORDERNO, SALEDATE, AMOUNT, TAXRATE, AMOUNT * 1.5 AS X, PAID FROM "
                      "\":DEMO:ORDERS.DBF\" WHERE AMOUNT > 1000.5 ORDER BY ORDERNO")},
      {QStringLiteral("--dump-table"), QStringLiteral(":DEMO:ORDERS.DBF")},
      {QStringLiteral("--dump-table"), QStringLiteral(":DEMO:CUSTOMER.DB")},
      {QStringLiteral("--dump-table"), QStringLiteral(":DEMO:EMPLOYEE.DB")},
      {QStringLiteral("--dump-table"), QStringLiteral(":DEMO:EMPLOYEE.DB"),
       QStringLiteral("--schema")},
      {QStringLiteral("--dump-table"), QStringLiteral(":DEMO:ITEMS.TXT")},
      {QStringLiteral("--sql"), report},
  };
  // No option names a format: the four exports differ in the file name alone.
  const QString exports[] = {QStringLiteral("OUT.DB"), QStringLiteral("OUT.DBF"),
                             QStringLiteral("OUT.TXT"), QStringLiteral("OUT.CSV")};
  // The reference runs under C.UTF-8, in the order of commands. They must succeed and print
  // something, or the later comparisons could match one empty output with another.
  std::vector<ProgramRun> expected;
  for (const QStringList& command : commands) {
    expected.push_back(Quendel(QStringLiteral("C.UTF-8"), command));
    ASSERT_EQ(expected.back().exitCode, 0) << expected.back().err.constData();
    ASSERT_FALSE(expected.back().out.isEmpty());
  }
  // Uses EXPECT, so one failed export does not hide the results of the others.
  const auto exportAll = [&](const QString& locale, const QString& folder) {
    QDir().mkpath(folder);
    for (const QString& name : exports) {
      const ProgramRun run =
          Quendel(locale, {QStringLiteral("--export"), folder + u'/' + name, report});
      EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    }
  };
  exportAll(QStringLiteral("C.UTF-8"), dir.File(QStringLiteral("C")));
  for (const LocaleCase& locale : Locales) {
    SCOPED_TRACE(locale.name);
    const QString name = QString::fromLatin1(locale.name);
    for (size_t i = 0; i < std::size(commands); ++i) {
      SCOPED_TRACE(commands[i].join(u' ').toStdString());
      const ProgramRun run = Quendel(name, commands[i]);
      EXPECT_EQ(run.exitCode, 0) << run.err.constData();
      EXPECT_EQ(run.out, expected[i].out);
    }
    const QString folder = dir.File(name);
    exportAll(name, folder);
    // The list comes from the reference folder and not from exports, so a companion file written
    // beside a table is compared too. That is also why the count is checked with "at least".
    const QStringList files = QDir(dir.File(QStringLiteral("C"))).entryList(QDir::Files);
    ASSERT_GE(files.size(), std::size(exports));
    // entryList sorts by name, so the order in which the files were written does not matter. A
    // file missing or added under one locale fails here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);
    for (const QString& file : files) {
      SCOPED_TRACE(file.toStdString());
      EXPECT_EQ(TableBytes(folder + u'/' + file),
                TableBytes(dir.File(QStringLiteral("C/") + file)));
    }
  }
}

// What a batch command tells a person (standard error) is in the session's language; what it
// writes for a program (standard output) is not: MachineOutputsAreTheSameInEveryLocale.
TEST_F(LocaleProcessTest, MessagesForAPersonAreInTheLanguage) {
  // One command with its exit code and its whole standard error per locale. The four texts follow
  // the order of the locales array below; change both together.
  struct Said {
    QStringList arguments;
    int exitCode;
    const char* err[4];  // C, de_DE, fr_FR, ru_RU (no translation: English)
  };
  // The cases cover exit codes 2, 1 and 0; the last one succeeds and still speaks on standard
  // error. Positions count from 1: in "SELECT # FROM x" six letters and a space come first, so #
  // is at 8.
  const Said cases[] = {
      {{QStringLiteral("--pages"), QStringLiteral("5-2"), report},
       2,
       {"quendel: --pages 5-2: the first page comes after the last (write 2-5)\n",
        "quendel: --pages 5-2: die erste Seite liegt hinter der letzten (schreiben Sie 2-5)\n",
        "quendel: --pages 5-2 : la première page vient après la dernière (écrivez 2-5)\n",
        "quendel: --pages 5-2: the first page comes after the last (write 2-5)\n"}},
      {{QStringLiteral("--query"), QStringLiteral("SELECT # FROM x")},
       1,
       {"SQL error at position 8 (line 1, column 8): the character '#' is not part of the SQL "
        "language\n",
        "SQL-Fehler an Position 8 (Zeile 1, Spalte 8): das Zeichen '#' gehört nicht zur Sprache "
        "SQL\n",
        "Erreur SQL à la position 8 (ligne 1, colonne 8) : le caractère '#' ne fait pas partie du "
        "langage SQL\n",
        "SQL error at position 8 (line 1, column 8): the character '#' is not part of the SQL "
        "language\n"}},
      {{QStringLiteral("--pdf"), QStringLiteral("past.pdf"), report, QStringLiteral("--pages"),
        QStringLiteral("500-600")},
       1,
       {"ERROR: Page 500 is past the end: the report has 1 page.\n",
        "FEHLER: Seite 500 liegt hinter dem Ende: Der Bericht hat 1 Seite.\n",
        "ERREUR : la page 500 est au-delà de la fin : le rapport en compte 1 page.\n",
        "ERROR: Page 500 is past the end: the report has 1 page.\n"}},
      {{QStringLiteral("--pdf"), QStringLiteral("asked.pdf"),
        QStringLiteral(QDL_SOURCE_DIR "/data/reports/SHOWCASE.QDL")},
       2,
       {"Missing parameter: From date (give it with --param \"From date=VALUE\")\n",
        "Fehlender Parameter: From date (geben Sie ihn mit --param \"From date=WERT\" an)\n",
        "Paramètre manquant : From date (donnez-le avec --param \"From date=VALEUR\")\n",
        "Missing parameter: From date (give it with --param \"From date=VALUE\")\n"}},
      {{QStringLiteral("--dump-table"), QStringLiteral(":DEMO:EMPLOYEE.DB"),
        QStringLiteral("--schema")},
       0,
       {"Code page: cp1252\n", "Codepage: cp1252\n", "Page de codes : cp1252\n",
        "Code page: cp1252\n"}},
  };
  const char* const locales[] = {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
  for (const Said& said : cases) {
    SCOPED_TRACE(said.arguments.join(u' ').toStdString());
    for (size_t i = 0; i < std::size(locales); ++i) {
      SCOPED_TRACE(locales[i]);
      const ProgramRun run = Quendel(QString::fromLatin1(locales[i]), said.arguments);
      EXPECT_EQ(run.exitCode, said.exitCode);
      // Compares all of standard error, so one extra line, such as a warning from Qt, fails the
      // case. RunIn sets the runtime folder for this reason.
      EXPECT_EQ(run.err.toStdString(), std::string(said.err[i]));
    }
  }
}

// The PDF of each locale is sound (qpdf finds no syntax error, pdfinfo reads its pages) and
// shows that locale's totals.
TEST_F(LocaleProcessTest, PdfIsValidAndShowsTheLocalesTotals) {
  const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // findExecutable gives an empty string for a tool that is not on the PATH. Without the tools the
  // test is skipped, not failed.
  if (qpdf.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty())
    GTEST_SKIP() << "qpdf and poppler-utils are needed (scripts/debian-packages.txt)";
  for (const LocaleCase& locale : Locales) {
    SCOPED_TRACE(locale.name);
    const QString name = QString::fromLatin1(locale.name);
    const QString pdf = dir.File(name + QStringLiteral(".pdf"));
    const ProgramRun run = Quendel(name, {QStringLiteral("--pdf"), pdf, report});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();

    // qpdf ends with 0 when it finds neither errors nor warnings, so a mere warning fails here
    // too.
    const ProgramRun check = RunIn(name, qpdf, {QStringLiteral("--check"), pdf});
    EXPECT_EQ(check.exitCode, 0) << check.out.constData() << check.err.constData();
    EXPECT_TRUE(check.out.contains("No syntax or stream encoding errors")) << check.out.constData();

    // Runs under C.UTF-8 because the title and the creator looked for below are the same for each
    // locale's PDF.
    const ProgramRun info = RunIn(QStringLiteral("C.UTF-8"), pdfinfo, {pdf});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.err.isEmpty()) << info.err.constData();
    const QString about = QString::fromUtf8(info.out);
    // With the multiline option ^ and $ match at each line of pdfinfo's output, so the whole value
    // must be equal, not just a part of it.
    EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("^Title: +Salaries$"),
                                                  QRegularExpression::MultilineOption)))
        << info.out.constData();
    EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("^Creator: +Quendel$"),
                                                  QRegularExpression::MultilineOption)))
        << info.out.constData();

    // -layout keeps the columns of the page apart as spaces, and the final "-" sends the text to
    // standard output, where RunIn collects it.
    const ProgramRun text =
        RunIn(name, pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.err.isEmpty()) << text.err.constData();
    const QString shown = QString::fromUtf8(text.out);
    EXPECT_TRUE(shown.contains(PlainSpaces(QString::fromUtf8(locale.salaryTotal))))
        << text.out.constData();
    // The white space on both sides keeps the short number from matching inside a longer one, such
    // as 13.435.
    EXPECT_TRUE(shown.contains(QRegularExpression(
        QStringLiteral("\\s%1\\s").arg(PlainSpaces(QString::fromUtf8(locale.extensionTotal))))))
        << text.out.constData();
  }
}

}  // namespace
}  // namespace qdl
