// Conditions a table read in place tests itself: the rows are those of the same statement over
// the table loaded into the store.
#include "database/DatabaseError.h"
#include "database/engine/LocalStore.h"
#include "database/engine/TableFormats.h"
#include "platform/StopToken.h"
#include "support/TestTables.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qdl {
namespace {

using db::TypeCode;
using db::Value;
using test::MakeField;
using test::Row;

// The rows of a statement on the store, each cell as its storage class and text.
std::vector<std::string> Rows(db::LocalStore& store, const QString& text, int* vmSteps = nullptr) {
  sqlite3* db = store.Connection().Handle();
  sqlite3_stmt* statement = nullptr;
  const QByteArray utf8 = text.toUtf8();
  EXPECT_EQ(sqlite3_prepare_v2(db, utf8.constData(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db) << " in " << text.toStdString();
  std::vector<std::string> rows;
  while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const unsigned char* cell = sqlite3_column_text(statement, c);
      row += std::to_string(sqlite3_column_type(statement, c)) + ':' +
             (cell != nullptr ? reinterpret_cast<const char*>(cell) : "") + '|';
    }
    rows.push_back(row);
  }
  if (vmSteps != nullptr && statement != nullptr)
    *vmSteps = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
  sqlite3_finalize(statement);
  return rows;
}

class ScanConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("CONDS.DB"));
    fields_ = {MakeField(QStringLiteral("Id"), TypeCode::Integer),
               MakeField(QStringLiteral("N"), TypeCode::Integer),
               MakeField(QStringLiteral("F"), TypeCode::Float),
               MakeField(QStringLiteral("S"), TypeCode::String, 12),
               MakeField(QStringLiteral("D"), TypeCode::Date),
               MakeField(QStringLiteral("L"), TypeCode::Boolean),
               MakeField(QStringLiteral("M"), TypeCode::Memo)};
    const std::vector<std::tuple<Value, Value, Value, Value, Value, Value>> values = {
        {std::int64_t{-5}, -0.5, QStringLiteral("abc"), QDate(1999, 12, 31), true,
         QStringLiteral("long memo")},
        {std::int64_t{0}, 0.0, QStringLiteral("Abc"), QDate(2000, 1, 1), false,
         QStringLiteral("Long memo")},
        {std::int64_t{7}, 7.0, QStringLiteral("ab"), QDate(2000, 2, 29), true, Value()},
        {std::int64_t{7}, 6.5, QStringLiteral("Ärger"), QDate(2000, 12, 31), false,
         QStringLiteral("ärger")},
        {std::int64_t{100}, 100.5, QStringLiteral("über"), QDate(2001, 1, 1), Value(),
         QStringLiteral("x")},
        {Value(), Value(), Value(), Value(), Value(), Value()},
        {std::int64_t{2147483647}, 1e10, QStringLiteral("Zoë"), QDate(1900, 1, 1), true,
         QStringLiteral("Zoë")},
        {std::int64_t{-2147483647}, 100.0, QStringLiteral("5"), QDate(2000, 2, 28), false,
         QStringLiteral("5")},
        {std::int64_t{6}, -1e-9, QStringLiteral("a%b_c"), QDate(2000, 3, 1), true,
         QStringLiteral("a%b")},
    };
    std::vector<Row> rows;
    rows.reserve(values.size());
    std::int64_t id = 0;
    for (const auto& [n, f, s, d, l, m] : values)
      rows.push_back({Value(++id), n, f, s, d, l, m});
    test::WriteTable(path_, fields_, rows);
    const std::vector<bool> all(fields_.size(), true);
    scanned_ = store_.ScanFile(path_, all);
    db::TablePlan plan;
    plan.fields = all;
    loaded_ = store_.LoadFile(path_, plan);
  }

  // The statement with {Id}, {N}, ... naming the fields of the table it reads.
  static QString Statement(QString text, const db::sql::EmittedTable& table,
                           const db::FieldList& fields) {
    for (size_t i = 0; i < fields.size(); ++i)
      text.replace(QLatin1Char('{') + fields[i].name + QLatin1Char('}'), table.columns[i].Text());
    return text.replace(QStringLiteral("{table}"), table.source.Text());
  }

  std::vector<std::string> Scanned(const QString& text, int* vmSteps = nullptr) {
    return Rows(store_, Statement(text, scanned_, fields_), vmSteps);
  }
  std::vector<std::string> Loaded(const QString& text) {
    return Rows(store_, Statement(text, loaded_, fields_));
  }

  QTemporaryDir dir_;
  QString path_;
  db::FieldList fields_;
  std::shared_ptr<test::CountingFormats> formats_ = std::make_shared<test::CountingFormats>();
  db::LocalStore store_{formats_};
  db::sql::EmittedTable scanned_;
  db::sql::EmittedTable loaded_;
};

// Each condition on each type of column, with constants SQLite compares as they are and with
// constants it converts first (those stay SQLite's to test).
TEST_F(ScanConditions, GiveTheRowsOfTheLoadedTable) {
  const QStringList conditions = {
      // numbers, whole and real, against whole and real constants
      "{N} = 7", "{N} = 7.0", "{N} < 7", "{N} <= 7", "{N} > 7", "{N} >= 7", "{N} > 6.5",
      "{N} < 2147483647", "{N} >= -2147483647", "{N} BETWEEN 0 AND 100", "{N} IN (0, 7, 100)",
      "{N} IN (7, '100')", "{N} > '5'", "{N} = NULL", "{N} IN (NULL, 6)", "{N} IS NULL",
      "{N} IS NOT NULL", "{F} = 100", "{F} < 0", "{F} <= -0.5", "{F} >= 1e10", "{F} > 7",
      "{F} BETWEEN -1 AND 6.5", "{F} IN (7, 100, 0.0)", "{F} IS NULL",
      // texts with letters beyond ASCII
      "{S} = 'abc'", "{S} = 'Ärger'", "{S} < 'b'", "{S} <= 'ab'", "{S} > 'Z'", "{S} >= 'über'",
      "{S} BETWEEN 'A' AND 'a'", "{S} IN ('abc', 'Zoë', 'none')", "{S} = 5", "{S} > 4",
      "{S} LIKE 'ab%'", "{S} LIKE 'AB%'", "{S} LIKE 'Ä%'", "{S} LIKE 'ä%'", "{S} LIKE 'a%%'",
      "{S} LIKE 'a_%'", "{S} LIKE 'a\\%' ESCAPE '\\'", "{S} COLLATE NOCASE = 'ABC'",
      "{S} = 'abc' COLLATE NOCASE", "{S} IS NULL", "{S} IS NOT NULL",
      // dates as the store keeps them
      "{D} > '1999-12-31'", "{D} = '2000-02-29'", "{D} < '2000-01-01'",
      "{D} BETWEEN '2000-01-01' AND '2000-12-31'", "{D} IN ('2000-03-01', '1900-01-01')",
      "{D} >= 2000", "{D} IS NULL",
      // logicals
      "{L} = 1", "{L} = 0", "{L} = 'T'", "{L} <> 0", "{L} IS NULL", "{L} IS NOT NULL",
      // memos
      "{M} LIKE 'long%'", "{M} LIKE 'ä%'", "{M} > 'a'", "{M} = '5'", "{M} = 5", "{M} IS NULL",
      // several at once, and across columns
      "{N} > 0 AND {S} LIKE 'a%'", "{N} >= 0 AND {F} < 100 AND {L} = 1", "{N} = 7 OR {S} = 'abc'",
      "{N} > 0 AND {D} IS NOT NULL AND {M} IS NULL"};
  for (const QString& condition : conditions) {
    SCOPED_TRACE(condition.toStdString());
    const QString text = QStringLiteral(
                             "SELECT {Id}, {N}, {F}, {S}, {D}, {L}, {M} FROM {table} WHERE %1 "
                             "ORDER BY {Id}")
                             .arg(condition);
    EXPECT_EQ(Scanned(text), Loaded(text));
  }
  // The table is not empty for the cases to mean something.
  EXPECT_EQ(Scanned(QStringLiteral("SELECT {Id} FROM {table}")).size(), 9u);
}

// A record failing a pushed condition never reaches SQLite's program, which then runs far
// fewer steps than for the same test written so that it cannot be pushed.
TEST_F(ScanConditions, RecordsFailingAConditionAreSkippedInTheScan) {
  int pushed = 0;
  int kept = 0;
  const auto rowsPushed =
      Scanned(QStringLiteral("SELECT {S} FROM {table} WHERE {N} = 7 AND {L} = 0"), &pushed);
  const auto rowsKept =
      Scanned(QStringLiteral("SELECT {S} FROM {table} WHERE {N} + 0 = 7 AND +{L} = 0"), &kept);
  EXPECT_EQ(rowsPushed, rowsKept);
  EXPECT_EQ(rowsPushed, std::vector<std::string>{"3:Ärger|"});
  EXPECT_LT(pushed * 2, kept) << pushed << " steps against " << kept;
}

// An IN list is tested whole in one pass: taken one value at a time, SQLite would read the file
// once per value.
TEST_F(ScanConditions, AnInListReadsTheFileOnce) {
  const QStringList statements = {
      "SELECT {Id} FROM {table} WHERE {N} IN (0, 7, 100, 6) ORDER BY {Id}",
      "SELECT {Id} FROM {table} WHERE {S} IN ('abc', 'ab', 'Zoë') AND {N} IN (7, -5, 0)",
      "SELECT {Id} FROM {table} WHERE {D} IN (SELECT '2000-02-29' UNION SELECT '1900-01-01')"};
  for (const QString& text : statements) {
    SCOPED_TRACE(text.toStdString());
    const int before = formats_->ReadersOpened();
    EXPECT_FALSE(Scanned(text).empty());
    EXPECT_EQ(formats_->ReadersOpened() - before, 1);
  }
}

// A scan passing over many records that fail its conditions still asks the progress, and stops
// when told to, though SQLite's program barely runs.
TEST(ScanConditionsProgress, SkippingRecordsCanBeCanceled) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("MANY.DBF"));
  constexpr std::int64_t records = 20000;
  std::vector<Row> rows;
  rows.reserve(records);
  for (std::int64_t n = 0; n < records; ++n)
    rows.push_back({Value(n)});
  test::WriteTable(path, {MakeField(QStringLiteral("N"), TypeCode::Integer)}, rows);
  db::LocalStore store(db::BuiltInTableFormats());
  const db::sql::EmittedTable table = store.ScanFile(path, {true});
  QStringList asked;
  StopToken stop;
  store.SetStopToken(stop);
  store.SetProgressHandler([&](const QString& name, qint64) {
    if (!name.isEmpty())
      asked << name;
    stop.Request();
  });
  const QString text = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = -1")
                           .arg(table.source.Text(), table.columns[0].Text());
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(store.Connection().Handle(), text.toUtf8().constData(), -1,
                               &statement, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_ERROR);
  sqlite3_finalize(statement);
  EXPECT_EQ(asked, QStringList{QStringLiteral("MANY.DBF")});
  EXPECT_THROW(store.RethrowScanFailure(), db::CanceledError);
}

}  // namespace
}  // namespace qdl
