/*
 * Loads the game's records by name from the test data and holds them against each other, then
 * checks the date window of an event. The level list leads: from each name in it the names of the
 * level's data, letters and power-ups are put together, so a record that is missing or out of
 * order fails there. The power-up types are registered before loading, and a log capture collects
 * complaints raised on the way.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Date.hpp"
#include "core/LevelData.hpp"
#include "core/LevelLetter.hpp"
#include "core/LevelList.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/Resources.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() { RegisterPowerUpTypes(); }
  // Declared before the resources, so it is already listening when they are set up.
  LogCapture log;
  Resources resources{DASHWELL_TEST_DATA_DIR};
};

TEST_F(RecordsTest, EveryLevelOfTheListHasItsRecordsUnderTheNamesTheGameLooksFor) {
  const AssetRef<LevelList> list = Resources::Load<LevelList>("LevelList");
  ASSERT_TRUE(list);
  std::vector<std::string> names;
  for (const LevelInfo& level : list->levelList) names.push_back(level.name);
  EXPECT_EQ(names, (std::vector<std::string>{"City", "Mountain", "Country", "Lake", "Work", "House", "Store", "Orvane",
                                             "Lutte", "IndoorSports"}));
  const AssetRef<CollectibleLevelList> all = Resources::Load<CollectibleLevelList>("CollectibleLevelList");
  ASSERT_TRUE(all);

  std::set<AchievementNames> achievements;
  std::set<std::string> collectibles;
  for (std::size_t i = 0; i < list->levelList.size(); ++i) {
    const LevelInfo& info = list->levelList[i];
    // City gives LevelCity, and from that LevelCityData and LevelCityLetter; the power-up list is
    // built from the bare name, as PowerUpListCity.
    const std::string levelName = "Level" + info.name;
    SCOPED_TRACE(levelName);
    EXPECT_EQ(info.nameTranslated.keyName, "MapScreen_" + info.name + "Name");
    const AssetRef<LevelData> data = Resources::Load<LevelData>(levelName + "Data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->levelName, levelName);
    // Compares pointers: the list and a load by name have to share one record, not hold equal
    // copies.
    EXPECT_EQ(all->Find(levelName + "Data"), data.Get());
    EXPECT_GT(data->endlessScoreToBeat, 100);
    achievements.insert(data->achievementName);
    // Both enumerations follow the level list's order, which the game-services display relies on.
    EXPECT_EQ(static_cast<std::size_t>(data->achievementName), i);
    EXPECT_EQ(static_cast<int>(data->leaderboardName), static_cast<int>(data->achievementName));
    // City leads to LevelMountain and so on; the last, IndoorSports, has to name no next level.
    const std::string next = i + 1 < list->levelList.size() ? "Level" + list->levelList[i + 1].name : "";
    EXPECT_EQ(data->NextLevel, next);
    ASSERT_EQ(data->collectableObjects.size(), 6u);
    for (const AssetRef<CollectableObject>& c : data->collectableObjects) {
      ASSERT_TRUE(c);
      EXPECT_FALSE(c->sprite.empty());
      // insert reports false for a name already seen. The set lives outside the loop, so a
      // collectible's file name must be unique across all levels, not just within one.
      EXPECT_TRUE(collectibles.insert(std::string(AssetFileName(c.name()))).second) << c.name();
    }
    const AssetRef<LevelLetter> letters = Resources::Load<LevelLetter>(levelName + "Letter");
    ASSERT_TRUE(letters);
    EXPECT_GE(letters->letterList.size(), 4u);
    const AssetRef<PowerUpList> powerUps = Resources::Load<PowerUpList>("PowerUpList" + info.name);
    ASSERT_TRUE(powerUps);
    float weights = 0.0f;
    for (const AssetRef<PowerUp>& p : powerUps->powerUps) {
      ASSERT_TRUE(p);
      weights += p->weight;
    }
    EXPECT_GE(powerUps->powerUps.size(), 3u);
    EXPECT_GE(weights, 1.0f);
  }
  EXPECT_EQ(achievements.size(), 10u);
  EXPECT_EQ(all->Find("LevelCity"), nullptr);          // a record is found by its asset's name only
  EXPECT_EQ(log.lines(), std::vector<std::string>{});  // the records read without a single complaint
}

TEST_F(RecordsTest, ThePowerUpRecordsCoverTheFiveEffectsWithTheirKinds) {
  std::set<std::string> effects;
  for (const char* name :
       {"PowerUpFloat", "PowerUpInvulnerability", "PowerUpJumpBoost", "PowerUpLife", "PowerUpMagnet"}) {
    const AssetRef<PowerUp> p = Resources::Load<PowerUp>(name);
    ASSERT_TRUE(p) << name;
    effects.insert(p->powerUpEffect);
    EXPECT_FALSE(p->sprite.empty());
    EXPECT_FALSE(p->pickUpSound.name().empty());
    EXPECT_NE(p->duration, 0.0f);
    // Of the five, the invulnerability alone must not be a PowerUpValue.
    const bool valued = p->powerUpEffect != "InvulnerabilityEffect";
    EXPECT_EQ(dynamic_cast<const PowerUpValue*>(p.Get()) != nullptr, valued) << name;
  }
  EXPECT_EQ(effects, (std::set<std::string>{"FloatEffect", "InvulnerabilityEffect", "JumpBoostEffect", "LifeEffect",
                                            "MagneticEffect"}));
  EXPECT_NE(dynamic_cast<const MagneticPowerUp*>(Resources::Load<PowerUp>("PowerUpMagnet").Get()), nullptr);
  EXPECT_TRUE(Resources::Load<PowerUp>("PowerUpLife")->pickUpSound.Get());
}

TEST(DateTest, AnEventWindowRunsFromTheStartsMidnightUpToTheEndsMidnight) {
  const Date start{2026, 7, 14};
  const Date end{2026, 7, 20};
  EXPECT_EQ(PhaseOf(start, end, start.Midnight() - 1), EventWindowPhase::Before);
  EXPECT_EQ(PhaseOf(start, end, start.Midnight()), EventWindowPhase::Inside);
  EXPECT_EQ(PhaseOf(start, end, end.Midnight() - 1), EventWindowPhase::Inside);
  // The end's midnight is already After: from 14 to 20 July the window holds six days, the 14th to
  // the 19th.
  EXPECT_EQ(PhaseOf(start, end, end.Midnight()), EventWindowPhase::After);
  EXPECT_EQ(Date({2026, 7, 15}).Midnight() - start.Midnight(), 24 * 3600);
}

}  // namespace
}  // namespace dw::test
