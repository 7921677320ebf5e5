// Routines: waits in game and real time, frame points, stopping, nesting.
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// A behaviour whose routines note their progress in a shared journal.
class Runner final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Runner)
  std::vector<std::string>* journal = nullptr;
  int ticks = 0;

  Routine WaitGame(float s) {
    co_await WaitSeconds{s};
    Note("game");
  }
  Routine WaitReal(float s) {
    co_await WaitRealSeconds{s};
    Note("real");
  }
  // Never ends by itself, so a test has to stop it or deactivate its object. The count goes up
  // before the wait, so starting the routine already gives one tick.
  Routine Ticker() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Routine Child() {
    Note("child begins");
    co_await NextFrame{};
    co_await NextFrame{};
    Note("child ends");
  }
  // Awaits the child routine itself, so the last note can come only after the child's two frames.
  Routine Parent() {
    Note("parent begins");
    co_await Child();
    Note("parent resumes");
  }
  Routine FramePoints() {
    co_await WaitFrameEnd{};
    Note("end of frame");
    co_await WaitPhysicsStep{};
    Note("after physics step");
  }
  // Waits a frame first, so the exception comes up while the engine runs the routine and not
  // inside StartRoutine.
  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }

  // Does nothing without a journal, which the fixture sets only once the component has been made.
  void Note(const std::string& s) {
    if (journal) journal->push_back(s);
  }
};

// The members are built in the order written: the object needs the world and the runner needs the
// object. Frames of 0.02 s match one physics step each.
struct RoutineFixture : ::testing::Test {
  std::vector<std::string> journal;  // outlives the world, whose teardown still notes hooks
  TestWorld world{0.02};
  GameObject& object = world.scene().CreateObject("R");
  Runner& runner = object.AddComponent<Runner>();
  RoutineFixture() { runner.journal = &journal; }
};

TEST_F(RoutineFixture, AtTimeScaleZeroGameTimeWaitsStandStillAndRealTimeWaitsGoOn) {
  world.clock().timeScale = 0.0f;
  runner.StartRoutine(runner.WaitGame(0.1f));
  runner.StartRoutine(runner.WaitReal(0.1f));
  world.Step(10);  // 0.2 s of real time
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "real"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game"), 0);
  world.clock().timeScale = 1.0f;
  // Six frames add 0.12 s of game time, enough for the 0.1 s wait that had not moved at all until
  // now.
  world.Step(6);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game"), 1);
}

TEST_F(RoutineFixture, GameTimeWaitEndsOnTheFirstFrameAtOrPastItsTime) {
  runner.StartRoutine(runner.WaitGame(0.1f));
  // Four frames make 0.08 s, still short of the wait.
  world.Step(4);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game"), 0);
  world.Step(1);  // 5 × 0.02 = 0.1
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game"), 1);
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsItsRoutinesButDisablingTheBehaviourDoesNot) {
  runner.StartRoutine(runner.Ticker());
  world.Step(3);
  const int afterThree = runner.ticks;
  runner.SetEnabled(false);
  world.Step(2);
  // Two more frames give two more ticks although the behaviour is disabled.
  EXPECT_EQ(runner.ticks, afterThree + 2);
  object.SetActive(false);
  world.Step(3);
  object.SetActive(true);
  world.Step(3);
  // Activating the object again does not bring the routine back: the count stands still and the
  // engine has none running.
  EXPECT_EQ(runner.ticks, afterThree + 2);
  EXPECT_EQ(world.engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, StopByNameStopsOnlyThatName) {
  runner.StartRoutine("Tick", runner.Ticker());
  runner.StartRoutine("Wait", runner.WaitGame(0.1f));
  world.Step();
  runner.StopRoutine("Tick");
  const int ticks = runner.ticks;
  // Seven frames in all make 0.14 s, so the other routine gets past its 0.1 s wait and shows it
  // was not stopped as well.
  world.Step(6);
  EXPECT_EQ(runner.ticks, ticks);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game"), 1);
}

TEST_F(RoutineFixture, StopByHandleAndHandleReadsFinishedAfterTheEnd) {
  RoutineHandle tick = runner.StartRoutine(runner.Ticker());
  RoutineHandle wait = runner.StartRoutine(runner.WaitGame(0.02f));
  EXPECT_TRUE(world.engine().routines().IsRunning(tick));
  runner.StopRoutine(tick);
  // Stopping takes effect at once, with no frame in between.
  EXPECT_FALSE(world.engine().routines().IsRunning(tick));
  world.Step(2);
  EXPECT_FALSE(world.engine().routines().IsRunning(wait));
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItToTheEndBeforeTheParentResumes) {
  runner.StartRoutine(runner.Parent());
  // StartRoutine runs the body up to its first wait, and here that wait lies inside the child.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent begins", "child begins"}));
  journal.clear();
  // The child waits two frames; the parent resumes in the same frame in which the child ends.
  world.Step(2);
  // The runner's own hooks write to the same journal and are taken out before comparing.
  std::erase(journal, "LateUpdate");
  std::erase(journal, "FixedUpdate");
  EXPECT_EQ(journal, (std::vector<std::string>{"child ends", "parent resumes"}));
}

TEST_F(RoutineFixture, EndOfFrameComesAfterLateUpdateAndFixedWaitAfterTheNextStep) {
  runner.StartRoutine(runner.FramePoints());
  world.Step(2);
  // The first frame ends with the end-of-frame note. The routine then waits for a physics step, so
  // it resumes in the second frame between FixedUpdate and LateUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "LateUpdate", "end of frame", "FixedUpdate",
                                               "after physics step", "LateUpdate"}));
}

TEST_F(RoutineFixture, WaitUntilIsCheckedEachFrame) {
  bool open = false;
  // The lambda needs a name: its captures live in the lambda object and not in the coroutine, so
  // they must outlast the waiting routine.
  auto gate = [&]() -> Routine {
    co_await WaitUntil{[&] { return open; }};
    runner.Note("through");
  };
  runner.StartRoutine(gate());
  world.Step(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "through"), 0);
  open = true;
  world.Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "through"), 1);
}

TEST_F(RoutineFixture, AnExceptionEndsTheRoutineWithALogLine) {
  LogCapture log;
  runner.StartRoutine("Fragile", runner.Failing());
  world.Step(2);
  // The second frame must not log again, as the routine ended with its exception.
  EXPECT_EQ(log.Count("routine broke"), 1);
  EXPECT_TRUE(log.Contains("Fragile"));
  EXPECT_EQ(world.engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineCannotStartOnAnInactiveObject) {
  LogCapture log;
  object.SetActive(false);
  EXPECT_FALSE(runner.StartRoutine(runner.Ticker()));
  // Calling Ticker made the routine but ran none of its body, and the refused start did not run it
  // either.
  EXPECT_EQ(runner.ticks, 0);
  EXPECT_TRUE(log.Contains("inactive"));
}

}  // namespace
}  // namespace dw::test
