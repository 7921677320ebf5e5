/*
 * Checks the weighted draw that chooses the next power-up on offer. PowerUpPickUp leaves out the
 * item just taken and draws among the others, while GetIndexUsingWeight draws from a bare list.
 * The draws are random, so shares are measured over many of them and compared with a tolerance;
 * exact counts are kept for outcomes that are certain or impossible.
 */
#include <gtest/gtest.h>

#include <map>

#include "RunWorld.hpp"

namespace dw::test {
namespace {

AssetRef<PowerUp> Offer(const std::string& name, float weight) {
  PowerUp p;
  p.namePowerUp = name;
  p.weight = weight;
  return MakeAsset<PowerUp>(name, std::move(p));
}

AssetRef<PowerUpList> ListOf(std::vector<AssetRef<PowerUp>> powerUps) {
  PowerUpList list;
  list.powerUps = std::move(powerUps);
  return MakeAsset<PowerUpList>("TestPowerUps", std::move(list));
}

class PowerUpDrawTest : public ::testing::Test {
 protected:
  /// How often each index comes up as the next offer after taking `taken`, over `draws` pickups.
  std::map<int, int> NextOffers(const std::vector<AssetRef<PowerUp>>& powerUps, int taken, int draws = 3000) {
    level.powerUpList = ListOf(powerUps);
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) {
      // The same index is taken each time, whatever is on offer, so all draws of one call have the
      // same odds.
      level.PowerUpPickUp(taken);
      ++counts[level.GetCurrentPowerUpIndex()];
    }
    return counts;
  }

  RunWorld run;
  DWLevelManager& level = run.BuildLevel();
};

TEST_F(PowerUpDrawTest, TheNextOfferIsNeverThePowerUpJustTakenAndFollowsTheOthersWeights) {
  const auto counts = NextOffers({Offer("A", 5), Offer("B", 1), Offer("C", 3)}, 0);
  EXPECT_EQ(counts.count(0), 0u);
  ASSERT_EQ(counts.size(), 2u);
  // B holds 1 of the 4 remaining tickets. Over 3000 draws the standard deviation of its share is
  // about 0.008, so a tolerance of 0.04 hardly ever fails by chance.
  const double bShare = counts.at(1) / 3000.0;
  EXPECT_NEAR(bShare, 0.25, 0.04);  // B : C = 1 : 3
  EXPECT_EQ(counts.at(1) + counts.at(2), 3000);
}

TEST_F(PowerUpDrawTest, ASinglePowerUpIsAlwaysOfferedAgain) {
  EventLog events;
  // Leaving out the taken item would leave nothing to draw. The change event is raised each time
  // even though the index stays 0.
  const auto counts = NextOffers({Offer("Only", 2)}, 0, 20);
  EXPECT_EQ(counts, (std::map<int, int>{{0, 20}}));
  EXPECT_EQ(events.Count("PowerUpChange"), 20);
}

TEST_F(PowerUpDrawTest, WeightsWorthNoWholeTicketStillGiveAValidOffer) {
  // Taking A leaves B with weight 0: no ticket at all; 0.5 and 0.5 give none even before anything is taken.
  EXPECT_EQ(NextOffers({Offer("A", 1), Offer("B", 0)}, 0, 50), (std::map<int, int>{{1, 50}}));
  const auto halves = NextOffers({Offer("A", 0.5f), Offer("B", 0.5f), Offer("C", 0.5f)}, 2, 400);
  EXPECT_EQ(halves.count(2), 0u);
  // An even draw gives about 200 of the 400 to each, so 120 leaves wide room for chance.
  EXPECT_GT(halves.at(0), 120);
  EXPECT_GT(halves.at(1), 120);

  for (int i = 0; i < 200; ++i) {
    const int index = DWLevelManager::GetIndexUsingWeight({Offer("A", 0.5f), Offer("B", 0.5f)});
    EXPECT_TRUE(index == 0 || index == 1) << index;
  }
  EXPECT_EQ(DWLevelManager::GetIndexUsingWeight({}), -1);
}

TEST_F(PowerUpDrawTest, OnlyWholeUnitsOfWeightAreTickets) {
  // 1.9 is one ticket and 2.0 two: the second is offered about twice as often.
  level.powerUpList = ListOf({Offer("A", 1.9f), Offer("B", 2.0f)});
  int b = 0;
  // Cut to whole tickets the weights are 1 and 2, a share of 2/3 for B; the raw weights would give
  // about 0.51.
  for (int i = 0; i < 3000; ++i) b += DWLevelManager::GetIndexUsingWeight(level.powerUpList->powerUps) == 1;
  EXPECT_NEAR(b / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(PowerUpDrawTest, AnIndexOutsideTheListTakesNothingAway) {
  // One index below the list, one just past its end and one far beyond; each must leave both items
  // in the draw.
  for (int taken : {-1, 2, 7}) {
    const auto counts = NextOffers({Offer("A", 1), Offer("B", 1)}, taken, 400);
    EXPECT_GT(counts.at(0), 120) << taken;
    EXPECT_GT(counts.at(1), 120) << taken;
  }
}

TEST_F(PowerUpDrawTest, TheLevelStartsWithAPowerUpOfItsOwnList) {
  ASSERT_TRUE(level.powerUpList);
  const AssetRef<PowerUp> current = level.GetCurrentPowerUp();
  ASSERT_TRUE(current);
  EXPECT_FALSE(current->powerUpEffect.empty());
}

}  // namespace
}  // namespace dw::test
