/*
 * Checks how the scrolling speed follows from a base speed and a factor. The base speed rises by
 * the acceleration while the run is in progress and falls four times as fast outside it. Frames
 * last a sixtieth of a second, and the expected sums and tolerances rest on that.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"

namespace dw::test {
namespace {

class RunSpeedTest : public ::testing::Test {
 protected:
  RunWorld run;
};

TEST_F(RunSpeedTest, OutsideARunTheBaseSpeedFallsByFourAccelerationsPerSecondAndStopsAtZero) {
  DWLevelManager& level = run.BuildLevel({.acceleration = 2.0f});
  level.SetSpeed(10.0f);
  run.game->SetStatus(GameStatus::LifeLost);

  // Four times 2 is 8 units a second, so 10 falls to about 2; the next second would end at -6 and
  // is held at zero.
  run.world.StepSeconds(1.0);
  EXPECT_NEAR(level.BaseSpeed(), 2.0f, 0.15f);
  EXPECT_FLOAT_EQ(level.Speed, level.BaseSpeed() * level.SpeedFactor());

  run.world.StepSeconds(1.0);
  EXPECT_EQ(level.BaseSpeed(), 0.0f);
  EXPECT_EQ(level.Speed, 0.0f);
}

TEST_F(RunSpeedTest, RunningTimeCountsOnlyWhileTheRunIsInProgress) {
  DWLevelManager& level = run.BuildLevel();
  const float before = level.RunningTime;
  run.world.StepSeconds(1.0);
  EXPECT_NEAR(level.RunningTime - before, 1.0f, 0.02f);
  run.game->SetStatus(GameStatus::GoalReached);
  const float atGoal = level.RunningTime;
  run.world.StepSeconds(1.0);
  EXPECT_EQ(level.RunningTime, atGoal);
}

TEST_F(RunSpeedTest, SetSpeedCapsAtTheMaximumWhileAccelerationMayPassItByLessThanOneFrame) {
  DWLevelManager& level = run.BuildLevel({.initialSpeed = 5.0f, .maximumSpeed = 8.0f, .acceleration = 3.0f});
  // BuildLevel has already run one frame of the game, which adds 3 / 60 = 0.05.
  EXPECT_FLOAT_EQ(level.BaseSpeed(), 5.0f + 3.0f / 60.0f);

  level.SetSpeed(20.0f);
  EXPECT_EQ(level.BaseSpeed(), 8.0f);

  // Still below the cap, so the next frame adds its full 0.05 and ends at 8.04. From there the
  // speed neither rises nor is pulled back.
  level.SetSpeed(7.99f);
  run.world.Step();
  const float oneStep = 3.0f / 60.0f;
  EXPECT_GT(level.BaseSpeed(), 8.0f);
  EXPECT_LT(level.BaseSpeed(), 8.0f + oneStep);
  const float overshoot = level.BaseSpeed();
  run.world.StepSeconds(1.0);
  EXPECT_EQ(level.BaseSpeed(), overshoot);
}

TEST_F(RunSpeedTest, TheSpeedFactorScalesTheScrollingSpeedAtOnce) {
  DWLevelManager& level = run.BuildLevel({.acceleration = 0.0f});
  level.SetSpeed(6.0f);
  level.SetSpeedFactor(0.5f);
  EXPECT_FLOAT_EQ(level.Speed, 3.0f);
  run.world.Step();
  EXPECT_FLOAT_EQ(level.Speed, 3.0f);
  // The addition goes to the base speed, 6 + 2 = 8, and the factor then halves it to 4.
  level.AddSpeed(2.0f);
  EXPECT_FLOAT_EQ(level.BaseSpeed(), 8.0f);
  EXPECT_FLOAT_EQ(level.Speed, 4.0f);
}

}  // namespace
}  // namespace dw::test
