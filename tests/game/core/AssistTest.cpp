// The assists (a slower game, no deaths) and reduced motion in a level scene: what they change in the run and
// what an assisted run leaves in the player's record.
#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "core/AssistOptions.hpp"
#include "core/GameEdition.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/Parallax.hpp"
#include "platform/storage/Preferences.hpp"
#include "presentation/CameraShaker.hpp"
#include "presentation/ReducedMotion.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(AssistOptionsTest, TheStoredSpeedIsReadOntoTheScaleAndTheKioskOffersNoAssists) {
  struct Case {
    int stored;
    int read;
  };
  // Values are rounded to the nearest ten and kept within 50 to 100: 74 goes down to 70 and 75 up
  // to 80, while 20, 0 and -9 end at 50 and 250 at 100.
  const Case cases[] = {{100, 100}, {50, 50}, {70, 70}, {74, 70}, {75, 80}, {20, 50}, {0, 50}, {250, 100}, {-9, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(AssistOptions::OnScale(c.stored), c.read);
  }
  // The speed button steps down by tens and wraps from the slowest back to normal.
  int percent = 100;
  std::vector<int> steps;
  // Each result is fed into the next call. Seven calls go one past the wrap, which shows that 100
  // steps down to 90 again after it.
  for (int i = 0; i < 7; ++i) steps.push_back(percent = AssistOptions::NextSlowerPercent(percent));
  EXPECT_EQ(steps, (std::vector<int>{90, 80, 70, 60, 50, 100, 90}));

  SaveStore store("");
  Preferences preferences(store);
  AssistOptions chosen;
  chosen.gameSpeedPercent = 60;
  chosen.noDeaths = true;
  chosen.reduceMotion = true;
  chosen.Write(preferences);
  // The second argument says whether assists are offered. Both reads use the same stored choice,
  // so what differs between them comes from that argument alone.
  const AssistOptions phone = AssistOptions::Read(preferences, true);
  EXPECT_EQ(phone.gameSpeedPercent, 60);
  EXPECT_TRUE(phone.noDeaths);
  EXPECT_TRUE(phone.AnyAssist());
  EXPECT_FLOAT_EQ(phone.TimeFactor(), 0.6f);
  const AssistOptions kiosk = AssistOptions::Read(preferences, false);
  EXPECT_FALSE(kiosk.AnyAssist()) << "a kiosk run is never assisted, whatever the preferences hold";
  EXPECT_TRUE(kiosk.reduceMotion) << "reduced motion is comfort, not an assist";

  // The edition is provided before these calls because they take neither preferences nor a flag to
  // go by.
  const ProvidedValue<GameEdition> edition(GameEdition::Kiosk);
  EXPECT_FALSE(AssistOptions::Offered());
  EXPECT_FALSE(AssistOptions::Current().AnyAssist());
}

class AssistRunTest : public ::testing::Test {
 protected:
  // Only stores the choice, so the tests call it before BuildLevel, which makes the run they then
  // look at. With 100 and false it stands for a plain run.
  void Choose(int percent, bool noDeaths) {
    AssistOptions options;
    options.gameSpeedPercent = percent;
    options.noDeaths = noDeaths;
    options.Write(preferences);
  }
  RunWorld run;
  // Built on the run's store and therefore declared after it: members are constructed in the order
  // of their declaration.
  Preferences preferences{run.store};
};

TEST_F(AssistRunTest, AtHalfSpeedTheGameRunsAtHalfThePaceThroughPausesAndProtections) {
  Choose(50, false);
  DWLevelManager& level = run.BuildLevel();
  EXPECT_TRUE(level.AssistedRun());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  const float before = level.RunningTime;
  run.world.StepSeconds(1.0);
  EXPECT_NEAR(level.RunningTime - before, 0.5f, 0.02f) << "one real second is half a second of the run";

  run.game->Pause();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  // Resuming has to come back to the assisted pace of 0.5; a plain 1 here would end the assist at
  // the first pause.
  run.game->UnPause();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  // A power-up's faster game is faster than the slow pace, never than the normal one.
  run.game->SetTimeScale(1.2f);
  // The asked scale is multiplied by the assist's factor: 1.2 * 0.5 = 0.6.
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.6f);
  run.game->ResetTimeScale();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(AssistRunTest, WithoutDeathsHazardsSpareTheRunnerAndAFallCostsNoLife) {
  Choose(100, true);
  DWLevelManager& level = run.BuildLevel({.lives = 2});
  EventLog events;
  // A kill that isn't forced is dropped by the assist: the runner lives on, the status stays and
  // no KillPlayer event is raised.
  level.KillCharacter(*run.Runner());
  run.world.Step();
  EXPECT_FALSE(run.Runner() == nullptr || run.Runner()->IsDead());
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(events.Count("KillPlayer"), 0);

  // Falling out of the level is forced: the runner goes, and comes back without losing a life.
  level.KillCharacter(*run.Runner(), true);
  run.world.StepSeconds(1.5);
  EXPECT_EQ(run.game->CurrentLives(), 2);
  EXPECT_NE(run.game->Status(), GameStatus::GameOver);
  EXPECT_NE(run.Runner(), nullptr);
  EXPECT_EQ(events.Count("GameOver"), 0);
}

TEST_F(AssistRunTest, AnAssistedGoalOpensTheWayButKeepsTheBestScoreAndTheCollectibleForAPlainRun) {
  // A best of 40 is set first and 500 points are scored below, so an assisted score that counted
  // would show as a changed best.
  PlayerData::GetPlayerLevelData("LevelCity")->maxScoreNormal = 40;
  Choose(80, false);
  DWLevelManager& level = run.BuildLevel();
  level.CollectableObjectPickup();
  run.game->SetPoints(500.0f);
  level.ReachGoal();
  std::vector<PlayerLevelData> saved;
  // Reads the record back from the store, not from memory, so it also shows that reaching the goal
  // has saved it.
  ASSERT_EQ(run.store.Load(PlayerData::kPlayerLevelDataListKey, saved), SaveStore::LoadResult::Loaded);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].hasPassedFinishLine);
  EXPECT_TRUE(saved[0].finishedWithAssist);
  EXPECT_EQ(saved[0].maxScoreNormal, 40);
  EXPECT_TRUE(saved[0].collectableObjects.empty());
  EXPECT_EQ(run.game->Status(), GameStatus::GoalReached);
}

TEST_F(AssistRunTest, APlainGoalAfterAnAssistedOneClearsTheMark) {
  PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  record->hasPassedFinishLine = true;
  record->finishedWithAssist = true;
  Choose(100, false);
  DWLevelManager& level = run.BuildLevel();
  EXPECT_FALSE(level.AssistedRun());
  run.game->SetPoints(90.0f);
  level.ReachGoal();
  // Looked up again after the goal, so the checks don't rest on the pointer taken before the level
  // was built.
  record = PlayerData::GetPlayerLevelData("LevelCity");
  EXPECT_FALSE(record->finishedWithAssist);
  EXPECT_EQ(record->maxScoreNormal, 90);
}

TEST_F(AssistRunTest, AnAssistedEndlessRunLeavesTheEndlessBestAlone) {
  PlayerData::GetPlayerLevelData("LevelCity")->maxScoreEndless = 30;
  Choose(100, true);
  DWLevelManager& level = run.BuildLevel({.endless = true, .lives = 1});
  // 999 is far above the stored 30: had the run ended and counted, the best would have moved.
  run.game->SetPoints(999.0f);
  // Without deaths only a forced kill ends a life, and an assisted run has no life to lose: the run goes on.
  level.KillCharacter(*run.Runner(), true);
  run.world.StepSeconds(1.5);
  EXPECT_EQ(PlayerData::GetPlayerLevelData("LevelCity")->maxScoreEndless, 30);
  EXPECT_NE(run.game->Status(), GameStatus::GameOver);
}

TEST(ReducedMotionTest, TheNearestLayerGoesAndShakesNoLongerMoveAnything) {
  RunWorld run;
  Scene& scene = run.scene();
  GameObject& backdrop = scene.CreateObject("Backgrounds");
  Parallax* layers[3] = {};
  // The fastest layer sits in the middle, so picking the first or the last child would fail.
  const float speeds[3] = {0.5f, 5.0f, 2.0f};
  for (int i = 0; i < 3; ++i) {
    GameObject& layer = scene.CreateObject("Layer" + std::to_string(i), &backdrop.transform());
    layers[i] = &layer.AddComponent<Parallax>();
    layers[i]->ParallaxSpeed = speeds[i];
  }
  GameObject& cameraObject = scene.CreateObject("Camera");
  CameraShaker& shaker = cameraObject.AddComponent<CameraShaker>();
  cameraObject.transform().SetLocalPosition({1.0f, 2.0f, -10.0f});
  run.world.Step();

  ReduceMotion(scene);
  EXPECT_TRUE(layers[0]->gameObject().activeInTree());
  EXPECT_FALSE(layers[1]->gameObject().activeInTree()) << "the fastest layer is the near one";
  EXPECT_TRUE(layers[2]->gameObject().activeInTree());
  shaker.ShakeCamera(0.5f, 2.0f, 0.0f);
  // Checked after each of ten frames, since a shaking camera can pass through its resting place in
  // a single one.
  for (int i = 0; i < 10; ++i) {
    run.world.Step();
    EXPECT_EQ(cameraObject.transform().localPosition(), (Vector3{1.0f, 2.0f, -10.0f}));
  }
}

}  // namespace
}  // namespace dw::test
