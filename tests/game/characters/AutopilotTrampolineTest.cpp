// The autopilot's picture of a trampoline: a runner that comes onto it standing, falling or rising slowly is
// thrown up with a fresh jump, one still rising fast uses it up without a bounce, and it works once. The judge
// plays that picture: left alone, the runner is bounced onto the floor above; a jump that meets the trampoline
// on its way up leaves the runner in front of the wall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/autopilot/CourseTrack.hpp"
#include "characters/autopilot/PlanJudge.hpp"
#include "characters/autopilot/RunnerMotion.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;
using autopilot::LookAhead;
using autopilot::PressPlan;
using autopilot::RunnerMotion;
using autopilot::RunnerState;
using autopilot::Spring;

constexpr float kBounce = 19.6f;

// The House's sliding character: a round body one unit across.
autopilot::JumpNumbers Slider() {
  autopilot::JumpNumbers n;
  n.jumpForce = 12.0f;
  n.gravity = -29.43f;
  n.halfWidth = 0.5f;
  n.height = 1.0f;
  n.jumpsAllowed = 2;
  return n;
}

TEST(AutopilotTrampoline, ItBouncesARunnerThatIsNotRisingFastAndWorksOnce) {
  const autopilot::JumpNumbers numbers = Slider();
  const std::vector<Spring> springs = {{-1.0f, 1.0f, 0.0f, 0.35f, kBounce}};
  struct Case {
    const char* name;
    float feet, verticalSpeed;
    bool bounces;
  } cases[] = {
      {"standing on it", 0.0f, 0.0f, true},
      {"falling onto it", 0.2f, -8.0f, true},
      {"rising at 2", 0.1f, 2.0f, true},
      {"rising at 5", 0.1f, 5.0f, false},
      {"rising at 11, just after a jump", 0.15f, 11.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerState start;
    start.feet = c.feet;
    start.verticalSpeed = c.verticalSpeed;
    start.grounded = c.verticalSpeed == 0.0f;
    start.jumpsLeft = 1;
    RunnerMotion motion(numbers, start);
    motion.TouchSprings(springs, -0.5f, 0.5f);
    EXPECT_EQ(motion.state().springsUsed, 1u);
    EXPECT_FLOAT_EQ(motion.state().verticalSpeed, c.bounces ? kBounce : c.verticalSpeed);
    EXPECT_EQ(motion.state().jumpsLeft, c.bounces ? numbers.jumpsAllowed - 1 : 1);
    // Used up: a second touch changes nothing.
    RunnerState again = motion.state();
    again.verticalSpeed = 0.0f;
    RunnerMotion second(numbers, again);
    second.TouchSprings(springs, -0.5f, 0.5f);
    EXPECT_FLOAT_EQ(second.state().verticalSpeed, 0.0f);
  }
  // Out of reach (beside it, or above it), the trampoline is left as it is.
  RunnerState above;
  above.feet = 0.5f;
  RunnerMotion motion(numbers, above);
  motion.TouchSprings(springs, 1.2f, 2.2f);
  motion.TouchSprings(springs, -0.5f, 0.5f);
  EXPECT_EQ(motion.state().springsUsed, 0u);
}

// The floor ahead rises by 3 at x = 12, out of reach of a plain jump in time; a trampoline lies before it.
LookAhead Room(bool withTrampoline) {
  LookAhead view;
  std::vector<float> tops;
  for (float x = -2.0f; x < 40.0f; x += LookAhead::kColumn) tops.push_back(x >= 12.0f ? 3.0f : 0.0f);
  view.SetGround(-2.0f, std::move(tops));
  if (withTrampoline) view.AddSpring({6.2f, 8.2f, 0.0f, 0.35f, kBounce});
  return view;
}

TEST(AutopilotTrampoline, TheJudgeBouncesOverTheWallAndKnowsAJumpOntoTheTrampolineWastesIt) {
  const autopilot::JumpNumbers numbers = Slider();
  autopilot::JudgeSettings settings;
  settings.horizonFrames = 110;
  RunnerState start;
  start.grounded = true;
  start.jumpsLeft = numbers.jumpsAllowed;
  PressPlan nothing;
  // A held jump pressed a frame before the body reaches the trampoline: it meets it rising fast.
  PressPlan jumpOntoIt;
  jumpOntoIt.Add(42, ButtonChange::Press);
  jumpOntoIt.Add(80, ButtonChange::Release);
  struct Case {
    const char* name;
    bool trampoline;
    const PressPlan* plan;
    bool reachesTheFloorAbove;
  } cases[] = {
      {"left alone on the trampoline", true, &nothing, true},
      {"without the trampoline", false, &nothing, false},
      {"jumping onto the trampoline", true, &jumpOntoIt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LookAhead view = Room(c.trampoline);
    const autopilot::CourseTrack track(numbers, {0.0f, 8.0f, 0.0f, 8.0f}, view, settings);
    const autopilot::Verdict verdict = autopilot::JudgePlan(track, numbers, start, *c.plan, settings);
    EXPECT_EQ(std::isinf(verdict.failTime), c.reachesTheFloorAbove) << "fails after " << verdict.failTime << " s";
  }
}

// A plan that goes wrong long after the runner is back on its feet is the next plan's business, unless it left a
// trampoline behind without a bounce: the floor further on may need that bounce, and no later plan gets it back.
TEST(AutopilotTrampoline, APlanThatLeavesATrampolineBehindUnbouncedIsNotSafeWhenSomethingGoesWrongLater) {
  const autopilot::JumpNumbers numbers = Slider();
  autopilot::JudgeSettings settings;
  settings.horizonFrames = 170;
  RunnerState start;
  start.grounded = true;
  start.jumpsLeft = numbers.jumpsAllowed;
  PressPlan nothing;
  // A held jump at once, over the trampoline just ahead; the runner is down again long before the wall.
  PressPlan hopOver;
  hopOver.Add(0, ButtonChange::Press);
  hopOver.Add(50, ButtonChange::Release);
  struct Case {
    const char* name;
    bool trampoline;
    const PressPlan* plan;
    bool safe;
  } cases[] = {
      {"bounced, then the wall", true, &nothing, true},
      {"hopped over it, then the wall", true, &hopOver, false},
      {"a hop with no trampoline to miss, then the wall", false, &hopOver, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookAhead view;
    std::vector<float> tops;
    for (float x = -2.0f; x < 40.0f; x += LookAhead::kColumn) tops.push_back(x >= 22.0f ? 3.0f : 0.0f);
    view.SetGround(-2.0f, std::move(tops));
    if (c.trampoline) view.AddSpring({1.0f, 3.0f, 0.0f, 0.35f, kBounce});
    const autopilot::CourseTrack track(numbers, {0.0f, 8.0f, 0.0f, 8.0f}, view, settings);
    const autopilot::Verdict verdict = autopilot::JudgePlan(track, numbers, start, *c.plan, settings);
    EXPECT_FALSE(std::isinf(verdict.failTime)) << "the wall is met within the look";
    EXPECT_EQ(verdict.safe, c.safe);
  }
}

}  // namespace
}  // namespace dw::test
