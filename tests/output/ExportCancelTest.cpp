// An export tells how far it is and stops on the user's word, given between its records or before
// the first, leaving no file of its own and an earlier file of the name untouched; batch use
// stops never.
#include "database/support/EngineFixture.h"
#include "definition/ReportSession.h"
#include "output/DataExport.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qdl {
namespace {

// An engine with C:\DATA\BIG.DB of 30,000 records open as the query, made once; each case gets a
// session and a prompter of its own.
class ExportCancel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fixture_ = new test::EngineFixture();
    std::vector<test::Row> rows;
    for (int i = 0; i < 30000; ++i)
      rows.push_back({db::Value(std::int64_t{i}), db::Value(QStringLiteral("Name %1").arg(i))});
    test::WriteTable(fixture_->Dir().File(QStringLiteral("DATA/BIG.DB")),
                     {test::MakeField(QStringLiteral("N"), db::TypeCode::Integer),
                      test::MakeField(QStringLiteral("Name"), db::TypeCode::String, 20)},
                     rows);
    fixture_->Access().SetQueryText({QStringLiteral("SELECT N, Name FROM \"C:\\DATA\\BIG.DB\"")});
    fixture_->Access().OpenQuery();
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
  }
  struct Run {
    test::ScriptedPrompter prompter;
    ReportSession session{fixture_->Access(), prompter};
    QStringList statuses;
    Run() {
      session.SetStatus(QStringLiteral("1 of 750"));
      QObject::connect(&session, &ReportSession::StatusChanged,
                       [this] { statuses.append(session.Status()); });
    }
  };
  static QString Target(const QString& file) {
    return fixture_->DataDir() + QLatin1Char('/') + file;
  }
  static QStringList Files() { return QDir(fixture_->DataDir()).entryList(QDir::Files); }
  static test::EngineFixture* fixture_;
};

test::EngineFixture* ExportCancel::fixture_ = nullptr;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ExportCancel, StoppingLeavesTheEarlierFileAndNothingElse) {
  const struct {
    const char* file;
    int stopAt;  // the question that is answered with stop
    const char* lastStatus;
  } cases[] = {
      // Table copies ask once before they start, then measure every record before they write:
      // seven questions, then seven more.
      {"OUT.DB", 2, "Preparing OUT.DB..."},
      {"OUT.DBF", 10, "Exporting OUT.DBF: 8192 of 30000"},
      {"OUT.TXT", 15, "Exporting OUT.TXT: 28672 of 30000"},
      {"OUT.CSV", 3, "Exporting OUT.CSV: 12288 of 30000"},
      {"OUT.XLSX", 1, "Exporting OUT.XLSX: 4096 of 30000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Run run;
    const QString file = QString::fromLatin1(c.file);
    {
      QFile earlier(Target(file));
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier");
    }
    const QStringList before = Files();
    run.prompter.StopLongWorkAfter(c.stopAt);
    EXPECT_FALSE(ExportQueryResultTo(run.session, QStringLiteral("C:\\DATA\\") + file));
    EXPECT_EQ(run.prompter.LongWorkSteps(), c.stopAt);
    ASSERT_GE(run.statuses.size(), 2);
    EXPECT_EQ(run.statuses.at(run.statuses.size() - 2), QString::fromLatin1(c.lastStatus));
    EXPECT_EQ(run.session.Status(), QStringLiteral("Export Canceled"));
    EXPECT_TRUE(run.prompter.Messages().isEmpty())
        << run.prompter.Messages().join('\n').toStdString();
    EXPECT_EQ(Contents(Target(file)), QByteArray("earlier"));
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(run.prompter.InLongWork());
    EXPECT_EQ(run.prompter.BusyDepth(), 0);
  }
}

TEST_F(ExportCancel, AnExportRunToItsEndShowsTheRecordsWrittenAndThenTheStatusBefore) {
  for (const char* file : {"ALL.DBF", "ALL.CSV", "ALL.XLSX"}) {
    SCOPED_TRACE(file);
    Run run;
    EXPECT_TRUE(ExportQueryResultTo(run.session, QStringLiteral("C:\\DATA\\") + file));
    EXPECT_TRUE(run.statuses.contains(QStringLiteral("Exporting %1: 28672 of 30000").arg(file)));
    EXPECT_EQ(run.session.Status(), QStringLiteral("1 of 750"));
    EXPECT_EQ(run.prompter.Messages(),
              QStringList{QString::fromLatin1(file) + " has been successfully created."});
    EXPECT_TRUE(QFileInfo::exists(Target(QString::fromLatin1(file))));
  }
}

// A sorted query over a dBase table keeps the places of its records for the pages; an export
// runs its statement again to read the rows in turn, which sorts every record before the first
// row. That work tells the progress and stops on the user's word, and the pages keep their result.
TEST(ExportStoppedWhileRunAgain, SaysExportCanceledAndKeepsTheOpenResult) {
  test::EngineFixture fixture;
  std::vector<test::Row> rows;
  for (int i = 0; i < 30000; ++i)
    rows.push_back({db::Value(std::int64_t{i}), db::Value(QStringLiteral("Name %1").arg(i))});
  test::WriteTable(fixture.Dir().File(QStringLiteral("DATA/SORTED.DBF")),
                   {test::MakeField(QStringLiteral("N"), db::TypeCode::Integer),
                    test::MakeField(QStringLiteral("Name"), db::TypeCode::String, 20)},
                   rows);
  fixture.Access().SetQueryText(
      {QStringLiteral("SELECT N, Name FROM \"C:\\DATA\\SORTED.DBF\" ORDER BY Name DESC")});
  fixture.Access().OpenQuery();
  fixture.Access().FirstRecord();
  const QString first = fixture.Access().ColumnText(1);
  const auto files = [&] { return QDir(fixture.DataDir()).entryList(QDir::Files); };
  for (const char* file : {"OUT.CSV", "OUT.XLSX"}) {
    SCOPED_TRACE(file);
    test::ScriptedPrompter prompter;
    ReportSession session(fixture.Access(), prompter);
    QStringList statuses;
    QObject::connect(&session, &ReportSession::StatusChanged,
                     [&] { statuses.append(session.Status()); });
    prompter.StopLongWorkAfter(1);
    const QStringList before = files();
    EXPECT_FALSE(ExportQueryResultTo(session, QStringLiteral("C:\\DATA\\") + file));
    EXPECT_EQ(prompter.LongWorkSteps(), 1);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Preparing %1...").arg(file),
                                     QStringLiteral("Export Canceled")}));
    EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join('\n').toStdString();
    EXPECT_EQ(files(), before);
    ASSERT_TRUE(fixture.Access().QueryIsOpen());
    EXPECT_EQ(fixture.Access().RecordCount(), 30000);
    fixture.Access().FirstRecord();
    EXPECT_EQ(fixture.Access().ColumnText(1), first);
  }
  // Not stopped, the same export runs again and writes every row.
  test::ScriptedPrompter prompter;
  ReportSession session(fixture.Access(), prompter);
  EXPECT_TRUE(ExportQueryResultTo(session, QStringLiteral("C:\\DATA\\ALL.CSV")));
  QFile written(fixture.DataDir() + QStringLiteral("/ALL.CSV"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = written.readAll().split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines.at(1).trimmed(), QByteArray("9999,Name 9999"));
}

// A stop requested before the first record ends even an export too short to be asked between its
// records: nothing is written and the status says so, as for a stop later on.
TEST(ExportStoppedAtOnce, LeavesNoFileAndSaysExportCanceled) {
  test::EngineFixture fixture;
  test::WriteTable(fixture.Dir().File(QStringLiteral("DATA/FEW.DB")),
                   {test::MakeField(QStringLiteral("N"), db::TypeCode::Integer)},
                   {{db::Value(std::int64_t{1})}, {db::Value(std::int64_t{2})}});
  fixture.Access().SetQueryText({QStringLiteral("SELECT N FROM \"C:\\DATA\\FEW.DB\"")});
  fixture.Access().OpenQuery();
  const auto files = [&] { return QDir(fixture.DataDir()).entryList(QDir::Files); };
  for (const char* file : {"OUT.DB", "OUT.DBF", "OUT.TXT", "OUT.CSV", "OUT.XLSX"}) {
    SCOPED_TRACE(file);
    for (const bool stop : {true, false}) {
      test::ScriptedPrompter prompter;
      ReportSession session(fixture.Access(), prompter);
      session.SetStatus(QStringLiteral("1 of 2"));
      if (stop)
        prompter.StopLongWorkAfter(0);
      const QStringList before = files();
      // Without the stop the same export is written: only the stop keeps the file away.
      EXPECT_EQ(ExportQueryResultTo(session, QStringLiteral("C:\\DATA\\") + file), !stop);
      EXPECT_EQ(QFileInfo::exists(fixture.DataDir() + QLatin1Char('/') + file), !stop);
      if (stop) {
        // Stopped before anything was read: not even the first count was shown.
        EXPECT_EQ(prompter.LongWorkSteps(), 0);
        EXPECT_EQ(session.Status(), QStringLiteral("Export Canceled"));
        EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join('\n').toStdString();
        EXPECT_EQ(files(), before);
      }
      EXPECT_FALSE(prompter.InLongWork());
      EXPECT_EQ(prompter.BusyDepth(), 0);
      EXPECT_TRUE(fixture.Access().QueryIsOpen());
    }
  }
}

}  // namespace
}  // namespace qdl
