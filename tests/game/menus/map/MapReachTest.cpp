/*
 * Checks the plain index rules of the map: keeping a stored place in range, and how many places
 * finished levels and the event's phase open up. Places count from 0, so a limit of 8 means nine
 * places.
 */
#include <gtest/gtest.h>

#include "menus/map/MapReach.hpp"

namespace dw::test {
namespace {

TEST(MapReach, AStoredIndexIsKeptWithinTheListAndTheLimit) {
  struct Case {
    int stored, levelCount, limit, expected;
  };
  // The smaller of the last index and the limit wins: 42 with 5 levels and limit 9 gives 4. An
  // empty list gives 0.
  const Case cases[] = {
      {5, 10, 8, 5},  {42, 10, 8, 8}, {42, 10, 9, 9}, {9, 10, 8, 8},  {42, 5, 9, 4},
      {-1, 10, 8, 0}, {0, 1, 8, 0},   {3, 0, 8, 0},   {8, 10, 20, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClampMapIndex(c.stored, c.levelCount, c.limit), c.expected)
        << c.stored << " of " << c.levelCount << " levels, limit " << c.limit;
}

TEST(MapReach, FinishingAnyNLevelsOpensTheFirstNPlusOnePlaces) {
  EXPECT_EQ(HighestUnlockedIndex(0, 8, 10), 0);
  EXPECT_EQ(HighestUnlockedIndex(4, 8, 10), 4);
  EXPECT_EQ(HighestUnlockedIndex(10, 8, 10), 8);
  EXPECT_EQ(HighestUnlockedIndex(10, 9, 10), 9);
  // Seven finished levels would open index 7, but a list of three ends at 2.
  EXPECT_EQ(HighestUnlockedIndex(7, 9, 3), 2);
}

TEST(MapReach, NinePlacesUntilTheEventEndsAndTenAfterwards) {
  EXPECT_EQ(ReachableLimitFor(EventWindowPhase::Before), 8);
  EXPECT_EQ(ReachableLimitFor(EventWindowPhase::Inside), 8);
  EXPECT_EQ(ReachableLimitFor(EventWindowPhase::After), 9);
}

}  // namespace
}  // namespace dw::test
