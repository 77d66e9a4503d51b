#include "format/MarginSpin.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(MarginSpinTest, StepsOfFiveHundredthsNeverBelowZero) {
  struct Case {
    const char* text;
    int direction;
    const char* result;
  };
  const Case cases[] = {{"0.30", 1, "0.35"},  {"0.30", -1, "0.25"}, {"0.00", -1, "0.00"},
                        {"0.02", -1, "0.00"}, {"", 1, "0.35"},      {"abc", 1, "0.35"},
                        {"1", 1, "1.05"},     {"9.95", 1, "10.00"}, {"12.34", 1, "12.40"},
                        {" 0.5 ", -1, "0.45"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    EXPECT_EQ(SpinMargin(QString::fromLatin1(c.text), c.direction), QString::fromLatin1(c.result))
        << c.text;
  }
}

}  // namespace
}  // namespace qdl
