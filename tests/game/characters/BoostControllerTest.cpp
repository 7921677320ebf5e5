// The boost runner: a press on the ground always jumps, a press in the air boosts along the curve (speed
// factor, forward push, stretch, capped fall), letting go after the minimum time winds the boost down, and a
// ground jump ends it. Presses go through the input layer, as a player's would.
#include <algorithm>
#include <cmath>

#include "CharacterWorld.hpp"
#include "characters/boost/ChairRacingController.hpp"

namespace dw::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Numbers the table below is worked out for: a boost of 0.61 s whose curve rises over its first half and
// holds, a factor of 2 at full weight, a push of 0.5, a stretch to (1.2, 0.8), and a minimum of 0.21 s.
constexpr float kMax = 0.61f;
constexpr float kMin = 0.21f;
constexpr float kFactor = 2.0f;
constexpr float kDistance = 0.5f;

// The curve's weight at the boost's step `step`, which runs with step frames of the boost behind it.
float Weight(int step) { return std::min(1.0f, (static_cast<float>(step) * kFrame / kMax) / 0.5f); }

// A chair racer's level, with presses through the input layer.
struct RacerWorld {
  ChairRacingController& Build() {
    CharacterSetup setup;
    setup.prefab = "prefabs/characters/ChairRacer";
    setup.acceleration = 0.0f;
    w.BuildLevel(setup);
    auto* racer = dynamic_cast<ChairRacingController*>(w.Character());
    EXPECT_NE(racer, nullptr);
    w.Settle(*racer);
    return *racer;
  }
  // The racer held still in the air with the table's numbers.
  ChairRacingController& BuildFloating() {
    ChairRacingController& r = Build();
    r.boostCurve.keys = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
    r.boostMaxDuration = kMax;
    r.boostMinDuration = kMin;
    r.boostSpeedFactor = kFactor;
    r.boostDistance = kDistance;
    r.boostScale = {1.2f, 0.8f};
    r.boostMaxGravityVelocity = -5.0f;
    CharacterWorld::Float(r, {CharacterWorld::kColumn, 10.0f});
    w.world.Step();
    EXPECT_FALSE(r.grounded);
    return r;
  }
  // A press handled in the next frame.
  void Press() {
    w.input.PressMainAction();
    w.world.Step();
  }
  void Release() {
    w.input.ReleaseMainAction();
    w.world.Step();
  }
  static float ModelScaleX(const ChairRacingController& r) { return r.ModelContainer->transform().localScale().x; }

  CharacterWorld w;
};

class BoostControllerTest : public ::testing::Test, protected RacerWorld {};

struct BoostCase {
  const char* name;
  int releaseFrame;  // the frame whose input lets the action go; -1: held
  int step;          // the boost's step looked at: step 0 runs in the press's frame, step s at the end of frame s-1
  float pushed;      // expected x beyond the boost's start
  float scaleX;      // expected model scale along x
};

TEST(BoostTable, TheBoostFollowsItsCurveAndALateReleaseWindsItDown) {
  const BoostCase cases[] = {
      {"held: the push and the stretch follow the weight", -1, 10, kDistance * Weight(10), 1.0f + 0.2f * Weight(10)},
      {"held: full weight past the curve's top", -1, 31, kDistance, 1.2f},
      // Let go in frame 4, before the minimum: nothing changes while less than 0.21 s have passed...
      {"early release: still accelerating before the minimum", 4, 12, kDistance * Weight(12), 1.0f + 0.2f * Weight(12)},
      // ...then the push winds down from where the runner was at that moment, and the stretch is let go.
      {"early release: winding down after the minimum", 4, 13, kDistance * Weight(12) * (1.0f - 13 * kFrame / kMax),
       1.0f},
      {"late release: winding down from the release", 19, 20, kDistance * Weight(19) * (1.0f - 20 * kFrame / kMax),
       1.0f},
  };
  for (const BoostCase& c : cases) {
    SCOPED_TRACE(c.name);
    RacerWorld racer;
    ChairRacingController& r = racer.BuildFloating();
    const float start = r.transform().position().x;
    racer.w.input.PressMainAction();
    for (int frame = 0; frame < c.step; ++frame) {
      if (frame == c.releaseFrame) racer.w.input.ReleaseMainAction();
      racer.w.world.Step();
      ASSERT_TRUE(r.IsBoosting()) << "frame " << frame;
    }
    EXPECT_NEAR(r.transform().position().x - start, c.pushed, 2e-3f);
    EXPECT_NEAR(RacerWorld::ModelScaleX(r), c.scaleX, 2e-3f);
    // The speed follows the curve whether or not the action was let go.
    EXPECT_NEAR(r.SpeedFactor(), 1.0f + (kFactor - 1.0f) * Weight(c.step), 2e-3f);
  }
}

TEST_F(BoostControllerTest, ABoostHeldToItsEndSnapsBackToItsStartAndPutsTheSpeedBack) {
  ChairRacingController& r = BuildFloating();
  const float start = r.transform().position().x;
  const float runningBefore = w.level->Speed;
  Press();
  w.world.Step(20);
  EXPECT_NEAR(w.level->Speed, runningBefore * kFactor, 0.05f) << "the level runs faster while boosting";
  int frames = 0;
  while (r.IsBoosting() && frames < 120) {
    w.world.Step();
    ++frames;
  }
  EXPECT_FALSE(r.IsBoosting());
  EXPECT_NEAR((static_cast<float>(frames) + 21.0f) * kFrame, kMax, 2.5f * kFrame) << "the boost lasts its length";
  EXPECT_FLOAT_EQ(r.transform().position().x, start);
  EXPECT_FLOAT_EQ(RacerWorld::ModelScaleX(r), 1.0f);
  EXPECT_FLOAT_EQ(r.SpeedFactor(), 1.0f);
  EXPECT_NEAR(w.level->Speed, runningBefore, 0.05f);
}

TEST_F(BoostControllerTest, AGroundPressAlwaysJumpsAndASecondAirPressDoesNothing) {
  ChairRacingController& r = Build();
  EventLog events;
  r.jumpsLeft = 0;
  Press();
  EXPECT_EQ(events.Count("Jump"), 1) << "the jump rules are not asked on the ground";
  EXPECT_FALSE(r.IsBoosting());
  w.world.Step(2);
  EXPECT_NEAR(r.rigidBody()->velocity().y, r.JumpForce, 1.0f);
  Release();
  w.world.StepSeconds(0.15);
  ASSERT_FALSE(r.grounded);

  Press();
  ASSERT_TRUE(r.IsBoosting());
  EXPECT_TRUE(r.animator()->GetBool("DoubleJumping")) << "the boost shows as a double jump";
  const float start = r.boostStartPositionX;
  w.world.Step(8);
  const float weight = r.BoostWeight();
  Release();
  Press();
  w.world.Step();
  EXPECT_EQ(events.Count("Jump"), 1) << "no air jump";
  EXPECT_FLOAT_EQ(r.boostStartPositionX, start) << "the boost did not start again";
  EXPECT_GE(r.BoostWeight(), weight) << "the weight goes on along the curve";
}

TEST_F(BoostControllerTest, AGroundJumpDuringABoostEndsItFirst) {
  ChairRacingController& r = Build();
  // A boost running while the racer is on the ground: a boost from a ledge it has just landed under.
  r.PerformBoost();
  w.world.Step(10);
  ASSERT_TRUE(r.IsBoosting());
  ASSERT_GT(r.SpeedFactor(), 1.0f);
  ASSERT_NE(RacerWorld::ModelScaleX(r), 1.0f);
  EventLog events;
  Press();
  EXPECT_EQ(events.Count("Jump"), 1);
  EXPECT_FALSE(r.IsBoosting());
  EXPECT_FLOAT_EQ(r.SpeedFactor(), 1.0f);
  EXPECT_FLOAT_EQ(RacerWorld::ModelScaleX(r), 1.0f);
  w.world.Step(5);
  EXPECT_FLOAT_EQ(r.SpeedFactor(), 1.0f) << "the stopped boost no longer drives the speed";
}

TEST_F(BoostControllerTest, AtFullWeightTheFallIsCapped) {
  ChairRacingController& r = Build();
  r.boostMaxGravityVelocity = -3.0f;
  Press();
  // Falling from the full jump's top, faster than the cap.
  while (r.rigidBody()->velocity().y > -6.0f && !r.grounded) w.world.Step();
  Release();
  ASSERT_FALSE(r.grounded);
  Press();
  float lowest = 0.0f;
  for (int i = 0; i < 30 && r.IsBoosting(); ++i) {
    w.world.Step();
    if (r.BoostWeight() >= 1.0f) lowest = std::min(lowest, r.rigidBody()->velocity().y);
  }
  EXPECT_LT(lowest, 0.0f) << "the boost reached full weight while falling";
  EXPECT_GE(lowest, -3.0f - 1e-4f);
}

TEST_F(BoostControllerTest, StackedStunsEndWithTheFirstRecovery) {
  ChairRacingController& r = Build();
  EventLog events;
  r.PlayStundAnimation();
  EXPECT_TRUE(r.stunMarker->activeFlag()) << "the stars show while stunned";
  w.world.StepSeconds(0.3);
  r.PlayStundAnimation();
  Press();
  EXPECT_EQ(events.Count("Jump"), 0) << "a stunned racer cannot jump";
  Release();
  w.world.StepSeconds(0.25);  // 0.55 s after the first stun, 0.25 s after the second
  EXPECT_FALSE(r.isStuned) << "the first stun's recovery ends both";
  EXPECT_FALSE(r.stunMarker->activeFlag());
  Press();
  EXPECT_EQ(events.Count("Jump"), 1);
  EXPECT_FALSE(r.IsDead()) << "a stun is no death";
}

TEST_F(BoostControllerTest, TheRacerRidesItsChairOnceTheRunStartsAndLeavesTheSceneWhenItDies) {
  ChairRacingController& r = Build();
  ASSERT_TRUE(r.isOnChair);
  ASSERT_NE(r.animator()->controller(), nullptr);
  EXPECT_NE(r.animator()->controller()->FindState("Ride"), -1) << "the chair's animator set";
  const Ref<GameObject> racer(r.gameObject());
  r.Die();
  w.world.StepSeconds(0.9);
  EXPECT_TRUE(racer) << "the tint plays first";
  w.world.StepSeconds(0.3);
  EXPECT_FALSE(racer) << "a dead racer does not stay beside the next one";
}

}  // namespace
}  // namespace dw::test
