#include "library/classes/mul_div.h"

#include <gtest/gtest.h>

namespace {

TEST(MulDivTest, RoundsHalfAwayFromZeroThroughAWideProduct) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {5, 1, 2, 3},      {-5, 1, 2, -3},                    // halves go away from zero, both signs
      {7, 1, 3, 2},      {-7, 1, 3, -2},                    // below a half rounds toward zero
      {8, 96, 72, 11},   {-8, 96, 72, -11},                 // a point size to pixels and back
      {-11, 72, 96, -8}, {100000, 100000, 100000, 100000},  // the product exceeds 32 bits
      {0, 96, 120, 0},   {13, 120, 120, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

}  // namespace
