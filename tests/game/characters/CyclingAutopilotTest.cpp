// The autopilot rides: its model of the cyclist follows the rider through hops, throws and catches, and on a
// course it hops what the bike clears and throws the bike over what it does not.
#include "AutopilotWorld.hpp"
#include "characters/DWCycling.hpp"
#include "characters/autopilot/RunnerMotion.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;

// Start steps the world once before it returns, so the callers lay the ground first and the rider
// has it under them from that first frame.
AutopilotWorld& Ride(AutopilotWorld& w, float speed) {
  w.Start(speed, true, "prefabs/characters/Cyclist");
  return w;
}

// Frames in `changes` count from the first compared frame, not from the start of the run.
struct RidePresses {
  const char* name;
  std::vector<std::pair<int, ButtonChange>> changes;
  bool thrown;  // the bike is away at some point
};

TEST(CyclingAutopilotModel, PredictsTheRidersHeightThroughHopsThrowsAndCatches) {
  // What sets the throws apart is a second press while the rider is still in the air; the cases
  // with a single press stay on the bike.
  const RidePresses cases[] = {
      {"a short hop", {{0, ButtonChange::Press}, {3, ButtonChange::Release}}, false},
      {"a held hop", {{0, ButtonChange::Press}, {45, ButtonChange::Release}}, false},
      {"a throw at the hop's apex",
       {{0, ButtonChange::Press}, {18, ButtonChange::Release}, {20, ButtonChange::Press}, {70, ButtonChange::Release}},
       true},
      {"a throw on the way down",
       {{0, ButtonChange::Press}, {6, ButtonChange::Release}, {28, ButtonChange::Press}, {32, ButtonChange::Release}},
       true},
  };
  for (const RidePresses& presses : cases) {
    SCOPED_TRACE(presses.name);
    AutopilotWorld w;
    w.Ground(-10.0f, 300.0f);
    Ride(w, 6.0f);
    // With the pilot off, the scripted presses are the only ones the rider gets, so rider and
    // model answer to the same input.
    w.pilot->SetEnabled(false);
    w.world.Step(30);
    auto& rider = dynamic_cast<DWCycling&>(*w.Character());
    ASSERT_TRUE(rider.grounded);

    const autopilot::JumpNumbers numbers = autopilot::ReadJumpNumbers(rider);
    ASSERT_TRUE(numbers.hasBike());
    autopilot::RunnerState start;
    start.feet = rider.GetPlayableCharacterBounds().min().y;
    start.grounded = true;
    start.jumpsLeft = rider.jumpsLeft;
    start.onBike = true;
    // The time already run past the last physics step goes into the model, so that its steps fall
    // in the same frames as the world's.
    start.stepAccumulator = static_cast<float>(w.world.clock().time - w.world.clock().stepTime);
    autopilot::RunnerMotion motion(numbers, start);
    // The loop's frame 0 is the world's next step, hence the 1: with the count at 31, a press
    // listed at 20 is scripted for frame 52.
    const int64_t first = w.world.clock().frameCount + 1;
    for (const auto& [frame, change] : presses.changes) {
      if (change == ButtonChange::Press) w.input.script().PressAt(first + frame, "MainAction");
      if (change == ButtonChange::Release) w.input.script().ReleaseAt(first + frame, "MainAction");
    }
    float worst = 0.0f;
    bool thrown = false, modelThrew = false;
    for (int frame = 0; frame < 120; ++frame) {
      ButtonChange change = ButtonChange::None;
      for (const auto& [at, c] : presses.changes)
        if (at == frame) change = c;
      motion.Frame(0.0f, change);
      w.world.Step();
      // The feet are read from the bounds just as the starting height was, so the gap holds only
      // the model's drift.
      worst = std::max(worst, std::fabs(rider.GetPlayableCharacterBounds().min().y - motion.state().feet));
      thrown = thrown || !rider.OnBike();
      modelThrew = modelThrew || !motion.state().onBike;
      // Compared in each frame, so the throw and the catch must fall in the same frame for both,
      // not merely happen in both.
      EXPECT_EQ(motion.state().onBike, rider.OnBike()) << "frame " << frame;
    }
    EXPECT_EQ(thrown, presses.thrown);
    EXPECT_EQ(modelThrew, presses.thrown);
    EXPECT_LT(worst, 0.03f) << "the predicted height strays from the real one";
    EXPECT_TRUE(rider.OnBike()) << "back on the bike";
  }
}

TEST(CyclingAutopilotPlay, HopsWhatTheBikeClearsAndThrowsTheBikeOverWhatItDoesNot) {
  {
    SCOPED_TRACE("a low hazard");
    AutopilotWorld w;
    w.Ground(-10.0f, 120.0f);
    Ride(w, 8.0f);
    w.Place("Hazard", 24.0f, -0.6f);  // sunk into the ground: 0.8 above it
    auto& rider = dynamic_cast<DWCycling&>(*w.Character());
    bool thrown = false;
    // The hazard reaches the runner's column with the course at x = -28 (-4 - 24); running on to
    // -40 leaves 12 units to land in. The 600 frames only bound the loop.
    for (int i = 0; i < 600 && w.Alive() && w.course->transform().position().x > -40.0f; ++i) {
      w.world.Step();
        printf("throw at frame %d course %.2f feet %.2f vy %.2f jumps %d\n", i, w.course->transform().position().x,
               rider.GetPlayableCharacterBounds().min().y, rider.rigidBody()->velocity().y, w.pilot->jumpsStarted());
      // Remembered across frames, because a bike thrown and caught again would look kept once the
      // loop is over.
      thrown = thrown || !rider.OnBike();
    }
    EXPECT_TRUE(w.Alive());
    EXPECT_GE(w.pilot->jumpsStarted(), 1);
    EXPECT_FALSE(thrown) << "a hop clears it: the bike is kept";
  }
  {
    SCOPED_TRACE("a hazard taller than the bike's hop");
    AutopilotWorld w;
    w.Ground(-10.0f, 120.0f);
    Ride(w, 8.0f);
    // A hazard's top is 1.4 above its y (0.8 when placed at -0.6), so this pair reaches up to 2.7.
    for (float y : {0.0f, 1.3f}) w.Place("Hazard", 24.0f, y);
    auto& rider = dynamic_cast<DWCycling&>(*w.Character());
    bool thrown = false;
    for (int i = 0; i < 600 && w.Alive() && w.course->transform().position().x > -40.0f; ++i) {
      w.world.Step();
        printf("throw at frame %d course %.2f feet %.2f vy %.2f jumps %d\n", i, w.course->transform().position().x,
               rider.GetPlayableCharacterBounds().min().y, rider.rigidBody()->velocity().y, w.pilot->jumpsStarted());
      thrown = thrown || !rider.OnBike();
    }
    EXPECT_TRUE(w.Alive());
    EXPECT_TRUE(thrown) << "only the throw's full jump clears it";
    EXPECT_TRUE(rider.OnBike()) << "and the bike is caught again";
  }
}

}  // namespace
}  // namespace dw::test
