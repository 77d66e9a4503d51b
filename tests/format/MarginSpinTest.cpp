// Tests of the margin boxes' steps and bounds.
#include "format/MarginSpin.h"
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks the margin arithmetic without a window: one step up or down, the range check, and the way
// from stored inches to shown text and back. The functions take and return text and read the unit
// and decimal form from the process-wide SystemLocale. Each test therefore sets the locale before
// calling them, and the one that changes it puts US English back.
TEST(MarginSpinTest, StepsOfFiveHundredthsNeverBelowZero) {
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    const char* text;
    int direction;
    const char* result;
  };
  // Results are held within 0.00 and 3.00: 2.98 up would be 3.03 and ends at 3.00, 0.02 down ends
  // at 0.00, and 12.34 down drops straight to 3.00. Empty or unreadable text starts from 0.30.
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
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  const QString message =
      QStringLiteral("The page margins must be numbers from 0.00 to 3.00 inches");
  struct Case {
    std::initializer_list<QString> margins;
    bool fits;
  };
  // Both bounds and surrounding blanks pass. An empty margin is refused here, though a spin button
  // would start it from 0.30. The text nan can parse as a number, and comparisons with it are
  // false, so a plain below-or-above test would let it through.
  const Case cases[] = {
      {{"0.30", "0.30", "0.30", "0.30"}, true},      {{"0", "3", " 1.5 ", "3.00"}, true},
      {{"0.30", "0.30", "4", "0.30"}, false},        {{"-0.05", "0.30", "0.30", "0.30"}, false},
      {{"0.30", "one inch", "0.30", "0.30"}, false}, {{"0.30", "0.30", "0.30", ""}, false},
      {{"nan", "0.30", "0.30", "0.30"}, false}};
  for (const Case& c : cases) {
    // The trace names only the third margin of the case.
    SCOPED_TRACE(c.margins.begin()[2].toStdString());
    const std::optional<QString> problem = MarginProblem(c.margins);
    EXPECT_EQ(problem.has_value(), !c.fits);
    if (problem) {
      EXPECT_EQ(*problem, message);
    }
  }
}

// Shown and typed in the locale's unit and decimal form, stored in inches with a point.
TEST(MarginSpinTest, MarginsShowInTheLocalesUnit) {
  const struct {
    QLocale locale;
    const char* stored;
    const char* shown;
    const char* up;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "0.30", "0.30", "0.35"},
      {QLocale(QLocale::German, QLocale::Germany), "0.30", "0,76", "0,86"},
      {QLocale(QLocale::French, QLocale::France), "1.00", "2,54", "2,64"},
      {QLocale(QLocale::German, QLocale::Germany), "3.00", "7,62", "7,62"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.stored);
    SystemLocale::Set(c.locale);
    const QString stored = QString::fromLatin1(c.stored);
    EXPECT_EQ(ShownMargin(stored), QString::fromUtf8(c.shown));
    EXPECT_EQ(SpinMargin(QString::fromUtf8(c.shown), 1), QString::fromUtf8(c.up));
    // The second argument is the value stored before; text equal to what was shown for it gives it
    // back.
    EXPECT_EQ(StoredMargin(QString::fromUtf8(c.shown), stored), stored) << "unchanged";
    // Any number of margins may be checked at once. For 7,62 this also shows that converting the
    // upper bound does not push it out of range.
    EXPECT_FALSE(MarginProblem({ShownMargin(stored)}).has_value());
  }
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(StoredMargin(QStringLiteral("1,27"), QStringLiteral("0.30")), QStringLiteral("0.50"));
  // Unreadable text yields no value instead of falling back to the earlier one, so the caller can
  // tell it from an unchanged margin.
  EXPECT_EQ(StoredMargin(QStringLiteral("zwei"), QStringLiteral("0.30")), std::nullopt);
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace qdl
