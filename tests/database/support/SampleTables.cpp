// Sample tables made the same on every machine.
#include "database/support/SampleTables.h"

#include "database/engine/Sqlite.h"
#include "database/localsql/SqlDialect.h"

#include <QDir>

namespace qdl::test {

namespace {

using db::TypeCode;
using db::Value;

// A small linear congruential generator: the same numbers on every machine.
class Numbers {
 public:
  // Makes five related tables from fixed lists and a seeded generator, then writes them as table
  // files or as one SQLite database with the same rows. One generator serves a whole
  // MakeSampleTables call, so an extra draw early on shifts the random values after it. Orders
  // refer to existing customers, and items to existing orders and parts, so joins find their
  // partners. Next returns a number from 0 to limit - 1 and needs a positive limit; it drops the
  // low 33 bits of the state because they vary least in such a generator.
  int Next(int limit) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<unsigned long long>(limit));
  }

 private:
  // A constant start, so each new generator repeats the same sequence.
  unsigned long long state_ = 20260101;
};

// long long and std::int64_t can be distinct types, so the cast makes sure that Value is built
// from the one it is given elsewhere.
Value Whole(long long value) {
  return Value(static_cast<std::int64_t>(value));
}

}  // namespace

// With 60 customers this gives 240 orders and 480 items; parts and employees stay at 25 and 12.
// With none, the loops that draw a customer or an order don't run, so Next is never given 0.
std::vector<SampleTable> MakeSampleTables(int customers) {
  Numbers random;
  static const char* const names[] = {"Kauai Dive",  "Unisco",    "Sight Diver", "Cayman Divers",
                                      "Tom Sawyer",  "Blue Jack", "VIP Divers",  "Ocean Paradise",
                                      "Fantastique", "Marmot"};
  static const char* const suffixes[] = {" Inc", " Ltd", " Club", "", " Co"};
  // The lower-case "ca" beside "CA" gives comparisons and groupings values that differ only in
  // case.
  static const char* const states[] = {"CA", "NY", "TX", "HI", "FL", "ca"};
  static const char* const cities[] = {"Kapaa", "Freeport", "Austin", "Hilo", "Miami", "Oakland"};

  SampleTable customer{QStringLiteral("CUSTOMER.DB"),
                       {MakeField(QStringLiteral("CustNo"), TypeCode::Integer),
                        MakeField(QStringLiteral("Company"), TypeCode::String, 30),
                        MakeField(QStringLiteral("State"), TypeCode::String, 2),
                        MakeField(QStringLiteral("City"), TypeCode::String, 20),
                        MakeField(QStringLiteral("Since"), TypeCode::Date),
                        MakeField(QStringLiteral("Active"), TypeCode::Boolean),
                        MakeField(QStringLiteral("Balance"), TypeCode::Currency),
                        MakeField(QStringLiteral("Notes"), TypeCode::Memo)},
                       {}};
  for (int i = 0; i < customers; ++i) {
    // The name changes with each row and the suffix after ten rows: row 12 is "Sight Diver Ltd".
    // The pairs start again after 50, so row 50 is "Kauai Dive Inc" like row 0, which provides
    // duplicates.
    QString company =
        QString::fromLatin1(names[i % 10]) + QString::fromLatin1(suffixes[(i / 10) % 5]);
    // Rows 3, 20, 37 and so on are all lower case, as in "cayman divers inc" for row 3.
    if (i % 17 == 3)
      company = company.toLower();
    // Rows 7 to 9 get fixed names with a quote, a letter outside ASCII, and spaces at both ends,
    // which test quoting, encoding and trimming. A test that counts on them needs at least ten
    // customers.
    if (i == 7)
      company = QStringLiteral("O'Brien Tauchen");
    if (i == 8)
      company = QStringLiteral("Müller Tauchsport");
    if (i == 9)
      company = QStringLiteral("  Spaced Out  ");
    Row row;
    row.push_back(Whole(1001 + i));
    row.push_back(Value(company));
    // The NULL rows, 5, 18, 31 and so on, skip the draw. Moving them therefore changes the random
    // values that follow.
    row.push_back(i % 13 == 5 ? Value() : Value(QString::fromLatin1(states[random.Next(6)])));
    row.push_back(Value(QString::fromLatin1(cities[random.Next(6)])));
    row.push_back(i % 11 == 4 ? Value() : Value(QDate(1990, 1, 1).addDays(random.Next(6000))));
    row.push_back(Value(random.Next(3) != 0));
    // Whole hundredths, from 0.00 to 9999.99.
    row.push_back(Value(random.Next(1000000) / 100.0));
    // Every fourth row has no note. The others end in 0 to 120 letters, in steps of 20, so the
    // memos differ in length: row 1 has 20, row 6 has 120 and row 7 has none.
    row.push_back(i % 4 == 0 ? Value()
                             : Value(QStringLiteral("Note for customer %1: %2")
                                         .arg(1001 + i)
                                         .arg(QString(i % 7 * 20, QLatin1Char('x')))));
    customer.rows.push_back(std::move(row));
  }

  SampleTable orders{QStringLiteral("ORDERS.DB"),
                     {MakeField(QStringLiteral("OrderNo"), TypeCode::Integer),
                      MakeField(QStringLiteral("CustNo"), TypeCode::Integer),
                      MakeField(QStringLiteral("SaleDate"), TypeCode::Date),
                      MakeField(QStringLiteral("ShipTime"), TypeCode::Time),
                      MakeField(QStringLiteral("Entered"), TypeCode::DateTime),
                      MakeField(QStringLiteral("Amount"), TypeCode::Currency),
                      MakeField(QStringLiteral("Paid"), TypeCode::Boolean),
                      MakeField(QStringLiteral("Terms"), TypeCode::String, 10)},
                     {}};
  int orderNo = 5001;
  for (int i = 0; i < customers * 4; ++i) {
    const QDate sale = QDate(1995, 1, 1).addDays(random.Next(3650));
    Row row;
    row.push_back(Whole(orderNo++));
    // The customer numbers start at 1001, so this picks one that exists. Some customers may get no
    // order, which is of use to outer joins.
    row.push_back(Whole(1001 + random.Next(customers)));
    row.push_back(Value(sale));
    row.push_back(Value(QTime(random.Next(24), random.Next(60), random.Next(60))));
    // Entered falls on the sale date but has a time of its own, not that of ShipTime.
    row.push_back(
        Value(db::Timestamp{sale, QTime(random.Next(24), random.Next(60), random.Next(60))}));
    row.push_back(i % 19 == 6 ? Value() : Value(random.Next(500000) / 100.0));
    row.push_back(Value(random.Next(2) == 0));
    row.push_back(Value(QString::fromLatin1(random.Next(2) ? "Net 30" : "COD")));
    orders.rows.push_back(std::move(row));
  }

  SampleTable parts{QStringLiteral("PARTS.DB"),
                    {MakeField(QStringLiteral("PartNo"), TypeCode::Integer),
                     MakeField(QStringLiteral("Description"), TypeCode::String, 30),
                     MakeField(QStringLiteral("Price"), TypeCode::Currency)},
                    {}};
  for (int i = 0; i < 25; ++i) {
    // Prices jump around instead of rising with the number: part 113 costs 481.25 and part 114
    // costs 18.25, since 14 * 37 = 518 wraps at 500. Sorting by price thus differs from sorting by
    // number.
    parts.rows.push_back({Whole(100 + i), Value(QStringLiteral("Part %1").arg(100 + i)),
                          Value((i * 37 % 500) + 0.25)});
  }

  SampleTable items{QStringLiteral("ITEMS.DB"),
                    {MakeField(QStringLiteral("OrderNo"), TypeCode::Integer),
                     MakeField(QStringLiteral("PartNo"), TypeCode::Integer),
                     MakeField(QStringLiteral("Qty"), TypeCode::SmallInt),
                     MakeField(QStringLiteral("Discount"), TypeCode::Float)},
                    {}};
  for (int i = 0; i < customers * 8; ++i) {
    // The ranges repeat those above: orders from 5001, four for each customer, and parts 100 to
    // 124. Changing either there without changing it here would leave items with no partner.
    items.rows.push_back({Whole(5001 + random.Next(customers * 4)), Whole(100 + random.Next(25)),
                          Whole(1 + random.Next(20)), Value(random.Next(30) / 100.0)});
  }

  SampleTable employee{QStringLiteral("EMPLOYEE.DB"),
                       {MakeField(QStringLiteral("EmpNo"), TypeCode::Integer),
                        MakeField(QStringLiteral("LastName"), TypeCode::String, 20),
                        MakeField(QStringLiteral("FirstName"), TypeCode::String, 15),
                        MakeField(QStringLiteral("HireDate"), TypeCode::Date),
                        MakeField(QStringLiteral("Salary"), TypeCode::Float)},
                       {}};
  static const char* const lastNames[] = {"Nelson",  "Young",  "Lambert",
                                          "Johnson", "Forest", "Weston"};
  for (int i = 0; i < 12; ++i) {
    // Each last name occurs twice, as with employees 1 and 7, both Nelson, while the first names
    // are unique. Hire dates lie 97 days apart, so employee 2 starts on 1989-04-04.
    employee.rows.push_back({Whole(i + 1), Value(QString::fromLatin1(lastNames[i % 6])),
                             Value(QStringLiteral("First%1").arg(i)),
                             Value(QDate(1988, 12, 28).addDays(i * 97)),
                             Value(20000.0 + i * 1234.5)});
  }
  return {customer, orders, items, parts, employee};
}

void WriteSampleTables(const QString& directory, const std::vector<SampleTable>& tables) {
  QDir().mkpath(directory);
  for (const SampleTable& table : tables)
    WriteTable(QDir(directory).filePath(table.file), table.fields, table.rows);
}

void WriteSqliteFile(const QString& file, const std::vector<SampleTable>& tables) {
  // A file left from before would make CREATE TABLE fail on the tables it already has.
  QFile::remove(file);
  db::SqliteConnection connection(file, false);
  const db::sql::SqlDialect& dialect = db::sql::SqliteDialect();
  for (const SampleTable& table : tables) {
    // Takes the part before the first dot, so CUSTOMER.DB becomes the table CUSTOMER.
    const QString name = table.file.section(QLatin1Char('.'), 0, 0);
    db::sql::EscapedSql create = "CREATE TABLE " + dialect.QuoteIdentifier(name) + " (";
    db::sql::EscapedSql insert = "INSERT INTO " + dialect.QuoteIdentifier(name) + " VALUES (";
    // Builds both statements side by side, which keeps the number of placeholders equal to the
    // number of columns. PARTS, with three fields, gets "VALUES (?, ?, ?".
    for (size_t i = 0; i < table.fields.size(); ++i) {
      if (i > 0) {
        create += ", ";
        insert += ", ";
      }
      const TypeCode type = table.fields[i].type;
      // SQLite keeps the declared type name with the column but doesn't enforce lengths, so
      // VARCHAR(30) serves for string fields of every size.
      const char* declared = type == TypeCode::Integer || type == TypeCode::SmallInt ? "INTEGER"
                             : type == TypeCode::Boolean                             ? "BOOLEAN"
                             : type == TypeCode::Float                               ? "FLOAT"
                             : type == TypeCode::Currency                            ? "MONEY"
                             : type == TypeCode::Date                                ? "DATE"
                             : type == TypeCode::Time                                ? "TIME"
                             : type == TypeCode::DateTime                            ? "TIMESTAMP"
                             : type == TypeCode::Memo                                ? "MEMO"
                                                      : "VARCHAR(30)";
      create += dialect.QuoteIdentifier(table.fields[i].name) + " " +
                db::sql::EscapedSql::FromTrusted(QString::fromLatin1(declared));
      insert += "?";
    }
    connection.Execute(create + ")");
    // SQLite compiles an INSERT against the existing schema, so the table has to be created first.
    db::SqliteStatement statement(connection, insert + ")");
    // One transaction for all the rows of a table; otherwise SQLite would commit each insert by
    // itself, which is far slower.
    connection.Execute("BEGIN");
    for (const Row& row : table.rows) {
      for (size_t i = 0; i < row.size(); ++i)
        statement.Bind(static_cast<int>(i) + 1, row[i]);
      statement.Step();
      // SQLite refuses new bindings on a statement that has been stepped but not reset, so this
      // has to come before the next row.
      statement.Reset();
    }
    connection.Execute("COMMIT");
  }
}

}  // namespace qdl::test
