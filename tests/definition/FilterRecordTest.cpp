// Tests of filter records.
#include "definition/FilterRecord.h"
#include "platform/Conversion.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks that filter records are read and written as the same text: seven fields, each ended by a
// bar, namely a leading number, the operator number and five values. Values builds the expected
// value set from the front, so a shorter list leaves the remaining values empty.
FilterValues Values(std::initializer_list<const char*> texts) {
  FilterValues values;
  size_t i = 0;
  for (const char* text : texts)
    values[i++] = QString::fromUtf8(text);
  return values;
}

TEST(FilterRecordTest, ParsingSplitsSevenFields) {
  struct Case {
    const char* record;
    int operatorNumber;
    FilterValues values;
  };
  // Blank and empty records both read as operator 0 without values. In the cut record "0|1|x" the
  // operator is still read, but the x is dropped.
  const Case cases[] = {
      {"0|7|a|BLANK||||", 7, Values({"a", "BLANK"})},
      {" ", 0, Values({})},
      {"", 0, Values({})},
      {"0|1|x", 1, Values({})},  // a record cut short keeps no value
      {"0|3|1|2|3|4|5|", 3, Values({"1", "2", "3", "4", "5"})},
      {"0|12|a|||||", 12, Values({"a"})},  // no operator has the number: the caller decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const FilterRecord parsed = ParseFilterRecord(QString::fromUtf8(c.record));
    EXPECT_EQ(parsed.operatorNumber, c.operatorNumber);
    EXPECT_EQ(parsed.values, c.values);
  }
  // Both leading fields must be numbers, although only the second one appears in the parsed result
  // checked here.
  EXPECT_THROW(ParseFilterRecord(QStringLiteral("0|x|a||||")), ConversionError);
  EXPECT_THROW(ParseFilterRecord(QStringLiteral("zero|1|a||||")), ConversionError);
}

TEST(FilterRecordTest, EveryOperatorSurvivesItsRecord) {
  const FilterValues values = Values({"01/01/96", "", "%NW%", "BLANK", "x"});
  for (int number = 0; number < FilterOperatorCount; ++number) {
    SCOPED_TRACE(number);
    const std::optional<FilterOperator> op = FilterOperatorOf(number);
    // The assertion ends the test on an empty result, so the dereference below has a value.
    ASSERT_TRUE(op);
    const QString record = FilterRecordText(*op, values);
    // Only %1 is a place marker for arg; %NW% has no digit after its percent sign and stays as it
    // is.
    EXPECT_EQ(record, QStringLiteral("0|%1|01/01/96||%NW%|BLANK|x|").arg(number));
    const FilterRecord parsed = ParseFilterRecord(record);
    EXPECT_EQ(parsed.operatorNumber, number);
    EXPECT_EQ(parsed.values, values);
  }
  EXPECT_FALSE(FilterOperatorOf(-1));
  EXPECT_FALSE(FilterOperatorOf(FilterOperatorCount));
}

}  // namespace
}  // namespace qdl
