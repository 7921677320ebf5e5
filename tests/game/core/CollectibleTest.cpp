/*
 * Builds city runs and checks which collectible each one hides and what picking it up changes. The
 * parameterised test writes the found names into the player's record, builds the level and
 * compares its choice with the case, repeating this for several random seeds. The seed and the
 * record must both be set before the level is built, because the choice is already made when
 * BuildLevel returns. The pickup test then follows the event, the flag and the HUD sprite.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"

namespace dw::test {
namespace {

const std::vector<std::string> kCityCollectibles = {
    "City_Collectible_Key",      "City_Collectible_Medal",      "City_Collectible_Pigeon",
    "City_Collectible_Postcard", "City_Collectible_SnowGlobe", "City_Collectible_TramTicket"};

struct CollectibleCase {
  const char* story;
  std::vector<std::string> alreadyFound;
  bool endless;
  /// The collectible the run must hide; empty for none; "*" for any one of the six.
  std::string expected;
};

class CollectibleChoiceTest : public ::testing::TestWithParam<CollectibleCase> {};

TEST_P(CollectibleChoiceTest, TheRunHidesACollectibleThePlayerHasNotFoundYet) {
  const CollectibleCase& c = GetParam();
  // One seed could give the right answer by luck. With five found, a choice that ignored the
  // record would pick the missing one of six once in six tries, so passing all five seeds that way
  // is about 1 in 7776.
  for (unsigned long long seed : {1ull, 2ull, 3ull, 4ull, 5ull}) {
    RunWorld run;
    run.world.engine().random().Seed(seed);
    // The pointer leads to the live record, so the assignment below is what the level reads when
    // it chooses.
    PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
    ASSERT_NE(record, nullptr);
    record->collectableObjects = c.alreadyFound;
    DWLevelManager& level = run.BuildLevel({.endless = c.endless});

    const AssetRef<CollectableObject>& chosen = level.GetCurrentCollectableObject();
    if (c.expected.empty()) {
      EXPECT_FALSE(chosen) << c.story;
      EXPECT_TRUE(level.GetCurrentCollectableObjectSprite().empty()) << c.story;
      continue;
    }
    ASSERT_TRUE(chosen) << c.story;
    const std::string name(AssetFileName(chosen.name()));
    if (c.expected == "*") {
      EXPECT_NE(std::find(kCityCollectibles.begin(), kCityCollectibles.end(), name), kCityCollectibles.end());
    } else {
      EXPECT_EQ(name, c.expected) << c.story;
    }
    // The index and the reference are two views of one choice and must agree, since code may reach
    // the collectible through either.
    EXPECT_EQ(level.GetCollectibleList()[static_cast<std::size_t>(level.currentCollectableObjectIndex)], chosen);
    EXPECT_EQ(level.GetCurrentCollectableObjectSprite().name(), name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CollectibleChoiceTest,
    ::testing::Values(
        CollectibleCase{"nothing found yet", {}, false, "*"},
        CollectibleCase{"five found", {"City_Collectible_Key", "City_Collectible_Medal", "City_Collectible_Pigeon",
                                       "City_Collectible_Postcard", "City_Collectible_TramTicket"},
                        false, "City_Collectible_SnowGlobe"},
        CollectibleCase{"all six found", kCityCollectibles, false, ""},
        CollectibleCase{"endless runs hide none", {}, true, ""}));

TEST(CollectiblePickupTest, APickedUpCollectibleRaisesItsEventAndLeavesTheHud) {
  RunWorld run;
  DWLevelManager& level = run.BuildLevel();
  // Without a sprite to begin with, the check that the pickup clears it would prove nothing.
  ASSERT_FALSE(level.GetCurrentCollectableObjectSprite().empty());
  EventLog events;
  level.CollectableObjectPickup();
  EXPECT_TRUE(level.asPickUpCollectableObject);
  EXPECT_EQ(events.Count("CollectableObjectPickup"), 1);
  EXPECT_TRUE(level.GetCurrentCollectableObjectSprite().empty());
  // Only the sprite is cleared. The reference outlives the pickup, so the collectible can still be
  // named when the goal is reached.
  EXPECT_TRUE(level.GetCurrentCollectableObject());
}

}  // namespace
}  // namespace dw::test
