/*
 * Raises the CameraOffSetDown and CameraOffSetUp events and checks the camera's lower bound as it
 * eases between two distances under the ground. Each test configures the bound, places the
 * character and steps once before raising an event, so that the transition starts from a known
 * ground height. Lowering ends with the bound riding under the character; raising ends with it
 * fixed where the transition left it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "CameraWorld.hpp"

namespace dw::test {
namespace {

/// A sloped level's camera: the lower bound sits 2 units under the ground when raised and 5 when lowered, with
/// half-second transitions on the straight ramp.
void UseMovingBound(CameraWorld& w) {
  w.behavior->moveYCamaraBoundWithTarget = true;
  w.behavior->minOffset = 2.0f;
  w.behavior->maxOffset = 5.0f;
  w.behavior->downDuration = 0.5f;
  w.behavior->upDuration = 0.5f;
  w.behavior->BottomLeftBounds = {-100.0f, -40.0f};
}

TEST(CameraOffsetTest, TheTwoOffsetEventsChangeNothingWhileTheMovingBoundIsOff) {
  for (std::string_view eventName : {"CameraOffSetDown", "CameraOffSetUp"}) {
    CameraWorld w;
    UseMovingBound(w);
    w.behavior->moveYCamaraBoundWithTarget = false;
    // Differs from the 5 and 15 that the events set when the bound is on, so a stray write would
    // show.
    w.behavior->CameraSpeed = 7.0f;
    w.PlaceCharacter({0.0f, 3.0f, 0.0f});
    w.world.Step();
    CameraWorld::Raise(eventName);
    w.world.StepSeconds(1.0);
    EXPECT_EQ(w.behavior->CameraSpeed, 7.0f) << eventName;
    EXPECT_EQ(w.behavior->BottomLeftBounds.y, -40.0f) << eventName;
    EXPECT_EQ(w.behavior->OffsetYFromTarget, 0.0f) << eventName;
    EXPECT_FALSE(w.behavior->CameraOffSetDown()) << eventName;
  }
}

TEST(CameraOffsetTest, LoweringEasesFromTheRoundedGroundThenRidesUnderTheCharacter) {
  CameraWorld w;
  UseMovingBound(w);
  w.PlaceCharacter({0.0f, 2.5f, 0.0f});
  w.world.Step();
  CameraWorld::Raise("CameraOffSetDown");
  EXPECT_EQ(w.behavior->CameraSpeed, 5.0f);
  // The first step of the transition: the raised offset under the ground rounded halves-to-even (2.5 -> 2).
  EXPECT_FLOAT_EQ(w.behavior->OffsetYFromTarget, 2.0f);
  // The rounded ground of 2 less the offset of 2.
  EXPECT_FLOAT_EQ(w.behavior->BottomLeftBounds.y, 0.0f);
  EXPECT_FALSE(w.behavior->CameraOffSetDown());

  // Halfway along the ramp the offset is about 2 + 3 × 0.5 = 3.5. The limits leave room for a few
  // frames either way.
  w.world.StepSeconds(0.25);
  EXPECT_GT(w.behavior->OffsetYFromTarget, 3.0f);
  EXPECT_LT(w.behavior->OffsetYFromTarget, 4.0f);

  w.world.StepSeconds(0.4);
  ASSERT_TRUE(w.behavior->CameraOffSetDown());
  EXPECT_FLOAT_EQ(w.behavior->OffsetYFromTarget, 5.0f);
  EXPECT_FLOAT_EQ(w.behavior->minMaxOffset, 3.0f);

  w.PlaceCharacter({10.0f, -8.0f, 0.0f});
  w.world.Step();
  // Once lowered, the bound follows within a frame: -8 - 5 = -13.
  EXPECT_FLOAT_EQ(w.behavior->BottomLeftBounds.y, -13.0f);
}

TEST(CameraOffsetTest, RaisingSpeedsTheCameraUpAndSettlesMinOffsetUnderWhereItStarted) {
  CameraWorld w;
  UseMovingBound(w);
  w.PlaceCharacter({0.0f, 4.0f, 0.0f});
  w.world.Step();
  CameraWorld::Raise("CameraOffSetDown");
  w.world.StepSeconds(1.0);
  ASSERT_TRUE(w.behavior->CameraOffSetDown());

  CameraWorld::Raise("CameraOffSetUp");
  EXPECT_EQ(w.behavior->CameraSpeed, 15.0f);
  EXPECT_FALSE(w.behavior->CameraOffSetDown());
  w.PlaceCharacter({5.0f, 9.0f, 0.0f});  // the bound no longer rides under the character
  w.world.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(w.behavior->OffsetYFromTarget, 2.0f);
  // The ground at the time of the event counts: 4 - 2 = 2. Using the new height of 9 would give 7.
  EXPECT_FLOAT_EQ(w.behavior->BottomLeftBounds.y, 2.0f);
}

TEST(CameraOffsetTest, RaisingInterruptsALoweringUnderWay) {
  CameraWorld w;
  UseMovingBound(w);
  w.PlaceCharacter({0.0f, 0.0f, 0.0f});
  w.world.Step();
  CameraWorld::Raise("CameraOffSetDown");
  w.world.StepSeconds(0.2);
  // Arrives 0.2 seconds into a half-second lowering. Were the lowering to carry on, it would
  // finish within the next second and set the lowered flag.
  CameraWorld::Raise("CameraOffSetUp");
  w.world.StepSeconds(1.0);
  EXPECT_FALSE(w.behavior->CameraOffSetDown());
  EXPECT_FLOAT_EQ(w.behavior->BottomLeftBounds.y, -2.0f);
  EXPECT_EQ(w.behavior->CameraSpeed, 15.0f);
}

}  // namespace
}  // namespace dw::test
