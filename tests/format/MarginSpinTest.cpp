/*
 * Checks the two functions behind the margin fields: SpinMargin, which moves a margin text one
 * step up or down, and MarginProblem, which judges a whole set of margins. Both work on text and
 * share the range 0.00 to 3.00, but the first pulls a value into it while the second refuses it.
 */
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
  // The limits apply after the step: 12.34 down is 12.29, then 3.00, not 2.95. Text that is no
  // number counts as 0.30, so one step up gives 0.35.
  const Case cases[] = {{"0.30", 1, "0.35"},   {"0.30", -1, "0.25"}, {"0.00", -1, "0.00"},
                        {"0.02", -1, "0.00"},  {"", 1, "0.35"},      {"abc", 1, "0.35"},
                        {"1", 1, "1.05"},      {"2.98", 1, "3.00"},  {"3.00", 1, "3.00"},
                        {"12.34", -1, "3.00"}, {" 0.5 ", -1, "0.45"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    EXPECT_EQ(SpinMargin(QString::fromLatin1(c.text), c.direction), QString::fromLatin1(c.result))
        << c.text;
  }
}

TEST(MarginSpinTest, MarginsOutsideTheSpinRangeAreRefused) {
  const QString message =
      QStringLiteral("The page margins must be numbers from 0.00 to 3.00 inches");
  struct Case {
    // The braces below initialise this member directly, so the strings live as long as cases; a
    // copy of the list would not keep them alive.
    std::initializer_list<QString> margins;
    bool fits;
  };
  const Case cases[] = {
      {{"0.30", "0.30", "0.30", "0.30"}, true},      {{"0", "3", " 1.5 ", "3.00"}, true},
      {{"0.30", "0.30", "4", "0.30"}, false},        {{"-0.05", "0.30", "0.30", "0.30"}, false},
      {{"0.30", "one inch", "0.30", "0.30"}, false}, {{"0.30", "0.30", "0.30", ""}, false},
      {{"nan", "0.30", "0.30", "0.30"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margins.begin()[2].toStdString());
    const std::optional<QString> problem = MarginProblem(c.margins);
    EXPECT_EQ(problem.has_value(), !c.fits);
    if (problem) {
      EXPECT_EQ(*problem, message);
    }
  }
}

}  // namespace
}  // namespace qdl
