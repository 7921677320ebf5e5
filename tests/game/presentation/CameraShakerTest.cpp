/*
 * Shakes an object, through a raised CameraShakeEvent or a direct ShakeCamera() call, and checks
 * that it always comes back to its local rest position. The rest position is compared exactly,
 * since even a small error left by each shake would add up over a run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "presentation/CameraShaker.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// A shaker on a child at (1, 2, -10) under a rig at (30, 0, 0), as when the shaker sits on the camera's parent.
struct ShakerWorld {
  ShakerWorld() {
    GameObject& rig = world.scene().CreateObject("Rig");
    // Keeps local and world positions 30 units apart, so that confusing the two would fail the
    // checks.
    rig.transform().SetPosition({30.0f, 0.0f, 0.0f});
    GameObject& held = world.scene().CreateObject("Shaken", &rig.transform());
    held.transform().SetLocalPosition(kRest);
    shaker = &held.AddComponent<CameraShaker>();
    // Lets the shaker start before a test raises its first shake.
    world.Step();
  }
  ~ShakerWorld() { world.scene().DestroyAll(); }

  [[nodiscard]] Vector3 Local() const { return shaker->transform().localPosition(); }
  static void Hazard() { Engine::Get().events().Raise(CameraShakeEvent{0.25f, 0.5f, 10.0f}); }

  static constexpr Vector3 kRest{1.0f, 2.0f, -10.0f};
  TestWorld world;
  CameraShaker* shaker = nullptr;
};

void ExpectAtRest(Vector3 at) {
  EXPECT_EQ(at.x, ShakerWorld::kRest.x);
  EXPECT_EQ(at.y, ShakerWorld::kRest.y);
  EXPECT_EQ(at.z, ShakerWorld::kRest.z);
}

TEST(CameraShakerTest, AHazardsShakeMovesWithinItsAmplitudeThenReturnsExactlyToRest) {
  ShakerWorld w;
  ShakerWorld::Hazard();
  EXPECT_TRUE(w.shaker->Shaking());
  int movedFrames = 0;
  // Fourteen frames last about 0.233 seconds, just inside the shake's 0.25. The three further
  // steps below take it past the end.
  for (int frame = 0; frame < 14; ++frame) {
    const Vector3 at = w.Local();
    const float dx = at.x - ShakerWorld::kRest.x;
    const float dy = at.y - ShakerWorld::kRest.y;
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), 0.5f + 1e-5f) << "frame " << frame;
    EXPECT_EQ(at.z, ShakerWorld::kRest.z);
    movedFrames += (dx != 0.0f || dy != 0.0f) ? 1 : 0;
    w.world.Step();
  }
  EXPECT_GE(movedFrames, 10);
  w.world.Step(3);
  EXPECT_FALSE(w.shaker->Shaking());
  ExpectAtRest(w.Local());
}

TEST(CameraShakerTest, AShakeDuringAShakeStillEndsAtTheFirstRestPosition) {
  ShakerWorld w;
  ShakerWorld::Hazard();
  w.world.Step(5);
  // Begins while the object may be displaced. Taking that place as the new rest position would
  // leave the object off its mark for good.
  ShakerWorld::Hazard();
  w.world.Step(8);
  EXPECT_TRUE(w.shaker->Shaking());
  w.world.StepSeconds(0.3);
  EXPECT_FALSE(w.shaker->Shaking());
  ExpectAtRest(w.Local());
}

TEST(CameraShakerTest, ADisabledShakerIgnoresShakesAndADisableMidShakeLeavesItAtRest) {
  ShakerWorld w;
  ShakerWorld::Hazard();
  w.world.Step(3);
  // No step follows before the check, so disabling must itself put the object back at once.
  w.shaker->SetEnabled(false);
  ExpectAtRest(w.Local());
  ShakerWorld::Hazard();
  w.world.Step(3);
  EXPECT_FALSE(w.shaker->Shaking());
  ExpectAtRest(w.Local());
}

TEST(CameraShakerTest, AShakeWithoutDurationLeavesTheObjectAtRest) {
  ShakerWorld w;
  w.shaker->ShakeCamera(0.0f, 3.0f, 1.0f);
  EXPECT_FALSE(w.shaker->Shaking());
  ExpectAtRest(w.Local());
}

}  // namespace
}  // namespace dw::test
