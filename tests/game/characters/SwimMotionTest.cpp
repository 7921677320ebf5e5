// The autopilot's model of the swimmer: played from the state it reads, press for press, it follows the lake's
// swimmer in its world frame by frame (strokes, dives held for a while, the rise after the release, a second
// stroke on the way up), so the planner's room around a buoy's hull is room in the real lake.
#include <algorithm>
#include <cmath>

#include "AutopilotWorld.hpp"
#include "characters/DWSwimmer.hpp"
#include "characters/autopilot/SwimMotion.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;

struct Presses {
  const char* name;
  std::vector<std::pair<int, ButtonChange>> changes;
};

TEST(AutopilotSwimModel, FollowsTheSwimmerFrameByFrame) {
  const Presses cases[] = {
      {"a tap", {{0, ButtonChange::Press}, {3, ButtonChange::Release}}},
      {"a stroke held for a third of a second", {{0, ButtonChange::Press}, {20, ButtonChange::Release}}},
      {"a long dive", {{2, ButtonChange::Press}, {50, ButtonChange::Release}}},
      {"a second stroke on the way up",
       {{0, ButtonChange::Press}, {12, ButtonChange::Release}, {40, ButtonChange::Press}, {55, ButtonChange::Release}}},
  };
  for (const Presses& presses : cases) {
    SCOPED_TRACE(presses.name);
    AutopilotWorld w;
    w.Ground(-10.0f, 300.0f, -8.0f);  // a bed out of the strokes' reach
    w.Start(6.0f, true, "prefabs/characters/Swimmer");
    w.pilot->SetEnabled(false);
    w.world.Step(40);
    auto* swimmer = dynamic_cast<DWSwimmer*>(w.Character());
    ASSERT_NE(swimmer, nullptr);
    ASSERT_TRUE(swimmer->grounded) << "it floats at the surface";

    const autopilot::SwimNumbers numbers = autopilot::ReadSwimNumbers(*swimmer);
    autopilot::SwimMotion motion(numbers, autopilot::ReadSwimState(*swimmer, false));
    const int64_t first = w.world.clock().frameCount + 1;
    for (const auto& [frame, change] : presses.changes) {
      if (change == ButtonChange::Press) w.input.script().PressAt(first + frame, "MainAction");
      if (change == ButtonChange::Release) w.input.script().ReleaseAt(first + frame, "MainAction");
    }
    float worst = 0.0f, deepest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
      ButtonChange change = ButtonChange::None;
      for (const auto& [at, c] : presses.changes)
        if (at == frame) change = c;
      motion.Frame(change, 0.0f, -8.0f);
      w.world.Step();
      const float y = swimmer->transform().position().y;
      deepest = std::min(deepest, y);
      worst = std::max(worst, std::fabs(y - motion.state().y));
      EXPECT_EQ(swimmer->AboveWater, motion.state().above) << "frame " << frame;
    }
    EXPECT_LT(deepest, -0.8f) << "the presses took the swimmer under";
    EXPECT_LT(worst, 0.03f) << "the predicted height strays from the real one";
  }
}

}  // namespace
}  // namespace dw::test
