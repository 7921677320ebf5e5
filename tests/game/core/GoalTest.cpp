/*
 * Checks what reaching the goal writes to the player's saved records and how the run ends. Each
 * test prepares the record or the level data, builds a level, sets the points and calls ReachGoal.
 * Most then read the list back from the save store, which shows that the result was saved and not
 * merely changed in memory. Record values that matter must be set before the level is built or the
 * goal is reached.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

std::vector<PlayerLevelData> SavedList(SaveStore& store) {
  std::vector<PlayerLevelData> saved;
  // EXPECT is used because the ASSERT macros return without a value and do not compile in a
  // function that returns one. After a failed load the caller's own checks see whatever the list
  // holds.
  EXPECT_EQ(store.Load(PlayerData::kPlayerLevelDataListKey, saved), SaveStore::LoadResult::Loaded);
  return saved;
}

TEST(GoalTest, ANormalRunRecordsItsTruncatedScoreItsCollectibleAndTheFinishLine) {
  RunWorld run;
  PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  record->maxScoreNormal = 40;
  // With five of the six already found, SnowGlobe is the only one left to hide, so the random
  // choice has a single outcome.
  record->collectableObjects = {"City_Collectible_Key", "City_Collectible_Medal", "City_Collectible_Pigeon",
                                "City_Collectible_Postcard", "City_Collectible_TramTicket"};
  DWLevelManager& level = run.BuildLevel();
  ASSERT_EQ(AssetFileName(level.GetCurrentCollectableObject().name()), "City_Collectible_SnowGlobe");
  EventLog events;
  level.CollectableObjectPickup();
  // Truncation gives 87 where rounding would give 88, and either beats the stored 40, so the saved
  // value tells the two apart.
  run.game->SetPoints(87.9f);
  TestRunner* runner = run.Runner();

  level.ReachGoal();
  EXPECT_TRUE(runner->IsDead());
  EXPECT_TRUE(run.gui->goalShown);
  EXPECT_EQ(run.game->Status(), GameStatus::GoalReached);
  EXPECT_EQ(events.Count("GoalReached"), 1);

  const std::vector<PlayerLevelData> saved = SavedList(run.store);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].maxScoreNormal, 87);
  EXPECT_TRUE(saved[0].hasPassedFinishLine);
  EXPECT_EQ(saved[0].collectableObjects.size(), 6u);
  EXPECT_EQ(saved[0].collectableObjects.back(), "City_Collectible_SnowGlobe");
  EXPECT_TRUE(saved[0].hasPickUpAllCollectible);

  // Time keeps running at the goal and the speed decays.
  const float speed = level.BaseSpeed();
  run.world.StepSeconds(0.5);
  EXPECT_LT(level.BaseSpeed(), speed);
}

TEST(GoalTest, ALowerScoreOrAnUnpickedCollectibleChangesNothingOfTheBest) {
  RunWorld run;
  PlayerData::GetPlayerLevelData("LevelCity")->maxScoreNormal = 120;
  DWLevelManager& level = run.BuildLevel();
  run.game->SetPoints(50.0f);
  level.ReachGoal();
  const std::vector<PlayerLevelData> saved = SavedList(run.store);
  // The run's 50 is below the stored 120, so the best score stays.
  EXPECT_EQ(saved[0].maxScoreNormal, 120);
  EXPECT_TRUE(saved[0].collectableObjects.empty());
  EXPECT_FALSE(saved[0].hasPickUpAllCollectible);
}

TEST(GoalTest, AnEndlessGoalRecordsNothingButSavesTheRecord) {
  RunWorld run;
  DWLevelManager& level = run.BuildLevel({.endless = true});
  run.game->SetPoints(999.0f);
  level.ReachGoal();
  const std::vector<PlayerLevelData> saved = SavedList(run.store);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].levelName, "LevelCity");
  EXPECT_EQ(saved[0].maxScoreNormal, 0);
  // The 999 points reach neither maximum, not even the endless one, although the record itself is
  // saved.
  EXPECT_EQ(saved[0].maxScoreEndless, 0);
  EXPECT_FALSE(saved[0].hasPassedFinishLine);
  EXPECT_EQ(run.game->Status(), GameStatus::GoalReached);
}

TEST(GoalTest, ALevelWhoseNameIsNoLevelsIsLoggedAndTheRunGoesOn) {
  RunWorld run;
  LevelData unknown;
  unknown.levelName = "LevelAtlantis";
  LogCapture log;
  // The object stays dormant while its components are added and filled in, so the level manager
  // finds its data and a zero countdown when Wake starts it.
  GameObject& root = run.scene().CreateDormantObject("Level");
  root.AddComponent<DWGameManager>();
  DWLevelManager& level = root.AddComponent<DWLevelManager>();
  level.levelData = MakeAsset<LevelData>("LevelAtlantisData", std::move(unknown));
  level.countdownLength = 0;
  run.scene().Wake(root);
  run.world.Step();
  EXPECT_TRUE(log.Contains("this levelName can't exist"));
  EXPECT_FALSE(level.GetCurrentCollectableObject());

  level.ReachGoal();
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::GoalReached);
  // The unknown name must not create a record, neither when the level starts nor at the goal.
  EXPECT_TRUE(PlayerData::playerLevelDataList().empty());
  run.world.Step();
}

}  // namespace
}  // namespace dw::test
