// Whole runs of the City, loaded from data/scenes through the game's own loaders and played by the autopilot
// headless with a fixed seed: the goal is reached and recorded, a full word of letters is paid, and the
// endless run lasts and records its best score when it ends.
#include <unistd.h>

#include "CityRunWorld.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/framework/RunnerEvents.hpp"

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

TEST(CityRun, TheAutopilotReachesTheGoalAndTheRecordKeepsIt) {
  CityRunWorld run("LevelCity", 7);
  ASSERT_TRUE(run.opened);
  auto& watch = run.engine.scene().CreateObject("Watch").AddComponent<LetterRewardWatch>();
  LivesLost lost;
  run.RunUntilEnd(600.0);
  GameManager* game = CityRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GoalReached) << "the run ended in " << GameStatusName(game->Status());
  EXPECT_EQ(lost.count, 0) << "lives were lost on the way";

  const PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->hasPassedFinishLine);
  EXPECT_EQ(record->maxScoreNormal, static_cast<int>(game->Points()));

  EXPECT_GE(watch.sets, 1) << "no full word of letters was collected";
  // Let the reward's flights land, then check what they paid.
  for (int i = 0; i < 90; ++i) run.engine.RunFrame(CityRunWorld::kFrame);
  EXPECT_GE(watch.pointsAfter - watch.pointsBefore, 20.0f);
}

TEST(CityRun, TheEndlessRunLastsAMinuteAndItsBestScoreIsStoredAtGameOver) {
  CityRunWorld run("LevelCityEndless", 11);
  ASSERT_TRUE(run.opened);
  // Through the countdown, then a minute of running.
  LivesLost lost;
  run.RunUntilEnd(4.0);
  DWLevelManager* level = CityRunWorld::Level();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->Endless);
  run.RunUntilEnd(60.0 - level->RunningTime + 0.1);
  GameManager* game = CityRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GameInProgress);
  EXPECT_GE(level->RunningTime, 60.0f);
  EXPECT_EQ(lost.count, 0) << "lives were lost in the first minute";

  // Left to itself the runner meets the next hazard or gap, once per life, and the run ends.
  run.pilot->SetEnabled(false);
  run.RunUntilEnd(180.0);
  ASSERT_EQ(game->Status(), GameStatus::GameOver);
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->maxScoreEndless, static_cast<int>(game->Points()));
  EXPECT_GT(record->maxScoreEndless, 60);
  EXPECT_FALSE(record->hasPassedFinishLine);
}

}  // namespace
}  // namespace dw::test
