// Whole runs of every built level (support/BuiltLevels.hpp), loaded from data/scenes through the game's own
// loaders and played by the autopilot headless with the level's fixed seeds: the goal is reached and recorded,
// full words of letters are paid, and the endless run lasts and records its best score when it ends.
#include <unistd.h>

#include "LevelRunWorld.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "support/BuiltLevels.hpp"

namespace dw::test {
namespace {

/// Counts the lives lost while it lives ("LifeLost"); the lives count itself is also moved by the extra-life
/// power-up, so it does not tell.
struct LivesLost {
  LivesLost() {
    subscription = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) {
      if (e.EventName == "LifeLost") ++count;
    });
  }
  int count = 0;
  Subscription subscription;
};

/// Notes each full set of letters the level manager pays: its letter count drops from the full word to 0.
class LetterRewardWatch : public Behaviour {
 public:
  DASHWELL_COMPONENT(LetterRewardWatch)
  int sets = 0;
  float pointsBefore = 0.0f;
  float pointsAfter = 0.0f;
  void LateUpdate() override {
    const DWLevelManager* level = FindInstance<DWLevelManager>();
    const GameManager* game = FindInstance<GameManager>();
    if (!level || !game || !level->LevelLetter) return;
    const int word = static_cast<int>(level->LevelLetter->letterList.size());
    if (last_ == word && level->rewardLetterIndex == 0) {
      ++sets;
      pointsBefore = game->Points();
    }
    last_ = level->rewardLetterIndex;
    if (sets > 0) pointsAfter = game->Points();
  }

 private:
  int last_ = 0;
};

class LevelRun : public ::testing::TestWithParam<BuiltLevel> {};

TEST_P(LevelRun, TheAutopilotReachesTheGoalAndTheRecordKeepsIt) {
  const BuiltLevel& row = GetParam();
  LevelRunWorld run(row.scene(), row.goalSeed);
  ASSERT_TRUE(run.opened);
  auto& watch = run.engine.scene().CreateObject("Watch").AddComponent<LetterRewardWatch>();
  LivesLost lost;
  run.RunUntilEnd(600.0);
  GameManager* game = LevelRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GoalReached) << "the run ended in " << GameStatusName(game->Status());
  EXPECT_LE(lost.count, row.livesLostOnTheWayToTheGoal) << "lives were lost on the way";

  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(row.scene());
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->hasPassedFinishLine);
  EXPECT_EQ(record->maxScoreNormal, static_cast<int>(game->Points()));

  EXPECT_GE(watch.sets, row.wordsAtLeast) << "too few full words of letters were collected";
  if (watch.sets > 0) {
    // Let the reward's flights land, then check what they paid.
    for (int i = 0; i < 90; ++i) run.engine.RunFrame(LevelRunWorld::kFrame);
    EXPECT_GE(watch.pointsAfter - watch.pointsBefore, 20.0f);
  }
}

TEST_P(LevelRun, TheEndlessRunLastsAMinuteAndItsBestScoreIsStoredAtGameOver) {
  const BuiltLevel& row = GetParam();
  LevelRunWorld run(row.endlessScene(), row.endlessSeed);
  ASSERT_TRUE(run.opened);
  // Through the countdown, then a minute of running.
  LivesLost lost;
  run.RunUntilEnd(4.0);
  DWLevelManager* level = LevelRunWorld::Level();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->Endless);
  run.RunUntilEnd(60.0 - level->RunningTime + 0.1);
  GameManager* game = LevelRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GameInProgress);
  EXPECT_GE(level->RunningTime, 60.0f);
  EXPECT_EQ(lost.count, 0) << "lives were lost in the first minute";

  // Left to itself the runner meets the next hazard or gap, once per life, and the run ends.
  run.pilot->SetEnabled(false);
  run.RunUntilEnd(180.0);
  ASSERT_EQ(game->Status(), GameStatus::GameOver);
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(row.scene());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->maxScoreEndless, static_cast<int>(game->Points()));
  EXPECT_GT(record->maxScoreEndless, row.endlessScoreAtLeast);
  EXPECT_FALSE(record->hasPassedFinishLine);
}

INSTANTIATE_TEST_SUITE_P(BuiltLevels, LevelRun, ::testing::ValuesIn(kBuiltLevels),
                         [](const ::testing::TestParamInfo<BuiltLevel>& shown) {
                           return std::string(shown.param.name);
                         });

}  // namespace
}  // namespace dw::test
