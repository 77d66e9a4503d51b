// Each operation of the database access layer, as the program's callers rely on it.
#include "database/DatabaseError.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::TypeCode;
using db::Value;

// Runs the access layer against a fixture that offers its data both as a directory of table files,
// under the alias DEMO and the path C:\DATA, and as a SQLite database, under the alias SALES. The
// fixture's Rows runs a statement and leaves the result open, so tests go on to ask the access
// object about it. Tests that need other files write them into the fixture's data directory first.
// ErrorOf gives a DatabaseError's message for comparison and an empty string when the action
// throws nothing; another exception passes through.
QString ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::DatabaseError& error) {
    return error.Message();
  }
  return QString();
}

class AccessLayer : public ::testing::Test {
 protected:
  // Expected texts such as 12/31/96 are written for US English, so the locale is set before each
  // test and not taken from the machine.
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  EngineFixture fixture_;
  // Must stay below fixture_: members are initialised in the order they are declared, and this one
  // calls into the fixture.
  db::EngineAccess& access_ = fixture_.Access();
};

TEST_F(AccessLayer, ListsAliasesInConfigurationOrder) {
  EXPECT_EQ(access_.ListAliases(), (QStringList{QStringLiteral("DEMO"), QStringLiteral("SALES")}));
}

TEST_F(AccessLayer, ListsDirectoryTablesInUpperCase) {
  const QString data = fixture_.DataDir();
  WriteTable(data + QStringLiteral("/extra.dbf"),
             {MakeField(QStringLiteral("A"), TypeCode::Integer)}, {});
  QFile(data + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);  // no schema: no table
  WriteTable(data + QStringLiteral("/Lines.txt"),
             {MakeField(QStringLiteral("A"), TypeCode::Integer)}, {});
  // None of these three may be listed: a file of another extension, the memo file beside a table,
  // and a directory whose name ends like a table's.
  QFile(data + QStringLiteral("/readme.md")).open(QIODevice::WriteOnly);
  QFile(data + QStringLiteral("/CUSTOMER.MB")).open(QIODevice::WriteOnly);
  QDir(data).mkdir(QStringLiteral("SUB.DB"));
  const QStringList expected = {"CUSTOMER.DB", "EMPLOYEE.DB", "EXTRA.DBF", "ITEMS.DB",
                                "LINES.TXT",   "ORDERS.DB",   "PARTS.DB"};
  // Five spellings of one place, path or alias in either case and with or without the last
  // backslash, must give the same list.
  EXPECT_EQ(access_.ListTables(QStringLiteral("C:\\DATA")), expected);
  EXPECT_EQ(access_.ListTables(QStringLiteral("C:\\DATA\\")), expected);
  EXPECT_EQ(access_.ListTables(QStringLiteral("c:\\data")), expected);
  EXPECT_EQ(access_.ListTables(QStringLiteral("DEMO")), expected);
  EXPECT_EQ(access_.ListTables(QStringLiteral("demo")), expected);
  // The message names the missing part of the path and the folder it was looked for in. A name
  // with no path in it, as below, is taken for an alias.
  EXPECT_EQ(ErrorOf([&] { access_.ListTables(QStringLiteral("C:\\NOWHERE")); }),
            QStringLiteral("Path not found: C:\\NOWHERE (no NOWHERE in C:\\)"));
  EXPECT_EQ(ErrorOf([&] { access_.ListTables(QStringLiteral("NOALIAS")); }),
            QStringLiteral("Unknown database alias NOALIAS (see %1)").arg(access_.Config().file));
}

TEST_F(AccessLayer, ListsSqliteTablesWithoutSystemTables) {
  {
    db::SqliteConnection connection(fixture_.SqliteFile(), false);
    // AUTOINCREMENT makes SQLite add its own table sqlite_sequence, which the list must leave out
    // along with the index made below.
    connection.Execute("CREATE TABLE counters (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER)");
    connection.Execute("INSERT INTO counters (n) VALUES (1)");
    connection.Execute("CREATE INDEX counters_n ON counters (n)");
  }
  EXPECT_EQ(access_.ListTables(QStringLiteral("SALES")),
            (QStringList{"CUSTOMER", "EMPLOYEE", "ITEMS", "ORDERS", "PARTS", "counters"}));
}

TEST_F(AccessLayer, AliasParameters) {
  EXPECT_EQ(access_.AliasParameters(QStringLiteral("DEMO")),
            QStringList{QStringLiteral("PATH=C:\\DATA")});
  EXPECT_EQ(access_.AliasParameters(QStringLiteral("sales")),
            (QStringList{QStringLiteral("DRIVER=SQLITE"),
                         QStringLiteral("DATABASE=") + fixture_.SqliteFile()}));
  EXPECT_EQ(ErrorOf([&] { access_.AliasParameters(QStringLiteral("GONE")); }),
            QStringLiteral("Unknown database alias GONE (see %1)").arg(access_.Config().file));
}

TEST_F(AccessLayer, FieldDefinitionsFromEveryKindOfDatabaseName) {
  const std::vector<db::FieldDefinition> expected = {
      {"CustNo", 3, 0}, {"Company", 1, 30}, {"State", 1, 2},   {"City", 1, 20},
      {"Since", 9, 0},  {"Active", 5, 0},   {"Balance", 7, 0}, {"Notes", 15, 0}};
  // The last two pairs leave the database empty and carry it within the table name, as an alias
  // between colons or as a full path. The pair demo and CUSTOMER shows that the extension may be
  // left out.
  const std::pair<const char*, const char*> names[] = {
      {"C:\\DATA", "CUSTOMER.DB"}, {"C:\\DATA\\", "customer.db"}, {"DEMO", "CUSTOMER.DB"},
      {"demo", "CUSTOMER"},        {"", ":DEMO:CUSTOMER.DB"},     {"", "C:\\DATA\\CUSTOMER.DB"}};
  for (const auto& [database, table] : names) {
    const auto fields = access_.OpenFieldDefinitions(QLatin1String(database), QLatin1String(table));
    ASSERT_EQ(fields.size(), expected.size()) << database << " " << table;
    for (size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i].name, expected[i].name);
      EXPECT_EQ(fields[i].typeCode, expected[i].typeCode) << fields[i].name.toStdString();
      EXPECT_EQ(fields[i].size, expected[i].size) << fields[i].name.toStdString();
    }
  }
  // A SQLite table's declared types give the type codes.
  const auto orders =
      access_.OpenFieldDefinitions(QStringLiteral("SALES"), QStringLiteral("orders"));
  std::vector<int> types;
  for (const auto& field : orders)
    types.push_back(field.typeCode);
  // In the numbers ValuesOfEveryType pairs with its fields, this is two integers, a date, a time,
  // a date with time, a currency, a boolean and a text, whose length of 30 is checked next.
  EXPECT_EQ(types, (std::vector<int>{3, 3, 9, 10, 11, 7, 5, 1}));
  EXPECT_EQ(orders.back().size, 30);
  EXPECT_EQ(ErrorOf([&] {
              access_.OpenFieldDefinitions(QStringLiteral("DEMO"), QStringLiteral("NOSUCH.DB"));
            }),
            QStringLiteral("Table not found: NOSUCH.DB (no such table in C:\\DATA)"));
}

TEST_F(AccessLayer, QueryLifecycle) {
  // Closing a query that is not open does nothing, however often it is done.
  access_.CloseQuery();
  access_.CloseQuery();
  EXPECT_FALSE(access_.QueryIsOpen());
  EXPECT_EQ(ErrorOf([&] { access_.RecordCount(); }), QStringLiteral("The query is not open"));
  access_.SetQueryDatabase(QStringLiteral("DEMO"));
  access_.SetQueryText({QStringLiteral("SELECT OrderNo"), QStringLiteral("  FROM ORDERS"),
                        QStringLiteral(" ORDER BY 1")});
  access_.OpenQuery();
  EXPECT_TRUE(access_.QueryIsOpen());
  const auto firstId = access_.ResultId();
  EXPECT_EQ(ErrorOf([&] { access_.SetQueryDatabase(QString()); }),
            QStringLiteral("The query's database can only change while the query is closed"));
  // Opening an open query runs it again and gives the result a higher id, so an id kept from
  // before no longer matches.
  access_.OpenQuery();
  EXPECT_GT(access_.ResultId(), firstId);
  const auto secondId = access_.ResultId();
  access_.CloseQuery();
  access_.SetQueryText({QStringLiteral("SELECT Nope FROM ORDERS")});
  // A failed open leaves the query closed and the id as it was, since no new result came about.
  EXPECT_NE(ErrorOf([&] { access_.OpenQuery(); }), QString());
  EXPECT_FALSE(access_.QueryIsOpen());
  EXPECT_EQ(access_.ResultId(), secondId);
  access_.SetQueryText({});
  EXPECT_EQ(ErrorOf([&] { access_.OpenQuery(); }), QStringLiteral("The query has no SQL text"));
}

TEST_F(AccessLayer, MovesOverTheResult) {
  fixture_.Rows(QStringLiteral("SELECT OrderNo FROM ORDERS ORDER BY OrderNo"),
                QStringLiteral("DEMO"));
  EXPECT_EQ(access_.RecordCount(), 240);
  EXPECT_EQ(access_.ResultColumnCount(), 1);
  access_.FirstRecord();
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5001"));
  access_.NextRecord();
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5002"));
  // From the second record, 5002, 237 steps lead to 5239, the last but one of the 240, so one
  // NextRecord reaches the last and another passes it.
  access_.MoveBy(237);
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5239"));
  EXPECT_FALSE(access_.AtEnd());
  access_.NextRecord();
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5240"));
  access_.NextRecord();
  EXPECT_TRUE(access_.AtEnd());
  EXPECT_EQ(access_.ColumnText(0), QString());
  // A move too far stops one place after the last record, or on the first when going back.
  // Counting back 5 from the end place gives record 236, which is 5236; counting from the last
  // record would give 5235.
  access_.MoveBy(1000);
  EXPECT_TRUE(access_.AtEnd());
  access_.MoveBy(-5);
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5236"));
  access_.MoveBy(-1000);
  EXPECT_EQ(access_.ColumnText(0), QStringLiteral("5001"));
  EXPECT_NE(ErrorOf([&] { access_.ColumnText(1); }), QString());
  fixture_.Rows(QStringLiteral("SELECT OrderNo FROM ORDERS WHERE OrderNo < 0"),
                QStringLiteral("DEMO"));
  EXPECT_EQ(access_.RecordCount(), 0);
  EXPECT_TRUE(access_.AtEnd());
}

TEST_F(AccessLayer, ColumnSumsAgreeWithAWalkAndLeaveTheRecordWhereItWas) {
  fixture_.Rows(QStringLiteral("SELECT OrderNo, OrderNo / 7, CustNo FROM ORDERS"),
                QStringLiteral("DEMO"));
  std::vector<double> walked(3, 0.0);
  access_.FirstRecord();
  while (!access_.AtEnd()) {
    for (int column = 0; column < 3; ++column)
      walked[static_cast<size_t>(column)] += access_.ColumnNumber(column);
    access_.NextRecord();
  }
  access_.FirstRecord();
  // Stands on the fourth record, neither the first nor the end, so that a sum which walks the rows
  // and fails to go back shows up below.
  access_.MoveBy(3);
  const QString current = access_.ColumnText(0);
  for (int column = 0; column < 3; ++column) {
    // Compared without a tolerance, so the sum must come out to the same double as adding
    // ColumnNumber row by row.
    EXPECT_EQ(access_.ColumnSum(column), walked[static_cast<size_t>(column)]) << column;
  }
  EXPECT_EQ(access_.ColumnText(0), current);
  EXPECT_NE(ErrorOf([&] { access_.ColumnSum(3); }), QString());
}

TEST_F(AccessLayer, ValuesOfEveryType) {
  const db::FieldList fields = {
      MakeField("S", TypeCode::String, 10), MakeField("I2", TypeCode::SmallInt),
      MakeField("I", TypeCode::Integer),    MakeField("W", TypeCode::Word),
      MakeField("L", TypeCode::Boolean),    MakeField("F", TypeCode::Float),
      MakeField("C", TypeCode::Currency),   MakeField("N", TypeCode::BCD),
      MakeField("D", TypeCode::Date),       MakeField("T", TypeCode::Time),
      MakeField("TS", TypeCode::DateTime),  MakeField("Y", TypeCode::Byte, 2),
      MakeField("V", TypeCode::VarByte),    MakeField("B", TypeCode::Blob),
      MakeField("M", TypeCode::Memo),       MakeField("G", TypeCode::Graphic),
      MakeField("Key", TypeCode::Integer)};
  Row full = {Value(QStringLiteral("12.5")),
              Value(std::int64_t{-5}),
              Value(std::int64_t{1234567}),
              Value(std::int64_t{65535}),
              Value(true),
              Value(1234.5),
              Value(1234.5),
              Value(0.1 + 0.2),
              Value(QDate(1996, 12, 31)),
              Value(QTime(14, 5, 0)),
              Value(db::Timestamp{QDate(2001, 2, 3), QTime(4, 5, 6)}),
              Value(QByteArray("\x0a\x1f", 2)),
              Value(QByteArray("\xff", 1)),
              Value(QByteArray("abc")),
              Value(QStringLiteral("A long memo text")),
              Value(QByteArray(10, 'g')),
              Value(std::int64_t{1})};
  // The second row sets its key alone; its other fields hold default Values and must read as
  // blanks. The keys 1 and 2 give the order the query sorts by.
  Row blank(fields.size());
  blank.back() = Value(std::int64_t{2});
  WriteTable(fixture_.DataDir() + QStringLiteral("/TYPES.DB"), fields, {full, blank});
  const auto rows =
      fixture_.Rows(QStringLiteral("SELECT * FROM TYPES ORDER BY Key"), QStringLiteral("DEMO"));
  ASSERT_EQ(rows.size(), 2u);
  // The texts show how each type is written out: 0.1 + 0.2, which a double holds as slightly more
  // than 0.3, is rounded to 0.3; a currency gets two decimals where a float does not; bytes are
  // hex digits; blobs and graphics give their kind and length.
  EXPECT_EQ(rows[0],
            (QStringList{"12.5", "-5", "1234567", "65535", "True", "1234.5", "1234.50", "0.3",
                         "12/31/96", "14:05:00", "2/3/01 04:05:06", "0A1F", "(Blob, 1 bytes)",
                         "(Blob, 3 bytes)", "A long memo text", "(Graphic, 10 bytes)", "1"}));
  QStringList empty(static_cast<int>(fields.size()) - 1);
  empty << QStringLiteral("2");
  EXPECT_EQ(rows[1], empty);
  // Paradox keeps every type but Word (a long integer) and VarByte (a blob).
  const std::vector<int> types = {1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14, 15, 16, 3};
  for (int c = 0; c < access_.ResultColumnCount(); ++c)
    EXPECT_EQ(access_.ColumnType(c), types[c]) << c;

  access_.FirstRecord();
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(0), 12.5);  // a text that reads as a number
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(1), -5);
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(4), 1);
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(6), 1234.5);
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(8), 0);  // dates are no numbers
  // A date without a time is midnight in UTC, so no change to local time can shift the day.
  EXPECT_EQ(access_.ColumnDateTime(8), QDateTime(QDate(1996, 12, 31), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(access_.ColumnDateTime(10), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC));
  EXPECT_EQ(access_.ColumnDateTime(9)->time(), QTime(14, 5, 0));
  EXPECT_FALSE(access_.ColumnDateTime(2).has_value());
  // The second argument is the most characters wanted: 6 cut the text short, while 100 and 0 are
  // no error.
  EXPECT_EQ(access_.ReadMemoText(14, 6), QStringLiteral("A long"));
  EXPECT_EQ(access_.ReadMemoText(14, 100), QStringLiteral("A long memo text"));
  EXPECT_EQ(access_.ReadMemoText(14, 0), QString());
  access_.NextRecord();
  // A blank number reads as 0, the same as a stored zero, whereas a blank date gives nothing.
  EXPECT_DOUBLE_EQ(access_.ColumnNumber(2), 0);
  EXPECT_FALSE(access_.ColumnDateTime(8).has_value());
  EXPECT_EQ(access_.ReadMemoText(14, 10), QString());
}

// A table joined with itself is loaded (scanned in place it would be scanned once per row).
TEST_F(AccessLayer, LoadedTablesAreKeptUntilTheirFileChanges) {
  const QString text = QStringLiteral(
      "SELECT A.Company FROM CUSTOMER A, CUSTOMER B WHERE A.CustNo = B.CustNo AND A.CustNo = 1001");
  const QString before = fixture_.Rows(text, QStringLiteral("DEMO")).at(0).at(0);
  const int opened = fixture_.Formats().ReadersOpened();
  // Neither statement may open a reader. The second is new text that names the file by path, but
  // it needs the same file and the same fields, Company and CustNo, as the table kept from the
  // first run.
  fixture_.Rows(text, QStringLiteral("DEMO"));
  fixture_.Rows(
      QStringLiteral("SELECT C.Company FROM \"C:\\DATA\\CUSTOMER.DB\" C, "
                     "\"C:\\DATA\\CUSTOMER.DB\" D WHERE C.CustNo > 1001 AND "
                     "D.CustNo = C.CustNo"));
  EXPECT_EQ(fixture_.Formats().ReadersOpened(), opened);

  // A statement that reads another field loads the table again, with both.
  const auto rows = fixture_.Rows(
      QStringLiteral("SELECT A.Company, A.City FROM CUSTOMER A, CUSTOMER B WHERE A.CustNo = "
                     "B.CustNo AND A.CustNo = 1001"),
      QStringLiteral("DEMO"));
  EXPECT_GT(fixture_.Formats().ReadersOpened(), opened);
  EXPECT_EQ(rows.at(0).at(0), before);
  EXPECT_FALSE(rows.at(0).at(1).isEmpty());

  // A changed file is read again.
  QThread::msleep(20);
  // Table 0 is CUSTOMER, and value 1 of its first row is the Company of customer 1001, the one the
  // statement asks for. The pause above lets the rewritten file carry a later time than the loaded
  // one.
  auto tables = fixture_.Tables();
  std::get<QString>(tables[0].rows[0][1]) = QStringLiteral("Renamed Co");
  WriteTable(fixture_.DataDir() + QStringLiteral("/CUSTOMER.DB"), tables[0].fields, tables[0].rows);
  EXPECT_EQ(fixture_.Rows(text, QStringLiteral("DEMO")).at(0).at(0), QStringLiteral("Renamed Co"));
}

// A statement over one table reads the file where it is, each time: nothing is loaded, a change
// shows at once, and a file that goes bad fails the statement with the reader's own message.
TEST_F(AccessLayer, ASingleTableIsScannedInPlace) {
  const QString text = QStringLiteral("SELECT Company FROM CUSTOMER WHERE CustNo = 1001");
  const QString before = fixture_.Rows(text, QStringLiteral("DEMO")).at(0).at(0);
  EXPECT_FALSE(before.isEmpty());
  auto tables = fixture_.Tables();
  std::get<QString>(tables[0].rows[0][1]) = QStringLiteral("Renamed Co");
  WriteTable(fixture_.DataDir() + QStringLiteral("/CUSTOMER.DB"), tables[0].fields, tables[0].rows);
  EXPECT_EQ(fixture_.Rows(text, QStringLiteral("DEMO")).at(0).at(0), QStringLiteral("Renamed Co"));

  QFile file(fixture_.DataDir() + QStringLiteral("/CUSTOMER.DB"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(file.size() / 2 + 1));
  file.close();
  const QString error = ErrorOf([&] { fixture_.Rows(text, QStringLiteral("DEMO")); });
  EXPECT_TRUE(error.contains(QLatin1String("CUSTOMER.DB"))) << error.toStdString();
  EXPECT_FALSE(error.startsWith(QLatin1String("SQLite:"))) << error.toStdString();
  EXPECT_FALSE(access_.QueryIsOpen());
}

// The same statement over a table read in place and over the table loaded (a join with itself on
// its key forces the load) gives the same rows: every type compares, sorts and reads back alike.
TEST_F(AccessLayer, ScannedInPlaceAndLoadedAgree) {
  // Each condition is put behind both FROM clauses below, once after WHERE and once after AND, so
  // a bare OR in it would change the meaning of the second. Each sort ends with OrderNo, the key,
  // so that the rows have one right order and the lists can be compared.
  const QStringList conditions = {
      QStringLiteral("O.SaleDate > '1/1/00' ORDER BY O.SaleDate, O.OrderNo"),
      QStringLiteral("O.Amount > 100 AND O.Paid = 'T' ORDER BY O.Amount DESC, O.OrderNo"),
      QStringLiteral("O.Terms LIKE 'N%' ORDER BY O.Terms, O.ShipTime, O.OrderNo"),
      QStringLiteral("O.Entered IS NOT NULL ORDER BY O.Entered, O.OrderNo"),
      QStringLiteral("O.CustNo BETWEEN 1003 AND 1020 ORDER BY O.CustNo DESC, O.OrderNo"),
  };
  const QString columns = QStringLiteral(
      "O.OrderNo, O.CustNo, O.SaleDate, O.ShipTime, O.Entered, O.Amount, O.Paid, "
      "O.Terms");
  for (const QString& condition : conditions) {
    SCOPED_TRACE(condition.toStdString());
    const auto inPlace =
        fixture_.Rows(QStringLiteral("SELECT %1 FROM ORDERS O WHERE %2").arg(columns, condition),
                      QStringLiteral("DEMO"));
    // P matches O on the key, so it pairs each order with itself once and adds no rows.
    const auto loaded = fixture_.Rows(
        QStringLiteral("SELECT %1 FROM ORDERS O, ORDERS P WHERE P.OrderNo = O.OrderNo AND %2")
            .arg(columns, condition),
        QStringLiteral("DEMO"));
    // Two empty lists would be equal too, so the condition must have found something.
    ASSERT_FALSE(inPlace.empty());
    EXPECT_EQ(inPlace, loaded);
  }
  // Grouped, over a join whose biggest table is read in place.
  const QString grouped = QStringLiteral(
      "SELECT C.State, COUNT(*), SUM(O.Amount) FROM CUSTOMER C, ORDERS O WHERE C.CustNo = "
      "O.CustNo GROUP BY C.State ORDER BY C.State");
  const auto joined = fixture_.Rows(grouped, QStringLiteral("DEMO"));
  ASSERT_FALSE(joined.empty());
  // Adds the same join on the order's own key to the grouped statement; counts and sums would be
  // multiplied if it matched more than one row.
  QString bothLoaded = grouped;
  bothLoaded.replace(QLatin1String("ORDERS O WHERE"),
                     QLatin1String("ORDERS O, ORDERS P WHERE P.OrderNo = O.OrderNo AND"));
  EXPECT_EQ(fixture_.Rows(bothLoaded, QStringLiteral("DEMO")), joined);
}

TEST_F(AccessLayer, KeepsTheTablesUsedLast) {
  QStringList names;
  for (int i = 1; i <= db::keptTables + 2; ++i) {
    names << QStringLiteral("T%1").arg(i);
    WriteTable(fixture_.DataDir() + QStringLiteral("/T%1.DB").arg(i),
               {MakeField(QStringLiteral("N"), TypeCode::Integer)}, {{Value(std::int64_t{i})}});
  }
  // One statement reading more tables than are kept still runs.
  QString select = QStringLiteral("SELECT T1.N");
  for (const QString& name : names.mid(1))
    select += QStringLiteral(" + %1.N").arg(name);
  // Joined without a condition, one-row tables give one row. Its sum is 1 + 2 + ... + 18 = 171,
  // which fits a keptTables of 16; another value for that constant needs another total here.
  EXPECT_EQ(fixture_.Rows(select + QStringLiteral(" FROM ") + names.join(QStringLiteral(", ")),
                          QStringLiteral("DEMO")),
            (std::vector<QStringList>{{QStringLiteral("171")}}));
  // Naming the table twice makes the engine load it instead of reading it in place, and with one
  // row the join still gives one row.
  const auto selfJoin = [](const QString& name) {
    return QStringLiteral("SELECT A.N FROM %1 A, %1 B").arg(name);
  };
  // Loads T1 to T18 in turn. With 16 kept, T3 to T18 stay and T1 and T2 are let go, so the last is
  // still there and the first has to be read again.
  for (const QString& name : names)
    fixture_.Rows(selfJoin(name), QStringLiteral("DEMO"));
  const int opened = fixture_.Formats().ReadersOpened();
  fixture_.Rows(selfJoin(names.last()), QStringLiteral("DEMO"));
  EXPECT_EQ(fixture_.Formats().ReadersOpened(), opened);
  EXPECT_EQ(fixture_.Rows(selfJoin(names.first()), QStringLiteral("DEMO")).at(0).at(0),
            QStringLiteral("1"));
  EXPECT_GT(fixture_.Formats().ReadersOpened(), opened);  // the oldest was let go and is read again
}

TEST_F(AccessLayer, JoinsADirectoryTableWithASqliteAliasTable) {
  const QString mixed = QStringLiteral(
      "SELECT C.Company, O.OrderNo, O.SaleDate, O.Amount FROM \"C:\\DATA\\CUSTOMER.DB\" C, "
      "\":SALES:ORDERS\" O "
      "WHERE C.CustNo = O.CustNo AND O.SaleDate > '1/1/00' ORDER BY O.OrderNo");
  const QString local = QStringLiteral(
      "SELECT C.Company, O.OrderNo, O.SaleDate, O.Amount FROM \"C:\\DATA\\CUSTOMER.DB\" C, "
      "\"C:\\DATA\\ORDERS.DB\" O "
      "WHERE C.CustNo = O.CustNo AND O.SaleDate > '1/1/00' ORDER BY O.OrderNo");
  const auto mixedRows = fixture_.Rows(mixed);
  // Asked before the second statement runs, because column types belong to the result now open.
  // Date and currency must come through from SQLite as such and not as plain text or numbers.
  EXPECT_EQ(access_.ColumnType(2), db::ToInt(TypeCode::Date));
  EXPECT_EQ(access_.ColumnType(3), db::ToInt(TypeCode::Currency));
  const auto localRows = fixture_.Rows(local);
  ASSERT_FALSE(localRows.empty());
  EXPECT_EQ(mixedRows, localRows);
}

TEST_F(AccessLayer, SqliteAliasRunsTheLocalDialect) {
  // SQLite's own grammar has no NOT = comparison, so the statement must be translated before it
  // reaches the database of this alias.
  const auto rows = fixture_.Rows(
      QStringLiteral(
          "SELECT COUNT(*) FROM customer WHERE State NOT = 'CA' AND Company LIKE '%Inc'"),
      QStringLiteral("SALES"));
  const auto local = fixture_.Rows(
      QStringLiteral(
          "SELECT COUNT(*) FROM customer WHERE State NOT = 'CA' AND Company LIKE '%Inc'"),
      QStringLiteral("DEMO"));
  EXPECT_EQ(rows, local);
  // A count of 0 on both sides would agree without showing that the conditions had worked.
  EXPECT_NE(rows.at(0).at(0), QStringLiteral("0"));
}

}  // namespace
}  // namespace qdl::test
