// The chooser plays the frames that plans with the same first presses share only once: carrying a judged plan
// on as another one that presses alike up to there gives that plan its own verdict, and a plan whose shared
// start already ended cannot beat the one it shares it with.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "characters/autopilot/CourseTrack.hpp"
#include "characters/autopilot/PlanChooser.hpp"
#include "characters/autopilot/PlanJudge.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;
using autopilot::JudgeRun;
using autopilot::LookAhead;
using autopilot::PressPlan;

struct Course {
  const char* name;
  float gapFrom, gapTo;  // no ground in between (x from the runner's start)
  std::vector<autopilot::Obstacle> hazards;
  std::vector<std::pair<float, float>> coins;
};

LookAhead Lay(const Course& c) {
  LookAhead view;
  std::vector<float> tops;
  for (float x = -2.0f; x < 40.0f; x += LookAhead::kColumn)
    tops.push_back(x >= c.gapFrom && x < c.gapTo ? LookAhead::kNoGround : 0.0f);
  view.SetGround(-2.0f, std::move(tops));
  for (const autopilot::Obstacle& h : c.hazards) view.AddObstacle(h);
  for (auto [x, y] : c.coins) view.AddPickup({x, y, 0.3f, 1.0f, {}});
  return view;
}

PressPlan Jump(int wait, int hold, int second) {
  PressPlan plan;
  plan.Add(wait, ButtonChange::Press);
  plan.Add(wait + hold, ButtonChange::Release);
  if (second > 0) {
    plan.Add(wait + second, ButtonChange::Press);
    plan.Add(wait + second + 45, ButtonChange::Release);
  }
  return plan;
}

void ExpectSameVerdict(const autopilot::Verdict& a, const autopilot::Verdict& b) {
  EXPECT_EQ(a.safe, b.safe);
  EXPECT_EQ(a.failTime, b.failTime);
  EXPECT_EQ(a.value, b.value);
  EXPECT_EQ(a.harm, b.harm);
  EXPECT_EQ(a.clearance, b.clearance);
  EXPECT_EQ(a.taken, b.taken);
}

TEST(AutopilotJudge, APlanCarriedOnFromASharedStartGetsItsOwnVerdict) {
  const Course courses[] = {
      {"a hazard", 100, 100, {{6.0f, 6.6f, 0.0f, 0.8f}}, {}},
      {"a gap", 5.0f, 8.5f, {}, {}},
      {"a coin arc over a hazard", 100, 100, {{7.0f, 7.5f, 0.0f, 1.0f}}, {{5.5f, 2.5f}, {7.0f, 3.3f}, {8.5f, 2.5f}}},
      {"a wide gap with a hazard after it", 4.0f, 10.0f, {{12.0f, 12.6f, 0.0f, 0.9f}}, {{7.0f, 4.0f}}},
      {"a low ceiling", 100, 100, {{3.0f, 9.0f, 2.4f, 3.0f}}, {{6.0f, 3.6f}}},
      {"hazards further on", 100, 100, {{9.5f, 10.0f, 0.0f, 0.7f}, {12.5f, 13.0f, 0.0f, 0.7f}}, {{11.0f, 2.0f}}},
  };
  // A strong jump, and a weak one whose hop lands before the later second presses.
  autopilot::JumpNumbers weak;
  weak.jumpForce = 6.0f;
  autopilot::JudgeSettings settings;
  settings.horizonFrames = 110;
  int carried = 0, ended = 0;
  for (const autopilot::JumpNumbers& numbers : {autopilot::JumpNumbers{}, weak})
    for (const Course& c : courses) {
      autopilot::RunnerState start;
      start.grounded = true;
      start.jumpsLeft = numbers.jumpsAllowed;
      const LookAhead view = Lay(c);
      const autopilot::CourseTrack track(numbers, {0.0f, 8.0f, 0.0f, 8.0f}, view, settings);
      for (int wait : {0, 3, 6})
        for (int hold : {2, 9})
          for (int second : {12, 20, 28}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ", wait " << wait << ", hold " << hold << ", second " << second);
            JudgeRun run(track, numbers, start, Jump(wait, hold, 0), settings);
            run.Play(wait + second);
            const autopilot::Verdict alone =
                autopilot::JudgePlan(track, numbers, start, Jump(wait, hold, second), settings);
            if (!run.unanswered()) continue;
            if (run.done()) {
              // The shared start ended: the same end, or one the plan with a press more cannot beat.
              ++ended;
              run.Play(std::numeric_limits<int>::max());
              EXPECT_LE(autopilot::Score(alone, 2), autopilot::Score(run.verdict(), 1));
              continue;
            }
            ++carried;
            run.ContinueAs(Jump(wait, hold, second));
            run.Play(std::numeric_limits<int>::max());
            ASSERT_TRUE(run.done());
            ExpectSameVerdict(run.verdict(), alone);
          }
    }
  // Both ways are met by these courses.
  EXPECT_GT(carried, 20);
  EXPECT_GT(ended, 0);
}

TEST(AutopilotJudge, PlayingInStepsGivesTheVerdictOfPlayingAtOnce) {
  const LookAhead view = Lay({"", 6.0f, 8.0f, {{11.0f, 11.6f, 0.0f, 0.8f}}, {{7.0f, 3.0f}, {12.0f, 3.5f}}});
  const autopilot::JumpNumbers numbers;
  autopilot::JudgeSettings settings;
  settings.horizonFrames = 110;
  autopilot::RunnerState start;
  start.grounded = true;
  start.jumpsLeft = numbers.jumpsAllowed;
  const autopilot::CourseTrack track(numbers, {0.0f, 8.0f, 0.0f, 8.0f}, view, settings);
  for (const PressPlan& plan : {PressPlan{}, Jump(4, 9, 0), Jump(10, 45, 0), Jump(0, 9, 20), Jump(6, 2, 28)}) {
    SCOPED_TRACE(testing::Message() << "plan of " << plan.size() << " events, first at " << plan.firstPress());
    JudgeRun run(track, numbers, start, plan, settings);
    for (int stop = 5; !run.done(); stop += 7) run.Play(stop);
    ExpectSameVerdict(run.verdict(), autopilot::JudgePlan(track, numbers, start, plan, settings));
  }
}

}  // namespace
}  // namespace dw::test
