// A table's commit killed at each of its steps: the next reader finds the old table or the new
// one, whole, with its own memo, schema and index files.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/io/TableCommit.h"
#include "platform/OutputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

namespace qdl::test {
namespace {

using db::CommitStep;
using db::TableKind;
using db::Value;

struct Kind {
  TableKind kind;
  const char* file;
  db::FieldList fields;
  const char* staleIndex;  // a companion of the old table that the new one must not keep
};

std::vector<Kind> Kinds() {
  const db::Field name{QStringLiteral("NAME"), db::TypeCode::String, 12, {}};
  const db::Field notes{QStringLiteral("NOTES"), db::TypeCode::Memo, 0, {}};
  return {
      {TableKind::DBase, "OUT.DBF", {name, notes}, "OUT.MDX"},
      {TableKind::Paradox, "OUT.DB", {name, notes}, "OUT.PX"},
      {TableKind::Text, "OUT.TXT", {name}, nullptr},
  };
}

// Rows whose memos are too long for a Paradox field's leader, so they go to the .MB.
std::vector<std::vector<Value>> Rows(const Kind& kind, const QString& word, int count) {
  std::vector<std::vector<Value>> rows;
  for (int i = 0; i < count; ++i) {
    std::vector<Value> row = {Value(QStringLiteral("%1 %2").arg(word).arg(i))};
    if (kind.fields.size() > 1)
      row.emplace_back(QString(word + QStringLiteral(" note ")).repeated(20 + i));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The table as read, one text a row.
QStringList Read(const QString& path) {
  QStringList lines;
  for (const QStringList& row : ReadTableText(path).rows)
    lines.append(row.join(QLatin1Char('|')));
  return lines;
}

QStringList Left(const QString& directory) {
  return QDir(directory).entryList({QStringLiteral(".*.qdl-*")}, QDir::Files | QDir::Hidden);
}

struct Kill {
  CommitStep step;
  int index;
  bool newTable;  // whether the new table stands afterwards
};

TEST(TableCommitTest, AKillAtAnyStepLeavesTheOldTableOrTheNewOneWhole) {
  const Kill kills[] = {
      {CommitStep::MarkerBegun, 0, false}, {CommitStep::MarkerWritten, 0, true},
      {CommitStep::Renamed, 0, true},      {CommitStep::Renamed, 1, true},
      {CommitStep::StaleRemoved, 0, true},
  };
  for (const Kind& kind : Kinds()) {
    TempDir reference;
    WriteTable(kind.kind, reference.File(QStringLiteral("OLD") + QLatin1String(kind.file)),
               kind.fields, Rows(kind, QStringLiteral("old"), 2));
    WriteTable(kind.kind, reference.File(QStringLiteral("NEW") + QLatin1String(kind.file)),
               kind.fields, Rows(kind, QStringLiteral("new"), 3));
    const QStringList oldRows = Read(reference.File(QStringLiteral("OLD") + kind.file));
    const QStringList newRows = Read(reference.File(QStringLiteral("NEW") + kind.file));
    ASSERT_NE(oldRows, newRows);
    for (const Kill& kill : kills) {
      SCOPED_TRACE(std::string(kind.file) + " killed at step " +
                   std::to_string(static_cast<int>(kill.step)) + "." + std::to_string(kill.index));
      TempDir dir;
      const QString path = dir.File(QLatin1String(kind.file));
      WriteTable(kind.kind, path, kind.fields, Rows(kind, QStringLiteral("old"), 2));
      if (kind.staleIndex)
        dir.Write(QLatin1String(kind.staleIndex), "old index");
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // As a kill would: no destructor runs, no temporary file is removed.
        db::SetCommitStepHookForTests([&](CommitStep step, int index) {
          if (step == kill.step && index == kill.index)
            ::_exit(0);
        });
        WriteTable(kind.kind, path, kind.fields, Rows(kind, QStringLiteral("new"), 3));
        ::_exit(1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_EQ(WEXITSTATUS(status), 0) << "the commit never reached the step";
      // Another export into the folder clears left temporaries, but not those of the commit.
      RemoveLeftTemporaries(dir.Path());
      EXPECT_EQ(Read(path), kill.newTable ? newRows : oldRows);
      if (kind.staleIndex) {
        EXPECT_EQ(QFile::exists(dir.File(QLatin1String(kind.staleIndex))), !kill.newTable);
      }
      EXPECT_EQ(Left(dir.Path()), QStringList());
    }
  }
}

TEST(TableCommitTest, AMarkerNamingOtherFilesIsLeftAlone) {
  const Kind kind = Kinds().front();
  struct Case {
    const char* what;
    QByteArray line;
  };
  const Case cases[] = {
      {"another table removed", "remove OTHER.DBF\n"},
      {"the table itself removed", "remove OUT.DBF\n"},
      {"a file of another folder placed", "place ..%2FOTHER.DBF OUT.DBF\n"},
      {"a file not the program's placed", "place OTHER.DBF OUT.DBT\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    TempDir dir;
    const QString path = dir.File(QStringLiteral("OUT.DBF"));
    WriteTable(kind.kind, path, kind.fields, Rows(kind, QStringLiteral("old"), 2));
    WriteTable(kind.kind, dir.File(QStringLiteral("OTHER.DBF")), kind.fields,
               Rows(kind, QStringLiteral("other"), 1));
    const QStringList before = Read(path);
    // A process id that no process has.
    const QString marker = QStringLiteral(".OUT.DBF.qdl-2147483647-0000abcd.commit");
    dir.Write(marker, "quendel table commit 1\n" + test.line + "end\n");
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(Read(dir.File(QStringLiteral("OTHER.DBF"))).size(), 1);
    EXPECT_TRUE(QFile::exists(dir.File(marker)));
  }
}

// A marker whose process still runs after the wait (this one, stopped as far as the marker
// goes) keeps the table from being read between its renames.
TEST(TableCommitTest, ACommitStillUnderWayIsNotReadThrough) {
  const Kind kind = Kinds().front();
  TempDir dir;
  const QString path = dir.File(QStringLiteral("OUT.DBF"));
  WriteTable(kind.kind, path, kind.fields, Rows(kind, QStringLiteral("old"), 2));
  const QString marker = QStringLiteral(".OUT.DBF.qdl-%1-0000abcd.commit").arg(::getpid());
  dir.Write(marker, "quendel table commit 1\nend\n");
  QString message;
  try {
    db::OpenTableReader(path);
  } catch (const db::TableError& error) {
    message = error.Message();
  }
  EXPECT_EQ(message, QStringLiteral("%1 is being written by another process (%2); try again once "
                                    "it has finished")
                         .arg(path)
                         .arg(::getpid()));
  EXPECT_TRUE(QFile::exists(dir.File(marker)));
}

}  // namespace
}  // namespace qdl::test
