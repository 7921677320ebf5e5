/*
 * Drives a level with two characters through its statuses and checks that the status, the time
 * scale and the events raised agree. Pauses come with an event or silently, and a silent one asked
 * for while time is stopped turns into a resume. The button tests add an input manager and run
 * scripted presses through frames. What a press does depends on the status at that moment and,
 * after a game over, also on the level's control scheme.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "core/DWInputManager.hpp"
#include "platform/engine/Time.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class GameStatusTest : public ::testing::Test {
 protected:
  RunWorld run;
  // Bound to the level that run builds, so run has to stay declared above it.
  DWLevelManager& level = run.BuildLevel({.characters = 2});
};

TEST_F(GameStatusTest, PausingWithoutAnEventStopsTimeSilentlyAndResumingRestoresTheStatus) {
  EventLog events;
  run.game->PauseWithOutEvent();
  EXPECT_EQ(run.game->Status(), GameStatus::Paused);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  run.game->UnPauseWithOutEvent();
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(events.names.empty());
}

TEST_F(GameStatusTest, PausingWithoutAnEventWhileTimeIsStoppedResumesAndSaysSo) {
  run.game->Pause();
  // Created after the first pause, so that pause's event is not in the log and the list below
  // holds the resume alone.
  EventLog events;
  run.game->PauseWithOutEvent();
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(events.names, std::vector<std::string>{"PauseOff"});
}

TEST(GameManagerInstanceTest, AnotherKindOfGameManagerInTheSlotYieldsNone) {
  TestWorld world;
  EXPECT_NE(DWGameManager::Instance(), nullptr);  // created on demand
  TestWorld other;
  // A plain GameManager already holds the place in this second world, so Instance gives null and
  // doesn't create its own as it did above.
  other.scene().CreateObject("Base").AddComponent<GameManager>();
  EXPECT_EQ(DWGameManager::Instance(), nullptr);
}

class MainActionTest : public GameStatusTest {
 protected:
  MainActionTest() {
    run.scene().CreateObject("Input").AddComponent<DWInputManager>();
    run.world.Step();
  }
  /// Presses and releases the main action; the press's frame is run.
  void Press(const char* button = "MainAction") {
    run.input.script().Press(button);
    run.world.Step();
    run.input.script().Release(button);
    run.world.Step();
  }
  int Starts() const {
    int n = 0;
    // Sums over the characters: one press with two of them gives 2. The cast is unchecked, so they
    // have to be TestRunners.
    for (const auto& c : level.currentPlayableCharacters) n += static_cast<TestRunner*>(c.Get())->mainActionStarts;
    return n;
  }
};

TEST_F(MainActionTest, TheMainActionReachesEveryCharacterOnlyWhileTheRunIsInProgress) {
  Press();
  ASSERT_EQ(level.currentPlayableCharacters.size(), 2u);
  EXPECT_EQ(Starts(), 2);
  for (GameStatus status :
       {GameStatus::Paused, GameStatus::LifeLost, GameStatus::GoalReached, GameStatus::BeforeGameStart}) {
    run.game->SetStatus(status);
    Press();
    EXPECT_EQ(Starts(), 2) << GameStatusName(status);
  }
}

// P and a controller's Start pause a run in progress with the pause screen; a pause without it (a pop-up) and
// the statuses around the run are not theirs to change.
TEST_F(MainActionTest, ThePauseButtonPausesOnlyARunInProgress) {
  EventLog events;
  Press("Pause");
  EXPECT_EQ(run.game->Status(), GameStatus::Paused);
  EXPECT_EQ(events.Count("PauseOn"), 1);
  run.game->UnPause();

  run.game->PauseWithOutEvent();
  Press("Pause");
  EXPECT_EQ(run.game->Status(), GameStatus::Paused);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "a pop-up's pause stays";
  run.game->UnPauseWithOutEvent();
  for (GameStatus status :
       {GameStatus::BeforeGameStart, GameStatus::LifeLost, GameStatus::GameOver, GameStatus::GoalReached}) {
    run.game->SetStatus(status);
    Press("Pause");
    EXPECT_EQ(run.game->Status(), status) << GameStatusName(status);
  }
  // The one pair comes from the first press and the UnPause after it; the silent pause and the
  // later presses add nothing.
  EXPECT_EQ(events.Count("PauseOn"), 1);
  EXPECT_EQ(events.Count("PauseOff"), 1);
}

TEST_F(MainActionTest, AfterAGameOverTheMainActionRestartsOneButtonSchemesOnly) {
  run.game->totalLives = 1;
  run.game->SetLives(1);
  level.controlScheme = ControlScheme::LeftRight;
  // Two kills for the fixture's two characters, with a single life left, bring the game over.
  level.KillCharacter(*run.Runner());
  level.KillCharacter(*run.Runner());
  run.world.StepSeconds(1.1);
  ASSERT_EQ(run.game->Status(), GameStatus::GameOver);
  Press();
  EXPECT_EQ(Time::TimeScale(), 0.0f);

  LogCapture log;
  level.controlScheme = ControlScheme::Swipe;
  Press();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(log.Contains("cannot load scene"));  // the restart asks for the scene again
}

}  // namespace
}  // namespace dw::test
