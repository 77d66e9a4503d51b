// Numbers rounded to the fifteen digits a copy writes: binary noise goes, digits people wrote
// stay.
#include "database/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qdl::test {
namespace {

// Feeds RoundToFifteenDigits sums and products with binary noise, numbers that must come back
// unchanged, and the special values NaN and infinity.
TEST(ValueTextTest, RoundingToFifteenDigitsDropsOnlyTheNoise) {
  const struct {
    double value;
    double rounded;
  } cases[] = {
      {0.1 + 0.2, 0.3},
      {1.0000000000000002, 1.0},
      {100.00000000000001, 100.0},
      {-2.675 * 3, -8.025},
      {1234.5, 1234.5},
      {-0.0125, -0.0125},
      {123456789012345.0, 123456789012345.0},
      {1234567890123456789.0, 1.23456789012346e18},
      {0.7 * 3e-9, 2.1e-9},
      {1.1 * 1.1, 1.21},
      {1e300, 1e300},
      {0.0, 0.0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value);
    // The comparison is exact: 0.1 + 0.2 must give the very double that 0.3 is written as, not one
    // close to it.
    EXPECT_EQ(db::RoundToFifteenDigits(test.value), test.rounded);
  }
  // NaN is not equal to itself, so it cannot be a row in the table above.
  EXPECT_TRUE(std::isnan(db::RoundToFifteenDigits(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(db::RoundToFifteenDigits(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace qdl::test
