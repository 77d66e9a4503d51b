// Dates as a text table writes them: four-digit years padded, others as they are.
#include "database/text/TextValues.h"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(TextValuesTest, DatesAreWrittenYearMonthDay) {
  const struct {
    QDate date;
    const char* text;
  } cases[] = {
      {QDate(1, 1, 1), "0001-01-01"},      {QDate(987, 6, 5), "0987-06-05"},
      {QDate(2024, 2, 29), "2024-02-29"},  {QDate(9999, 12, 31), "9999-12-31"},
      {QDate(10000, 1, 2), "10000-01-02"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(db::FormatTextDate(test.date), QLatin1String(test.text));
  }
}

}  // namespace
}  // namespace qdl::test
