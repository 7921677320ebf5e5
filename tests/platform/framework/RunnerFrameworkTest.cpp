#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/InputManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/input/InputModule.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// Notes every action it receives as "<name>.<Action>".
class ActionLog : public PlayableCharacter {
 public:
  DASHWELL_COMPONENT(ActionLog)
  static std::vector<std::string>& Lines() {
    // One list serves every instance, because the level plays clones of the templates, and the
    // order of calls between characters can be seen only in a common log. It survives from test to
    // test, so the fixture clears it.
    static std::vector<std::string> lines;
    return lines;
  }
  void MainActionStart() override { Note("Start"); }
  void MainActionOngoing() override { Note("Ongoing"); }
  void MainActionEnd() override { Note("End"); }
  void LeftStart() override { Note("Left"); }

 private:
  void Note(const char* action) { Lines().push_back(gameObject().name + "." + action); }
};

/// Remembers what the countdown showed.
class CountdownGUI : public GUIManager {
 public:
  DASHWELL_COMPONENT(CountdownGUI)
  void SetCountdownText(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

class RunnerFrameworkTest : public ::testing::Test {
 protected:
  RunnerFrameworkTest() {
    // The engine is handed the fixture's own module, so the destructor has to remove it again.
    world.engine().AddModule(input);
    ActionLog::Lines().clear();
    events = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { raised.emplace_back(e.EventName); });
  }
  ~RunnerFrameworkTest() override {
    // This runs while all members are still alive. The input member is declared after world and so
    // is destroyed before it; without the removal below, the engine would outlive a module it
    // still lists.
    world.scene().DestroyAll();
    world.engine().RemoveModule(input);
  }

  /// A level with two runner templates, a countdown of `countdown` seconds and the text "Go!".
  LevelManager& BuildLevel(int countdown) {
    // Everything is created dormant so that the links and settings below are in place before Wake
    // lets the components start.
    GameObject& root = world.scene().CreateDormantObject("Level");
    game = &root.AddComponent<GameManager>();
    gui = &world.scene().CreateDormantObject("GUI", &root.transform()).AddComponent<CountdownGUI>();
    GameObject& start = world.scene().CreateDormantObject("Start", &root.transform());
    start.transform().SetPosition({2, 1, 0});
    level = &root.AddComponent<LevelManager>();
    for (const char* name : {"Red", "Blue"}) {
      GameObject& runner = world.scene().CreateDormantObject(name, &root.transform());
      runner.AddComponent<ActionLog>();
      // The templates themselves stay inactive; the level plays copies of them, named "Red(Clone)"
      // and "Blue(Clone)".
      runner.SetActive(false);
      level->playableCharacters.emplace_back(runner);
    }
    level->startingPosition = Ref<GameObject>(start);
    level->DistanceBetweenCharacters = 1.5f;
    level->countdownLength = countdown;
    level->startText = "Go!";
    world.scene().Wake(root);
    world.Step();
    return *level;
  }

  TestWorld world;
  InputModule input;
  Subscription events;
  std::vector<std::string> raised;
  GameManager* game = nullptr;
  CountdownGUI* gui = nullptr;
  LevelManager* level = nullptr;
};

TEST_F(RunnerFrameworkTest, TheStartCreatesTheCharactersInARowAndCountsDownBeforeTheRun) {
  BuildLevel(3);
  ASSERT_EQ(level->currentPlayableCharacters.size(), 2u);
  EXPECT_EQ(level->currentPlayableCharacters[0]->transform().position(), Vector3(2, 1, 0));
  // The second character stands one gap further along x: 2 + 1.5 = 3.5.
  EXPECT_EQ(level->currentPlayableCharacters[1]->transform().position(), Vector3(3.5f, 1, 0));
  EXPECT_EQ(level->currentPlayableCharacters[1]->initialPosition, Vector3(3.5f, 1, 0));
  EXPECT_EQ(raised, std::vector<std::string>{"PlayableCharactersInstantiated"});
  EXPECT_EQ(game->Status(), GameStatus::BeforeGameStart);

  // Three numbers and "Go!" are shown for a second each, so the run begins about 4 s after the
  // start: 3.9 s is too early, and 4.1 s is past it.
  world.StepSeconds(3.9);
  EXPECT_EQ(game->Status(), GameStatus::BeforeGameStart);
  world.StepSeconds(0.2);
  EXPECT_EQ(game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(gui->shown, (std::vector<std::string>{"3", "2", "1", "Go!"}));
  EXPECT_EQ(raised.back(), "GameStart");
}

TEST_F(RunnerFrameworkTest, WithoutACountdownTheRunStartsAtOnceAndAccelerates) {
  BuildLevel(0);
  EXPECT_EQ(game->Status(), GameStatus::GameInProgress);
  level->Speed = 5.0f;
  level->SpeedAcceleration = 1.0f;
  world.StepSeconds(1.0);
  // One second at an acceleration of 1 takes the speed from 5 to 6. The average speed is 5.5,
  // hence the distance; the tolerances allow for adding it up frame by frame.
  EXPECT_NEAR(level->Speed, 6.0f, 0.02f);
  EXPECT_NEAR(level->DistanceTraveled, 5.5f, 0.1f);
}

TEST_F(RunnerFrameworkTest, TheLastCharacterDeadCostsALifeAndTheLastLifeEndsTheRun) {
  BuildLevel(0);
  game->SetLives(2);
  // A killed character leaves the list, so front() names the other one on the second pass. Just
  // the second kill empties the list and costs a life, 2 - 1 = 1.
  for (int i = 0; i < 2; ++i) level->KillCharacter(*level->currentPlayableCharacters.front());
  EXPECT_EQ(game->CurrentLives(), 1);
  EXPECT_EQ(level->currentPlayableCharacters.size(), 2u);  // the reset made new ones
  for (int i = 0; i < 2; ++i) level->KillCharacter(*level->currentPlayableCharacters.front());
  EXPECT_EQ(game->CurrentLives(), 0);
  EXPECT_EQ(game->Status(), GameStatus::GameOver);
  EXPECT_EQ(raised.back(), "GameOver");
}

TEST_F(RunnerFrameworkTest, APauseOverAPauseStillResumesTheRun) {
  BuildLevel(0);
  game->Pause();
  // The second pause finds the time scale already at zero. It must not take that as the value to
  // return to, or UnPause would leave the game frozen. Pauses do not nest either: one UnPause
  // undoes both, although each raised its own PauseOn.
  game->Pause();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  game->UnPause();
  EXPECT_EQ(game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "PauseOn"), 2);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "PauseOff"), 1);
}

TEST_F(RunnerFrameworkTest, PointsCountByThemselvesOnlyWhileRunning) {
  BuildLevel(0);
  game->AutoIncrementScore = true;
  game->pointsPerSecond = 10.0f;
  world.StepSeconds(1.0);
  EXPECT_NEAR(game->Points(), 10.0f, 0.2f);
  game->SetStatus(GameStatus::LifeLost);
  const float points = game->Points();
  world.StepSeconds(1.0);
  // Exact equality is meant here: outside a running game not even a fraction of a point may be
  // added.
  EXPECT_EQ(game->Points(), points);
  // Reset clears the points, restores the full lives and raises GameStart again.
  game->Reset();
  EXPECT_EQ(game->Points(), 0.0f);
  EXPECT_EQ(game->CurrentLives(), game->totalLives);
  EXPECT_EQ(raised.back(), "GameStart");
}

TEST_F(RunnerFrameworkTest, ButtonsAndTheirNamesReachTheCharactersInOrder) {
  BuildLevel(0);
  auto& inputManager = world.scene().CreateObject("Input").AddComponent<InputManager>();
  input.script().Press("MainAction");
  // The frame of the press counts as both down and held, so it gives Start and Ongoing. The second
  // frame gives Ongoing again, and the release frame gives End alone. Within each action, Red
  // comes before Blue, as in the level's list.
  world.Step(2);
  input.script().Release("MainAction");
  world.Step();
  EXPECT_EQ(ActionLog::Lines(),
            (std::vector<std::string>{"Red(Clone).Start", "Blue(Clone).Start", "Red(Clone).Ongoing",
                                      "Blue(Clone).Ongoing", "Red(Clone).Ongoing", "Blue(Clone).Ongoing",
                                      "Red(Clone).End", "Blue(Clone).End"}));
  ActionLog::Lines().clear();
  // A call by name reaches the characters at once, without a Step, and an unknown name answers
  // false.
  EXPECT_TRUE(inputManager.CallMessage("LeftButtonDown"));
  EXPECT_EQ(ActionLog::Lines(), (std::vector<std::string>{"Red(Clone).Left", "Blue(Clone).Left"}));
  EXPECT_FALSE(inputManager.CallMessage("NoSuchButtonDown"));
}

}  // namespace
}  // namespace dw::test
