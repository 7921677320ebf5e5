/*
 * Checks where a following camera stands, how far it zooms and how it shakes, one frame at a time.
 * Each test, or each row of a table, gets a fresh CameraWorld, because the camera carries its
 * position and shake over from frame to frame. A test sets the behaviour's fields and places the
 * character, steps the world, and only then reads the camera, as changes take effect in the next
 * frame. Unless a test sets CameraSpeed, a single step is expected to reach the target.
 */
#include <gtest/gtest.h>

#include "CameraWorld.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "presentation/PresentationComponents.hpp"

namespace dw::test {
namespace {

// The offset is added to the character's position: 10 + 2 = 12 and 3 + 1 = 4. Its z of -3 has no
// effect, and the camera stays at -10.
TEST(CameraBehaviorTest, FollowsTheFirstCharacterAtItsZoomOffsetAndKeepsItsDepth) {
  CameraWorld w;
  w.behavior->MinimumZoom = {2.0f, 1.0f, -3.0f};
  w.behavior->adjustZoomWithPlayerPosition = false;
  w.PlaceCharacter({10.0f, 3.0f, 0.0f});
  w.world.Step();
  const Vector3 at = w.CameraPosition();
  EXPECT_FLOAT_EQ(at.x, 12.0f);
  EXPECT_FLOAT_EQ(at.y, 4.0f);
  EXPECT_FLOAT_EQ(at.z, -10.0f);
  EXPECT_EQ(w.behavior->player.Get(), &w.character->gameObject());
  EXPECT_EQ(DWCameraBehavior::camera.Get(), w.camera);
}

// Each frame covers a tenth of the distance that is left, not of the original one: 0 + 0.1 * 10 =
// 1, then 1 + 0.1 * 9 = 1.9.
TEST(CameraBehaviorTest, SmoothsTheFollowByCameraSpeedTimesTheFrame) {
  CameraWorld w;
  w.behavior->CameraSpeed = 6.0f;  // a tenth of the way per 1/60 s frame
  w.PlaceCharacter({10.0f, 0.0f, 0.0f});
  w.world.Step();
  EXPECT_NEAR(w.CameraPosition().x, 1.0f, 1e-4f);
  w.world.Step();
  EXPECT_NEAR(w.CameraPosition().x, 1.9f, 1e-4f);
}

TEST(CameraBehaviorTest, APausedCameraNeitherMovesNorUsesUpItsShake) {
  CameraWorld w;
  w.PlaceCharacter({5.0f, 1.0f, 0.0f});
  w.world.Step();
  w.behavior->Shake({0.5f, 1.0f, 1.0f});
  w.world.Step();
  w.game->SetStatus(GameStatus::Paused);
  const Vector3 frozen = w.CameraPosition();
  const float shakeLeft = w.behavior->ShakeDuration();
  // The target moves during the pause, as a camera that had already arrived would stand still
  // anyway.
  w.PlaceCharacter({40.0f, 9.0f, 0.0f});
  w.world.Step(30);
  EXPECT_EQ(w.CameraPosition().x, frozen.x);
  EXPECT_EQ(w.CameraPosition().y, frozen.y);
  EXPECT_EQ(w.behavior->ShakeDuration(), shakeLeft);

  w.game->SetStatus(GameStatus::GameInProgress);
  w.world.Step();
  // The shake is still running and displaces the camera, so the bound is well below the
  // character's 40.
  EXPECT_GT(w.CameraPosition().x, 30.0f);
  EXPECT_LT(w.behavior->ShakeDuration(), shakeLeft);
}

// Size and offset share one fraction, the speed divided by 20 and capped at 1. Speed 10 gives
// half: size 4 + 0.5 * 4 = 6 and offset (2, 1). The offset's x spans 0 to 4 while the size spans 4
// to 8, so size - 4 is the expected x, and half of that the expected y.
TEST(CameraBehaviorTest, ZoomFollowsTheRunsSpeedBetweenStandingStillAndMaximumSpeed) {
  struct Case {
    float speed;
    float size;
  };
  const Case cases[] = {{0.0f, 4.0f}, {10.0f, 6.0f}, {20.0f, 8.0f}, {35.0f, 8.0f}};
  for (const Case& c : cases) {
    CameraWorld w;
    w.behavior->adjustZoomWithPlayerPosition = false;
    w.behavior->MinimumZoom = {0.0f, 0.0f, -10.0f};
    w.behavior->MaximumZoom = {4.0f, 2.0f, -10.0f};
    w.level->Speed = c.speed;
    w.world.Step();
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, c.size) << "speed " << c.speed;
    EXPECT_FLOAT_EQ(w.CameraPosition().x, (c.size - 4.0f)) << "speed " << c.speed;
    EXPECT_FLOAT_EQ(w.CameraPosition().y, (c.size - 4.0f) / 2.0f) << "speed " << c.speed;
  }
}

// The fraction is the height's place between 2 and 12: height 7 gives (7 - 2) / 10 = 0.5 and so
// size 6. Heights outside the range are held at 4 or 8.
TEST(CameraBehaviorTest, ZoomFollowsTheCharactersHeightClampedAtBothEnds) {
  struct Case {
    float height;
    float size;
  };
  const Case cases[] = {{-6.0f, 4.0f}, {2.0f, 4.0f}, {7.0f, 6.0f}, {12.0f, 8.0f}, {30.0f, 8.0f}};
  for (const Case& c : cases) {
    CameraWorld w;
    w.behavior->minPlayerYPosition = 2.0f;
    w.behavior->maxPlayerYPosition = 12.0f;
    // By speed alone this would give size 8 in every row, so the smaller sizes show that height
    // decides.
    w.level->Speed = 20.0f;  // the speed plays no part
    w.PlaceCharacter({0.0f, c.height, 0.0f});
    w.world.Step();
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, c.size) << "height " << c.height;
  }
}

TEST(CameraBehaviorTest, TargetOverrideReplacesTheCharacterButTheGroundStillFollowsIt) {
  CameraWorld w;
  GameObject& mark = w.scene().CreateObject("Mark");
  mark.transform().SetPosition({50.0f, 3.0f, 0.0f});
  w.behavior->TargetOverride = Ref<GameObject>(mark);
  w.PlaceCharacter({-7.0f, 1.5f, 0.0f});
  w.world.Step();
  EXPECT_FLOAT_EQ(w.CameraPosition().x, 50.0f);
  EXPECT_FLOAT_EQ(w.CameraPosition().y, 3.0f);
  EXPECT_FLOAT_EQ(w.behavior->groundPosition.x, -7.0f);
  EXPECT_FLOAT_EQ(w.behavior->groundPosition.y, 1.5f);
}

TEST(CameraBehaviorTest, AClearedFollowFlagHoldsThatCoordinateAtZero) {
  CameraWorld w;
  w.behavior->FollowsPlayerY = false;
  w.PlaceCharacter({6.0f, 9.0f, 0.0f});
  w.world.Step();
  EXPECT_FLOAT_EQ(w.CameraPosition().x, 6.0f);
  EXPECT_FLOAT_EQ(w.CameraPosition().y, 0.0f);
}

// The camera's centre stays half a view away from each edge: at most 30 - 64/9, about 22.9, across
// and 10 - 4 = 6 up. In the last row x = 3 lies inside the limits and is kept, while y = 50 is
// held at 6.
TEST(CameraBehaviorTest, KeepsTheVisibleRectangleInsideTheLevel) {
  // 1280 x 720 at the minimum size of 4: the view is 8 high and 128/9 wide.
  const float halfWidth = 4.0f * 1280.0f / 720.0f;
  struct Case {
    Vector3 character;
    float x;
    float y;
  };
  const Case cases[] = {{{100.0f, 0.0f, 0.0f}, 30.0f - halfWidth, 0.0f},
                        {{-100.0f, -50.0f, 0.0f}, -30.0f + halfWidth, -6.0f},
                        {{3.0f, 50.0f, 0.0f}, 3.0f, 6.0f}};
  for (const Case& c : cases) {
    CameraWorld w;
    w.behavior->CameraCanOnlyMoveWithinBounds = true;
    w.behavior->BottomLeftBounds = {-30.0f, -10.0f};
    w.behavior->TopRightBounds = {30.0f, 10.0f};
    // A height range far above every character keeps the zoom at its minimum, on which the
    // expected half sizes rest.
    w.behavior->maxPlayerYPosition = 1000.0f;
    w.behavior->minPlayerYPosition = 900.0f;
    w.PlaceCharacter(c.character);
    w.world.Step();
    EXPECT_FLOAT_EQ(w.CameraPosition().x, c.x);
    EXPECT_FLOAT_EQ(w.CameraPosition().y, c.y);
  }
}

TEST(CameraBehaviorTest, AShakeDecaysAndLeavesTheCameraOnItsTarget) {
  CameraWorld w;
  w.PlaceCharacter({4.0f, 2.0f, 0.0f});
  w.world.Step();
  w.behavior->Shake({0.5f, 0.25f, 1.0f});
  w.world.Step();
  EXPECT_NE(w.CameraPosition().x, 4.0f);
  w.world.StepSeconds(0.3);
  EXPECT_LE(w.behavior->ShakeDuration(), 0.0f);
  // One more frame after the shake has run out must put the camera exactly on the target, with no
  // displacement left over.
  w.world.Step();
  EXPECT_FLOAT_EQ(w.CameraPosition().x, 4.0f);
  EXPECT_FLOAT_EQ(w.CameraPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(w.CameraPosition().z, -10.0f);
}

// With the character destroyed there is nothing to follow, and the camera must keep its last
// position, not fall back to the origin.
TEST(CameraBehaviorTest, HoldsStillWhileTheFirstCharacterIsGone) {
  CameraWorld w;
  w.PlaceCharacter({4.0f, 2.0f, 0.0f});
  w.world.Step();
  w.scene().Destroy(w.character->gameObject());
  w.world.Step(3);
  EXPECT_FLOAT_EQ(w.CameraPosition().x, 4.0f);
  EXPECT_FLOAT_EQ(w.CameraPosition().y, 2.0f);
}

TEST(CameraBehaviorTest, SceneFilesCanNameTheCameraAndBackgroundComponents) {
  // Registration is not handed this registry, so the lookups below succeed only if it reaches the
  // instance made here.
  ComponentRegistry components;
  RegisterPresentationComponents();
  for (const char* name : {"CameraBehavior", "DWCameraBehavior", "CameraShaker", "Parallax", "DWParallax"})
    EXPECT_NE(components.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace dw::test
