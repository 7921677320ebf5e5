// The seeded Random: same seed, same run; ranges keep their bounds.
#include <gtest/gtest.h>

#include "platform/engine/Random.hpp"

namespace dw::test {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  // Seed 43 has to differ from seed 42 just once in the 100 draws, so a chance match on a single
  // draw does no harm.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesStayWithinTheirBoundsAndReachBothEnds) {
  Random r(7);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 5000; ++i) {
    // The integer range leaves its upper bound out: 3 is the largest answer allowed here, and 4
    // fails the test.
    const int n = r.Range(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    sawMin |= n == -3;
    sawMaxMinusOne |= n == 3;
    // The float range may return its upper bound, so the check is LE where the integer one is LT.
    const float f = r.Range(2.0f, 2.5f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
    ASSERT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty integer range answers its minimum";
}

}  // namespace
}  // namespace dw::test
