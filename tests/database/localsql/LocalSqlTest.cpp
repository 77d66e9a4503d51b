// The local dialect as a user meets it: messages for refused statements, the types and labels
// of result columns, the custom-expression functions, and the comparison rules.
#include "database/DatabaseError.h"
#include "database/engine/Postgres.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace qdl::db {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StatementPlace; failed comparisons of places, also optional ones, then print readable numbers.
// The offset counts from 0, the line and column from 1.
void PrintTo(const StatementPlace& place, std::ostream* out) {
  *out << "offset " << place.offset << ", line " << place.line << ", column " << place.column;
}
}  // namespace qdl::db

namespace qdl::test {
namespace {

using db::TypeCode;

// One EngineFixture with its table files serves the whole suite, so a locale set or a table
// written by one test is still there for the next. A test that changes the locale has to put
// United States English back.
class LocalSql : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Expected texts such as 12/31/96 follow this locale's short date format.
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture_ = new EngineFixture();
    // One row with known values for the function cases.
    WriteTable(fixture_->Dir().File(QStringLiteral("DATA/FUNCS.DB")),
               {MakeField(QStringLiteral("Name"), TypeCode::String, 20),
                MakeField(QStringLiteral("N"), TypeCode::Integer),
                MakeField(QStringLiteral("M"), TypeCode::SmallInt),
                MakeField(QStringLiteral("Price"), TypeCode::Currency),
                MakeField(QStringLiteral("Stamp"), TypeCode::DateTime),
                MakeField(QStringLiteral("Day"), TypeCode::Date),
                MakeField(QStringLiteral("Blank"), TypeCode::String, 5)},
               {{db::Value(QStringLiteral("  Ab Cd  ")), db::Value(std::int64_t{7}),
                 db::Value(std::int64_t{2}), db::Value(2.5),
                 db::Value(db::Timestamp{QDate(2024, 3, 5), QTime(14, 25, 36)}),
                 db::Value(QDate(1996, 12, 31)), db::Value()}});
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
  }
  // The error opening the statement on the DEMO alias throws, whole.
  static std::optional<db::DatabaseError> RefusalOf(const QString& text) {
    // Only a DatabaseError counts as a refusal; an exception of another type leaves the function
    // and fails the test.
    try {
      fixture_->Rows(text, QStringLiteral("DEMO"));
    } catch (const db::DatabaseError& error) {
      return error;
    }
    // The statement ran. Callers treat the empty result as a failure, since they pass only
    // statements that must be refused.
    return std::nullopt;
  }
  static EngineFixture* fixture_;
};

// Null until SetUpTestSuite runs; the suite owns the object from there to TearDownTestSuite.
EngineFixture* LocalSql::fixture_ = nullptr;

TEST_F(LocalSql, RefusedStatementsSayWhatAndWhere) {
  // The file holds pairs of lines: a statement, then its message after "! ". Empty lines and lines
  // starting with # may stand between the pairs, but not inside one.
  QFile file(QStringLiteral(QDL_FIXTURE_DIR "/errors.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  int cases = 0;
  // The loop ends one line early because each statement looks at the line after it.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // A line starting with ! was already read together with the statement above it.
    if (lines[i].isEmpty() || lines[i].startsWith(QLatin1Char('#')) ||
        lines[i].startsWith(QLatin1Char('!')))
      continue;
    // A statement without its message stops the whole test, since the pairing of the lines can no
    // longer be relied on.
    ASSERT_TRUE(lines[i + 1].startsWith(QLatin1String("! ")))
        << "no message after: " << lines[i].toStdString();
    QString expected = lines[i + 1].mid(2);
    // The path of the configuration file belongs to the fixture, so the expected messages hold a
    // placeholder for it.
    expected.replace(QLatin1String("{CONFIG}"), fixture_->Access().Config().file);
    const std::optional<db::DatabaseError> error = RefusalOf(lines[i]);
    // Recorded without stopping, so one statement that runs does not hide the results of the
    // others.
    if (!error) {
      ADD_FAILURE() << "no error for: " << lines[i].toStdString();
      continue;
    }
    EXPECT_EQ(error->Message().toStdString(), expected.toStdString()) << lines[i].toStdString();
    // A refused statement must not leave a query open, or the next case would start from the state
    // of this one.
    EXPECT_FALSE(fixture_->Access().QueryIsOpen());
    // The place the message names is the place the error keeps.
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("^SQL error at position (\\d+) \\(line (\\d+), column "
                                          "(\\d+)\\)"))
            .match(expected);
    // The message counts positions from 1 and the error keeps an offset from 0, hence the - 1:
    // "position 40" goes with offset 39. Line and column are the same in both.
    if (named.hasMatch()) {
      EXPECT_EQ(error->Place(),
                (db::StatementPlace{named.captured(1).toInt() - 1, named.captured(2).toInt(),
                                    named.captured(3).toInt()}))
          << lines[i].toStdString();
    } else {
      // A message that names no position must come with an error that has no place either.
      EXPECT_FALSE(error->Place()) << lines[i].toStdString();
    }
    ++cases;
  }
  // Guards against passing on an empty or mostly skipped file.
  EXPECT_GT(cases, 20);
}

// Lines and columns count from 1: each line feed starts a line (also the one ending a comment),
// a tab is one column; an error that is not about the text has no place.
TEST_F(LocalSql, TheErrorKeepsThePlaceOfTheFault) {
  struct Case {
    const char* what;
    const char* text;
    std::optional<db::StatementPlace> place;
  };
  const Case cases[] = {
      {"unclosed quote on line 3", "SELECT Company\n  FROM CUSTOMER\n WHERE State = 'CA",
       db::StatementPlace{46, 3, 16}},
      {"the end of the statement", "SELECT Company\n  FROM CUSTOMER\n WHERE",
       db::StatementPlace{37, 3, 7}},
      {"unknown field on line 2", "SELECT CustNo,\n       Compny\n  FROM CUSTOMER",
       db::StatementPlace{22, 2, 8}},
      {"missing table on line 2", "SELECT Company\n  FROM NOSUCH", db::StatementPlace{22, 2, 8}},
      {"after a tab", "SELECT\tCompny FROM CUSTOMER", db::StatementPlace{7, 1, 8}},
      {"after a comment line", "-- totals\nSELECT Compny FROM CUSTOMER",
       db::StatementPlace{17, 2, 8}},
      {"no text at all", "  ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<db::DatabaseError> error = RefusalOf(QString::fromUtf8(c.text));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Place(), c.place) << error->Message().toStdString();
    if (c.place) {
      // The message must open with the same place, its position one higher than the offset: offset
      // 22 reads as position 23.
      EXPECT_TRUE(error->Message().startsWith(
          QStringLiteral("SQL error at position %1 (line %2, column %3): ")
              .arg(c.place->offset + 1)
              .arg(c.place->line)
              .arg(c.place->column)))
          << error->Message().toStdString();
    }
  }
}

// The types and labels run parallel, one of each for every item of the select list.
struct TypeCase {
  const char* select;  // the select list
  std::vector<TypeCode> types;
  QStringList labels;
};

TEST_F(LocalSql, ResultColumnsCarryTypeAndLabel) {
  // A label is the alias where there is one and otherwise the item's text as written. A heading
  // qualified by its table loses the qualifier, so CUSTOMER."Company Name" gives Company Name. On
  // types, the sum of a Currency stays Currency, AVG of an Integer is Float, Integer / Integer is
  // declared Integer, and a bare NULL is Expression.
  const TypeCase cases[] = {
      {"CustNo, Company, Since, Active, Balance, Notes",
       {TypeCode::Integer, TypeCode::String, TypeCode::Date, TypeCode::Boolean, TypeCode::Currency,
        TypeCode::Memo},
       {"CustNo", "Company", "Since", "Active", "Balance", "Notes"}},
      {"COUNT(*), COUNT(Company), SUM(Balance) Total, AVG(CustNo), MIN(Since), MAX(Company)",
       {TypeCode::Integer, TypeCode::Integer, TypeCode::Currency, TypeCode::Float, TypeCode::Date,
        TypeCode::String},
       {"COUNT(*)", "COUNT(Company)", "Total", "AVG(CustNo)", "MIN(Since)", "MAX(Company)"}},
      {"CustNo + 1, Balance * 2, CustNo / 2, Company || City, UPPER(Company), 'x', 1.5, NULL",
       {TypeCode::Integer, TypeCode::Currency, TypeCode::Integer, TypeCode::String,
        TypeCode::String, TypeCode::String, TypeCode::Float, TypeCode::Expression},
       {"CustNo + 1", "Balance * 2", "CustNo / 2", "Company || City", "UPPER(Company)", "'x'",
        "1.5", "NULL"}},
      {"CUSTOMER.Company CUSTOMER.\"Company Name\", State AS \"St\", EXTRACT(YEAR FROM Since) Yr, "
       "CAST(CustNo AS CHAR(4))",
       {TypeCode::String, TypeCode::String, TypeCode::Integer, TypeCode::String},
       {"Company Name", "St", "Yr", "CAST(CustNo AS CHAR(4))"}},
  };
  for (const TypeCase& test : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&test - std::data(cases)));
    // The list with COUNT has only aggregates and no GROUP BY, so it yields a single row and needs
    // no order. The other lists are sorted by their first column.
    const bool aggregate = QString::fromLatin1(test.select).contains(QLatin1String("COUNT"));
    const QString text =
        QStringLiteral("SELECT %1 FROM \"C:\\DATA\\CUSTOMER.DB\" CUSTOMER%2")
            .arg(QLatin1String(test.select), aggregate ? QString() : QStringLiteral(" ORDER BY 1"));
    // The rows are not needed; running the statement is what makes its column types and labels
    // available from Access().
    fixture_->Rows(text);
    db::EngineAccess& access = fixture_->Access();
    // Must stop the test on a mismatch, because the loop below indexes types and labels by the
    // result's column count.
    ASSERT_EQ(access.ResultColumnCount(), static_cast<int>(test.types.size())) << test.select;
    for (int c = 0; c < access.ResultColumnCount(); ++c) {
      EXPECT_EQ(access.ColumnType(c), db::ToInt(test.types[c])) << test.select << " column " << c;
      EXPECT_EQ(access.ColumnLabel(c).toStdString(), test.labels[c].toStdString()) << test.select;
    }
  }
}

struct FunctionCase {
  QString item;      // the editor's function item, placeholders filled in
  QString expected;  // ColumnText of the one row
  TypeCode type;
};

// Every operator and function the field editor offers, inserted into a custom expression
// column as the program writes one: in parentheses, with a table-qualified heading.
TEST_F(LocalSql, EveryEditorFunctionRuns) {
  // The values come from the one row written in SetUpTestSuite: N is 7, M is 2 and Price is 2.5,
  // so N * Price is 17.50 and Price / M is 1.25. Name has two spaces at each end, which the TRIM
  // cases tell apart. SUBSTRING counts from 1, so FROM 3 FOR 4 skips both leading spaces and takes
  // "Ab C".
  const FunctionCase cases[] = {
      {"FUNCS.N + FUNCS.M", "9", TypeCode::Integer},
      {"FUNCS.N - FUNCS.M", "5", TypeCode::Integer},
      {"FUNCS.N * FUNCS.Price", "17.50", TypeCode::Currency},
      {"FUNCS.Price / FUNCS.M", "1.25", TypeCode::Currency},
      {"( FUNCS.N + FUNCS.M) * 2", "18", TypeCode::Integer},
      {"FUNCS.Name || FUNCS.N", "  Ab Cd  7", TypeCode::String},
      {"COUNT(FUNCS.Name)", "1", TypeCode::Integer},
      {"SUM(FUNCS.Price)", "2.50", TypeCode::Currency},
      {"AVG(FUNCS.N)", "7", TypeCode::Float},
      {"MIN(FUNCS.Day)", "12/31/96", TypeCode::Date},
      {"MAX(FUNCS.Stamp)", "3/5/24 14:25:36", TypeCode::DateTime},
      {"UPPER(FUNCS.Name)", "  AB CD  ", TypeCode::String},
      {"LOWER(FUNCS.Name)", "  ab cd  ", TypeCode::String},
      {"SUBSTRING(FUNCS.Name FROM 3 FOR 4)", "Ab C", TypeCode::String},
      {"TRIM(LEADING \" \" FROM FUNCS.Name)", "Ab Cd  ", TypeCode::String},
      {"TRIM(TRAILING \" \" FROM FUNCS.Name)", "  Ab Cd", TypeCode::String},
      {"TRIM(BOTH \" \" FROM FUNCS.Name)", "Ab Cd", TypeCode::String},
      {"EXTRACT(YEAR FROM FUNCS.Stamp)", "2024", TypeCode::Integer},
      {"EXTRACT(MONTH FROM FUNCS.Stamp)", "3", TypeCode::Integer},
      {"EXTRACT(DAY FROM FUNCS.Stamp)", "5", TypeCode::Integer},
      {"EXTRACT(HOUR FROM FUNCS.Stamp)", "14", TypeCode::Integer},
      {"EXTRACT(MINUTE FROM FUNCS.Stamp)", "25", TypeCode::Integer},
      {"EXTRACT(SECOND FROM FUNCS.Stamp)", "36", TypeCode::Integer},
  };
  for (const FunctionCase& test : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&test - std::data(cases)));
    const QStringList lines = {QStringLiteral("  SELECT (%1) FUNCS.\"Custom\"").arg(test.item),
                               QStringLiteral("    FROM \"C:\\DATA\\FUNCS.DB\" FUNCS")};
    std::vector<QStringList> rows;
    try {
      rows = fixture_->Rows(lines);
    } catch (const db::DatabaseError& error) {
      // The error's message is reported with the item, and the remaining functions still run.
      ADD_FAILURE() << test.item.toStdString() << ": " << error.Message().toStdString();
      continue;
    }
    // Checked before rows[0][0] is read, which needs a row to exist.
    ASSERT_EQ(rows.size(), 1u) << test.item.toStdString();
    EXPECT_EQ(rows[0][0].toStdString(), test.expected.toStdString()) << test.item.toStdString();
    EXPECT_EQ(fixture_->Access().ColumnType(0), db::ToInt(test.type)) << test.item.toStdString();
    // The heading is written as FUNCS."Custom", but the label is the part after the table name.
    EXPECT_EQ(fixture_->Access().ColumnLabel(0), QStringLiteral("Custom"));
  }
}

TEST_F(LocalSql, DateLiteralsFollowTheSystemShortDateFormat) {
  // Day holds 31 December 1996 in the only row, so a literal read correctly finds one row, and one
  // read as some other date finds none.
  const QString where = QStringLiteral("SELECT Day FROM \"C:\\DATA\\FUNCS.DB\" WHERE Day = '%1'");
  struct LocaleCase {
    QLocale locale;
    QString literal;
  };
  // The locale's own order is used for two-digit and four-digit years; the last case shows that a
  // year-first date with hyphens is read under a German locale too.
  const LocaleCase cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("12/31/96")},
      {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("31.12.96")},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("31/12/1996")},
      {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("1996-12-31")}};
  for (const LocaleCase& test : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&test - std::data(cases)));
    SystemLocale::Set(test.locale);
    EXPECT_EQ(fixture_->Rows(where.arg(test.literal)).size(), 1u) << test.literal.toStdString();
  }
  // Reports carry dates from other locales: the classic "MM/DD/YY" reads in Germany where it can
  // only be month first, a dotted date day first in the United States; no date is an error.
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  // With the day first this would be month 31, so 12 can only be the month.
  EXPECT_EQ(fixture_->Rows(where.arg(QStringLiteral("12/31/96"))).size(), 1u);
  // 31 cannot be a month in either position, so the statement fails instead of quietly matching no
  // row.
  EXPECT_NE(fixture_->ErrorOf(where.arg(QStringLiteral("31/31/96"))), QString());
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(fixture_->Rows(where.arg(QStringLiteral("31.12.96"))).size(), 1u);
  // The literal below is formatted and read under the same locale, and the tests that follow get
  // the suite's usual one.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  // Today's date as the filter writes TODAY: a date in the short date format.
  EXPECT_EQ(fixture_
                ->Rows(QStringLiteral("SELECT Day FROM \"C:\\DATA\\FUNCS.DB\" WHERE Day < '%1'")
                           .arg(SystemLocale::FormatShortDate(QDate::currentDate())))
                .size(),
            1u);
}

TEST_F(LocalSql, BlankFieldsAreNull) {
  // Blank was written as an empty Value. COUNT(Blank) skips the null and gives 0, while COUNT(*)
  // counts the row and gives 1; GROUP BY still forms a group for the null.
  const auto rows =
      fixture_->Rows(QStringLiteral("SELECT Blank, COUNT(Blank), COUNT(*) FROM "
                                    "\"C:\\DATA\\FUNCS.DB\" WHERE Blank Is Null GROUP BY Blank"));
  ASSERT_EQ(rows.size(), 1u);
  // A null QString and an empty one compare equal, so this checks only that the text is empty; the
  // Is Null condition above is what proves the null.
  EXPECT_EQ(rows[0], (QStringList{QString(), QStringLiteral("0"), QStringLiteral("1")}));
  // Comparing a null with '' is not true, so the row is not found this way.
  EXPECT_TRUE(
      fixture_->Rows(QStringLiteral("SELECT Name FROM \"C:\\DATA\\FUNCS.DB\" WHERE Blank = ''"))
          .empty());
}

TEST_F(LocalSql, TextComparisonAndLikeAreCaseSensitive) {
  const QString from = QStringLiteral(" FROM \"C:\\DATA\\FUNCS.DB\" WHERE ");
  EXPECT_EQ(
      fixture_->Rows(QStringLiteral("SELECT N") + from + QStringLiteral("Name LIKE '%Ab%'")).size(),
      1u);
  EXPECT_TRUE(fixture_->Rows(QStringLiteral("SELECT N") + from + QStringLiteral("Name LIKE '%ab%'"))
                  .empty());
  // The literal differs from Name only in letter case; the spaces match, so case alone decides.
  EXPECT_TRUE(
      fixture_->Rows(QStringLiteral("SELECT N") + from + QStringLiteral("Name = '  ab cd  '"))
          .empty());
  EXPECT_EQ(
      fixture_
          ->Rows(QStringLiteral("SELECT N") + from + QStringLiteral("UPPER(Name) = '  AB CD  '"))
          .size(),
      1u);
  // Name starts with a space, which sorts before A. A comparison that dropped leading spaces would
  // find the row.
  EXPECT_EQ(fixture_->Rows(QStringLiteral("SELECT N") + from + QStringLiteral("Name > 'A'")).size(),
            0u);
}

TEST_F(LocalSql, UpperAndLowerKnowEveryAlphabet) {
  const auto rows = fixture_->Rows(QStringLiteral(
      "SELECT UPPER(Company), LOWER(Company) FROM \"C:\\DATA\\CUSTOMER.DB\" WHERE CustNo = 1009"));
  ASSERT_EQ(rows.size(), 1u);
  // The ü has to change case as well, which a conversion limited to ASCII letters would leave
  // alone.
  EXPECT_EQ(rows[0], (QStringList{QStringLiteral("MÜLLER TAUCHSPORT"),
                                  QStringLiteral("müller tauchsport")}));
}

TEST_F(LocalSql, NamesMatchWithoutLetterCase) {
  // The same table is opened twice, once in lower case and once without its extension, and joined
  // to itself on N. Its single row matches itself, so one row comes back.
  const auto rows =
      fixture_->Rows(QStringLiteral("select funcs.NAME, f.n from \"c:\\data\\funcs.db\" FUNCS, "
                                    "\"C:\\DATA\\FUNCS\" F where Funcs.n = F.N"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], QStringLiteral("7"));
}

TEST_F(LocalSql, OutsideTextNeverBecomesSql) {
  // Field names and values with quotes are quoted, never pasted into the statement.
  WriteTable(fixture_->Dir().File(QStringLiteral("DATA/QUOTES.DB")),
             {MakeField(QStringLiteral("a\"b"), TypeCode::String, 20),
              MakeField(QStringLiteral("x'); DROP TABLE y; --"), TypeCode::String, 20)},
             {{db::Value(QStringLiteral("O'Brien")), db::Value(QStringLiteral("\"; --"))}});
  // A doubled quote stands for one quote inside quoted text: "a""b" names the field a"b, and
  // 'O''Brien' is the value O'Brien.
  const auto rows =
      fixture_->Rows(QStringLiteral("SELECT \"a\"\"b\", \"x'); DROP TABLE y; --\" FROM "
                                    "\"C:\\DATA\\QUOTES.DB\" WHERE \"a\"\"b\" = 'O''Brien'"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (QStringList{QStringLiteral("O'Brien"), QStringLiteral("\"; --")}));
  // The label is the field's real name, with the doubled quote back to a single one.
  EXPECT_EQ(fixture_->Access().ColumnLabel(0), QStringLiteral("a\"b"));
}

}  // namespace
}  // namespace qdl::test

namespace qdl::test {
namespace {

TEST_F(LocalSql, ADoubleQuotedTextThatNamesNoFieldIsAValue) {
  const QString from = QStringLiteral("SELECT N FROM \"C:\\DATA\\FUNCS.DB\" WHERE ");
  // On the right of LIKE a value is expected, so the double quotes make a text here, just as
  // single quotes would.
  EXPECT_EQ(fixture_->Rows(from + QStringLiteral("Name LIKE \"%Ab%\"")).size(), 1u);
  // The quoted 7 also has to match the integer field N.
  EXPECT_EQ(fixture_->Rows(from + QStringLiteral("N IN (\"7\", 8)")).size(), 1u);
  // Where a name stands, it must name a field.
  EXPECT_EQ(fixture_->ErrorOf(from + QStringLiteral("\"Nmae\" = 'x'")),
            QStringLiteral(
                "SQL error at position 40 (line 1, column 40): unknown field Nmae (not in FUNCS)"));
}

// A chain of operators builds a tree one level deeper per term: a long one is refused with a
// message instead of overflowing the stack of the later steps; one inside the limit still runs.
TEST_F(LocalSql, LongOperatorChainsAreRefusedNotCrashed) {
  const QString from = QStringLiteral(" FROM \"C:\\DATA\\FUNCS.DB\"");
  // Joins count copies of the term with the operator between them: three of "1" with "+" give
  // "1+1+1".
  auto chain = [](const QString& term, const QString& op, int count) {
    QStringList terms;
    for (int i = 0; i < count; ++i)
      terms << term;
    return terms.join(op);
  };
  struct Case {
    const char* term;
    const char* op;
    bool inWhere;
  };
  // One case for each kind of chain: arithmetic, text concatenation, the logical operators and
  // comparison. The last three are conditions and go into the WHERE clause.
  for (const Case& c :
       {Case{"1", "+", false}, Case{"'a'", "||", false}, Case{"N", "*", false},
        Case{"N = 7", " AND ", true}, Case{"N = 7", " OR ", true}, Case{"N", " = ", true}}) {
    SCOPED_TRACE(c.op);
    const QString term = QString::fromLatin1(c.term);
    const QString op = QString::fromLatin1(c.op);
    // 20000 terms are far beyond the limit of 500 levels named in the message.
    const QString longChain = chain(term, op, 20000);
    const QString text =
        c.inWhere ? QStringLiteral("SELECT N") + from + QStringLiteral(" WHERE ") + longChain
                  : QStringLiteral("SELECT ") + longChain + from;
    // The statement runs a second time only if the check fails, and just the first 200 characters
    // of its error are printed.
    EXPECT_TRUE(fixture_->ErrorOf(text).contains(
        QStringLiteral("expected a shorter chain of operators (at most 500 levels)")))
        << fixture_->ErrorOf(text).left(200).toStdString();
  }
  // 400 terms stay under the limit, and the sum of 400 ones shows that the whole chain was
  // evaluated, not merely accepted.
  EXPECT_EQ(fixture_->Rows(QStringLiteral("SELECT ") +
                           chain(QStringLiteral("1"), QStringLiteral("+"), 400) + from)[0][0],
            QStringLiteral("400"));
  // All 400 conditions hold for the row, so it must still be found.
  EXPECT_EQ(fixture_
                ->Rows(QStringLiteral("SELECT N") + from + QStringLiteral(" WHERE ") +
                       chain(QStringLiteral("N = 7"), QStringLiteral(" AND "), 400))
                .size(),
            1u);
}

// Needs no fixture, as it only compares texts. NOT directly before = becomes <>, while NOT IN, the
// same characters inside a quoted value, and the line feed stay as they were.
TEST(ServerStatement, OnlyNotEqualsIsRewritten) {
  EXPECT_EQ(db::ServerStatementText(QStringLiteral(
                "SELECT a FROM t WHERE ((t.a NOT = 'x')\n AND (t.b NOT IN('NOT =')))")),
            QStringLiteral("SELECT a FROM t WHERE ((t.a <> 'x')\n AND (t.b NOT IN('NOT =')))"));
  // Here NOT = stands inside a quoted name, and the NOT after WHERE is followed by a field, so the
  // statement comes back unchanged.
  EXPECT_EQ(db::ServerStatementText(QStringLiteral("SELECT \"NOT = b\" FROM t WHERE NOT a = 1")),
            QStringLiteral("SELECT \"NOT = b\" FROM t WHERE NOT a = 1"));
}

}  // namespace
}  // namespace qdl::test
