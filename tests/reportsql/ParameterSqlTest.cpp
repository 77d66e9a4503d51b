// Parameters in filter values: asking their values and writing them into the SQL as literals.
#include "database/DatabaseAccess.h"
#include "definition/ReportParameters.h"
#include "reportsql/ParameterQuestions.h"
#include "reportsql/RegenerateSql.h"
#include "reportsql/SqlFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how filter values that start with a question mark become parameters, from label to dialog
// to SQL literal. Each test but the first puts filter records on the columns set up here, runs
// RegenerateSql and reads the lines it leaves in the session. The answers of the scripted prompter
// must be queued before the run that asks for them. Accepted values stay in session.Parameters()
// between runs, so a test can also fill that map itself to decide whether a run has anything to
// ask.
class ParameterSqlTest : public ::testing::Test, public test::SqlFixture {
 protected:
  // CUSTOMER.Name a text, ORDERS.Amount a number (Float), ORDERS.SaleDate a date.
  ParameterSqlTest() {
    ServerTables();
    Column(1, "CUSTOMER", "Name", "Customer");
    // The last argument is the field type, which decides the kind of the question: 6 makes a
    // number here and 9 a date.
    Column(2, "ORDERS", "Amount", "Amount", "Show", "None", 6);
    Column(3, "ORDERS", "SaleDate", "Sold", "Show", "None", 9);
    Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  }
  // The WHERE lines after the join.
  QStringList Conditions() {
    QStringList lines = Lines().filter(QStringLiteral("     AND ("));
    return lines;
  }
};

TEST_F(ParameterSqlTest, LabelsAreFilterValuesThatStartWithOneQuestionMark) {
  const struct {
    const char* value;
    std::optional<const char*> label;
    const char* literal;
  } cases[] = {
      {"?From date", "From date", "?From date"},
      {"? Region ", "Region", "? Region "},
      {"?", std::nullopt, "?"},
      {"?  ", std::nullopt, "?  "},
      {"??x", std::nullopt, "?x"},
      {"x?", std::nullopt, "x?"},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const std::optional<QString> label = ParameterLabel(QString::fromUtf8(c.value));
    EXPECT_EQ(label, c.label ? std::optional<QString>(QString::fromUtf8(*c.label)) : std::nullopt)
        << c.value;
    EXPECT_EQ(LiteralFilterValue(QString::fromUtf8(c.value)), QString::fromUtf8(c.literal));
  }
}

TEST_F(ParameterSqlTest, OneDialogAsksEveryParameterOnceTypedByItsColumn) {
  // The second number of a record picks the comparison: in these tests 0 gives = or IN, 1 BETWEEN,
  // 2 >, 3 >= and 6 LIKE.
  Filter(1, 1, "0|0|?Who|Smith|||");
  Filter(2, 1, "0|1|?Least|?Most||||");
  Filter(3, 1, "0|3|?From date|||||");
  Filter(1, 2, "0|0|?Who|||||");  // the same label again is the same value
  // Answers go by question order: Who, Least, Most, From date. The filters hold five marks, but
  // Who occurs twice, so four answers are enough.
  prompter.AnswerParameters(std::vector<QString>{"O'Brien", "10", "1e3", "1999-01-01"});
  RegenerateSql(session, true);
  const ParameterRequest& request = prompter.LastParameterRequest();
  // An ASSERT, because the lines below index up to question 3.
  ASSERT_EQ(request.questions.size(), 4u);
  EXPECT_EQ(request.questions[0].label, QStringLiteral("Who"));
  EXPECT_EQ(request.questions[0].heading, QStringLiteral("Customer"));
  EXPECT_EQ(request.questions[0].kind, ParameterKind::Text);
  EXPECT_EQ(request.questions[1].kind, ParameterKind::Number);
  EXPECT_EQ(request.questions[3].kind, ParameterKind::Date);
  EXPECT_EQ(prompter.Log().size(), 1u) << "one dialog, no message";
  const QString sql = Lines().join(QLatin1Char('\n'));
  // Two values in one filter make an IN list, which keeps their order and mixes the parameter with
  // the fixed Smith. The quote in O'Brien is doubled.
  EXPECT_TRUE(sql.contains(QStringLiteral("CUSTOMER.Name IN('O''Brien', 'Smith')")))
      << sql.toStdString();
  // A number is written as it was typed, so 1e3 does not turn into 1000.
  EXPECT_TRUE(sql.contains(QStringLiteral("ORDERS.Amount BETWEEN 10 AND 1e3")))
      << sql.toStdString();
  EXPECT_TRUE(sql.contains(QStringLiteral("ORDERS.SaleDate >= '1999-01-01'"))) << sql.toStdString();
  // The second filter row is joined with OR, and its single value gives = instead of IN.
  EXPECT_TRUE(sql.contains(QStringLiteral("OR ((CUSTOMER.Name = 'O''Brien')")))
      << sql.toStdString();
  EXPECT_FALSE(sql.contains(QLatin1Char('?'))) << sql.toStdString();
  EXPECT_EQ(database.OpenCount(), 1);

  // The next run proposes the values given; View SQL reuses them without asking.
  prompter.AnswerParameters(std::vector<QString>{"Jones", "1", "2", "2000-02-29"});
  RegenerateSql(session, true);
  EXPECT_EQ(prompter.LastParameterRequest().questions[0].value, QStringLiteral("O'Brien"));
  EXPECT_EQ(prompter.LastParameterRequest().questions[3].value, QStringLiteral("1999-01-01"));
  RegenerateSql(session, false);
  EXPECT_TRUE(prompter.ScriptDone());
  // Jones comes from the second dialog, so accepted answers replace the stored ones.
  EXPECT_TRUE(Lines().join(QLatin1Char('\n')).contains(QStringLiteral("'Jones'")));
  // A new report starts without values.
  ClearDefinition(session);
  EXPECT_TRUE(session.Parameters().empty());
}

// A value is a literal of the column's type: a text cannot end its quotes, a number or a date
// that is none never reaches the SQL, and no value is a keyword.
TEST_F(ParameterSqlTest, HostileValuesStayLiteralsOrAreRefused) {
  Filter(1, 1, "0|6|?Name|||||");
  Filter(2, 1, "0|2|?Amount|||||");
  Filter(3, 1, "0|0|?Day|||||");
  const struct {
    const char* name;
    const char* amount;
    const char* day;
    const char* expected;  // in the SQL, or the error shown
    // For the empty amount this is the start of the condition, since an empty text would be found
    // in any SQL.
    const char* refused;   // the value refused, which the SQL never holds
  } cases[] = {
      {"x' OR 1=1 --", "5", "1999-01-01", "CUSTOMER.Name LIKE 'x'' OR 1=1 --'", nullptr},
      {"BLANK", "-0.5", "1999-01-01", "CUSTOMER.Name LIKE 'BLANK')", nullptr},
      {"a", "1 OR 1=1", "1999-01-01", "The value of Amount is no number: 1 OR 1=1", "1=1"},
      {"a", "5", "1999-01-01' OR '1'='1", "The value of Day is no date: 1999-01-01' OR '1'='1",
       "'1'='1"},
      {"a", "5", "1999-02-30", "The value of Day is no date: 1999-02-30", "1999-02-30"},
      {"a", "", "1999-01-01", "The parameter Amount has no value.", "ORDERS.Amount >"},
      {"a", "NaN", "1999-01-01", "The value of Amount is no number: NaN", "NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    prompter.ClearLog();
    // The values are stored directly, so the rows that are accepted need no dialog and queue no
    // answer.
    session.Parameters() = {{"Name", c.name}, {"Amount", c.amount}, {"Day", c.day}};
    // Lines left by the case before could hide a missing condition or look like a leaked value.
    session.ClearSql();
    // View SQL asks only for missing or unusable values: answer with the same ones.
    if (c.refused != nullptr)
      prompter.AnswerParameters(std::vector<QString>{c.name, c.amount, c.day});
    RegenerateSql(session, false);
    if (c.refused != nullptr) {
      // Comparing the whole list also proves that a refused value is reported just once.
      EXPECT_EQ(prompter.Messages(), QStringList{QString::fromUtf8(c.expected)});
      EXPECT_FALSE(Lines().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.refused)));
    } else {
      EXPECT_TRUE(prompter.Messages().isEmpty());
      EXPECT_TRUE(Lines().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.expected)))
          << Lines().join(QLatin1Char('\n')).toStdString();
    }
  }
}

TEST_F(ParameterSqlTest, AnAggregatesParameterIsANumber) {
  // Summing Amount moves its filter from WHERE to HAVING, where the value must still be checked as
  // a number.
  Column(2, "ORDERS", "Amount", "Total", "Sum", "None", 6);
  Filter(2, 1, "0|2|?Least|||||");
  session.Parameters() = {{"Least", "x) OR (1=1"}};
  // The stored value is unusable, so even View SQL asks, and the same answer is refused again.
  prompter.AnswerParameters(std::vector<QString>{"x) OR (1=1"});
  RegenerateSql(session, false);
  EXPECT_EQ(prompter.Messages(), QStringList{"The value of Least is no number: x) OR (1=1"});
  // With a usable number stored nothing is asked, and 100 lands inside the HAVING condition.
  session.Parameters() = {{"Least", "100"}};
  RegenerateSql(session, false);
  EXPECT_TRUE(Lines()
                  .join(QLatin1Char('\n'))
                  .contains(QStringLiteral("HAVING ((SUM(ORDERS.Amount) > 100))")))
      << Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParameterSqlTest, CancellingTheDialogChangesNothing) {
  Filter(1, 1, "0|0|?Who|||||");
  prompter.AnswerParameters(std::vector<QString>{"Smith"});
  RegenerateSql(session, true);
  const QStringList before = Lines();
  // No list of answers stands for Cancel. The lines, the stored Smith and the open count of 1 must
  // all remain from the first run.
  prompter.AnswerParameters(std::nullopt);
  RegenerateSql(session, true);
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(session.Parameters().at("Who"), QStringLiteral("Smith"));
  EXPECT_EQ(database.OpenCount(), 1);
}

TEST_F(ParameterSqlTest, QuestionMarksThatAreNoParameterAreSearchedFor) {
  // Neither value has a label, so this full run shows no dialog; the second loses one mark and is
  // searched for as ?x.
  Filter(1, 1, "0|0|?|??x|||");
  RegenerateSql(session, true);
  EXPECT_TRUE(prompter.Log().empty());
  EXPECT_TRUE(
      Lines().join(QLatin1Char('\n')).contains(QStringLiteral("CUSTOMER.Name IN('?', '?x')")))
      << Lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace qdl
