// Tests of filter criteria for each operator and column type.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "editor/FilterCriteria.h"
#include "editor/FilterValueForms.h"
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how an operator and up to five search values become the two texts of a filter: a summary
// to read and a record to store. Most tests call the encoding directly and look at either the pair
// of texts or the refusal message; one goes through the session to see the grid cells written or
// left alone. Others cover which boxes and hints an operator shows, and how typed numbers and
// dates pass through one stored form and back. The locale is shared by the whole process, so tests
// that depend on it set it first.
constexpr int String = 1, Integer = 3, Date = 9, Time = 10;

// The operator of its number in a filter record, as the tables below give it.
FilterOperator Op(int number) {
  // Expects a number that has an operator; the tests use 0 to 9.
  return FilterOperatorOf(number).value();
}

// Calls the encoder without a session. SetUp fixes the English locale before each test, because
// the typed dates are read as month, day, year.
class FilterCriteriaTest : public ::testing::Test {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // Fills the boxes from the first on and leaves the rest empty. The index is not checked, so give
  // at most five texts.
  static FilterValues Values(std::initializer_list<const char*> texts) {
    FilterValues values;
    size_t i = 0;
    for (const char* text : texts)
      values[i++] = QString::fromUtf8(text);
    return values;
  }
  // For input that should be accepted. A refusal is recorded as a failure with its message, and an
  // empty pair is returned so that the remaining cases still run.
  static EncodedFilter Encoded(int op, const FilterValues& values, int type) {
    const auto result = EncodeFilterCells(Op(op), values, type);
    if (const auto* message = std::get_if<QString>(&result))
      ADD_FAILURE() << message->toStdString();
    return std::holds_alternative<EncodedFilter>(result) ? std::get<EncodedFilter>(result)
                                                         : EncodedFilter{};
  }
  // The counterpart for input that should be refused. The word accepted takes the place of a
  // message, so a wrongly accepted case reads clearly in the failure.
  static QString Refusal(int op, const FilterValues& values, int type) {
    const auto result = EncodeFilterCells(Op(op), values, type);
    return std::holds_alternative<QString>(result) ? std::get<QString>(result)
                                                   : QStringLiteral("accepted");
  }
};

TEST_F(FilterCriteriaTest, SummariesAndRecordsOfTheExamples) {
  struct Case {
    int type;
    int op;
    FilterValues values;
    const char* summary;
    const char* record;
  };
  // Text, date and time values are quoted in the summary; numbers and keywords are not. In the
  // record a date is turned round, so 12/31/96 becomes 1996-12-31, while the summary keeps what
  // was typed.
  const Case cases[] = {
      {String, 0, Values({"abc", "def"}), "Equals 'abc' OR 'def'", "0|0|abc|def||||"},
      {Integer, 2, Values({"10"}), ">  10", "0|2|10|||||"},
      {Date, 1, Values({"01/01/96", "today"}), "Between  '01/01/96' AND today",
       "0|1|1996-01-01|today||||"},  // dates stored as ISO, shown as typed
      {String, 9, Values({"%NW%"}), "Not Contains  '%NW%'", "0|9|%NW%|||||"},
      {Integer, 1, Values({"1", "5"}), "Between  1 AND 5", "0|1|1|5||||"},
      {Integer, 3, Values({"10"}), ">=  10", "0|3|10|||||"},
      {Integer, 4, Values({"10"}), "<  10", "0|4|10|||||"},
      {Integer, 5, Values({"10"}), "<=  10", "0|5|10|||||"},
      {String, 6, Values({"%NW%", "%SE%"}), "Contains  '%NW%' OR '%SE%'", "0|6|%NW%|%SE%||||"},
      {String, 7, Values({"a", "BLANK"}), "Not Equals  'a' OR BLANK", "0|7|a|BLANK||||"},
      {Date, 8, Values({"01/01/96", "12/31/96"}), "Not Between  '01/01/96' AND '12/31/96'",
       "0|8|1996-01-01|1996-12-31||||"},
      // A gap in the boxes closes up in the summary and stays in the record.
      {String, 0, Values({"a", "", "c"}), "Equals 'a' OR 'c'", "0|0|a||c|||"},
      // Only the boxes the operator shows count: box 1 of Greater Than.
      {String, 2, Values({"m", "x", "y"}), ">  'm'", "0|2|m|||||"},
      // Keywords keep their case and no quotes; Time values are quoted but not checked.
      {Date, 0, Values({"today", "Blank", "TODAY"}), "Equals today OR Blank OR TODAY",
       "0|0|today|Blank|TODAY|||"},
      {Time, 0, Values({"25:99"}), "Equals '25:99'", "0|0|25:99|||||"},
      // Numbers are not validated and go unquoted.
      {Integer, 2, Values({"abc"}), ">  abc", "0|2|abc|||||"},
  };
  for (const Case& c : cases) {
    // The distance from the start of the array gives the case number, which works because c is a
    // reference and not a copy.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    const EncodedFilter encoded = Encoded(c.op, c.values, c.type);
    EXPECT_EQ(encoded.summary, QString::fromUtf8(c.summary)) << c.record;
    EXPECT_EQ(encoded.record, QString::fromUtf8(c.record)) << c.summary;
  }
}

TEST_F(FilterCriteriaTest, EmptyBoxesRemoveTheFilter) {
  EXPECT_EQ(Encoded(0, Values({}), String).record, QString());
  // Boxes hidden by the operator are ignored, even when they hold text.
  const EncodedFilter hidden = Encoded(2, Values({"", "5", "6"}), Integer);
  EXPECT_EQ(hidden.summary, QString());
  EXPECT_EQ(hidden.record, QString());
  EXPECT_EQ(Encoded(1, Values({"", ""}), Integer).record, QString());
}

TEST_F(FilterCriteriaTest, RefusalsComeOneAtATimeInBoxOrder) {
  struct Case {
    int type;
    int op;
    FilterValues values;
    const char* message;
  };
  // The third case has faults in boxes 2 and 3, and the message names the one in box 2. Not
  // Between, operator 8, gives the same wording as Between, whichever of its two boxes is blank.
  const Case cases[] = {
      {String, 0, Values({"O'Brien"}), "The ' character cannot be used in search values."},
      {String, 0, Values({"a|b"}), "The | character cannot be used in search values."},
      {String, 0, Values({"ok", "a~b", "x|y"}), "The ~ character cannot be used in search values."},
      {Date, 0, Values({"31/02/96"}), "The 31/02/96 value is an invalid Date."},
      {Date, 2, Values({"13/13/13"}), "The 13/13/13 value is an invalid Date."},
      {Integer, 1, Values({"5"}), "Is Between requires two search values."},
      {Integer, 8, Values({"", "5"}), "Is Between requires two search values."},
      // One blank counts as a value in the list but as blank for the Between check.
      {Integer, 1, Values({" ", "5"}), "Is Between requires two search values."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Refusal(c.op, c.values, c.type), QString::fromUtf8(c.message)) << c.message;
  // The percent sign is the wildcard, so it must pass the character check.
  EXPECT_EQ(Refusal(0, Values({"%NW%"}), String), QStringLiteral("accepted"));
}

TEST_F(FilterCriteriaTest, LongFiltersShortenTheSummaryButNeverTheRecord) {
  FilterValues values;
  for (auto& value : values)
    value = QString(45, QLatin1Char('v'));
  const EncodedFilter encoded = Encoded(0, values, String);
  // Uncut, the summary would have 258 characters: 7 for the operator and its blank, five quoted
  // values of 47 and four separators of 4. The record needs 4 + 5 * 46 = 234 and fits.
  EXPECT_EQ(encoded.summary.size(), 255);
  EXPECT_EQ(encoded.record, QStringLiteral("0|0|") +
                                (QString(45, QLatin1Char('v')) + QLatin1Char('|')).repeated(5));
  // The record is never cut, so one that is too long is refused. Here it needs 4 + 41 + 3 * 46 +
  // 101 = 284 characters, counting a bar after each value.
  values[0] = QString(40, QLatin1Char('w'));
  values[4] = QString(100, QLatin1Char('w'));
  EXPECT_EQ(
      Refusal(0, values, String),
      QStringLiteral(
          "The search values are too long: a filter can hold 255 characters, these need 284."));
}

// Five boxes have four labels between them, so an operator with n boxes shows n - 1 labels. The
// pairs below cover five boxes, two and one.
TEST_F(FilterCriteriaTest, PresentationFollowsTheOperatorAndType) {
  const OperatorPresentation equal = PresentOperator(Op(0), TypeClass::Text);
  EXPECT_EQ(equal.boxShown, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(equal.labelShown, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(equal.hint, QStringLiteral("Hint: Use BLANK for empty fields"));
  const OperatorPresentation between = PresentOperator(Op(8), TypeClass::Date);
  EXPECT_EQ(between.boxShown, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(between.labelShown, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(between.labelWord, QStringLiteral("And"));
  const OperatorPresentation greater = PresentOperator(Op(3), TypeClass::Numeric);
  EXPECT_EQ(greater.boxShown, (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(greater.labelShown, (std::array<bool, 4>{false, false, false, false}));
  // For comparisons the hint follows the column type: a number is asked for here, an alpha-numeric
  // value for text below.
  EXPECT_EQ(greater.hint, QStringLiteral("Hint: Enter a valid number"));
  EXPECT_EQ(PresentOperator(Op(5), TypeClass::Text).hint,
            QStringLiteral("Hint: Enter an alpha-numeric value"));
  EXPECT_EQ(PresentOperator(Op(9), TypeClass::Text).hint,
            QStringLiteral("Hint: Use % as wildcard (ex: street address %NW%)"));
}

// Adds a session with its grid and prompter; GoogleTest builds a new one for each test.
class EncodeFilterTest : public ::testing::Test, public test::SessionFixture {};

TEST_F(EncodeFilterTest, WritesBothCellsOrLeavesThemWithAMessage) {
  // Column 2, filter 3. Success is the return value, and both cells are written together.
  ASSERT_TRUE(EncodeFilter(session, 2, 3, FilterOperator::EqualTo, {QStringLiteral("CA")}, String));
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterSummary(3)), QStringLiteral("Equals 'CA'"));
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterRecord(3)), QStringLiteral("0|0|CA|||||"));
  EXPECT_FALSE(
      EncodeFilter(session, 2, 3, FilterOperator::EqualTo, {QStringLiteral("C'A")}, String));
  EXPECT_EQ(prompter.Messages(),
            QStringList{QStringLiteral("The ' character cannot be used in search values.")});
  // The refused value must not disturb what was stored before, so the record still holds CA.
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterRecord(3)), QStringLiteral("0|0|CA|||||"));
  // Empty values are a success, not a refusal: this is how a filter is removed, and both cells
  // become empty.
  ASSERT_TRUE(EncodeFilter(session, 2, 3, FilterOperator::EqualTo, {}, String));
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterSummary(3)), QString());
  EXPECT_EQ(Fields().Cell(2, FieldRow::FilterRecord(3)), QString());
}

// Numbers and dates typed in the user's form are stored in one form for every locale, and shown
// back in the user's.
TEST(FilterValueFormsTest, TypedFormsAreStoredTheSameInEveryLocale) {
  // In German 1.234 is read as grouped thousands and gives 1234, but 1.5 cannot be a group of
  // three digits, so its dot is taken as the decimal sign and it is shown as 1,5. Text that is no
  // number, such as abc, passes through unchanged.
  const struct {
    QLocale locale;
    const char* typed;
    TypeClass typeClass;
    const char* stored;
    const char* shown;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "1234,5", TypeClass::Numeric, "1234.5",
       "1234,5"},
      {QLocale(QLocale::German, QLocale::Germany), "1.234,5", TypeClass::Numeric, "1234.5",
       "1234,5"},
      {QLocale(QLocale::German, QLocale::Germany), "1.234", TypeClass::Numeric, "1234", "1234"},
      {QLocale(QLocale::German, QLocale::Germany), "1.5", TypeClass::Numeric, "1.5", "1,5"},
      {QLocale(QLocale::German, QLocale::Germany), "-7", TypeClass::Numeric, "-7", "-7"},
      {QLocale(QLocale::French, QLocale::France), "1234,5", TypeClass::Numeric, "1234.5", "1234,5"},
      {QLocale(QLocale::French, QLocale::France), "1 234,5", TypeClass::Numeric, "1234.5",
       "1234,5"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "1,234.5", TypeClass::Numeric, "1234.5",
       "1234.5"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "abc", TypeClass::Numeric, "abc", "abc"},
      {QLocale(QLocale::German, QLocale::Germany), "31.12.1999", TypeClass::Date, "1999-12-31",
       "31.12.1999"},
      {QLocale(QLocale::French, QLocale::France), "31/12/1999", TypeClass::Date, "1999-12-31",
       "31/12/1999"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "12/31/1999", TypeClass::Date,
       "1999-12-31", "12/31/1999"},
      // Dotted dates are day first in every locale; keywords and texts stay as typed.
      {QLocale(QLocale::English, QLocale::UnitedStates), "31.12.1999", TypeClass::Date,
       "1999-12-31", "12/31/1999"},
      {QLocale(QLocale::German, QLocale::Germany), "today", TypeClass::Date, "today", "today"},
      {QLocale(QLocale::German, QLocale::Germany), "1234,5", TypeClass::Text, "1234,5", "1234,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
    // Has to come before both conversions, since neither takes a locale as an argument.
    SystemLocale::Set(c.locale);
    const QString stored = StoredFilterValue(QString::fromUtf8(c.typed), c.typeClass);
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    // Starts from the stored text, not the typed one, so grouping signs are gone: 1.234,5 comes
    // back as 1234,5.
    EXPECT_EQ(ShownFilterValue(stored, c.typeClass), QString::fromUtf8(c.shown));
  }
  // The last case leaves German set, and the setting would carry over to whatever test runs next.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace qdl
