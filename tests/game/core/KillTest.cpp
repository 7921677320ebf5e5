/*
 * Checks what a kill costs and when, from the KillCharacter call through the KillPlayer event,
 * which a listener can cancel, to the lost life. With lives left the level resets inside the call;
 * on the last life the game over screen follows a second later, so those tests step past that
 * delay before reading results. The endless cases at the end read the outcome back from the save
 * store.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "platform/engine/Time.hpp"

namespace dw::test {
namespace {

class KillTest : public ::testing::Test {
 protected:
  RunWorld run;
};

TEST_F(KillTest, GodModeIgnoresKillsWithoutAnEventButAForcedKillStillKills) {
  DWLevelManager& level = run.BuildLevel();
  level.godMode = true;
  EventLog events;
  TestRunner* runner = run.Runner();
  ASSERT_NE(runner, nullptr);

  // Leaving out the second argument must act like passing false: under god mode neither call
  // raises the event or costs a life.
  level.KillCharacter(*runner);
  level.KillCharacter(*runner, false);
  run.world.Step();
  EXPECT_EQ(events.Count("KillPlayer"), 0);
  EXPECT_FALSE(runner->IsDead());
  EXPECT_EQ(run.game->CurrentLives(), 3);

  // The forced kill raises no event either, so a listener gets no chance to prevent it, and the
  // life is gone as soon as the call returns.
  level.KillCharacter(*runner, true);
  EXPECT_TRUE(runner->IsDead());
  EXPECT_EQ(events.Count("KillPlayer"), 0);
  EXPECT_EQ(run.game->CurrentLives(), 2);
}

TEST_F(KillTest, AKillPlayerListenerCancelsEveryKillOfItsFrameButNotTheNextFramesOnes) {
  DWLevelManager& level = run.BuildLevel();
  EventLog events;
  bool shield = true;
  Subscription effect = Engine::Get().events().Listen<GameEvent>([&](const GameEvent& e) {
    if (e.EventName == "KillPlayer" && shield) {
      level.PreventKill();
      shield = false;  // one use, as an extra life would be
    }
  });
  TestRunner* runner = run.Runner();
  // Both kills raise the event but the listener answers only the first. The second is still
  // cancelled, because PreventKill holds for the rest of the frame.
  level.KillCharacter(*runner);
  level.KillCharacter(*runner);
  EXPECT_FALSE(runner->IsDead());
  EXPECT_EQ(events.Count("KillPlayer"), 2);

  // The step ends the frame that the prevention covered. With the shield used up, the third kill
  // goes through.
  run.world.Step();
  level.KillCharacter(*runner);
  EXPECT_TRUE(runner->IsDead());
  EXPECT_EQ(events.Count("KillPlayer"), 3);
}

TEST_F(KillTest, TwoHazardsKillingTheSameCharacterInOneFrameCostOneLife) {
  DWLevelManager& level = run.BuildLevel({.lives = 3});
  TestRunner* runner = run.Runner();
  level.KillCharacter(*runner);
  // The first kill has already reset the level with a new runner, yet this call still names the
  // old one, as a second hazard would. Lives must stop at 2, not 1.
  level.KillCharacter(*runner);
  EXPECT_EQ(run.game->CurrentLives(), 2);
}

TEST_F(KillTest, CharactersDyingTogetherOnTheLastLifeEndTheRunOnce) {
  DWLevelManager& level = run.BuildLevel({.lives = 1, .characters = 2});
  EventLog events;
  level.KillCharacter(*run.Runner());
  // Half a second is shorter than the delay before game over, and the 1.1 seconds after the second
  // death outlast it counted from either death, so a second GameOver would show in the count.
  run.world.StepSeconds(0.5);
  level.KillCharacter(*run.Runner());
  run.world.StepSeconds(1.1);
  EXPECT_EQ(run.game->CurrentLives(), 0);
  EXPECT_EQ(events.Count("GameOver"), 1);
  EXPECT_EQ(events.Count("PauseOff"), 0);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(KillTest, WithLivesLeftTheLevelResetsAtOnceWithANewCountdown) {
  DWLevelManager& level = run.BuildLevel({.lives = 3, .countdown = 2});
  run.world.StepSeconds(2.1);
  ASSERT_EQ(run.game->Status(), GameStatus::GameInProgress);
  // Points and letters get values a fresh level would not have, so that surviving the reset can be
  // told from starting again.
  run.game->AddPoints(37.0f);
  level.NextLetter();
  const float speedAtDeath = level.BaseSpeed();
  EventLog events;
  TestRunner* first = run.Runner();

  level.KillCharacter(*first);
  EXPECT_EQ(run.game->CurrentLives(), 2);
  EXPECT_EQ(events.Count("LifeLost"), 1);
  EXPECT_EQ(run.game->Status(), GameStatus::BeforeGameStart);
  // The reset replaces the runner within the kill call, so it has to be fetched again; the old
  // pointer serves only for the comparison.
  TestRunner* second = run.Runner();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(run.gui->gameOverShown);

  // The base speed decays during a countdown by four accelerations per second, here about 4 * 0.5
  // = 2 units.
  run.world.StepSeconds(1.0);
  EXPECT_LT(level.BaseSpeed(), speedAtDeath);
  EXPECT_EQ(run.game->Status(), GameStatus::BeforeGameStart);
  run.world.StepSeconds(1.1);
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
  EXPECT_FLOAT_EQ(run.game->Points(), 37.0f);
  EXPECT_EQ(level.GetCurrentLetterIndex(), 1);
  EXPECT_EQ(level.rewardLetterIndex, 1);
}

TEST_F(KillTest, TheLastDeathIsSeenForOneSecondBeforeTheGameOverScreenStopsTimeWithoutAPause) {
  DWLevelManager& level = run.BuildLevel({.lives = 1});
  level.endScreenData = MakeAsset<EndScreenData>("CityEnd", EndScreenData{});
  EventLog events;
  level.KillCharacter(*run.Runner());
  // The LifeLost status is set at once, but on the last life the event of that name comes only
  // with the game over, as the counts below show.
  EXPECT_EQ(run.game->Status(), GameStatus::LifeLost);

  // 0.9 and then 1.1 seconds after the death lie on either side of the one-second delay.
  run.world.StepSeconds(0.9);
  EXPECT_FALSE(run.gui->gameOverShown);
  EXPECT_EQ(events.Count("LifeLost"), 0);
  run.world.StepSeconds(0.2);
  EXPECT_TRUE(run.gui->gameOverShown);
  EXPECT_EQ(run.gui->endScreenData, level.endScreenData);
  EXPECT_EQ(run.game->Status(), GameStatus::GameOver);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(events.Count("LifeLost"), 1);
  EXPECT_EQ(events.Count("GameOver"), 1);
  EXPECT_EQ(events.Count("PauseOn"), 0);
}

TEST_F(KillTest, AHazardsEndScreenIsKeptAtGameOver) {
  DWLevelManager& level = run.BuildLevel({.lives = 1});
  level.endScreenData = MakeAsset<EndScreenData>("CityEnd", EndScreenData{});
  const AssetRef<EndScreenData> trash = MakeAsset<EndScreenData>("City_Trash", EndScreenData{});
  // Set before the kill, as a hazard would do, so game over must not replace it with the level's
  // own CityEnd.
  run.gui->SetEndScreen(trash);
  level.KillCharacter(*run.Runner());
  run.world.StepSeconds(1.1);
  EXPECT_EQ(run.gui->endScreenData, trash);
}

// One endless run: the score at death, the saved best before it, the best expected afterwards and
// whether the target of 250 counts as met.
struct EndlessCase {
  float points;
  int bestBefore;
  int expectedBest;
  bool targetMet;
};

class EndlessGameOverTest : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessGameOverTest, TheBestScoreAndTargetAreComparedAfterTruncatingThePoints) {
  const EndlessCase& c = GetParam();
  RunWorld run;
  // RunWorld's constructor loads the player data, so the old best can only be written after it,
  // and it must be there before the run ends.
  PlayerData::GetPlayerLevelData("LevelCity")->maxScoreEndless = c.bestBefore;
  DWLevelManager& level = run.BuildLevel({.endless = true, .lives = 1});
  // The rows of the table rely on this target; if the City record changes, they must change with
  // it.
  ASSERT_EQ(level.levelData->endlessScoreToBeat, 250);
  run.game->SetPoints(c.points);
  level.KillCharacter(*run.Runner());
  run.world.StepSeconds(1.1);

  // Reading the store and not the live PlayerData also proves that the game over saved the result.
  std::vector<PlayerLevelData> saved;
  ASSERT_EQ(run.store.Load(PlayerData::kPlayerLevelDataListKey, saved), SaveStore::LoadResult::Loaded);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].maxScoreEndless, c.expectedBest);
  EXPECT_EQ(saved[0].hasBeatedTragetScore, c.targetMet);
  EXPECT_FALSE(saved[0].hasPassedFinishLine);
}

// 249.9 becomes 249 and misses the target, where rounding would have met it. 120.7 leaves the
// better 300 standing, and 260.2 replaces 100 with 260.
INSTANTIATE_TEST_SUITE_P(Scores, EndlessGameOverTest,
                         ::testing::Values(EndlessCase{250.0f, 0, 250, true}, EndlessCase{249.9f, 0, 249, false},
                                           EndlessCase{120.7f, 300, 300, false},
                                           EndlessCase{260.2f, 100, 260, true}));

}  // namespace
}  // namespace dw::test
