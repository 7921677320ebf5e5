// The swim planner plays the frames its plans share once and gives up plans that can no longer win: what it
// picks is what judging every candidate on its own, in turn, would pick. Each scene also says what a swimmer
// there must do, so a planner that picked the same wrong plan both ways would fail too.
#include <gtest/gtest.h>

#include <vector>

#include "characters/autopilot/LookAhead.hpp"
#include "characters/autopilot/SwimPlanner.hpp"

namespace dw::test {
namespace {

using autopilot::AirPocket;
using autopilot::ButtonChange;
using autopilot::LookAhead;
using autopilot::PressPlan;
using autopilot::SwimPlanner;

// The lake's swimmer, as its prefab makes it.
autopilot::SwimNumbers LakeSwimmer(const EasingCurve& rise) {
  autopilot::SwimNumbers n;
  n.stroke = 5.5f;
  n.jumps = 2;
  n.cooldown = 0.12f;
  n.airJump = 9.0f;
  n.cap = 11.0f;
  n.bounce = 5.0f;
  n.steadyBelow = 1.5f;
  n.riseCurve = &rise;
  n.diveForce = 1.2f;
  n.drag = 2.5f;
  n.breathSeconds = 4.0f;
  return n;
}

// What the chosen plan must do besides staying safe.
enum class Must { RunOn, Press, TakeAir, StaySafe };

struct Scene {
  const char* name;
  float y, vy, breath;
  bool held;
  std::vector<autopilot::Obstacle> hazards;
  std::vector<std::pair<float, float>> coins;
  std::vector<AirPocket> air;
  Must must;
};

PressPlan Exhaustive(const SwimPlanner::Input& in, SwimPlanner& planner) {
  PressPlan best;
  float bestScore = -1e9f;
  for (const PressPlan& plan : SwimPlanner::Candidates(in)) {
    const float score = SwimPlanner::Score(planner.Judge(in, plan), plan);
    if (score > bestScore + 1e-4f) {
      bestScore = score;
      best = plan;
    }
  }
  return best;
}

bool SamePlan(const PressPlan& a, const PressPlan& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a.event(i).frame != b.event(i).frame || a.event(i).change != b.event(i).change) return false;
  return true;
}

TEST(SwimPlanner, PicksWhatJudgingEveryCandidateOnItsOwnWouldPick) {
  const EasingCurve rise{{{0.0f, 10.0f}, {0.5f, 18.0f}, {1.2f, 26.0f}, {3.0f, 26.0f}}};
  const autopilot::SwimNumbers numbers = LakeSwimmer(rise);
  const Scene scenes[] = {
      {"open water at the surface", 0.0f, 0.0f, 4.0f, false, {}, {}, {}, Must::RunOn},
      {"a hull across the surface", 0.0f, 0.0f, 4.0f, false, {{5.0f, 9.0f, -0.9f, 1.5f}}, {}, {}, Must::Press},
      {"coins deep under a calm stretch", 0.0f, 0.0f, 4.0f, false, {}, {{6.0f, -2.2f}, {7.0f, -2.4f}}, {}, Must::Press},
      {"a rock on the bed below a hull",
       0.0f,
       0.0f,
       4.0f,
       false,
       {{7.0f, 11.0f, -0.8f, 1.5f}, {8.0f, 9.0f, -5.0f, -4.0f}},
       {},
       {},
       Must::Press},
      {"short of breath, a bubble ahead",
       -2.0f,
       0.0f,
       1.6f,
       false,
       {},
       {},
       {{3.0f, -1.8f, 0.45f, 2.0f}},
       Must::TakeAir},
      {"held deep with a hull above", -2.5f, -1.0f, 4.0f, true, {{-1.0f, 4.0f, -0.9f, 1.5f}}, {}, {}, Must::StaySafe},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    LookAhead view;
    std::vector<float> tops(200, -5.0f);  // the lake's bed
    view.SetGround(-5.0f, std::move(tops));
    for (const autopilot::Obstacle& h : s.hazards) view.AddObstacle(h);
    for (auto [x, y] : s.coins) view.AddPickup({x, y, 0.3f, 1.0f, {}});
    autopilot::SwimState state;
    state.y = s.y;
    state.vy = s.vy;
    state.breath = s.breath;
    state.held = s.held;
    state.jumps = 1;
    state.above = numbers.Above(s.y);
    state.inBand = numbers.InBand(s.y);
    // Under water the swimmer is on its way up, as it always is once it has gone under.
    if (!numbers.Above(s.y)) {
      state.rise = 2;
      state.riseT = 0.3f;
    }
    SwimPlanner::Input in{&numbers, state, 0.0f, 7.0f, &view, &s.air, 132};
    SwimPlanner planner;
    const PressPlan chosen = planner.Choose(in);
    EXPECT_TRUE(SamePlan(chosen, Exhaustive(in, planner)));
    const autopilot::SwimVerdict verdict = planner.Judge(in, chosen);
    EXPECT_TRUE(verdict.safe);
    switch (s.must) {
      case Must::RunOn: EXPECT_TRUE(chosen.empty()); break;
      case Must::Press: EXPECT_EQ(chosen.At(chosen.firstPress()), ButtonChange::Press); break;
      case Must::TakeAir: EXPECT_GT(verdict.value, 0.0f); break;
      case Must::StaySafe: break;
    }
    if (!s.coins.empty() && s.must == Must::Press) {
      EXPECT_GE(verdict.value, 0.5f);  // it goes for a coin on the way
    }
  }
}

// A jetty's ledge under the surface holds up a swimmer that dives onto it: a rock under the ledge is out of its
// reach there, and in its way where the ledge is not.
TEST(SwimPlanner, ADiveOntoALedgeStopsOnIt) {
  const EasingCurve rise{{{0.0f, 10.0f}, {0.5f, 18.0f}, {1.2f, 26.0f}, {3.0f, 26.0f}}};
  const autopilot::SwimNumbers numbers = LakeSwimmer(rise);
  for (const bool ledge : {true, false}) {
    SCOPED_TRACE(ledge ? "over the ledge" : "open water");
    LookAhead view;
    std::vector<float> tops;
    for (float x = -5.0f; x < 45.0f; x += LookAhead::kColumn) tops.push_back(ledge && x < 20.0f ? -0.9f : -5.0f);
    view.SetGround(-5.0f, std::move(tops));
    view.AddObstacle({-2.0f, 12.0f, -2.2f, -1.6f});  // a rock standing up under the ledge
    autopilot::SwimState state;
    state.breath = 4.0f;
    state.jumps = 1;
    const std::vector<AirPocket> air;
    SwimPlanner::Input in{&numbers, state, 0.0f, 7.0f, &view, &air, 90};
    PressPlan dive;
    dive.Add(0, ButtonChange::Press);
    dive.Add(40, ButtonChange::Release);
    SwimPlanner planner;
    EXPECT_EQ(planner.Judge(in, dive).safe, ledge);
  }
}

}  // namespace
}  // namespace dw::test
