// The per-address submission allowance: a burst, then a steady rate.
#include <gtest/gtest.h>

#include "RateLimiter.hpp"

namespace leaderboard {
namespace {

TEST(RateLimiterTest, AnAddressGetsItsBurstThenRefillsAtItsRate) {
  RateLimiter limiter(6, 2);  // one more every 10 s
  const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  EXPECT_TRUE(limiter.Allow("a", start));
  EXPECT_TRUE(limiter.Allow("a", start));
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(9)));
  EXPECT_TRUE(limiter.Allow("b", start)) << "each address has its own bucket";
  EXPECT_TRUE(limiter.Allow("a", start + std::chrono::seconds(11)));
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(12)));
  // A long pause refills no more than the burst.
  const auto later = start + std::chrono::hours(2);
  EXPECT_TRUE(limiter.Allow("a", later));
  EXPECT_TRUE(limiter.Allow("a", later));
  EXPECT_FALSE(limiter.Allow("a", later));
  RateLimiter off(0, 1);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.Allow("a", start));
}

}  // namespace
}  // namespace leaderboard
