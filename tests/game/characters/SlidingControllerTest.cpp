// The sliding character on real floors, stairs and sledges: the state each contact leads to, the one slide
// loop and when it stops, the slope rules off the floors and the camera's ground point.
#include <string>
#include <vector>

#include "SlideWorld.hpp"
#include "characters/slopes/SlopeRules.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "presentation/DWCameraBehavior.hpp"

namespace dw::test {
namespace {

/// What the runner meets on its way down: a surface of the stack, or a sledge placed before the next drop.
constexpr const char* kSledge = "Sledge";

struct StateCase {
  std::vector<std::string> path;  // the surfaces from the top, with kSledge before a drop to mean a sledge
  bool onFloor;
  bool onSledge;
  std::size_t loops;
  std::size_t sledgesLeft;
};

TEST(SlidingControllerTest, FloorStairAndSledgeContactsSetTheCharactersState) {
  const StateCase cases[] = {
      {{"Floor"}, true, false, 0, 0},
      {{"Floor", "Stair"}, false, false, 1, 0},
      {{"Floor", "Stair", "Floor"}, true, false, 0, 0},
      {{"Floor", "Stair", "Stair"}, false, false, 1, 0},
      {{"Floor", "Stair", "Floor", "Stair", "Floor"}, true, false, 0, 0},
      {{"Floor", kSledge, "Stair"}, false, true, 1, 0},
      {{"Floor", kSledge, "Floor"}, true, true, 0, 0},  // a floor from a floor: the sledge stays on
      {{"Floor", kSledge, "Stair", "Floor"}, true, false, 0, 1},
  };
  for (const StateCase& c : cases) {
    std::string trace;
    for (const std::string& step : c.path) trace += step + " ";
    SCOPED_TRACE(trace);
    std::vector<std::string> surfaces;
    for (const std::string& step : c.path)
      if (step != kSledge) surfaces.push_back(step);
    SlideWorld w;
    SlidingController& slider = w.Build(surfaces);
    GameObject* sledge = nullptr;
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      if (c.path[i] == kSledge) {
        sledge = &w.PlaceSledge();
        continue;
      }
      w.DropToNext();
    }
    ASSERT_FALSE(slider.IsDead());
    EXPECT_EQ(slider.IsGroundedToFloor, c.onFloor);
    EXPECT_EQ(slider.isOnSledge, c.onSledge);
    EXPECT_EQ(SlideWorld::LoopsPlaying(), c.loops);
    EXPECT_EQ(w.SledgesLeftBehind(), c.sledgesLeft);
    if (sledge) {
      EXPECT_FALSE(sledge->activeFlag());  // the sledge picked up is gone from the level
    }
    // Sliding (on the stairs or the sledge) has its own animations; on foot the runner's.
    const Animator* animator = slider.animator();
    ASSERT_NE(animator, nullptr);
    const bool sliding = !c.onFloor || c.onSledge;
    EXPECT_EQ(animator->controller(),
              (sliding ? slider.onSledgeAnimatorController : slider.onFootAnimatorController).Get());
  }
}

TEST(SlidingControllerTest, TheSlideLoopStopsAtDeathAndWhenTheRunIsPaused) {
  {
    SlideWorld w;
    SlidingController& slider = w.Build({"Floor", "Stair"});
    w.DropToNext();
    ASSERT_EQ(SlideWorld::LoopsPlaying(), 1u);
    w.level->KillCharacter(slider);
    w.world.Step(2);
    EXPECT_EQ(SlideWorld::LoopsPlaying(), 0u);
  }
  {
    SlideWorld w;
    w.Build({"Floor", "Stair"});
    w.DropToNext();
    ASSERT_EQ(SlideWorld::LoopsPlaying(), 1u);
    w.input.script().Press("Pause");
    w.world.Step(2);
    ASSERT_EQ(w.game->Status(), GameStatus::Paused);
    EXPECT_EQ(SlideWorld::LoopsPlaying(), 0u);
  }
}

TEST(SlidingControllerTest, OffTheFloorsTheSlopeSetsTheRunsSpeedAndTheCameraKeepsToTheGroundPoint) {
  SlideWorld w;
  GameObject& cameraObject = w.scene().CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<Camera>();
  DWCameraBehavior& camera = cameraObject.AddComponent<DWCameraBehavior>();
  SlidingController& slider = w.Build({"Floor", "Stair"});
  // A 30-degree flight of stairs under the column, replacing the flat stair surface.
  GameObject& flight = *w.surfaces[1];
  flight.transform().SetRotation(-30.0f);
  w.DropToNext();
  ASSERT_FALSE(slider.IsGroundedToFloor);
  EXPECT_NEAR(w.level->SpeedFactor(), slopes::SpeedFactor(-30.0f, slopes::kSlidingDescentFactor), 1e-3f);
  EXPECT_NEAR(w.level->SpeedFactor(), 1.5f - 7.5f / 65.0f, 1e-3f);
  EXPECT_LT(slider.modelTilt(), -20.0f);
  // A jump leaves the ground point on the stairs: the camera keeps its bound under them, not under the jump.
  w.input.TapMainAction(20);
  w.world.Step(12);
  const float jumpY = slider.transform().position().y;
  EXPECT_GT(jumpY - slider.GroundPoint().y, 1.0f);
  EXPECT_NEAR(camera.groundPosition.y, slider.GroundPoint().y, 0.2f);
  EXPECT_GT(jumpY - camera.groundPosition.y, 1.0f);
}

}  // namespace
}  // namespace dw::test
