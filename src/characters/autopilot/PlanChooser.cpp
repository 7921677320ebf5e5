#include "PlanChooser.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "CourseTrack.hpp"
#include "Scoring.hpp"

namespace dw::autopilot {

namespace {
// A plan that waits must be this much better to be preferred over acting now, and the other way round:
// waiting wins ties, because the next look sees more.
constexpr float kTie = 1e-3f;

// Frames the first jump may wait: acting a little later is judged too, so the autopilot only jumps now when
// now is at least as good.
constexpr int kWaits[] = {0, 3, 6};
static_assert(kWaits[0] == 0, "the first wait is pressing now");
// Frames the action is held for the first jump: a hop, a middle jump, and a full one (let go after the apex).
constexpr int kHolds[] = {2, 9, 45};
// Frames after the first press for the second jump (0: none).
constexpr int kSecondJumps[] = {0, 12, 20, 28};
// In the air: frames until the held action is let go, and until a further jump.
constexpr int kAirReleases[] = {0, 5, 45};
constexpr int kAirJumps[] = {-1, 0, 4, 9, 15, 22};
constexpr int kAirJumpHolds[] = {3, 45};
// A boost runner's second press boosts instead of jumping: it may hold its jump a little longer, so that the
// release's bleed finds the jump near its top, and boost from the rise, the top or the fall.
constexpr int kBoostHolds[] = {2, 9, 19};
constexpr int kBoostSeconds[] = {0, 14, 26, 38};
static_assert(std::size(kBoostHolds) == std::size(kHolds));
static_assert(std::size(kBoostSeconds) >= std::size(kSecondJumps));

// Whether a press in the air does something: an air jump, or a boost when none runs.
bool AirPressCounts(const JumpNumbers& numbers, const RunnerState& state) {
  return numbers.boost.boosts ? !state.boosting : state.jumpsLeft > 0;
}
}  // namespace

float Score(const Verdict& verdict, int presses) {
  if (!verdict.safe) return kUnsafe + std::min(verdict.failTime, 100.0f);
  return verdict.value + verdict.harm - PressCost(presses) - kThrowCost * static_cast<float>(verdict.throws) +
         kClearanceWeight * verdict.clearance;
}

Choice PlanChooser::Judge(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                          const PressPlan& plan, float bar) const {
  Choice choice;
  choice.plan = plan;
  choice.verdict = JudgePlan(track, numbers, state, plan, settings_, bar);
  choice.score = Score(choice.verdict, plan.presses());
  return choice;
}

template <class Take>
void PlanChooser::WeighJumps(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state, int wait,
                             float bar, Take&& take) const {
  const bool boosts = numbers.boost.boosts;
  const int* secondJumps = boosts ? kBoostSeconds : kSecondJumps;
  const std::size_t secondsCount = boosts ? std::size(kBoostSeconds) : std::size(kSecondJumps);
  constexpr std::size_t kMostSeconds = std::size(kBoostSeconds);
  for (std::size_t h = 0; h < std::size(kHolds); ++h) {
    const int hold = boosts ? kBoostHolds[h] : kHolds[h];
    // The plans with a second jump play what the one without it plays, up to their second press: that one is
    // played first, and leaves where it stood before each of those presses for the plan that makes it.
    std::array<std::optional<JudgeRun>, kMostSeconds> before;
    std::array<bool, kMostSeconds> cannotWin{};
    for (std::size_t k = 0; k < secondsCount; ++k) {
      const int second = secondJumps[k];
      if (second != 0 && ((!boosts && numbers.jumpsAllowed < 2) || second <= hold)) continue;
      PressPlan plan;
      plan.Add(wait, ButtonChange::Press);
      plan.Add(wait + hold, ButtonChange::Release);
      if (second != 0) {
        // It ended as the plan without it did, before this press: the same failure, or a verdict it cannot beat.
        if (cannotWin[k]) continue;
        plan.Add(wait + second, ButtonChange::Press);
        plan.Add(wait + second + kHolds[2], ButtonChange::Release);
      }
      JudgeRun run = before[k] ? *before[k] : JudgeRun(track, numbers, state, plan, settings_);
      if (before[k]) run.ContinueAs(plan);
      if (second == 0) {
        for (std::size_t later = k + 1; later < secondsCount; ++later) {
          if (secondJumps[later] <= hold) continue;
          run.Play(wait + secondJumps[later], bar);
          if (!run.unanswered()) break;  // the later plans play on their own
          if (run.done())
            cannotWin[later] = true;
          else
            before[later].emplace(run);
        }
      }
      run.Play(std::numeric_limits<int>::max(), bar);
      Choice c;
      c.plan = plan;
      c.verdict = run.verdict();
      c.score = Score(c.verdict, plan.presses());
      const Weighing next = take(c);
      if (!next.goOn) return;
      bar = next.bar;
    }
  }
}

Choice PlanChooser::OnGround(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                             const Choice& runOn) const {
  // Only a plan that presses now is ever taken up: the ones that wait only tell whether pressing now is too soon.
  // So the plans pressing now are weighed first, against running on (which waits too); those that wait are
  // weighed only when one of them beats it, and only until one of those scores about as well (waiting wins ties).
  Choice best = runOn;
  bool pressesNow = false;
  WeighJumps(track, numbers, state, kWaits[0], runOn.score + kTie, [&](const Choice& c) {
    if (c.score > best.score + (pressesNow ? 0.0f : kTie)) {
      best = c;
      pressesNow = true;
    }
    return Weighing{best.score + (pressesNow ? 0.0f : kTie), true};
  });
  if (!pressesNow) return runOn;
  const float toWait = best.score - kTie;
  bool waitWins = false;
  for (std::size_t w = 1; w < std::size(kWaits) && !waitWins; ++w)
    WeighJumps(track, numbers, state, kWaits[w], toWait, [&](const Choice& c) {
      waitWins = c.score > toWait;
      return Weighing{toWait, !waitWins};
    });
  return waitWins ? runOn : best;
}

Choice PlanChooser::InAir(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                          float toBeat) const {
  Choice best;
  bool first = true;
  auto consider = [&](const PressPlan& plan) {
    // A plan is worth finishing only while it may still beat both the best so far and what it must beat.
    const float bar = first ? toBeat : std::max(best.score, toBeat);
    const Choice c = Judge(track, numbers, state, plan, bar);
    if (first || c.score > best.score) best = c;
    first = false;
  };
  const bool jumpsLeft = AirPressCounts(numbers, state);
  for (int release : kAirReleases) {
    if (!state.held && release != kAirReleases[0]) continue;
    for (int jump : kAirJumps) {
      if (jump >= 0 && !jumpsLeft) continue;
      for (int hold : kAirJumpHolds) {
        if (jump < 0 && hold != kAirJumpHolds[0]) continue;
        PressPlan plan;
        if (state.held) plan.Add(jump >= 0 ? std::min(release, jump) : release, ButtonChange::Release);
        if (jump >= 0) {
          // A press needs the action up first: a held one is let go the frame before.
          const int at = state.held ? std::max(jump, std::min(release, jump) + 1) : jump;
          plan.Add(at, ButtonChange::Press);
          plan.Add(at + hold, ButtonChange::Release);
        }
        consider(plan);
      }
    }
  }
  return best;
}

}  // namespace dw::autopilot
