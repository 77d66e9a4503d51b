// The session of a SQLITE alias: read-only by its open mode, one statement a call, tables and
// fields, a replaced file read again, a long statement canceled; and the read-only attach of the
// local engine, which joins the file's tables with those of other places.
#include "database/DatabaseError.h"
#include "database/engine/LocalStore.h"
#include "database/engine/Sqlite.h"
#include "database/engine/drivers/ServerSessions.h"
#include "database/engine/drivers/SqliteSession.h"
#include "database/support/EngineFixture.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;

// Every name in a folder with its bytes.
std::map<QString, QByteArray> FolderContents(const QString& path) {
  std::map<QString, QByteArray> contents;
  const QDir dir(path);
  // Hidden entries and folders count too, so a new name of either kind, or a journal beside the
  // database, makes two results differ. A folder cannot be read as a file and is kept with empty
  // bytes.
  for (const QString& name :
       dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadOnly);
    contents[name] = file.readAll();
  }
  return contents;
}

void MakeDatabase(const QString& file, const char* statements) {
  // Passing false opens the file for writing and creates it if needed. The connection ends with
  // the function, so the file is closed before a test reads, renames or opens it.
  db::SqliteConnection connection(file, false);
  connection.Execute(db::sql::EscapedSql::FromTrusted(QString::fromUtf8(statements)));
}

// Turns the outcome of an action into text that a test can compare. The two results in parentheses
// cannot be taken for a database message: a write that went through shows up as (ran) in the
// failed check. Exceptions of other types pass on and fail the test.
QString MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::CanceledError&) {
    return QStringLiteral("(canceled)");
  } catch (const db::DatabaseError& error) {
    return error.Message();
  }
  return QStringLiteral("(ran)");
}

// Gives each test a fresh folder holding one small database, and an alias SHOP that points to it.
// Tests open sessions from alias_ themselves, so they can first change its path or replace the
// file. Nothing carries over from one test to the next.
class SqliteSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data holds the awkward cases: a name with both a quote and a semicolon, NULLs in price
    // and sold, a view, and a table name with a capital. AUTOINCREMENT makes SQLite add its own
    // table sqlite_sequence, which, like the index, must stay out of the table list.
    MakeDatabase(File(),
                 "CREATE TABLE items (id INTEGER, name VARCHAR(20), price NUMERIC(8,2), "
                 "sold DATE); "
                 "INSERT INTO items VALUES (1, 'tea', 2.5, '2024-03-01'), "
                 "(2, 'it''s; here', NULL, NULL); "
                 "CREATE VIEW cheap AS SELECT id FROM items WHERE price < 3; "
                 "CREATE TABLE Counters (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER); "
                 "INSERT INTO Counters (n) VALUES (7); "
                 "CREATE INDEX counters_n ON Counters (n)");
    alias_.name = QStringLiteral("SHOP");
    alias_.driver = db::DriverKind::Sqlite;
    alias_.database = File();
  }
  QString File() const { return dir_.File(QStringLiteral("shop.sqlite")); }

  TempDir dir_;
  db::AliasConfig alias_;
};

// Tries each way of writing on a session of its own and checks three things: the last text fails
// with the expected words, the folder keeps the same names and bytes, and the session can still
// read.
TEST_F(SqliteSession, RefusesEveryWriteAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* name;
    std::vector<QString> texts;  // %1: the folder; all but the last may run
    const char* shown;           // in the last one's message
  };
  const QString deleteAll = QStringLiteral("DELETE FROM items");
  // This and the attach message are SQLite's own words; the one about several statements is the
  // session's. Matching the words shows which barrier stopped the text, not merely that something
  // did.
  const char* readOnly = "attempt to write a readonly database";
  const char* several = "one statement at a time";
  const Case cases[] = {
      {"insert", {QStringLiteral("INSERT INTO items (id) VALUES (3)")}, readOnly},
      {"update", {QStringLiteral("UPDATE items SET price = 0")}, readOnly},
      {"delete", {deleteAll}, readOnly},
      {"create", {QStringLiteral("CREATE TABLE t (a)")}, readOnly},
      {"drop", {QStringLiteral("DROP TABLE items")}, readOnly},
      // VACUUM rebuilds the file in a database it attaches first.
      {"vacuum", {QStringLiteral("VACUUM")}, "too many attached databases"},
      {"query_only off first", {QStringLiteral("PRAGMA query_only = 0"), deleteAll}, readOnly},
      {"writable schema",
       {QStringLiteral("PRAGMA writable_schema = 1"),
        QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE items (x)'")},
       readOnly},
      {"journal into the folder",
       {QStringLiteral("PRAGMA journal_mode = WAL"), deleteAll},
       readOnly},
      {"attach a new file",
       {QStringLiteral("ATTACH '%1/new.db' AS n")},
       "too many attached databases"},
      {"attach a new file asking to make it",
       {QStringLiteral("ATTACH 'file:%1/new.db?mode=rwc' AS n")},
       "too many attached databases"},
      {"vacuum into a new file",
       {QStringLiteral("VACUUM INTO '%1/copy.db'")},
       "too many attached databases"},
      {"second statement", {QStringLiteral("SELECT 1; ") + deleteAll}, several},
      {"second statement first to write", {deleteAll + QStringLiteral("; SELECT 1")}, several},
      {"after a string holding ;", {QStringLiteral("SELECT ';'; ") + deleteAll}, several},
      {"after a quote in a string", {QStringLiteral("SELECT 'it''s;'; ") + deleteAll}, several},
      {"after a line comment", {QStringLiteral("SELECT 1 -- ;\n; ") + deleteAll}, several},
      {"after a block comment", {QStringLiteral("SELECT 1 /* ; */; ") + deleteAll}, several},
      {"after a quoted name", {QStringLiteral("SELECT 1 AS \"a;\"; ") + deleteAll}, several},
      {"a write that does not parse after", {QStringLiteral("SELECT 1; DELETE items")}, several},
  };
  const auto before = FolderContents(dir_.Path());
  // The database must be alone in the folder at the start; a journal left by its making would blur
  // the comparisons below.
  ASSERT_EQ(before.size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::SqliteSession session(alias_);
    QString message;
    // Each text overwrites the message, so the checks below see the last one's. An earlier text
    // may run or fail.
    for (const QString& text : c.texts) {
      message = MessageOf([&] { session.Run(QString(text).replace("%1", dir_.Path())); });
    }
    EXPECT_TRUE(message.contains(QLatin1String(c.shown))) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QLatin1String("SQLite (alias SHOP): ")))
        << message.toStdString();
    // Compared while the session is still open, so side files that SQLite would remove on closing
    // are caught as well.
    EXPECT_EQ(FolderContents(dir_.Path()), before);
    // The session goes on reading.
    const auto count = session.Run(QStringLiteral("SELECT count(*) FROM items"));
    EXPECT_EQ(count->Get(0, 0), db::Value(std::int64_t{2}));
  }
}

TEST_F(SqliteSession, OneStatementWithOnlyBlanksAndCommentsAfterItRuns) {
  db::SqliteSession session(alias_);
  // The counterpart of the refused texts above: what follows the first semicolon holds no
  // statement, even where a comment contains a semicolon or a second one ends the text.
  for (const char* text : {"SELECT count(*) FROM items;", "SELECT count(*) FROM items ;  -- done\n",
                           "SELECT count(*) FROM items; /* ; */ ;"}) {
    SCOPED_TRACE(text);
    const auto result = session.Run(QString::fromUtf8(text));
    ASSERT_EQ(result->RowCount(), 1);
    EXPECT_EQ(result->Get(0, 0), db::Value(std::int64_t{2}));
  }
  // A text of nothing but a comment is an error, not an empty result, and the message repeats the
  // text on a second line.
  EXPECT_EQ(
      MessageOf([&] { session.Run(QStringLiteral("-- nothing")); }),
      QStringLiteral("SQLite (alias SHOP): the text holds no statement\nStatement: -- nothing"));
}

TEST_F(SqliteSession, ListsTablesAndFieldsAndRunsAQuery) {
  db::SqliteSession session(alias_);
  // Capitals sort before small letters, hence Counters first. The view is listed with the tables;
  // the index and sqlite_sequence are not.
  EXPECT_EQ(session.Tables(), (QStringList{"Counters", "cheap", "items"}));
  // Asked for in capitals though the table was created as items: table names are matched without
  // regard to case.
  const db::FieldList fields = session.Fields(QStringLiteral("ITEMS"));
  ASSERT_EQ(fields.size(), 4u);
  // Types follow the declarations in CREATE TABLE: NUMERIC(8,2) gives BCD and VARCHAR(20) a String
  // whose size is 20.
  const std::pair<const char*, TypeCode> expected[] = {{"id", TypeCode::Integer},
                                                       {"name", TypeCode::String},
                                                       {"price", TypeCode::BCD},
                                                       {"sold", TypeCode::Date}};
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].name, QLatin1String(expected[i].first));
    EXPECT_EQ(fields[i].type, expected[i].second);
  }
  EXPECT_EQ(fields[1].size, 20);
  EXPECT_EQ(session.Fields(QStringLiteral("counters")).at(0).name, QStringLiteral("id"));
  EXPECT_EQ(MessageOf([&] { session.Fields(QStringLiteral("gone")); }),
            QStringLiteral("Table not found: gone (no such table in %1)").arg(File()));

  const auto result =
      session.Run(QStringLiteral("SELECT id, name AS Label, sold FROM items ORDER BY id"));
  ASSERT_EQ(result->Columns().size(), 3u);
  EXPECT_EQ(result->Columns()[1].label, QStringLiteral("Label"));
  EXPECT_EQ(result->Columns()[1].type, TypeCode::String);
  // The result takes its type from the declared column behind it. SQLite stores the date as text,
  // and the DATE declaration is what turns '2024-03-01' into a QDate below.
  EXPECT_EQ(result->Columns()[2].type, TypeCode::Date);
  ASSERT_EQ(result->RowCount(), 2);
  EXPECT_EQ(result->Get(1, 1), db::Value(QStringLiteral("it's; here")));
  EXPECT_EQ(result->Get(0, 2), db::Value(QDate(2024, 3, 1)));
  // The second row's sold is NULL and must come back as an empty value, not as an invalid date.
  EXPECT_EQ(result->Get(1, 2), db::Value());
  // SQLite's grammar has no NOT = either, so the session must rewrite it before running the
  // statement.
  const auto other = session.Run(QStringLiteral("SELECT name FROM items WHERE id NOT = 1"));
  ASSERT_EQ(other->RowCount(), 1);
  EXPECT_EQ(other->Get(0, 0), db::Value(QStringLiteral("it's; here")));
}

TEST_F(SqliteSession, OpeningAMissingFileMakesNone) {
  alias_.database = dir_.File(QStringLiteral("missing.sqlite"));
  // The constructor itself opens the file, so the error comes before any statement. An open that
  // may create files would succeed here and leave an empty database behind.
  const QString message = MessageOf([&] { db::SqliteSession session(alias_); });
  EXPECT_TRUE(message.startsWith(
      QStringLiteral("Cannot open the SQLite database %1: ").arg(alias_.database)))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(alias_.database));
}

TEST_F(SqliteSession, AReplacedOrRemovedFileIsOpenedAgain) {
  db::ServerSessions<db::ServerSession> sessions(db::ConnectServer);
  // Runs through the session holder, which picks the session for the alias each time; calling a
  // held session directly would bypass the reopening tested here.
  const auto tables = [&] {
    return sessions.Run(alias_, [](const std::shared_ptr<db::ServerSession>& session) {
      return session->Tables();
    });
  };
  ASSERT_EQ(tables(), (QStringList{"Counters", "cheap", "items"}));
  // Holding this pointer keeps the old session alive, so its address cannot be reused and the
  // later comparison with the new session is sound.
  const auto first = sessions.Get(alias_);
  EXPECT_FALSE(first->IsBroken());

  const QString next = dir_.File(QStringLiteral("next.sqlite"));
  MakeDatabase(next, "CREATE TABLE orders (id INTEGER)");
  // QFile::rename does not overwrite, so the old file has to go first. Afterwards the path is the
  // same but the file behind it is another.
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_TRUE(QFile::rename(next, File()));
  // The old session notices the change without running a statement; the next call through the
  // holder then has to open a new one.
  EXPECT_TRUE(first->IsBroken());
  EXPECT_EQ(tables(), QStringList{"orders"});
  EXPECT_NE(sessions.Get(alias_), first);

  // With the file gone, the holder must report the failed open instead of answering from the
  // session it had, and must not create the file anew.
  ASSERT_TRUE(QFile::remove(File()));
  const QString message = MessageOf([&] { tables(); });
  EXPECT_TRUE(
      message.startsWith(QStringLiteral("Cannot open the SQLite database %1: ").arg(File())))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(SqliteSession, AFalseInterruptCheckCancelsALongStatement) {
  db::SqliteSession session(alias_);
  int asked = 0;
  // True lets the statement go on, false cancels it. The first call gives 1 < 2, true; the second
  // 2 < 2, false. A final count of 2 shows that the check was asked repeatedly and not again after
  // it said no.
  session.SetInterruptCheck([&] { return ++asked < 2; });
  // Counting to a hundred million takes long enough for the check to be asked twice, while still
  // ending by itself should canceling fail.
  const QString endless = QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000000) "
      "SELECT count(*) FROM n");
  EXPECT_THROW(session.Run(endless), db::CanceledError);
  EXPECT_EQ(asked, 2);
  // Listing the tables of a file of many stops the same way.
  const QString many = dir_.File(QStringLiteral("many.sqlite"));
  {
    db::SqliteConnection connection(many, false);
    // One transaction around the 2000 tables spares a commit to disk for each of them.
    connection.Execute("BEGIN");
    for (int i = 0; i < 2000; ++i) {
      connection.Execute(
          db::sql::EscapedSql::FromTrusted(QStringLiteral("CREATE TABLE t%1 (a)").arg(i)));
    }
    connection.Execute("COMMIT");
  }
  db::AliasConfig manyAlias = alias_;
  manyAlias.database = many;
  db::SqliteSession listing(manyAlias);
  // Says no at the first question, so the listing must ask at least once while it reads the 2000
  // tables.
  listing.SetInterruptCheck([] { return false; });
  EXPECT_THROW(listing.Tables(), db::CanceledError);
  // Without the check the session reads again.
  session.SetInterruptCheck(nullptr);
  // A canceled statement must leave its session usable; clearing the check lets this one run to
  // its end.
  EXPECT_EQ(session.Run(QStringLiteral("SELECT count(*) FROM items"))->Get(0, 0),
            db::Value(std::int64_t{2}));
}

// The local engine's attach, which lets a statement join the file's tables with tables of other
// places.
TEST_F(SqliteSession, TheLocalEngineAttachesTheFileReadOnly) {
  db::LocalStore store(db::BuiltInTableFormats());
  const QString missing = dir_.File(QStringLiteral("missing.sqlite"));
  // The reason after the colon is fixed here, unlike in the session's test for a missing file,
  // which leaves it open.
  EXPECT_EQ(MessageOf([&] { store.AttachSqlite(missing, QStringLiteral("items")); }),
            QStringLiteral("Cannot open the SQLite database %1: no such file").arg(missing));
  EXPECT_FALSE(QFile::exists(missing));

  const auto before = FolderContents(dir_.Path());
  const db::sql::EmittedTable items = store.AttachSqlite(File(), QStringLiteral("ITEMS"));
  // Deletes through the store's own connection, using the source text that the attach returned as
  // the table name. The refusal must therefore come from the way the file was attached.
  const QString message =
      MessageOf([&] { store.Connection().Execute("DELETE FROM " + items.source); });
  EXPECT_TRUE(message.contains(QLatin1String("attempt to write a readonly database")))
      << message.toStdString();
  EXPECT_EQ(FolderContents(dir_.Path()), before);
}

// Follows a file replacement through the whole engine: the table list, field definitions and
// statements must each turn to the new file.
TEST(SqliteAlias, TablesFieldsAndStatementsFollowAReplacedFile) {
  EngineFixture fixture;
  db::EngineAccess& access = fixture.Access();
  // This call and the query after it make the engine open the old file. Without them nothing could
  // be stale when the file is replaced.
  ASSERT_TRUE(access.ListTables(QStringLiteral("SALES")).contains(QStringLiteral("CUSTOMER")));
  ASSERT_FALSE(
      fixture.Rows(QStringLiteral("SELECT COUNT(*) FROM customer"), QStringLiteral("SALES"))
          .empty());

  const QString next = fixture.Dir().File(QStringLiteral("next.sqlite"));
  // The new table keeps the name customer but has other columns, so remembered fields or rows of
  // the old file would show in the checks below.
  MakeDatabase(next,
               "CREATE TABLE customer (CustNo INTEGER, Note VARCHAR(8)); "
               "INSERT INTO customer VALUES (41, 'new')");
  ASSERT_TRUE(QFile::remove(fixture.SqliteFile()));
  ASSERT_TRUE(QFile::rename(next, fixture.SqliteFile()));

  // An exact match: the tables of the old file must be gone, and the name appears as the new file
  // spells it.
  EXPECT_EQ(access.ListTables(QStringLiteral("SALES")), QStringList{"customer"});
  const auto definitions =
      access.OpenFieldDefinitions(QStringLiteral("SALES"), QStringLiteral("CUSTOMER"));
  ASSERT_EQ(definitions.size(), 2u);
  EXPECT_EQ(definitions[1].name, QStringLiteral("Note"));
  EXPECT_EQ(definitions[1].size, 8);
  EXPECT_EQ(
      fixture.Rows(QStringLiteral("SELECT CustNo, Note FROM customer"), QStringLiteral("SALES")),
      (std::vector<QStringList>{{"41", "new"}}));
  // The same table named from another place.
  EXPECT_EQ(
      access.OpenFieldDefinitions(QStringLiteral("DEMO"), QStringLiteral(":SALES:customer")).size(),
      2u);
}

}  // namespace
}  // namespace qdl::test
