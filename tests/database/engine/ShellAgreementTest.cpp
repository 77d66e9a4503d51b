// Every statement of fixtures/agreement.txt runs through the engine and, in its reference form,
// through the sqlite3 shell on a SQLite file with the same rows; the results must agree.
#include "CsvText.h"
#include "database/DatabaseError.h"
#include "database/engine/CsvOutput.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace qdl::test {
namespace {

// One block of the fixture. The engine runs `lines`, joined by newlines, on `database`; the shell
// runs `reference`. Row order counts unless the block says otherwise.
struct AgreementCase {
  QString name;
  QString database;
  bool ordered = true;
  QStringList lines;
  QString reference;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages
// instead of dumping its bytes.
void PrintTo(const AgreementCase& test, std::ostream* out) {
  *out << test.name.toStdString();
}

// A "== " line opens a case and the lines up to the next one fill it. This runs while the tests
// are being registered, where no assertion can report, so an unreadable file gives an empty list
// and HasCases turns that into a failure.
std::vector<AgreementCase> ReadCases() {
  QFile file(QStringLiteral(QDL_FIXTURE_DIR "/agreement.txt"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  std::vector<AgreementCase> cases;
  bool inReference = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("== "))) {
      cases.push_back({line.mid(3), QString(), true, {}, QString()});
      inReference = false;
    } else if (cases.empty() || line.startsWith(QLatin1Char('#'))) {
      // Skipping everything before the first header keeps `cases.back()` valid in the branches
      // below. Lines starting with # are dropped inside a reference too.
      continue;
    } else if (line.startsWith(QLatin1String("-- database: "))) {
      // 13 is the length of the "-- database: " prefix.
      cases.back().database = line.mid(13).trimmed();
    } else if (line == QLatin1String("-- unordered")) {
      cases.back().ordered = false;
    } else if (line == QLatin1String("-- reference")) {
      inReference = true;
    } else if (inReference) {
      cases.back().reference += line + QLatin1Char('\n');
    } else if (!line.isEmpty()) {
      cases.back().lines << line;
    }
  }
  return cases;
}

// A field as a comparable text: numbers in one form, logicals as 1 and 0.
QString Normal(const QString& field) {
  if (field == QLatin1String("TRUE"))
    return QStringLiteral("1");
  if (field == QLatin1String("FALSE"))
    return QStringLiteral("0");
  bool ok = false;
  const double number = field.toDouble(&ok);
  if (ok)
    return QString::number(number, 'g', 12);
  return field;
}

std::vector<QStringList> Normalised(std::vector<QStringList> rows, bool ordered) {
  for (QStringList& row : rows) {
    for (QString& field : row)
      field = Normal(field);
  }
  // Sorting comes after the fields are normalised, so that equal rows sort alike on both sides.
  if (!ordered)
    std::sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
      // The separator keeps field borders in the key: without it ("a", "bc") and ("ab", "c") would
      // compare equal.
      return a.join(QChar(1)) < b.join(QChar(1));
    });
  return rows;
}

// The cases share one fixture, built once for the suite, so a setting changed on it lasts into the
// next case unless put back.
class ShellAgreement : public ::testing::TestWithParam<AgreementCase> {
 protected:
  static void SetUpTestSuite() {
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture_ = new EngineFixture();
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
  }
  static EngineFixture* fixture_;
};

EngineFixture* ShellAgreement::fixture_ = nullptr;

TEST_P(ShellAgreement, SameRowsAsTheShell) {
  const AgreementCase& test = GetParam();
  const QString shell = QStringLiteral("/usr/bin/sqlite3");
  if (!QFileInfo(shell).isExecutable())
    GTEST_SKIP() << "the sqlite3 shell is not installed at /usr/bin/sqlite3";

  QBuffer ours;
  ours.open(QIODevice::ReadWrite);
  try {
    RunQueryToCsv(fixture_->Access(), test.lines.join(QLatin1Char('\n')), test.database, ours);
  } catch (const db::DatabaseError& error) {
    FAIL() << error.Message().toStdString();
  }
  std::vector<QStringList> engineRows = ParseCsv(QString::fromUtf8(ours.data()));
  ASSERT_FALSE(engineRows.empty());
  // Checked before the later runs on the same shared access.
  EXPECT_EQ(engineRows.front().size(), fixture_->Access().ResultColumnCount());
  engineRows.erase(engineRows.begin());  // the header line

  QProcess process;
  process.start(shell, {QStringLiteral("-csv"), fixture_->SqliteFile()});
  process.write(("PRAGMA case_sensitive_like = ON;\n" + test.reference.trimmed() + ";\n").toUtf8());
  // The shell reads statements until its input ends; left open, it would wait until the timeout
  // below.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const std::vector<QStringList> shellRows =
      ParseCsv(QString::fromUtf8(process.readAllStandardOutput()));

  ASSERT_FALSE(shellRows.empty())
      << "the reference statement gives no rows: the case tests nothing";
  const auto expected = Normalised(shellRows, test.ordered);
  const auto actual = Normalised(engineRows, test.ordered);
  // Equal sizes must be certain before the loop indexes both lists.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i].join(QLatin1String(" | ")).toStdString(),
              expected[i].join(QLatin1String(" | ")).toStdString())
        << "row " << i;
  }

  // Read as pages, on one connection and then grouped in parts on four wherever the plan
  // allows however small the file: the same rows.
  std::vector<std::vector<QStringList>> runs;
  for (const int connections : {1, 4}) {
    fixture_->Access().SetParallelism({connections, 1});
    try {
      runs.push_back(fixture_->Rows(test.lines, test.database));
    } catch (const db::DatabaseError& error) {
      // Unlike FAIL, this does not leave the test, so the default parallelism is still restored
      // below.
      ADD_FAILURE() << connections << " connections: " << error.Message().toStdString();
    }
  }
  fixture_->Access().SetParallelism(db::LocalStore::DefaultParallelism());
  // These rows are compared as read, neither normalised nor sorted, so their order must match even
  // in an unordered case.
  EXPECT_EQ(runs.back(), runs.front()) << "grouped in parts on four connections";
}

INSTANTIATE_TEST_SUITE_P(Corpus, ShellAgreement, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<AgreementCase>& param) {
                           QString name = param.param.name;
                           for (QChar& c : name) {
                             if (!c.isLetterOrNumber())
                               c = QLatin1Char('_');
                           }
                           // Test names must be unique, and the index ensures it where replaced
                           // characters make two alike: "a-b" and "a b" become "0_a_b" and
                           // "1_a_b".
                           return QStringLiteral("%1_%2").arg(param.index).arg(name).toStdString();
                         });

// A missing or unreadable fixture would leave the suite above with no cases at all.
TEST(ShellAgreementCorpus, HasCases) {
  ASSERT_TRUE(QFileInfo(QStringLiteral(QDL_FIXTURE_DIR "/agreement.txt")).isReadable())
      << "the fixture " QDL_FIXTURE_DIR "/agreement.txt is missing";
  EXPECT_GE(ReadCases().size(), 30u);
}

}  // namespace
}  // namespace qdl::test
