// The autopilot's model of the runner and the way it plays: its prediction of a jump follows the jumper's real
// motion frame by frame, its presses go through the input layer like a player's, and it drives the runner a
// lost life brings back.
#include "AutopilotWorld.hpp"
#include "CharacterWorld.hpp"
#include "characters/autopilot/RunnerMotion.hpp"
#include "core/GameEvents.hpp"
#include "platform/engine/Time.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;

struct Presses {
  const char* name;
  std::vector<std::pair<int, ButtonChange>> changes;
};

// The prediction must hold for the jumps the planner uses: taps, holds, a second jump rising or falling.
TEST(AutopilotModel, PredictsTheJumpersHeightFrameByFrame) {
  const Presses cases[] = {
      {"a tap", {{0, ButtonChange::Press}, {2, ButtonChange::Release}}},
      {"a held jump", {{0, ButtonChange::Press}, {45, ButtonChange::Release}}},
      {"a middle jump and a second on the way up",
       {{0, ButtonChange::Press}, {9, ButtonChange::Release}, {14, ButtonChange::Press}, {20, ButtonChange::Release}}},
      {"a second jump while falling",
       {{0, ButtonChange::Press}, {4, ButtonChange::Release}, {30, ButtonChange::Press}, {70, ButtonChange::Release}}},
  };
  for (const Presses& presses : cases) {
    SCOPED_TRACE(presses.name);
    AutopilotWorld w;
    w.Ground(-10.0f, 300.0f);
    w.Start(6.0f);
    w.pilot->SetEnabled(false);
    w.world.Step(30);
    DWJumper& runner = *w.Character();
    ASSERT_TRUE(runner.grounded);

    const autopilot::JumpNumbers numbers = autopilot::ReadJumpNumbers(runner);
    autopilot::RunnerState start;
    start.feet = runner.GetPlayableCharacterBounds().min().y;
    start.grounded = true;
    start.jumpsLeft = runner.jumpsLeft;
    start.stepAccumulator = static_cast<float>(w.world.clock().time - w.world.clock().stepTime);
    autopilot::RunnerMotion motion(numbers, start);
    const int64_t first = w.world.clock().frameCount + 1;
    for (const auto& [frame, change] : presses.changes) {
      if (change == ButtonChange::Press) w.input.script().PressAt(first + frame, "MainAction");
      if (change == ButtonChange::Release) w.input.script().ReleaseAt(first + frame, "MainAction");
    }
    float highest = 0.0f, worst = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
      ButtonChange change = ButtonChange::None;
      for (const auto& [at, c] : presses.changes)
        if (at == frame) change = c;
      motion.Frame(0.0f, change);
      w.world.Step();
      const float feet = runner.GetPlayableCharacterBounds().min().y;
      highest = std::max(highest, feet);
      worst = std::max(worst, std::fabs(feet - motion.state().feet));
    }
    EXPECT_GT(highest, 1.0f) << "the runner jumped";
    EXPECT_LT(worst, 0.03f) << "the predicted height strays from the real one";
    EXPECT_TRUE(runner.grounded);
  }
}

TEST(AutopilotPlay, PressesAndReleasesThroughTheInputLayer) {
  AutopilotWorld w;
  w.Ground(-10.0f, 120.0f);
  w.Start(8.0f, /*autopilotOnTheRunner=*/false);
  for (float x : {20.0f, 40.0f}) w.Place("Hazard", x, 0.0f);
  EventLog events;
  w.RunFor(60.0f);
  EXPECT_TRUE(w.Alive());
  EXPECT_GE(events.Count(events::kJump), 2);
  // A release reaches the runner only through the input manager, as a "MainActionEnd".
  EXPECT_GE(events.Count(events::kMainActionEnd), 2);
}

TEST(AutopilotPlay, NothingJumpsWhileTheInputIsNotRead) {
  AutopilotWorld w;
  w.Ground(-10.0f, 120.0f);
  w.Start(8.0f);
  w.Place("Hazard", 20.0f, 0.0f);
  // The input module stays, but the engine no longer polls it: presses wait in its script.
  w.world.engine().RemoveModule(w.input.module());
  w.RunFor(40.0f);
  w.world.engine().AddModule(w.input.module());
  EXPECT_FALSE(w.Alive()) << "the hazard ends the run: nothing jumped the runner behind the input's back";
  EXPECT_EQ(w.pilot->jumpsStarted(), 0);
}

TEST(AutopilotPlay, WithoutItTheSameCoursesEndTheRun) {
  for (bool gap : {false, true}) {
    SCOPED_TRACE(gap ? "a gap" : "a hazard");
    AutopilotWorld w;
    w.Ground(-10.0f, 20.0f);
    w.Ground(gap ? 25.0f : 20.0f, 120.0f);
    w.Start(8.0f);
    if (!gap) w.Place("Hazard", 20.0f, 0.0f);
    w.pilot->SetEnabled(false);
    w.RunFor(40.0f);
    EXPECT_FALSE(w.Alive());
  }
}

TEST(AutopilotPlay, DrivesTheRunnerThatALostLifeBringsBack) {
  AutopilotWorld w;
  w.Ground(-10.0f, 200.0f);
  w.Start(8.0f, /*autopilotOnTheRunner=*/false);
  w.game->SetLives(2);
  w.world.Step(10);
  DWJumper* first = w.Character();
  ASSERT_NE(first, nullptr);
  w.level->KillCharacter(*first, true);
  for (int i = 0; i < 600 && !(w.game->Status() == GameStatus::GameInProgress && w.Character() != first); ++i)
    w.world.Step();
  ASSERT_TRUE(w.Alive());
  ASSERT_NE(w.Character(), first);
  w.Place("Hazard", 15.0f - w.course->transform().position().x + AutopilotWorld::kColumn, 0.0f);
  w.RunFor(30.0f);
  EXPECT_TRUE(w.Alive());
  EXPECT_EQ(w.pilot->runner(), w.Character());
  EXPECT_GE(w.pilot->jumpsStarted(), 1);
}

}  // namespace
}  // namespace dw::test
